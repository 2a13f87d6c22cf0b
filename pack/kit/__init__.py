"""What the areas of the pack are made with.

To draw with:
    svg, palette        shapes as SVG text, the picture set, the colours
    widgets             the one way to draw a button, a card, a board
    faces               eyes and cheeks
    things              toys, notes and paint that more than one area shows
    animals             animals in profile, whose shadows say what they are
    scenery             skies, hills, plants and buildings
    water               waves, the shore, and what lies under the surface
    rooms               walls, floors, windows and rugs

To make files with:
    recipe              what all recipes share, and those that copy a file as it is
    pictures            recipes for PNG files, and whole drawings cut into pieces
    sounds, speech      sources of sound, and recipes that master them into MP3 or WAV files
    midi                the numbers of the instruments and the drums
    particles           recipes for particle files, and the particles' pictures
    credits             the credits and the licences' texts, from what the recipes borrow

Whose work the pack borrows:
    sources             each source's package, licence and texts

For the builder:
    png                 measures a rendered picture
    sheet               lays built pictures side by side
"""
