#!/usr/bin/env python3
"""The forms never reach Qt: no source in the given folders includes a Qt header, not even through a
platform header.

    qt_stays_inside.py COMPILE_COMMANDS SOURCE_ROOT FOLDER...

Every source of those folders in COMPILE_COMMANDS is preprocessed with the build's own command and
-H, and the compiler's list of the headers it opened is read off. A Qt header is one under a Qt
include folder of that command (a folder named qt6, QtCore, ...) or one whose folder is named like
Qt's modules. Each one found is reported with the chain of includes that reached it.
"""

import json
import re
import shlex
import subprocess
import sys
from pathlib import Path

QT_FOLDER = re.compile(r"^(qt\d*|Qt[A-Z]\w*)$")
# Flags that write files or name an output: the check writes nothing.
DROPPED_WITH_VALUE = {"-o", "-MF", "-MT", "-MQ"}
DROPPED = {"-c", "-MD", "-MMD"}


def is_qt_folder(path):
    """Named as Qt names its include folders: qt6, QtCore, QtWidgets..."""
    return bool(QT_FOLDER.match(Path(path).name))


def include_folders(arguments):
    folders = []
    for i, argument in enumerate(arguments):
        for flag in ("-isystem", "-I", "-iquote", "-idirafter"):
            if argument == flag and i + 1 < len(arguments):
                folders.append(arguments[i + 1])
            elif argument.startswith(flag) and len(argument) > len(flag):
                folders.append(argument[len(flag):])
    return folders


def preprocess_arguments(entry):
    arguments = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    kept = []
    skip = False
    for argument in arguments:
        if skip:
            skip = False
            continue
        if argument in DROPPED_WITH_VALUE:
            skip = True
            continue
        if argument in DROPPED:
            continue
        kept.append(argument)
    return kept + ["-E", "-H", "-o", "/dev/null"]


def opened_headers(entry, arguments):
    """(depth, path) of every header the compiler opened, in order; raises on a failed compile."""
    result = subprocess.run(arguments, cwd=entry["directory"], capture_output=True,
                            text=True, timeout=60)
    if result.returncode != 0:
        raise RuntimeError(f"the compiler failed on {entry['file']}:\n{result.stderr}")
    headers = []
    for line in result.stderr.splitlines():
        match = re.match(r"^(\.+) (.+)$", line)
        if match:
            headers.append((len(match.group(1)), match.group(2)))
    return headers


def qt_reached(entry):
    """The include chains, from the source down, that end at a Qt header."""
    arguments = preprocess_arguments(entry)
    qt_folders = [Path(entry["directory"], f).resolve() for f in include_folders(arguments) if is_qt_folder(f)]

    def is_qt(header):
        path = Path(entry["directory"], header).resolve()
        return is_qt_folder(path.parent) or any(path.is_relative_to(folder) for folder in qt_folders)

    chains = []
    stack = []
    qt_depth = None
    for depth, header in opened_headers(entry, arguments):
        if qt_depth is not None and depth > qt_depth:
            continue  # what a Qt header includes is Qt's own business
        qt_depth = None
        del stack[depth - 1:]
        stack.append(header)
        if is_qt(header):
            chains.append(list(stack))
            qt_depth = depth
    return chains


def shown(path, root):
    resolved = Path(path).resolve()
    return str(resolved.relative_to(root)) if resolved.is_relative_to(root) else str(path)


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    commands, root, folders = Path(sys.argv[1]), Path(sys.argv[2]).resolve(), sys.argv[3:]
    if not commands.is_file():
        print(f"no {commands}: the build writes it when CMAKE_EXPORT_COMPILE_COMMANDS is on")
        return 1
    entries = json.loads(commands.read_text())
    checked = {folder: 0 for folder in folders}
    failures = []
    for entry in entries:
        source = Path(entry["directory"], entry["file"]).resolve()
        if not source.is_relative_to(root):
            continue
        relative = source.relative_to(root)
        if relative.parts[0] not in checked:
            continue
        checked[relative.parts[0]] += 1
        for chain in qt_reached(entry):
            failures.append(" -> ".join([str(relative)] + [shown(h, root) for h in chain]))
    for folder, count in checked.items():
        if count == 0:
            failures.append(f"no source of {folder}/ is in {commands}: nothing was checked there")
    for failure in failures:
        print("Qt reached: " + failure if " -> " in failure else failure)
    if failures:
        return 1
    print("no Qt header reached from " + ", ".join(f"{folder}/ ({count} sources)" for folder, count in checked.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
