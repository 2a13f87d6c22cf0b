"""The pictures and sounds of activities/balloons."""
