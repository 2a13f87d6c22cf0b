"""What the areas of the pack are made with.

    svg, palette        shapes as SVG text, the picture set, the colours
    widgets, scenery    the one way to draw a button, a card, a board; skies, hills and trees
    pictures            recipes for PNG files, and whole drawings cut into pieces
    sounds, speech      sources of sound, and recipes that master them into MP3 or WAV files
    particles           recipes for particle files
"""
