"""The pictures and sounds of activities/music."""
