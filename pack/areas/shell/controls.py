"""The buttons, bands and particles that many screens show."""

from kit.palette import BLUE, GREEN, GREY, ORANGE, PINK, PURPLE, RAINBOW, TEAL, lighter
from kit.particles import Particles, particle_pictures
from kit.pictures import WIDTH, Picture, blank
from kit.svg import line, polygon
from kit.widgets import ARROW_LEFT, GEAR, HOME, SHARE, SOUND_OFF, SOUND_ON, STAR, button

BUTTONS = {
    "Level_Screennext_button": (ARROW_LEFT, ORANGE),
    "Menu_Button_settings_button": (GEAR, PURPLE),
    "Menu_Button_menu_button": (HOME, ORANGE),
    "Menu_Button_settings_soundon": (SOUND_ON, GREEN),
    "Menu_Button_settings_soundoff": (SOUND_OFF, GREY),
    "Menu_Button_refresh_button": (STAR, PINK),
    "Menu_Button_share_button": (SHARE, BLUE),
}


def bunting():
    """Little flags along the top edge. They keep clear of the buttons in the corners."""
    left, swag, swags = 118, 225, 4
    cord = flags = ""
    for index in range(swags):
        start = left + index * swag
        cord += line(f"M{start} 0q{swag / 2} 22 {swag} 0", lighter(TEAL, 0.2), 2.5)
        for flag in range(6):
            def on_cord(share):
                return start + share * swag, 44 * share * (1 - share)

            first, last = on_cord((flag + 0.18) / 6), on_cord((flag + 0.82) / 6)
            tip = ((first[0] + last[0]) / 2, (first[1] + last[1]) / 2 + 21)
            flags += polygon([first, last, tip], lighter(RAINBOW[(6 * index + flag) % 8], 0.15),
                             1.5)
    return Picture(WIDTH, 90, cord + flags)


def files():
    for name, (sign, colour) in BUTTONS.items():
        yield name + ".png", button(sign, colour)
    for name in ("BannerAds.png", "AddPannel.png"):
        yield name, bunting()
    # Markers whose boxes follow a finger.
    for name in ("Dummy.png", "Dummy_1_1.png"):
        yield name, blank(40, 40)

    yield from particle_pictures()
    yield "ribbon_fall.plist", Particles(
        "confetti", count=70, duration=0.9, lifespan=(1.8, 0.25), speed=(190, 110),
        angle=(270, 80), spread=(210, 10), gravity=(0, -230), size=(60, 14), tilt=180, spin=540,
        alpha=(1, 0.6))
