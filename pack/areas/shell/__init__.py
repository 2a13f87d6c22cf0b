"""What the hub and all areas share."""
