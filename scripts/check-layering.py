#!/usr/bin/env python3
"""Fails on includes and QML imports that run against the code base's one direction.

The kit (QuorvelKit/) is layered Async <- Networking <- Localization <- Models <- Accounts <- the
feature folders; a lower folder never includes a higher one, and feature folders may include each
other as long as their include graph has no cycle. Every kit header is included by its path from the
repository's root ("QuorvelKit/Inbox/InboxAPI.h"), so that a kit folder and an app folder of the same
name can never be confused; a bare or relative include of a kit header is refused everywhere. The kit never includes the app. In the app
(KestrioSupport/), a module includes or imports only itself and the modules it depends on,
directly or not, as its CMakeLists.txt declares them with kestrio_add_app_module(... DEPENDS ...);
QML imports modules by URI, never a folder by path. Until the app declares its modules, the app
is not checked.

Usage: check-layering.py [repository root]   (default: the folder above this script)
Prints one line per offence and exits with 1 if there was any."""
import os
import re
import sys
from pathlib import Path

KIT = "QuorvelKit"
APP = "KestrioSupport"
KIT_LAYERS = ["Async", "Networking", "Localization", "Models", "Accounts"]
FEATURE_LAYER = len(KIT_LAYERS)
SOURCE_SUFFIXES = {".h", ".cpp"}
SOURCE_FOLDERS = [KIT, APP, "standin", "tests", "bench", "soak"]

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
QML_IMPORT = re.compile(r'^\s*import\s+(?:"([^"]*)"|([A-Za-z_][\w.]*))')
APP_MODULE_CALL = re.compile(r"\bkestrio_add_app_module\s*\(([^)]*)\)", re.S)
CMAKE_KEYWORD = re.compile(r"^[A-Z][A-Z0-9_]*$")


def files_under(folder, suffixes):
    for directory, folders, names in os.walk(folder):
        folders.sort()
        for name in sorted(names):
            path = Path(directory) / name
            if path.suffix in suffixes:
                yield path


def numbered_lines(path):
    with open(path, encoding="utf-8", errors="replace") as file:
        yield from enumerate(file, start=1)


def subfolders(folder):
    return {entry.name for entry in folder.iterdir() if entry.is_dir()} if folder.is_dir() else set()


class Repository:
    def __init__(self, root):
        self.root = root
        self.kit = root / KIT
        self.app = root / APP
        self.kit_folders = subfolders(self.kit)
        self.app_folders = subfolders(self.app)

    def name(self, path):
        return path.relative_to(self.root).as_posix()

    def resolve(self, include, including_file, search_first):
        """Where an include lands: (KIT or APP, top folder), or None for anything else. `search_first`
        is the include root that the including side searches before the other one."""
        if include.startswith(KIT + "/"):
            candidate = Path(os.path.normpath(self.root / include))
            return self.place(candidate) if candidate.is_file() else (KIT, include.split("/")[1])
        roots = [self.kit, self.app] if search_first == KIT else [self.app, self.kit]
        for base in [including_file.parent] + roots:
            candidate = Path(os.path.normpath(base / include))
            if candidate.is_file():
                return self.place(candidate)
        # A header that does not exist: judge it by its top folder when only one side has it.
        top = include.split("/", 1)[0]
        if "/" not in include or (top in self.kit_folders) == (top in self.app_folders):
            return None
        return (KIT, top) if top in self.kit_folders else (APP, top)

    def place(self, path):
        for side, base in ((KIT, self.kit), (APP, self.app)):
            if base in path.parents and path.parent != base:
                return side, path.relative_to(base).parts[0]
        return None


def kit_layer(folder):
    return KIT_LAYERS.index(folder) if folder in KIT_LAYERS else FEATURE_LAYER


def find_cycle(graph):
    """One cycle of the graph as a list of nodes (first == last), or None."""
    state = {}

    def visit(node, path):
        state[node] = "open"
        path.append(node)
        for target in sorted(graph.get(node, ())):
            if state.get(target) == "open":
                return path[path.index(target) :] + [target]
            if target not in state:
                cycle = visit(target, path)
                if cycle:
                    return cycle
        path.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            cycle = visit(node, [])
            if cycle:
                return cycle
    return None


def check_kit(repo):
    offences = []
    feature_edges = {}  # (from, to) -> first "file:line" and include text
    for path in files_under(repo.kit, SOURCE_SUFFIXES):
        folder = path.relative_to(repo.kit).parts[0]
        for number, line in numbered_lines(path):
            match = INCLUDE.match(line)
            if not match:
                continue
            include = match.group(1)
            target = repo.resolve(include, path, KIT)
            where = f"{repo.name(path)}:{number}"
            if target is None or target[1] == folder:
                continue
            side, target_folder = target
            if side == APP:
                offences.append(f'{where}: "{include}" is an app header (the kit never includes {APP})')
            elif kit_layer(folder) < kit_layer(target_folder):
                offences.append(
                    f'{where}: "{include}" runs against the direction ({folder} may not include {target_folder})'
                )
            elif kit_layer(folder) == kit_layer(target_folder) == FEATURE_LAYER:
                feature_edges.setdefault((folder, target_folder), (where, include))
    graph = {}
    for source, target in feature_edges:
        graph.setdefault(source, set()).add(target)
    cycle = find_cycle(graph)
    if cycle:
        text = " -> ".join(cycle)
        for source, target in zip(cycle, cycle[1:]):
            where, include = feature_edges[(source, target)]
            offences.append(f'{where}: "{include}" closes a cycle among the kit\'s feature folders ({text})')
    return offences


def check_kit_include_form(repo):
    """Includes that reach a kit header without naming it from the repository's root."""
    offences = []
    for folder in SOURCE_FOLDERS:
        side = APP if folder == APP else KIT
        for path in files_under(repo.root / folder, SOURCE_SUFFIXES):
            for number, line in numbered_lines(path):
                match = INCLUDE.match(line)
                # Only quoted includes: <…> ones name Qt and system headers.
                if not match or not match.group(0).endswith('"'):
                    continue
                include = match.group(1)
                if include.startswith(KIT + "/"):
                    continue
                target = repo.resolve(include, path, side)
                if target and target[0] == KIT:
                    offences.append(
                        f'{repo.name(path)}:{number}: "{include}" is a kit header: include it as "{KIT}/{target[1]}/…"'
                    )
    return offences


def declared_dependencies(repo):
    """{module folder: [modules named after DEPENDS]} from each app folder's CMakeLists.txt."""
    modules = {}
    for folder in sorted(repo.app_folders):
        cmake = repo.app / folder / "CMakeLists.txt"
        if not cmake.is_file():
            continue
        text = re.sub(r"#[^\n]*", "", cmake.read_text(encoding="utf-8"))
        for call in APP_MODULE_CALL.finditer(text):
            words = call.group(1).split()
            dependencies = []
            if "DEPENDS" in words:
                for word in words[words.index("DEPENDS") + 1 :]:
                    # Upper-case words are the helper's keywords, unless a module has that name (AI).
                    if CMAKE_KEYWORD.match(word) and word not in repo.app_folders:
                        break
                    dependencies.append(word)
            modules[folder] = dependencies
    return modules


def reachable(modules, module):
    seen = {module}
    pending = [module]
    while pending:
        for dependency in modules.get(pending.pop(), []):
            if dependency not in seen:
                seen.add(dependency)
                pending.append(dependency)
    return seen


def check_module(repo, module, allowed):
    """The includes of app headers and the Kestrio.* imports of one module outside `allowed`."""
    uses = []
    for path in files_under(repo.app / module, SOURCE_SUFFIXES):
        for number, line in numbered_lines(path):
            match = INCLUDE.match(line)
            target = match and repo.resolve(match.group(1), path, APP)
            if target and target[0] == APP:
                uses.append((path, number, f'"{match.group(1)}"', target[1]))
    for path in files_under(repo.app / module, {".qml"}):
        for number, line in numbered_lines(path):
            match = QML_IMPORT.match(line)
            if match and match.group(2) and match.group(2).startswith("Kestrio."):
                uses.append((path, number, f"import {match.group(2)}", match.group(2).split(".")[1]))
    return [
        f"{repo.name(path)}:{number}: {what} runs against the direction ({module} does not depend on {target})"
        for path, number, what, target in uses
        if target not in allowed
    ]


def check_app(repo):
    modules = declared_dependencies(repo)
    if not modules:
        return []
    offences = []
    for module in sorted(modules):
        offences += check_module(repo, module, reachable(modules, module))
    # Only the source folders: build trees hold copies of the QML files.
    qml_files = (path for folder in SOURCE_FOLDERS for path in files_under(repo.root / folder, {".qml"}))
    for path in qml_files:
        for number, line in numbered_lines(path):
            match = QML_IMPORT.match(line)
            if match and match.group(1) is not None and not match.group(1).endswith((".js", ".mjs")):
                offences.append(
                    f'{repo.name(path)}:{number}: import "{match.group(1)}" imports a folder by path'
                    " (import the module by its URI)"
                )
    return offences


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent).resolve()
    repo = Repository(root)
    offences = check_kit_include_form(repo) + check_kit(repo) + check_app(repo)
    for offence in offences:
        print(offence)
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main())
