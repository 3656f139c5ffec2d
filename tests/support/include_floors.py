#!/usr/bin/env python3
"""Checks that dependencies run one way: a source file includes headers of its
own floor or below, and a file of the bottom floor never includes wxWidgets.

Floors, bottom up: the wx-free libraries (hdlgen, ipxact, tgi and the wx-free
files of framework/, which framework_base builds), widgets, framework, config,
app. Files of the bottom floor may include each other across folders.

Usage: include_floors.py SOURCE_DIR    (exit status 1 on a violation)
       include_floors.py --self-test   (checks the checker on a planted tree)
"""
import os
import re
import sys
import tempfile

FLOORS = {"hdlgen": 0, "ipxact": 0, "tgi": 0, "widgets": 1, "framework": 2, "config": 3, "app": 4}
FLOOR_NAMES = ["wx-free", "widgets", "framework", "config", "app"]
# Header-only wx-free files of framework/; the others are what framework_base builds.
FRAMEWORK_BASE_HEADERS = {"FilterCodes"}
SOURCE_SUFFIXES = (".h", ".cpp", ".def")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def framework_base_stems(root):
    """Names (without suffix) of framework/'s wx-free files, from the list that
    framework/CMakeLists.txt builds into framework_base."""
    with open(os.path.join(root, "framework", "CMakeLists.txt"), encoding="utf-8") as f:
        text = f.read()
    match = re.search(r"set\(base_names([^)]*)\)", text)
    if not match:
        raise SystemExit("framework/CMakeLists.txt: no base_names list")
    names = {os.path.splitext(n)[0] for n in match.group(1).split()}
    return names | FRAMEWORK_BASE_HEADERS


def floor_of(path, base_stems):
    """Floor of a path relative to the source root; None outside the floors."""
    parts = path.replace("\\", "/").split("/")
    if len(parts) != 2 or parts[0] not in FLOORS:
        return None
    if parts[0] == "framework" and os.path.splitext(parts[1])[0] in base_stems:
        return 0
    return FLOORS[parts[0]]


def violations(root):
    base_stems = framework_base_stems(root)
    found = []
    checked = 0
    for folder in sorted(FLOORS):
        directory = os.path.join(root, folder)
        if not os.path.isdir(directory):
            continue
        for name in sorted(os.listdir(directory)):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = folder + "/" + name
            own = floor_of(path, base_stems)
            checked += 1
            with open(os.path.join(directory, name), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    bracket, header = match.groups()
                    where = f"{path}:{number}: "
                    if own == 0 and bracket == "<" and header.startswith("wx/"):
                        found.append(where + f"wx-free file includes <{header}>")
                        continue
                    target = floor_of(header, base_stems)
                    if target is not None and target > own:
                        found.append(where + f"{FLOOR_NAMES[own]} file includes {header} "
                                     f"({FLOOR_NAMES[target]} floor)")
    if checked == 0:
        found.append(f"{root}: no source files found")
    return found


def self_test():
    """The checker must pass a sound tree and catch each kind of fault."""
    files = {
        "framework/CMakeLists.txt": "set(base_names OptionStore.cpp RadixText.cpp)\n",
        "framework/OptionStore.cpp": '#include "framework/OptionStore.h"\n#include <string>\n',
        "framework/Page.cpp": '#include "widgets/List.h"\n#include "framework/OptionStore.h"\n',
        "hdlgen/Writer.cpp": '#include "framework/OptionStore.h"\n#include "framework/FilterCodes.h"\n'
                             '#include "tgi/Vlnv.h"\n',
        "widgets/List.cpp": "#include <wx/vlbox.h>\n",
        "app/Frame.cpp": '#include "config/Hook.h"\n',
    }
    faults = {
        "widgets/Box.cpp": '#include "framework/ControlBuilder.h"\n',
        "hdlgen/Table.cpp": "#include <wx/string.h>\n",
        "framework/RadixText.cpp": '#include "framework/Page.h"\n',
        "config/Hook.cpp": ' #  include "app/TheFrame.h"\n',
        "framework/FilterCodes.h": "#include <wx/defs.h>\n",
    }
    failed = []
    with tempfile.TemporaryDirectory() as root:
        def write(tree):
            for path, text in tree.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
        write(files)
        if violations(root):
            failed.append("sound tree reported: " + "; ".join(violations(root)))
        for path, text in faults.items():
            write({path: text})
            reported = violations(root)
            if not any(r.startswith(path + ":") for r in reported):
                failed.append(f"fault in {path} not reported")
            os.remove(os.path.join(root, path))
    for line in failed:
        print(line)
    return 1 if failed else 0


def main(argv):
    if len(argv) == 2 and argv[1] == "--self-test":
        return self_test()
    if len(argv) != 2:
        print(__doc__)
        return 2
    found = violations(argv[1])
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
