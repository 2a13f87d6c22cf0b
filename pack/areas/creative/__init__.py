"""The pictures and sounds of activities/creative."""
