"""The pack cuts each piece around the point where its scene puts it: here the two are compared.

A scene's tables name a picture and then its point, so the points of a picture are those that follow
its name in the scene's source before the next name. A piece that lands a few pixels off shows in no
other test.
"""

import importlib
import pkgutil
import re
import unittest
from pathlib import Path

from areas.music.instruments import band

PROJECT = Path(__file__).resolve().parents[2]

# Which scenes place the pieces that an area of the pack cuts.
SCENES = {
    "areas.puzzles.vehicles": ("puzzles/vehicles.cpp", "puzzles/vehicle_drive_off.cpp"),
    "areas.music.rhymes": ("music/farm_rhyme.cpp", "music/johny_rhyme.cpp",
                           "music/star_rhyme.cpp"),
    "areas.music.instruments": tuple(f"music/instruments/{name}.cpp" for name in (
        "drum_kit", "saxophone", "trumpet", "piano", "xylophone", "lyre", "guitar")),
    "areas.world_around_me.body_builder": ("world_around_me/body_builder.cpp",),
}

# Pieces whose scene point lies in another frame than the drawing's, or is none of the scene's.
ELSEWHERE = {
    # Carried by a part that swings or turns, in that part's own units.
    "Vehicle_Puzzle_crane_hook_toppart.png", "Vehicle_Puzzle_pipe_fiting_crane_line_1.png",
    "Vehicle_Puzzle_pipe_fiting_crane_tool.png", "Vehicle_Puzzle_jcb_7.png",
    "Vehicle_Puzzle_tree_hook_1.png", "Vehicle_Puzzle_tree_hook_2.png",
    "Vehicle_Puzzle_tree_hook_3.png", "drilling_truck_4_2.png",
    # Frames of a rolling track, drawn around their own middle.
    "Vehicle_Puzzle_crane_1_1.png", "Vehicle_Puzzle_crane_1_2.png",
    # Put at its part's target in the puzzle, one pixel lower in the drive-off.
    "Vehicle_Puzzle_crane_1.png",
    # The drive-off's own points, a few pixels from the drawing's; the parts beside them are too.
    "Vehicle_Puzzle_vehicle_2_4.png", "Vehicle_Puzzle_vehicle_7.png",
    # One hand for poses a few pixels apart, cut between them.
    "johny_poems_right_hand_up.png",
}

NAME = re.compile(r'"((?:[^"\\\n]|\\.)*)"|\b(k[A-Z]\w*)\b')
POINT = re.compile(r"\{\s*(-?[\d.]+)f?\s*,\s*(-?[\d.]+)f?\s*\}")
NAMED_TEXT = re.compile(r'constexpr const char\* (k\w+) = "([^"]+)";')
NAMED_POINT = re.compile(r"constexpr Vec2 (k\w+) *=? *(\{[^{}]*\});")


def scene_points(source):
    """Each name in a scene's source, or constant that holds one, with the points after it.

    A named point counts where it is used. Pairs within 0 and 1 are anchors, not points.
    """
    text = source.read_text()
    for name, point in NAMED_POINT.findall(text):
        text = re.sub(rf"\b{name}\b", point, text)
    constants = dict(NAMED_TEXT.findall(text))
    names = list(NAME.finditer(text))
    points = {}
    for found, following in zip(names, names[1:] + [None]):
        name = found[1] if found[1] is not None else constants.get(found[2])
        end = following.start() if following else len(text)
        for point in POINT.finditer(text, found.end(), end):
            x, y = float(point[1]), float(point[2])
            if not (0 <= x <= 1 and 0 <= y <= 1):
                points.setdefault(name, {})[(x, y)] = source.name
    return points


def shown(point):
    return "({:g}, {:g})".format(*point)


def points_of(points, file):
    """A scene may name a picture in full, or by its stem when it adds the rest itself."""
    return {point: source for name, found in points.items()
            if name and (name == file or file.endswith(f"_{name}.png"))
            for point, source in found.items()}


def cut_pieces(area):
    """The file names of the area's pieces, with the points that the pack cuts them around."""
    areas = importlib.import_module(area)
    modules = [area] + [found.name for found in
                        pkgutil.walk_packages(getattr(areas, "__path__", []), area + ".")]
    for module in modules:
        for name, recipe in getattr(importlib.import_module(module), "files", tuple)():
            if hasattr(recipe, "scene_point"):
                yield module, name, tuple(map(float, recipe.scene_point))


class PiecesSitWhereTheScenesPutThem(unittest.TestCase):
    def test_each_piece_is_cut_around_a_point_of_its_scene(self):
        compared = 0
        for area, sources in SCENES.items():
            points = {}
            for source in sources:
                for name, found in scene_points(PROJECT / "activities" / source).items():
                    points.setdefault(name, {}).update(found)
            for module, name, at in cut_pieces(area):
                placed = points_of(points, name)
                if not placed or name in ELSEWHERE:
                    continue
                compared += 1
                if at not in placed:
                    where = "; ".join(f"{shown(point)} in {source}"
                                      for point, source in placed.items())
                    with self.subTest(name):
                        self.fail(f"the scenes put {name} at {where}, but {module} cuts it "
                                  f"around {shown(at)}")
        self.assertGreater(compared, 100)

    def test_the_pieces_said_to_lie_elsewhere_are_pieces_of_the_scenes(self):
        cut = {name for area in SCENES for _, name, _ in cut_pieces(area)}
        self.assertEqual(ELSEWHERE - cut, set())

    def test_the_saxophone_is_cut_where_its_pads_and_bell_rest(self):
        text = (PROJECT / "activities/music/instruments/saxophone.cpp").read_text()
        def rests(constant):
            dips = re.search(rf"constexpr Dip {constant}(?:\[\])? *=? *\{{(.*?)\}};", text, re.S)
            return [(float(x), float(y)) for x, y in POINT.findall(dips[1])][::2]

        cut = {name: at for _, name, at in cut_pieces("areas.music.instruments.winds")}
        pads = [cut[f"Music_Instrument_button_7_{number}.png"] for number in range(1, 6)]
        self.assertEqual(rests("kPads"), pads, "saxophone.cpp's pads rest elsewhere than winds.py cuts")
        self.assertEqual(rests("kBell"), [cut["Music_Instrument_instrument_2_seprated.png"]],
                         "saxophone.cpp's bell rests elsewhere than winds.py cuts it")

    def test_each_player_has_as_many_frames_as_its_instrument_shows(self):
        shown = {}
        for source in (PROJECT / "activities/music/instruments").glob("*.cpp"):
            shown.update(re.findall(r'\{"(\w+_)", (\d+), \{', source.read_text()))
        drawn = {player.prefix: str(player.frames) for player in band.PLAYERS}
        self.assertEqual(drawn, shown)


if __name__ == "__main__":
    unittest.main()
