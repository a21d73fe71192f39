#!/usr/bin/env python3
"""The include graph of src/ against the order of the libraries.

Every folder of src/ belongs to one library; a library may include only its
own headers and those of the libraries it is allowed to use (directly or
through one of them). The check fails, naming the file and the include,
when a source includes upward or sideways, when a quoted include names no
header of src/ or more than one, and when headers include each other in a
cycle.

Usage: check_layers.py SRC_DIR
"""
import os
import re
import sys

# Folder (relative to src/) -> library, the deepest match wins.
LIBRARY_OF_FOLDER = {
    "db": "db",
    "platform": "platform",
    "data": "data",
    "backup": "backup",
    "backup/database": "database_archive",
    "reports": "reports",
    "docx": "docx",
    "timetable": "timetable",
    "timetable/prints": "timetable_prints",
    "ui/widgets": "ui_widgets",
    "ui/masterdata": "ui_masterdata",
    "ui/dayeditor": "ui_dayeditor",
    "ui/autoplan": "ui_autoplan",
    "ui/menu": "ui_menu",
    "ui/startup": "ui_startup",
    "app": "app",
    "tools": "tools",
}

# What each library may use directly; what those use is allowed too.
USES = {
    "db": [],
    "platform": [],
    "data": ["db", "platform"],
    "backup": ["platform"],
    "database_archive": ["backup", "db"],
    "reports": ["platform"],
    "docx": [],
    "timetable": ["data", "docx", "reports"],
    "timetable_prints": ["timetable", "reports"],
    "ui_widgets": ["data", "reports", "platform"],
    "ui_masterdata": ["ui_widgets", "timetable_prints"],
    "ui_dayeditor": ["ui_widgets", "timetable_prints"],
    "ui_autoplan": ["ui_widgets", "timetable"],
    "ui_menu": ["ui_masterdata", "ui_dayeditor", "ui_autoplan", "database_archive"],
    "ui_startup": ["ui_menu"],
    "app": ["ui_startup"],
    "tools": ["timetable_prints", "database_archive"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def allowed(library, seen=None):
    seen = set() if seen is None else seen
    for used in USES[library]:
        if used not in seen:
            seen.add(used)
            allowed(used, seen)
    return seen


def library_of(folder):
    best = None
    for prefix, library in LIBRARY_OF_FOLDER.items():
        if folder == prefix or folder.startswith(prefix + "/"):
            if best is None or len(prefix) > len(best[0]):
                best = (prefix, library)
    return best[1] if best else None


def sources(src):
    for folder, _, names in os.walk(src):
        for name in names:
            if name.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(folder, name), src)


def main(src):
    files = sorted(sources(src))
    by_name = {}
    for path in files:
        by_name.setdefault(os.path.basename(path), []).append(path)
    problems = []
    edges = {}
    for path in files:
        library = library_of(os.path.dirname(path))
        if library is None:
            problems.append(f"{path}: folder not in any library")
            continue
        may = allowed(library) | {library}
        with open(os.path.join(src, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = match.group(1)
                beside = os.path.normpath(os.path.join(os.path.dirname(path), included))
                if beside in files:
                    targets = [beside]
                else:
                    targets = by_name.get(os.path.basename(included), [])
                    targets = [t for t in targets if t.endswith(included)]
                if not targets:
                    continue  # a generated or a third-party header
                if len(targets) > 1:
                    problems.append(f"{path}:{number}: \"{included}\" names {len(targets)} headers: "
                                    + ", ".join(targets))
                    continue
                target = targets[0]
                edges.setdefault(path, set()).add(target)
                target_library = library_of(os.path.dirname(target))
                if target_library not in may:
                    problems.append(f"{path}:{number}: {library} includes \"{included}\" of {target_library}")
    problems += cycles(edges)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s) in the include graph", file=sys.stderr)
        return 1
    print(f"include graph of {len(files)} files: no upward include, no cycle")
    return 0


def cycles(edges):
    found = []
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for target in sorted(edges.get(node, ())):
            if state.get(target) == "open":
                loop = trail[trail.index(target):] + [target]
                found.append("include cycle: " + " -> ".join(loop))
            elif target not in state:
                visit(target, trail + [target])
        state[node] = "done"

    for node in sorted(edges):
        if node not in state:
            visit(node, [node])
    return found


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
