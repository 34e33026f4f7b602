#!/usr/bin/python3
"""Remakes the pictures in assets/.

    art/make.py                  every module of art/pictures/
    art/make.py level01 title    only those modules

Each module has a function pictures() that yields kit.Picture objects. make.sh installs the tools.
"""
import importlib
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ART = Path(__file__).resolve().parent
ASSETS = ART.parent / "assets"
# Without row filters these flat pictures are smaller, and decode in less than half the time.
REPACK = "optipng -quiet -force -nx -f0 -zc9 -zm8 -zs0 -strip all".split()


def render(picture):
    """Writes one PNG, under another name first so that a running game never reads half a file."""
    png = subprocess.run(["rsvg-convert"], input=picture.svg().encode(), stdout=subprocess.PIPE, check=True)
    unfinished = ASSETS / f".{picture.name}.part"
    unfinished.write_bytes(png.stdout)
    subprocess.run([*REPACK, unfinished], check=True)
    unfinished.replace(ASSETS / f"{picture.name}.png")


def main(wanted):
    """Renders the pictures of the wanted modules, or of all modules when none is named."""
    known = sorted(source.stem for source in (ART / "pictures").glob("*.py"))
    unknown = set(wanted) - set(known)
    if unknown:
        sys.exit(f"no such module: {', '.join(sorted(unknown))} (there are: {', '.join(known)})")
    modules = [importlib.import_module(f"pictures.{name}") for name in wanted or known]
    pictures = [picture for module in modules for picture in module.pictures()]
    ASSETS.mkdir(exist_ok=True)
    with ThreadPoolExecutor() as pool:
        list(pool.map(render, pictures))
    print(f"made {len(pictures)} pictures")


if __name__ == "__main__":
    main(sys.argv[1:])
