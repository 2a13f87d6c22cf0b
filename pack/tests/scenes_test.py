"""The pack cuts each piece around the point where its scene puts it: here the two are compared.

A scene's tables name a picture and then its point, so the points of a picture are those that follow
its name in the scene's source before the next name. A piece that lands a few pixels off shows in no
other test. A piece that is not compared is skipped by name, with its reason, as
`python3 -m unittest -v tests.scenes_test` lists.
"""

import fnmatch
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


def each(reason, *names):
    return dict.fromkeys(names, reason)


# Pieces whose scene point lies in another frame than the drawing's, or is none of the scene's.
ELSEWHERE = {
    **each("carried by a part that swings or turns, in that part's own units",
           "Vehicle_Puzzle_crane_hook_toppart.png", "Vehicle_Puzzle_pipe_fiting_crane_line_1.png",
           "Vehicle_Puzzle_pipe_fiting_crane_tool.png", "Vehicle_Puzzle_jcb_7.png",
           "Vehicle_Puzzle_tree_hook_1.png", "Vehicle_Puzzle_tree_hook_2.png",
           "Vehicle_Puzzle_tree_hook_3.png", "drilling_truck_4_2.png"),
    **each("a frame of a rolling track, drawn around its own middle",
           "Vehicle_Puzzle_crane_1_1.png", "Vehicle_Puzzle_crane_1_2.png"),
    **each("put at its part's target in the puzzle, one pixel lower in the drive-off",
           "Vehicle_Puzzle_crane_1.png"),
    **each("the drive-off's own points, a few pixels from the drawing's, as are its neighbours'",
           "Vehicle_Puzzle_vehicle_2_4.png", "Vehicle_Puzzle_vehicle_7.png"),
    **each("one hand for poses a few pixels apart, cut between them",
           "johny_poems_right_hand_up.png"),
}

# Pieces that no scene names before a point of their own, by pattern, and why. Any other such piece
# fails, since it would go unchecked.
UNNAMED = {
    "Music_Instrument_switch_[1-8]_o*.png": "xylophone.cpp gives its bars their xs and one y",
    "Music_Instrument_switch_[a-z]*_o*.png": "piano.cpp steps its keys along from the first",
    "Music_Instrument_piano_music_icon_[1-3].png":
        "a tone button's point follows its lit picture, which is compared at the same point",
    "Music_Instrument_stick_[1-7].png": "lyre.cpp steps its strings along from the first foot",
    "Music_Instrument_stick_[1-7]_band.png":
        "a bent string is its string's own sprite with another picture",
    "Music_Instrument_button_[1-5].png": "trumpet.cpp gives its buttons their xs and one foot",
    "Music_Instrument_button_7_[1-5].png": "compared with saxophone.cpp's pads below",
    "Music_Instrument_instrument_2_seprated.png": "compared with saxophone.cpp's bell below",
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


def why_unnamed(name):
    return next((reason for pattern, reason in UNNAMED.items()
                 if fnmatch.fnmatchcase(name, pattern)), None)


def placed_pieces():
    """Each cut piece of the areas, with its module, its point and where the scenes put it."""
    for area, sources in SCENES.items():
        points = {}
        for source in sources:
            for name, found in scene_points(PROJECT / "activities" / source).items():
                points.setdefault(name, {}).update(found)
        for module, name, at in cut_pieces(area):
            yield module, name, at, points_of(points, name)


class PiecesSitWhereTheScenesPutThem(unittest.TestCase):
    def test_each_piece_is_cut_around_a_point_of_its_scene(self):
        compared = 0
        for module, name, at, placed in placed_pieces():
            with self.subTest(name):
                if name in ELSEWHERE:
                    self.skipTest(ELSEWHERE[name])
                if not placed:
                    reason = why_unnamed(name)
                    if reason is None:
                        self.fail(f"no scene names {name} before a point, so the point that "
                                  f"{module} cuts it around goes unchecked: say why in UNNAMED")
                    self.skipTest(reason)
                compared += 1
                if at not in placed:
                    where = "; ".join(f"{shown(point)} in {source}"
                                      for point, source in placed.items())
                    self.fail(f"the scenes put {name} at {where}, but {module} cuts it "
                              f"around {shown(at)}")
        self.assertGreater(compared, 100)

    def test_the_pieces_said_to_lie_elsewhere_are_pieces_of_the_scenes(self):
        cut = {name for area in SCENES for _, name, _ in cut_pieces(area)}
        self.assertEqual(set(ELSEWHERE) - cut, set())

    def test_each_reason_for_an_unnamed_piece_still_serves_one(self):
        unnamed = [name for _, name, _, placed in placed_pieces() if not placed]
        self.assertEqual([pattern for pattern in UNNAMED
                          if not fnmatch.filter(unnamed, pattern)], [])

    def test_each_jigsaw_piece_is_cut_around_its_target(self):
        text = (PROJECT / "activities/puzzles/jigsaw_sets.h").read_text()
        cut = list(cut_pieces("areas.puzzles.jigsaw"))
        for size, constant in ((4, "kFourTargets"), (6, "kSixTargets")):
            found = re.search(rf"constexpr Vec2 {constant}\[\] *= *\{{(.*?)\}};", text, re.S)
            self.assertIsNotNone(found, f"jigsaw_sets.h no longer holds {constant}")
            targets = [(float(x), float(y)) for x, y in POINT.findall(found[1])]
            # Every picture of a size is cut alike, so a moved target is named once for them all.
            cuts = {}
            for module, name, at in cut:
                piece = re.fullmatch(rf"Puzzle_{size}_\d+_(\d+)\.png", name)
                if piece:
                    cuts.setdefault(int(piece[1]), {}).setdefault(at, (module, name))
            self.assertEqual(sorted(cuts), list(range(1, len(targets) + 1)),
                             f"the pack cuts other pieces of the {size}-piece jigsaw than "
                             f"{constant} has targets")
            for piece, points in cuts.items():
                for at, (module, name) in points.items():
                    if at != targets[piece - 1]:
                        with self.subTest(name):
                            self.fail(f"jigsaw_sets.h puts piece {piece} of the {size}-piece "
                                      f"jigsaw at {shown(targets[piece - 1])} ({constant}), but "
                                      f"{module} cuts {name} and its like around {shown(at)}")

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
