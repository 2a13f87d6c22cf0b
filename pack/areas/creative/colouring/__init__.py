"""The colouring book: its desk and its pages."""
