"""The pictures and sounds of activities/world_around_me."""
