"""The pack's credits and the licences that go with them, made from what the recipes draw on."""

import textwrap
from pathlib import Path

from .recipe import Copied, Installed, Recipe, parts

CREDITS = "CREDITS.txt"
_WIDTH = 100
_INDENT = "    "
_OWN_LICENCE = Path(__file__).resolve().parents[2] / "LICENSE"

_OPENING = """\
Tamblo: what its pictures and sounds are made of

Tamblo's own drawings, scores and words are under the MIT licence, in LICENSE.txt. The files named
below are made from the work of others, which keeps its own licence, and the full texts of those
licences lie beside this file. A file that is copied whole bears the name by which the game loads
it, followed by the name that it has in its package. How each file is made is in the recipes of
Tamblo's source.
"""


def borrowed(recipe):
    """The work of others that the recipe or any of its sources draws on."""
    return {source for part in parts(recipe) for source in part.borrowed()}


class Credits(Recipe):
    """Names each source, its package, version and licence, and the files made from it."""

    def __init__(self, files):
        # For each source, the names of the files that draw on it, with the name of a file that
        # is copied whole, if it differs.
        self.files = {}
        for name, recipe in sorted(files.items()):
            for source in borrowed(recipe):
                copied = isinstance(recipe, Installed) and recipe.name != name
                self.files.setdefault(source, []).append(
                    f"{name} ({recipe.name}, unchanged)" if copied else name)

    def __repr__(self):
        return f"Credits({self.text()!r})"

    def text(self):
        entries = [_OPENING]
        for source, names in sorted(self.files.items(), key=lambda entry: entry[0].work.lower()):
            entries.append(
                f"{source.work[0].upper()}{source.work[1:]}\n"
                + textwrap.fill(f"from {source.describe()} {source.version()}, under "
                                f"{source.licence} (in {' and '.join(source.texts())}); "
                                f"{source.use}:", _WIDTH, initial_indent=_INDENT,
                                subsequent_indent=_INDENT, break_on_hyphens=False) + "\n"
                + _listed(names))
        return "\n".join(entries)

    def write(self, path):
        path.write_text(self.text())


def _listed(names):
    """The names, as many to a line as fit, and none broken, since some hold spaces."""
    lines = [_INDENT + names[0]]
    for name in names[1:]:
        if len(lines[-1]) + len(name) + 2 > _WIDTH:
            lines[-1] += ","
            lines.append(_INDENT + name)
        else:
            lines[-1] += ", " + name
    return "\n".join(lines) + "\n"


def files(recipes):
    """The credits of these files, and the texts of their licences and of ours."""
    yield CREDITS, Credits(recipes)
    yield "LICENSE.txt", Copied(_OWN_LICENCE)
    sources = {source for recipe in recipes.values() for source in borrowed(recipe)}
    texts = {name: path for source in sources for name, path in source.texts().items()}
    for name, path in sorted(texts.items()):
        yield name, Copied(path)
