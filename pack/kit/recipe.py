"""A recipe is a frozen description of one file. Equal descriptions give equal files."""

import functools
import hashlib
import inspect
import shutil
import subprocess
from dataclasses import dataclass
from pathlib import Path


def run(*command, stdin=b""):
    """Gives the program's output, or raises an error that holds its complaint."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if result.returncode != 0:
        complaint = (result.stderr or result.stdout).decode(errors="replace").strip()
        raise RuntimeError(f"{command[0]} failed: {complaint[-500:]}")
    return result.stdout


@functools.cache
def source_digest(definition):
    """Changes whenever the file that holds this class or function does."""
    return hashlib.sha256(Path(inspect.getfile(definition)).read_bytes()).hexdigest()


class Recipe:
    def write(self, path):
        raise NotImplementedError

    def digest(self):
        return hashlib.sha256((source_digest(type(self)) + repr(self)).encode()).hexdigest()


@dataclass(frozen=True)
class Installed(Recipe):
    """A file that a package has put somewhere under a folder, such as a font."""

    folder: str
    name: str

    def path(self):
        for found in Path(self.folder).rglob(self.name):
            return found
        raise FileNotFoundError(f"{self.name} is not under {self.folder}; install its package")

    def write(self, path):
        shutil.copyfile(self.path(), path)
