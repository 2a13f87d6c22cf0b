"""A recipe is a frozen description of one file. Equal descriptions give equal files."""

import ast
import functools
import hashlib
import inspect
import os
import shutil
import subprocess
from dataclasses import dataclass
from pathlib import Path

_PACK = Path(__file__).resolve().parents[1]


def run(*command, stdin=b"", environment=None):
    """Gives the program's output, or raises an error that holds its complaint. The environment,
    where given, adds to or overrides the build's own."""
    env = None
    if environment:
        env = os.environ | {name: str(value) for name, value in environment.items()}
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True,
                            env=env)
    if result.returncode != 0:
        complaint = (result.stderr or result.stdout).decode(errors="replace").strip()
        raise RuntimeError(f"{command[0]} failed: {complaint[-500:]}")
    return result.stdout


def _imported(module):
    """The pack's own modules that a module of it imports, anywhere in it."""
    for node in ast.walk(ast.parse(module.read_bytes())):
        if isinstance(node, ast.Import):
            candidates = [_PACK / alias.name.replace(".", "/") for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            base = _PACK if not node.level else module.parents[node.level - 1]
            named = base / (node.module or "").replace(".", "/")
            # "from .svg import place" names a module, "from . import png, svg" its package's.
            candidates = [named / alias.name for alias in node.names]
            if node.module:
                candidates.append(named)
        else:
            continue
        for candidate in candidates:
            for path in (candidate.with_suffix(".py"), candidate / "__init__.py"):
                if path.is_file():
                    yield path.resolve()
                    break


@functools.cache
def source_digest(definition):
    """Changes whenever the file that holds this class or function does, or any module of the pack
    that it imports, directly or through others."""
    waiting, seen = [Path(inspect.getfile(definition)).resolve()], set()
    while waiting:
        module = waiting.pop()
        if module not in seen:
            seen.add(module)
            waiting.extend(_imported(module))
    return hashlib.sha256(b"".join(path.read_bytes() for path in sorted(seen))).hexdigest()


def content_digest(path):
    """Of what the file holds, wherever it lies."""
    with open(path, "rb") as file:
        return hashlib.file_digest(file, "sha256").hexdigest()


@functools.cache
def version_of(source):
    """Where a package cannot be asked for its version, its files are still made, and only an
    update of it goes unnoticed."""
    try:
        return source.version()
    except (OSError, RuntimeError):
        return None


def parts(recipe):
    """The recipe and all that it is made from."""
    yield recipe
    for source in recipe.inputs():
        yield from parts(source)


class Recipe:
    def write(self, path):
        raise NotImplementedError

    def inputs(self):
        return ()

    def borrowed(self):
        """The work of others that it draws on itself, apart from its inputs."""
        return ()

    def digest(self):
        """Changes with the recipe, with the pack's code that makes it, and with a new version of a
        package whose work it draws on, such as a font, the voice or the sound font."""
        code = "".join(sorted({source_digest(type(part)) for part in parts(self)}))
        borrowed = {source for part in parts(self) for source in part.borrowed()}
        versions = "".join(sorted(f"{source.package} {version_of(source)}" for source in borrowed))
        return hashlib.sha256((code + repr(self) + versions).encode()).hexdigest()


@dataclass(frozen=True, repr=False)
class Installed(Recipe):
    """A file that a package has put somewhere under a folder, such as a font. It is copied again
    whenever it changes."""

    folder: str
    name: str
    # Whose work it is, for the credits.
    source: object = None

    def __repr__(self):
        return f"Installed({self.name!r}, {content_digest(self.path())})"

    def borrowed(self):
        return (self.source,) if self.source else ()

    def path(self):
        for found in Path(self.folder).rglob(self.name):
            return found
        raise FileNotFoundError(f"{self.name} is not under {self.folder}; install its package")

    def write(self, path):
        shutil.copyfile(self.path(), path)


@dataclass(frozen=True, repr=False)
class Copied(Recipe):
    """A file as it is, such as the text of a licence. It is copied again whenever it changes."""

    path: Path

    def __repr__(self):
        return f"Copied({content_digest(self.path)})"

    def write(self, path):
        shutil.copyfile(self.path, path)
