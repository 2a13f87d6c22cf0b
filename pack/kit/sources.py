"""The work of others that the pack is made from: what each is and whose, its licence, the package
that brings it, and the texts that must go wherever its files go."""

import gzip
import json
import re
from dataclasses import dataclass
from pathlib import Path

from .recipe import run

_PACK = Path(__file__).resolve().parents[1]
_DOCUMENTS = Path("/usr/share/doc")
_LICENCES = Path("/usr/share/common-licenses")
# Where the set-up unpacks the one package that is not installed, with the paths that it has.
UNPACKED = _PACK.parent / "build" / "calls"


@dataclass(frozen=True)
class Source:
    work: str
    licence: str
    package: str
    # What becomes of it in the pack's files, as its licence asks them to say.
    use: str
    # The general licences that its own notice refers to, by their names in common-licenses.
    licences: tuple = ()

    def describe(self):
        raise NotImplementedError

    def version(self):
        raise NotImplementedError

    def notice(self):
        """The package's own notice of copyright and licence, if it has one."""
        return None

    def texts(self):
        """What goes with its files: names in the pack, and where each text lies."""
        texts = {f"licence-{name}.txt": _LICENCES / name for name in self.licences}
        if self.notice():
            texts = {f"copyright-{self.package}.txt": self.notice()} | texts
        return texts


class DebianPackage(Source):
    def version(self):
        return run("dpkg-query", "--show", "--showformat=${Version}", self.package).decode()

    def describe(self):
        return f"Debian's package {self.package}"

    def notice(self):
        return _DOCUMENTS / self.package / "copyright"


class UnpackedDebianPackage(DebianPackage):
    """Unpacked into the build, not installed."""

    def version(self):
        with gzip.open(self.notice().with_name("changelog.Debian.gz"), "rt") as changes:
            return re.match(r"\S+ \(([^)]+)\)", changes.readline())[1]

    def notice(self):
        return UNPACKED / "usr/share/doc" / self.package / "copyright"


class NpmPackage(Source):
    def version(self):
        return json.loads((_PACK / "node_modules" / self.package / "package.json").read_text())[
            "version"]

    def describe(self):
        return f"npm's package {self.package}"


NOTO_EMOJI = NpmPackage(
    "Noto Emoji, by Google", "the Apache License 2.0", "@iconify-json/noto",
    "drawn into these pictures beside drawings of our own, and in some of them turned, mirrored, "
    "recoloured, outlined, cut into pieces or made into shadows", ("Apache-2.0",))
ANDIKA = DebianPackage(
    "Andika, by SIL International",
    "the SIL Open Font License 1.1, with the Reserved Font Names Andika and SIL",
    "fonts-sil-andika", "its bold face, unchanged, in the fonts named for it below, and the "
    "letters and numbers that it draws in these pictures")
LIBERATION_SANS = DebianPackage(
    "Liberation Sans, by Red Hat",
    "the GNU General Public License 2.0, with a font exception", "fonts-liberation",
    "its bold face, unchanged, in the font named for it below", ("GPL-2",))
VOICE = DebianPackage(
    "the CMU ARCTIC SLT voice, by Carnegie Mellon University and the Nagoya Institute of "
    "Technology", "BSD-style licences", "festvox-us-slt-hts",
    "speaks, through Festival, the words of these sounds, in some of them higher or with more tune")
SOUND_FONT = DebianPackage(
    "the Fluid (R3) General MIDI sound font, by Frank Wen", "the MIT licence",
    "fluid-soundfont-gm", "plays the instruments of these sounds")
ANIMAL_CALLS = UnpackedDebianPackage(
    "recordings from the Tux Paint stamps, by Bill Kendrick and others",
    "the GNU General Public License 2.0 or later", "tuxpaint-stamps-default",
    "cut to their loudest part, filtered and levelled into these calls", ("GPL-2",))
ALPHABET_GAME_CALLS = DebianPackage(
    "recordings from qABCs, an alphabet game by DanSoft",
    "the GNU General Public License 3.0 or later", "qabcs-data",
    "cut, filtered and levelled into these calls", ("GPL-3",))
# Every package named above, so that the builder notices a new version of one before it looks at
# any recipe.
ALL = tuple(value for value in list(globals().values()) if isinstance(value, Source))
