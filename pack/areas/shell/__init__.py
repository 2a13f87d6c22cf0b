"""The hub, and the pictures, sounds and fonts that all activities share."""
