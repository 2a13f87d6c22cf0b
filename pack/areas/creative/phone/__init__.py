"""The toy phone. Every thing that it shows is drawn in a square of 200 units from the origin."""
