"""The vehicle puzzle: its garage, and ten vehicles cut into parts.

Vehicles are drawn as the scene measures them, from the silhouette's bottom left with y upwards, so
the numbers here can be read beside those in activities/puzzles/vehicles.cpp. A jointed part is
given a fixed size, because the drive-off places it and its children by shares of that size.
"""
