"""The parachute game: the flight, and the boards that end it."""
