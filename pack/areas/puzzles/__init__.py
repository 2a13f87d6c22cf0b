"""The pictures and sounds of activities/puzzles."""
