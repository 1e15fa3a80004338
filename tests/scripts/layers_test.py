#!/usr/bin/env python3
"""Every arrow of the core points down.

Reads the #include lines of every file in the core's folders and fails when
a folder includes one above it in LAYERS, includes a front end, or includes a
Qt header. A top-level folder holding C++ that is neither a layer nor a front
end fails too, so a new room is placed in the order before it is used.

    layers_test.py SOURCE_DIR
"""
import pathlib
import re
import sys

# The core's folders, from the bottom: each may include its own and those
# before it, never those after it.
LAYERS = [
    "base",        # asserts, the tables of substances, metrics
    "platform",    # files, fonts, pictures, random numbers
    "i18n",        # catalogues, PO files, languages
    "drawing",     # the picture, its primitives, charts
    "models",      # the molecules and lattices in 3D
    "simulation",  # the experiments' motion and their pictures
    "graphs",      # the graphs over the experiments
    "navigation",  # what each view shows
    "input",       # keys and what they ask for
    "layout",      # the control table, placements, fonts
    "text",        # texts, languages, description files, the About box's words
    "app",         # the world and its handlers
    "access",      # what a screen reader hears
]
# The programs over the core; the core includes none of them.
FRONT_ENDS = {"desktop", "web", "tools"}
# Folders with C++ that are neither: they may include anything.
OTHERS = {"tests", "bench", "build", "cmake", "packaging", "scripts", "docs", "data", "assets"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
QT_HEADER = re.compile(r"^(Qt[A-Za-z]*/|Q[A-Z]\w*$|q[a-z]+\.h$)")
SOURCES = {".h", ".cpp", ".hpp", ".cc", ".in", ".mm"}


def problems(root: pathlib.Path):
    rank = {name: i for i, name in enumerate(LAYERS)}
    for folder in sorted(p for p in root.iterdir() if p.is_dir() and not p.name.startswith(".")):
        if folder.name not in rank:
            if folder.name in FRONT_ENDS or folder.name in OTHERS or folder.name.startswith("build"):
                continue
            if any(f.suffix in SOURCES for f in folder.rglob("*") if f.is_file()):
                yield f"{folder.name}/ holds C++ but is neither a layer nor a front end: add it to LAYERS"
            continue
        own = rank[folder.name]
        for path in sorted(folder.rglob("*")):
            if not path.is_file() or path.suffix not in SOURCES:
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for quote, target in INCLUDE.findall(text):
                where = path.relative_to(root)
                if QT_HEADER.match(target):
                    yield f"{where}: includes the Qt header <{target}>"
                    continue
                if quote != '"' or "/" not in target:
                    continue
                top = target.split("/", 1)[0]
                if top in FRONT_ENDS:
                    yield f"{where}: includes the front end's {target}"
                elif top in rank and rank[top] > own:
                    yield f"{where}: includes {target}, from {top}/ above {folder.name}/"


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = pathlib.Path(sys.argv[1])
    missing = [name for name in LAYERS if not (root / name).is_dir()]
    if missing:
        print("layers_test: no folder " + ", ".join(missing), file=sys.stderr)
        return 1
    found = list(problems(root))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
