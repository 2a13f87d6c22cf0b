"""The fishing game: its pond, the angler, the fish and the hungry cat."""
