"""The puppets, places and songs of the three nursery rhymes."""
