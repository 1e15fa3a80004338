#!/usr/bin/env python3
"""A control's name is written in few places.

Reads the rows of the control table (layout/Controls.cpp) and, for each, the
source files outside the tests that name the control as a whole word; fails
when a control is named in more than MAX_FILES of them. The code addresses a
control by its role (layout/WindowLayout.h) and finds its widget or element
through the table, so a name beyond its row, its box and its own front-end
file is a copy that drifts.

    control_names_test.py SOURCE_DIR
"""
import pathlib
import re
import sys

MAX_FILES = 4
SOURCES = {".h", ".cpp", ".mjs", ".js"}
# Not the program's sources, or not sources at all.
SKIPPED = {"tests", "node_modules", "docs", "data", "assets", "packaging", "cmake"}

ROW_START = re.compile(r'^\s*\{(?:PARTIVO_ROW\((\w+)\)|\.control = "([\w#]+)")', re.MULTILINE)


def rows(table: str):
    """(name, text of the row) for every row of the table."""
    starts = list(ROW_START.finditer(table))
    for i, m in enumerate(starts):
        end = starts[i + 1].start() if i + 1 < len(starts) else len(table)
        name = (m.group(1) or m.group(2)).rstrip("#")  # "LabelKeys#": LabelKeys1, LabelKeys2 ...
        yield name, table[m.start():end]


def sources(root: pathlib.Path):
    for path in sorted(root.rglob("*")):
        parts = path.relative_to(root).parts
        if path.suffix not in SOURCES or not path.is_file():
            continue
        if any(p in SKIPPED or p.startswith((".", "build")) for p in parts[:-1]):
            continue
        yield path


def main() -> int:
    root = pathlib.Path(sys.argv[1])
    table = (root / "layout" / "Controls.cpp").read_text(encoding="utf-8")
    table = table[table.index("kRows[] = {"):]
    texts = {p: p.read_text(encoding="utf-8", errors="replace") for p in sources(root)}
    checked = 0
    failures = []
    for name, row in rows(table):
        # A spin's arrows are named "Up" and "Down", words the keys use as well.
        if ".kind = Arrow" in row:
            continue
        word = re.compile(rf"(?<![\w$]){re.escape(name)}(?!\w)")
        files = sorted(str(p.relative_to(root)) for p, text in texts.items() if word.search(text))
        checked += 1
        if len(files) > MAX_FILES:
            failures.append(f"{name} is named in {len(files)} files: {', '.join(files)}")
    if checked < 50:
        print(f"only {checked} rows read from layout/Controls.cpp")
        return 1
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
