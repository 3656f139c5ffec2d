#!/usr/bin/env python3
"""Checks that dependencies run one way: a source file includes headers of its
own folder or of a lower floor, and a file of the wx-free floors never
includes wxWidgets.

Floors, bottom up: base; hdlgen and tgi; ipxact; widgets; framework; config;
app. The first three floors are free of wxWidgets. Two folders on one floor
(hdlgen and tgi) never include each other. Every sub-folder is read.

Within config the sub-folders are floors too, bottom up: link; filter;
coefficients; run. A file directly in config/ stands above them all.

Usage: include_floors.py SOURCE_DIR    (exit status 1 on a violation)
       include_floors.py --self-test   (checks the checker on a planted tree)
"""
import os
import re
import sys
import tempfile

FLOORS = {"base": 0, "hdlgen": 1, "tgi": 1, "ipxact": 2, "widgets": 3, "framework": 4,
          "config": 5, "app": 6}
WX_FREE_TOP = 2
SUB_FLOORS = {"config": {"link": 0, "filter": 1, "coefficients": 2, "run": 3}}
SOURCE_SUFFIXES = (".h", ".cpp", ".def")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(path):
    """Top folder of a path relative to the source root, if it is a floor."""
    top = path.replace("\\", "/").split("/")[0]
    return top if top in FLOORS else None


def sub_floor(path, folder):
    """Floor of a path's sub-folder within a folder that orders its
    sub-folders; a file directly in the folder (or in an unknown sub-folder)
    stands above them all."""
    parts = path.replace("\\", "/").split("/")
    order = SUB_FLOORS[folder]
    if len(parts) > 2 and parts[1] in order:
        return parts[1], order[parts[1]]
    return None, len(order)


def sources(root):
    """Every source file below the floors' folders, as a path from the root."""
    for folder in sorted(FLOORS):
        for directory, subdirs, names in os.walk(os.path.join(root, folder)):
            subdirs.sort()
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")


def violations(root):
    found = []
    checked = 0
    for path in sources(root):
        own = folder_of(path)
        checked += 1
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                bracket, header = match.groups()
                where = f"{path}:{number}: "
                if FLOORS[own] <= WX_FREE_TOP and bracket == "<" and header.startswith("wx/"):
                    found.append(where + f"wx-free file includes <{header}>")
                    continue
                target = folder_of(header)
                if target is None:
                    continue
                if target == own:
                    if own in SUB_FLOORS:
                        own_sub, own_floor = sub_floor(path, own)
                        target_sub, target_floor = sub_floor(header, own)
                        if target_sub != own_sub and target_floor >= own_floor:
                            found.append(where + f"{own}/{own_sub or ''} file includes {header}, "
                                         f"which is not in a lower sub-folder")
                    continue
                if FLOORS[target] >= FLOORS[own]:
                    found.append(where + f"{own}/ file includes {header}, "
                                 f"which is not on a lower floor")
    if checked == 0:
        found.append(f"{root}: no source files found")
    return found


def self_test():
    """The checker must pass a sound tree and catch each kind of fault."""
    files = {
        "base/OptionStore.cpp": '#include "base/OptionStore.h"\n#include <string>\n',
        "framework/Page.cpp": '#include "widgets/List.h"\n#include "base/OptionStore.h"\n',
        "hdlgen/Writer.cpp": '#include "base/OptionStore.h"\n#include "base/FilterCodes.h"\n',
        "ipxact/Component.cpp": '#include "tgi/Vlnv.h"\n#include "base/FileWriter.h"\n',
        "widgets/List.cpp": "#include <wx/vlbox.h>\n",
        "config/filter/Page.cpp": '#include "config/link/Shuttle.h"\n#include "framework/Page.h"\n',
        "config/run/Driver.cpp": ('#include "config/coefficients/Page.h"\n#include "config/filter/Page.h"\n'
                                  '#include "config/link/Link.h"\n#include "config/run/Generator.h"\n'),
        "config/coefficients/Page.cpp": '#include "config/filter/Page.h"\n',
        "app/Frame.cpp": '#include "config/run/Hook.h"\n',
    }
    faults = {
        "widgets/Box.cpp": '#include "framework/ControlBuilder.h"\n',
        "hdlgen/Table.cpp": "#include <wx/string.h>\n",
        "ipxact/Writer.cpp": "#include <wx/string.h>\n",
        "base/RadixText.cpp": '#include "framework/Page.h"\n',
        "base/FilterCodes.h": '#include "hdlgen/CoreParams.h"\n',
        "config/Hook.cpp": ' #  include "app/TheFrame.h"\n',
        # A real cycle: ipxact includes tgi, so tgi must not include ipxact.
        "tgi/Vlnv.cpp": '#include "ipxact/SpiritComponent.h"\n',
        "hdlgen/Request.cpp": '#include "tgi/Tgiclient.h"\n',
        # Faults below a sub-folder are found as well.
        "config/link/Link.cpp": '#include "app/TheFrame.h"\n',
        # Within config: link, filter, coefficients, run, bottom up.
        "config/link/Shuttle.cpp": '#include "config/run/Generator.h"\n',
        "config/filter/Hook.cpp": '#include "config/coefficients/Page.h"\n',
        "config/coefficients/Check.cpp": '#include "config/Top.h"\n',
        "base/text/Utf8.h": "#include <wx/string.h>\n",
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
