"""One package for each area of the game. An area draws on the kit, never on another area."""
