"""The builder, on a small pack of its own: what it makes, what it makes again, and how it fails.

Then what the scenes rely on in the whole pack's recipes: whole families, and the sizes that their
coordinates imply.
"""

import contextlib
import fnmatch
import functools
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from dataclasses import dataclass
from pathlib import Path
from unittest import mock

import build
from kit.pictures import Picture
from kit import credits, recipe, sources
from kit.recipe import Installed, Recipe

PROJECT = Path(__file__).resolve().parents[2]
# One of each kind of recipe: a piece cut from a drawing, a picture of the set, a spoken word, a
# played sound, a particle file.
KINDS = ("Vehicle_Puzzle_jcb_1.png", "Level_Screen_icon_4.png", "Face.mp3", "Music_1_Key_1.mp3",
         "BG_Star.plist")


@functools.cache
def whole_pack():
    return build.collect_recipes()


@dataclass(frozen=True)
class Halfway(Recipe):
    """Fails after it has written part of its file."""

    def write(self, path):
        path.write_bytes(b"\x89PNG\r\n")
        raise OSError("No space left on device")


class Unknowable(Recipe):
    """Cannot even be described, as a recording that has not been fetched."""

    def __repr__(self):
        raise FileNotFoundError("call.ogg is missing")


def square(colour):
    return Picture(4, 4, f'<rect width="4" height="4" fill="{colour}"/>')


class SmallPack(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        self.assets = self.folder / "assets"
        for name, value in (("ASSETS", self.assets), ("MANIFEST", self.folder / "assets.json")):
            patcher = mock.patch.object(build, name, value)
            patcher.start()
            self.addCleanup(patcher.stop)

    def build(self, recipes):
        """Whether it worked, and what it said about failures."""
        build._recipes.clear()
        complaints = io.StringIO()
        self.builds = getattr(self, "builds", 0) + 1
        # A new digest of the sources each time, so that the builder looks at every recipe.
        with (mock.patch.object(build, "collect_recipes", return_value=recipes),
              mock.patch.object(build, "sources_digest", return_value=str(self.builds)),
              contextlib.redirect_stderr(complaints), contextlib.redirect_stdout(io.StringIO())):
            worked = build.build()
        return worked, complaints.getvalue()

    def made(self):
        return {path.name: path.read_bytes() for path in self.assets.iterdir()}

    def vouched_for(self):
        return json.loads((self.folder / "assets.json").read_text())["files"].keys()

    def test_a_recipe_gives_the_same_bytes_twice(self):
        recipes = {name: whole_pack()[name] for name in KINDS}
        self.assertEqual(self.build(recipes), (True, ""))
        first = self.made()
        for path in self.assets.iterdir():
            path.unlink()
        self.assertEqual(self.build(recipes), (True, ""))
        self.assertEqual(sorted(first), sorted(KINDS))
        for name in KINDS:
            self.assertTrue(first[name], name)
            self.assertEqual(self.made()[name], first[name], name)

    def test_the_programs_that_make_each_kind_leave_the_home_and_the_temporary_folder_alone(self):
        home, temporary = self.folder / "home", self.folder / "tmp"
        home.mkdir()
        temporary.mkdir()
        places = {"HOME": home, "XDG_CONFIG_HOME": home / ".config",
                  "XDG_CACHE_HOME": home / ".cache", "XDG_DATA_HOME": home / ".local/share",
                  "TMPDIR": temporary}
        with mock.patch.dict(os.environ, {name: str(path) for name, path in places.items()}):
            # As under cron, su or CI, where there is no runtime folder.
            os.environ.pop("XDG_RUNTIME_DIR", None)
            self.assertEqual(self.build({name: whole_pack()[name] for name in KINDS}), (True, ""))
        for folder in home, temporary:
            self.assertEqual(sorted(path.relative_to(folder) for path in folder.rglob("*")), [])

    def test_a_failing_recipe_is_named_with_its_cause_and_leaves_no_part_of_a_file(self):
        cases = {
            "half.png": (Halfway(), "OSError: No space left on device"),
            "broken.png": (Picture(4, 4, "<rect"), "RuntimeError: rsvg-convert failed: "),
            "call.png": (Unknowable(), "FileNotFoundError: call.ogg is missing"),
        }
        for name, (recipe, cause) in cases.items():
            with self.subTest(name):
                self.assertEqual(self.build({name: square("red"), "good.png": square("red")}),
                                 (True, ""))
                before = self.made()[name]

                worked, complaints = self.build({name: recipe, "good.png": square("blue")})
                self.assertFalse(worked)
                self.assertIn(f"pack: {name}: {cause}", complaints)
                # The file made before stays whole, and is made again next time.
                self.assertEqual(self.made()[name], before)
                self.assertNotIn(name, self.vouched_for())
                self.assertIn("good.png", self.vouched_for())
                self.assertEqual(sorted(path.name for path in self.folder.iterdir()),
                                 ["assets", "assets.json"])

    def test_a_changed_recipe_is_made_again_alone(self):
        recipes = {"a.png": square("red"), "b.png": square("green"), "c.png": square("blue")}
        self.build(recipes)
        files = {name: (self.assets / name).stat().st_ino for name in recipes}

        recipes["b.png"] = square("white")
        del recipes["c.png"]
        self.assertEqual(self.build(recipes), (True, ""))
        self.assertEqual(sorted(self.made()), ["a.png", "b.png"])
        self.assertEqual((self.assets / "a.png").stat().st_ino, files["a.png"])
        self.assertNotEqual((self.assets / "b.png").stat().st_ino, files["b.png"])
        self.assertNotEqual(self.made()["b.png"], self.made()["a.png"])

    def test_a_change_to_a_kit_module_remakes_what_uses_it_alone(self):
        # Pieces are cut to what png.py measures, and no sound goes through it.
        recipes = {name: whole_pack()[name]
                   for name in ("Vehicle_Puzzle_jcb_1.png", "Music_1_Key_1.mp3")}
        self.assertEqual(self.build(recipes), (True, ""))
        files = {name: (self.assets / name).stat().st_ino for name in recipes}

        read = Path.read_bytes
        def changed(path):
            return read(path) + b"\n# changed\n" * (path.name == "png.py")
        recipe.source_digest.cache_clear()
        self.addCleanup(recipe.source_digest.cache_clear)
        with mock.patch.object(Path, "read_bytes", changed):
            self.assertEqual(self.build(recipes), (True, ""))
        self.assertNotEqual((self.assets / "Vehicle_Puzzle_jcb_1.png").stat().st_ino,
                            files["Vehicle_Puzzle_jcb_1.png"])
        self.assertEqual((self.assets / "Music_1_Key_1.mp3").stat().st_ino,
                         files["Music_1_Key_1.mp3"])

    def test_the_credits_and_the_texts_of_the_licences_go_with_the_files(self):
        recipes = {name: whole_pack()[name] for name in (
            "Arial Bold.ttf", "ARLRDBD_0.TTF", "Cow.png", "Latest_cow.wav", "Face.mp3",
            "Music_1_Key_1.mp3", "pop_up_open.mp3")}
        recipes.update(credits.files(recipes))
        self.assertEqual(self.build(recipes), (True, ""))
        # Each text holds the whole licence, not a mention of it.
        texts = {
            "LICENSE.txt": "MIT License",
            "licence-GPL-2.txt": "GNU GENERAL PUBLIC LICENSE\n                       Version 2",
            "licence-Apache-2.0.txt": "Apache License\n                           Version 2.0",
            "copyright-fonts-sil-andika.txt": "SIL OPEN FONT LICENSE Version 1.1",
            "copyright-fonts-liberation.txt": "As a special exception, if you create a document",
            "copyright-tuxpaint-stamps-default.txt": "(at your option) any later version",
            "copyright-fluid-soundfont-gm.txt": "I hereby release Fluid under the MIT license",
            "copyright-festvox-us-slt-hts.txt": "Redistribution and use in source and binary forms",
        }
        made = self.made()
        self.assertEqual(sorted(name for name in made if name.endswith(".txt")),
                         sorted([credits.CREDITS, *texts]))
        for name, words in texts.items():
            with self.subTest(name):
                self.assertIn(words, made[name].decode())
                self.assertIn(name, made[credits.CREDITS].decode())


class Fingerprints(unittest.TestCase):
    """A file is made again when what it is made from changes, and only then: not when the checkout
    moves, but when an installed file or the package that brings it does."""

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)

    def test_a_checkout_elsewhere_gives_every_file_the_same_fingerprint(self):
        elsewhere = self.folder / "elsewhere"
        shutil.copytree(PROJECT / "pack", elsewhere / "pack",
                        ignore=shutil.ignore_patterns("node_modules", "__pycache__"))
        (elsewhere / "pack/node_modules").symlink_to(PROJECT / "pack/node_modules")
        shutil.copytree(sources.UNPACKED, elsewhere / "build/calls")
        shutil.copy(PROJECT / "LICENSE", elsewhere)
        listing = ("import build, json; print(json.dumps("
                   "{name: made.digest() for name, made in build.collect_recipes().items()}))")
        moved = json.loads(subprocess.run([sys.executable, "-B", "-c", listing],
                                          cwd=elsewhere / "pack", capture_output=True,
                                          check=True).stdout)
        here = {name: made.digest() for name, made in whole_pack().items()}
        self.assertEqual(sorted(name for name in here if moved.get(name) != here[name]), [])

    def test_an_installed_file_is_known_by_what_it_holds_wherever_it_lies(self):
        fingerprints = []
        for folder, content in (("one", b"first"), ("other", b"first"), ("other", b"second")):
            installed = self.folder / folder / "truetype" / "Font.ttf"
            installed.parent.mkdir(parents=True, exist_ok=True)
            installed.write_bytes(content)
            fingerprints.append(Installed(str(self.folder / folder), "Font.ttf").digest())
        with self.subTest("moved"):
            self.assertEqual(fingerprints[0], fingerprints[1])
        with self.subTest("changed"):
            self.assertNotEqual(fingerprints[1], fingerprints[2])

    def test_a_new_version_of_a_package_remakes_what_draws_on_it_alone(self):
        drawn_on = {"fluid-soundfont-gm": "Music_1_Key_1.mp3", "festvox-us-slt-hts": "Face.mp3",
                    "fonts-liberation": "Arial Bold.ttf", "fonts-sil-andika": "Number_1.png"}
        names = [*drawn_on.values(), "Level_Screennext_button.png", "Latest_cow.wav"]

        def fingerprints():
            recipe.version_of.cache_clear()
            return {name: whole_pack()[name].digest() for name in names}, build.sources_digest()

        self.addCleanup(recipe.version_of.cache_clear)
        before, sources_before = fingerprints()
        version = sources.DebianPackage.version
        for package, name in drawn_on.items():
            def updated(source, package=package):
                return version(source) + "+1" * (source.package == package)

            with self.subTest(package), mock.patch.object(sources.DebianPackage, "version",
                                                          updated):
                after, sources_after = fingerprints()
                self.assertEqual([each for each in names if after[each] != before[each]], [name])
                self.assertNotEqual(sources_after, sources_before)


class CreditsOfThePack(unittest.TestCase):
    def setUp(self):
        """Each source's heading, and the names of the files listed below it."""
        self.listed = {}
        blocks = whole_pack()[credits.CREDITS].text().split("\n\n")[2:]
        for heading, rest in (block.split("\n", 1) for block in blocks):
            listing = " ".join(rest.split(":\n", 1)[1].split())
            self.listed[heading] = re.findall(r"([^,(]+(?: \([^)]*\))?)(?:, |$)", listing)

    def test_each_file_is_credited_to_the_work_that_it_draws_on(self):
        wanted = {
            "Liberation Sans": ["Arial Bold.ttf (LiberationSans-Bold.ttf, unchanged)"],
            "Andika": [f"{name} (Andika-Bold.ttf, unchanged)" for name in (
                "Arial-RoundedExtraBold.ttf", "ArialRoundedMTStd-ExtraBold.otf",
                "20THBOLD_0.TTF", "ARLRDBD_0.TTF")] + ["Number_1.png", "capital _A.png"],
            # A picture of the set, and a shadow of one.
            "Noto Emoji": ["Cow.png", "wild_1_2.png"],
            "Tux Paint": ["Latest_cow.wav"],
            "voice": ["Face.mp3", "Alphabet_1.mp3"],
            "sound font": ["Music_1_Key_1.mp3", "MainSound.mp3"],
        }
        for work, names in wanted.items():
            headings = [heading for heading in self.listed if work in heading]
            with self.subTest(work):
                self.assertEqual(len(headings), 1, headings)
                for name in names:
                    self.assertIn(name, self.listed[headings[0]])

    def test_our_own_work_is_credited_to_no_one_else(self):
        for name in ("Level_Screennext_button.png", "pop_up_open.mp3", "BG_Star.plist"):
            for heading, names in self.listed.items():
                self.assertNotIn(name, names, heading)


def constant(source, name):
    """An integer constant of a scene."""
    text = (PROJECT / "activities" / source).read_text()
    return int(re.search(rf"constexpr int {name} = (\d+);", text)[1])


class WhatTheScenesRelyOn(unittest.TestCase):
    def test_each_numbered_family_is_whole(self):
        around_me = "world_around_me"
        animals = constant(f"{around_me}/animal_partners.cpp", "kAnimalCount")
        families = constant(f"{around_me}/mothers_and_babies.cpp", "kFamilyCount")
        things = (constant(f"{around_me}/find_the_danger.cpp", "kDangerCount")
                  + constant(f"{around_me}/find_the_danger.cpp", "kHarmlessCount"))
        numbers = constant("balloons/number_balloons.cpp", "kBalloonCount")
        jigsaws = [(4, puzzle, piece) for puzzle in range(1, 13) for piece in range(1, 5)]
        jigsaws += [(6, puzzle, piece) for puzzle in range(1, 10) for piece in range(1, 7)]
        wanted = {
            "wild_{}_1.png": range(1, animals + 1), "wild_{}_2.png": range(1, animals + 1),
            "Wild_Animal_Sound_B_Shape_{}.mp3": range(1, animals + 1),
            "animal_child_{}_1.png": range(1, families + 1),
            "animal_child_{}_2.png": range(1, families + 1),
            "danger_{}.png": range(1, things + 1), "ga_obj_{}.png": range(1, 31),
            "Number_{}.png": range(1, numbers + 1), "Number_name_{}.mp3": range(1, numbers + 1),
            "Tapping_Object_Letter_{}.png": range(1, 27), "Alphabet_{}.mp3": range(1, 27),
            "Puzzle_{}_{}_{}.png": jigsaws, "Prsht_obj_{}.png": range(1, 9),
            "Hungry_Cat_{}.png": range(1, 20),
        }
        for source in (PROJECT / "activities/music/instruments").glob("*.cpp"):
            for prefix, count in re.findall(r'\{"(\w+_)", (\d+), \{', source.read_text()):
                wanted[prefix + "{:02}.png"] = range(1, int(count) + 1)
        for pattern, members in wanted.items():
            with self.subTest(pattern):
                names = [pattern.format(*member) if isinstance(member, tuple)
                         else pattern.format(member) for member in members]
                self.assertEqual([name for name in names if name not in whole_pack()], [])

    def test_each_picture_has_the_size_that_its_scene_relies_on(self):
        sizes = {
            (1136, 640): ["johny_Dummy.png", "BG_CompleteQuestion.png"],
            (1136, 90): ["BannerAds.png", "AddPannel.png"],
            (76, 76): ["Level_Screennext_button.png", "Menu_Button_*"],
            (200, 200): ["Level_Screen_icon_*"], (240, 220): ["Level_Screen_icon[0-9]*"],
            (944, 586): ["animal_child_board.png"], (1060, 620): ["helper_frame.png"],
            (860, 640): ["ga_frame.png"], (810, 630): ["danger_frame.png"],
            (270, 248): ["body_frame.png"], (292, 570): ["body_shadow_png.png", "body_png.png"],
            (400, 400): ["grass_1.png"], (40, 40): ["Dummy.png", "Dummy_1_1.png", "brush.png"],
            (220, 220): ["Balloon_*"], (770, 460): ["Puzzle_borad.png"],
            (608, 425): ["Puzzle_Border_4.png"], (735, 425): ["Puzzle_Border_6.png"],
            (633, 450): ["Level_Icon_4_*"], (767, 450): ["Level_Icon_6_*"], (124, 160): ["BT.png"],
            (1200, 520): ["Alphabet_Chart_BG_6.png"], (200, 140): ["Hungry_Cat_Fish_[0-9]*"],
            (220, 300): ["New_perachut.png"], (150, 62): ["Timer.png"], (130, 62): ["Target.png"],
            (510, 300): ["Level_Alert_Task.png"],
            (1010, 440): ["Music_Instrument_phone.png", "Music_Instrument_zylophone_back.png"],
            (866, 328): ["Music_Instrument_instrument_1.png"],
            (744, 366): ["Music_Instrument_instrument_2.png"],
            (660, 392): ["Music_Instrument_instrument_Main_1.png"],
            (740, 386): ["Music_Instrument_instrument_6.png"],
            (992, 432): ["Music_Instrument_piano_instrument_back.png"],
            (196, 140): ["Rymes_2_animal_2_dummy.png"], (204, 178): ["Rymes_2_animal_dummy_1.png"],
            (192, 174): ["Rymes_2_animal_3_dummy.png"], (180, 396): ["Rymes_2_Man.png"],
            (106, 98): ["Twinkle_star-face.png"], (328, 402): ["johny_poems_dummy_2.png"],
            (432, 526): ["Joney_Text_bg.png"], (560, 490): ["Coloring_Screen_frame.png"],
            (720, 700): ["Fruit_Line_*"], (680, 640): ["latest_phone_6.png"],
            (480, 280): ["display.png"],
        }
        for size, patterns in sizes.items():
            for pattern in patterns:
                names = fnmatch.filter(whole_pack(), pattern)
                with self.subTest(pattern):
                    self.assertTrue(names)
                    for name in names:
                        recipe = whole_pack()[name]
                        self.assertIsInstance(recipe, Picture, name)
                        self.assertEqual((recipe.width, recipe.height), size, name)


if __name__ == "__main__":
    unittest.main()
