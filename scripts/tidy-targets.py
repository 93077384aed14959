#!/usr/bin/env python3
"""Prints the translation units of the project that clang-tidy must analyse, and writes the compile
commands it analyses them with to BUILD/tidy/compile_commands.json.

A full analysis takes far longer than every other check together, so only what changed since the
commit named in .ci/tidy-baseline is analysed: a unit whose source or any project header it
includes (as the last build recorded it) differs from that commit. Everything is analysed with
--all, without a baseline, when the baseline commit is unknown, or when the analysis settings
themselves changed. Record a new baseline after a full run passes: git rev-parse HEAD > .ci/tidy-baseline
"""
import json
import os
import re
import shlex
import subprocess
import sys

build = os.path.abspath(sys.argv[1])
analyse_all = "--all" in sys.argv[2:]
top = subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True, text=True, check=True).stdout.strip()
os.chdir(top)


def generated(path):
    return path.startswith(build) or "_autogen" in path or "/.rcc/" in path or "qmltyperegistrations" in path \
        or path.endswith(("_KestrioPlugin.cpp", "cmake_pch.hxx.cxx"))


def sources_of(entry):
    """The project's sources an entry compiles: a unity build's unit includes several, each of which
    is analysed on its own with the unit's command."""
    file = entry["file"]
    if re.search(r"/Unity/unity_\w+_cxx\.cxx$", file):
        return [source for source in re.findall(r'^#include "([^"]+)"', open(file).read(), re.M)
                if not generated(source)]
    return [] if generated(file) else [file]


# clang cannot read GCC's precompiled headers, nor knows every GCC warning option: the analysis gets
# the commands without them.
units = {}
os.makedirs(f"{build}/tidy", exist_ok=True)
kept = []
for entry in json.load(open(f"{build}/compile_commands.json")):
    sources = sources_of(entry)
    if not sources:
        continue
    command = re.sub(r"\s-include\s+\S+cmake_pch\.hxx|\s-Winvalid-pch|\s-Wno-subobject-linkage", "",
                     entry["command"])
    arguments = shlex.split(command)
    units[os.path.normpath(os.path.join(entry["directory"], arguments[arguments.index("-o") + 1]))] = sources
    for source in sources:
        kept.append(dict(entry, file=source, command=command.replace(f" -c {entry['file']}", f" -c {source}")))
json.dump(kept, open(f"{build}/tidy/compile_commands.json", "w"))


def changed_since(baseline):
    if subprocess.run(["git", "cat-file", "-e", f"{baseline}^{{commit}}"], capture_output=True).returncode != 0:
        return None
    names = subprocess.run(["git", "diff", "--name-only", baseline], capture_output=True, text=True, check=True).stdout.split()
    names += subprocess.run(["git", "ls-files", "--others", "--exclude-standard"], capture_output=True, text=True,
                            check=True).stdout.split()
    if any(name in (".clang-tidy", "scripts/tidy-targets.py") for name in names):
        return None
    return {os.path.join(top, name) for name in names}


baseline_file = os.path.join(top, ".ci", "tidy-baseline")
changed = None
if not analyse_all and os.path.exists(baseline_file):
    changed = changed_since(open(baseline_file).read().strip())
if changed is None:
    for source in sorted(source for sources in units.values() for source in sources):
        print(source)
    sys.exit(0)

deps_text = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True, check=True).stdout
selected = set()
current = None
for line in deps_text.splitlines():
    if line and not line.startswith(" "):
        current = units.get(os.path.normpath(os.path.join(build, line.split(":")[0])))
    elif current and line.strip():
        dependency = os.path.normpath(os.path.join(build, line.strip()))
        if dependency in changed:
            selected.update(current)
selected.update(source for sources in units.values() for source in sources if source in changed)
for source in sorted(selected):
    print(source)
