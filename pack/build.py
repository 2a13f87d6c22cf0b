#!/usr/bin/env python3
"""Builds Tamblo's pictures, sounds, particles and fonts into build/assets.

Every module under areas/ that has a `files()` function yields pairs of a file name and a recipe.
Only files whose recipe has changed are made again.
"""

import argparse
import hashlib
import importlib
import json
import multiprocessing
import os
import pkgutil
import shutil
import sys
import tempfile
from pathlib import Path

PACK = Path(__file__).resolve().parent
ASSETS = PACK.parent / "build" / "assets"
MANIFEST = PACK.parent / "build" / "assets.json"

# The workers are forked, so they find these here and no recipe has to be pickled.
_recipes = {}
_workshop = None


def sources_digest():
    """Of the pack's own sources, and the versions of the packages whose work it draws on."""
    from kit import recipe, sources as borrowed

    sources = [PACK / "build.py", PACK / "package-lock.json"]
    for folder in ("kit", "areas"):
        sources += sorted(p for p in (PACK / folder).rglob("*.*") if p.suffix != ".pyc")
    versions = "".join(f"{source.package} {recipe.version_of(source)}\n"
                       for source in borrowed.ALL)
    return hashlib.sha256(b"".join(path.read_bytes() for path in sources)
                          + versions.encode()).hexdigest()


def read_manifest():
    try:
        manifest = json.loads(MANIFEST.read_text())
        return manifest["sources"], manifest["files"]
    except (OSError, ValueError, KeyError):
        return None, {}


def collect_recipes():
    """The recipes of the areas, and then of the credits and licences that go with them."""
    from kit import credits

    recipes, owners = {}, {}

    def add(name, recipe, owner):
        if name in recipes:
            sys.exit(f"pack: both {owners[name]} and {owner} make {name}")
        recipes[name], owners[name] = recipe, owner

    for found in pkgutil.walk_packages([str(PACK / "areas")], "areas."):
        for name, recipe in getattr(importlib.import_module(found.name), "files", tuple)():
            add(name, recipe, found.name)
    for name, recipe in list(credits.files(recipes)):
        add(name, recipe, "the credits")
    return recipes


def make(name):
    """Gives the name and, if it failed, why. A file appears whole or not at all."""
    try:
        with tempfile.TemporaryDirectory(dir=_workshop) as folder:
            made = Path(folder) / ("made" + Path(name).suffix)
            _recipes[name].write(made)
            made.replace(ASSETS / name)
        return name, None
    except Exception as error:
        return name, f"{type(error).__name__}: {error}"


def show_progress(done, total):
    if sys.stdout.isatty():
        print(f"\rMaking the pack: {done} of {total}", end="\n" * (done == total), flush=True)
    elif done == total or done % 200 == 0:
        print(f"Making the pack: {done} of {total}", flush=True)


def make_all(names):
    """Gives the names that could not be made."""
    global _workshop
    from kit import speech

    failed = []
    with tempfile.TemporaryDirectory(dir=ASSETS.parent) as _workshop:
        speech.record([_recipes[name] for name in names], Path(_workshop))
        # Songs take longest, and sounds longer than pictures.
        names = sorted(names, key=lambda name: name.endswith(".png"))
        with multiprocessing.get_context("fork").Pool() as pool:
            for done, (name, failure) in enumerate(pool.imap_unordered(make, names), 1):
                if failure:
                    failed.append(name)
                    print(f"\npack: {name}: {failure}", file=sys.stderr)
                show_progress(done, len(names))
    return failed


def build():
    ASSETS.mkdir(parents=True, exist_ok=True)
    sources = sources_digest()
    built_from, built = read_manifest()
    present = set(os.listdir(ASSETS))
    if sources == built_from and present >= built.keys():
        return True

    _recipes.update(collect_recipes())
    for name in (built.keys() - _recipes.keys()) & present:
        (ASSETS / name).unlink()
    digests, failed = {}, []
    for name, recipe in _recipes.items():
        try:
            digests[name] = recipe.digest()
        except Exception as error:
            failed.append(name)
            print(f"pack: {name}: {type(error).__name__}: {error}", file=sys.stderr)
    stale = [name for name in digests if name not in present or built.get(name) != digests[name]]

    # Should the build be interrupted, the manifest must not vouch for a file that was replaced.
    sound = {name: digest for name, digest in digests.items() if name not in stale}
    MANIFEST.write_text(json.dumps({"sources": None, "files": sound}))
    failed += make_all(stale) if stale else []
    made = {name: digest for name, digest in digests.items() if name not in failed}
    MANIFEST.write_text(json.dumps({"sources": None if failed else sources, "files": made}))
    return not failed


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--clean", action="store_true", help="make every file afresh")
    parser.add_argument("--sheet", nargs="+", metavar=("PNG", "PATTERN"),
                        help="then lay the pictures that match the patterns out on one sheet")
    parser.add_argument("--say", nargs="+", metavar="TEXT",
                        help="only print the phones that the voice would use")
    options = parser.parse_args()

    if options.say:
        from kit import speech
        return print(speech.phones_of(options.say), end="")
    if options.clean:
        shutil.rmtree(ASSETS, ignore_errors=True)
    if not build():
        sys.exit(1)
    if options.sheet:
        from kit import sheet
        sheet.write(Path(options.sheet[0]), ASSETS, options.sheet[1:] or ["*"])


if __name__ == "__main__":
    main()
