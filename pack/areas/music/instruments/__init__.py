"""The instrument menu, the seven instruments, and the animals who play along."""
