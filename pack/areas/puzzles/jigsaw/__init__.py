"""The jigsaws: their scenes, the pieces cut from them, and where they are played."""
