"""The pictures and sounds of activities/learning."""
