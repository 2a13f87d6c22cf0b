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
        code = "".join(sorted({source_digest(type(part)) for part in parts(self)}))
        return hashlib.sha256((code + repr(self)).encode()).hexdigest()


@dataclass(frozen=True)
class Installed(Recipe):
    """A file that a package has put somewhere under a folder, such as a font."""

    folder: str
    name: str
    # Whose work it is, for the credits.
    source: object = None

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
        return f"Copied({str(self.path)!r}, {hashlib.sha256(self.path.read_bytes()).hexdigest()})"

    def write(self, path):
        shutil.copyfile(self.path, path)
