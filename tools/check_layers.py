#!/usr/bin/env python3
"""Checks the quoted #include lines of every source against the modules' declarations.

A module is a folder whose CMakeLists.txt calls kes_module or kes_program; its DEPS are what its
sources may include, its DEPS and TEST_DEPS what its tests/, bench/ and fuzz/ files may include.
An include that reaches up a layer, sideways from one program into another, or into a module the
file's own module does not declare is reported with the file, the line and both modules. Reads
files only: it runs before anything is configured or built.

Usage: tools/check_layers.py [source root]
"""
import os
import re
import sys

CALL = re.compile(r"\b(kes_module|kes_program)\s*\((.*?)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
KEYWORDS = {"NAME", "LABEL", "DEPS", "TEST_DEPS", "EXCLUDE", "QT", "PROGRAM"}
TEST_FOLDERS = {"tests", "bench", "fuzz"}
SKIP_FOLDERS = {".git", "build", "build-clang"}


class Module:
    def __init__(self, folder, name, program, deps, test_deps):
        self.folder = folder
        self.name = name
        self.program = program
        self.deps = deps
        self.test_deps = test_deps


def parse_call(kind, text):
    args = {}
    key = None
    for word in text.replace("\n", " ").split():
        if word.startswith("#"):
            continue
        if word in KEYWORDS:
            key = word
            args.setdefault(key, [])
        elif key:
            args[key].append(word)
    name = args.get("NAME", [""])[0]
    if kind == "kes_program":
        name += "_lib"
    return name, kind == "kes_program", args.get("DEPS", []), args.get("TEST_DEPS", [])


def read_modules(root):
    modules = {}
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIP_FOLDERS and not d.startswith("."))
        if "CMakeLists.txt" not in files or folder == root:
            continue
        with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as f:
            text = re.sub(r"#[^\n]*", "", f.read())
        for kind, body in CALL.findall(text):
            name, program, deps, test_deps = parse_call(kind, body)
            rel = os.path.relpath(folder, root).replace(os.sep, "/")
            modules[name] = Module(rel, name, program, deps, test_deps)
    return modules


def owner(path, by_folder):
    """The module whose folder holds `path` (the deepest one), or None."""
    parts = path.split("/")[:-1]
    while parts:
        m = by_folder.get("/".join(parts))
        if m:
            return m
        parts.pop()
    return None


def program_of(module, modules):
    """The program folder a module belongs to (the program's own folder or one below it)."""
    for m in modules.values():
        if m.program and (module.folder == m.folder or module.folder.startswith(m.folder + "/")):
            return m.folder
    return None


def closure(names, modules):
    seen = set()
    todo = [n for n in names if n in modules]
    while todo:
        n = todo.pop()
        if n in seen:
            continue
        seen.add(n)
        todo.extend(d for d in modules[n].deps if d in modules)
    return seen


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    modules = read_modules(root)
    by_folder = {m.folder: m for m in modules.values()}
    programs = {n: program_of(m, modules) for n, m in modules.items()}
    below = {n: closure(m.deps, modules) for n, m in modules.items()}
    errors = []

    for n, m in sorted(modules.items()):
        for d in m.deps:
            if d in modules and n in below[d]:
                errors.append(f"{m.folder}/CMakeLists.txt: {n} declares {d}, which depends on {n}")
        # A test may link a helper built on its own module, but never another program's code. A
        # module outside the programs that none of them builds on (the sample generator) may.
        shared = programs[n] is not None or any(n in below[o] for o in modules if programs[o])
        for d in sorted(closure(m.deps + m.test_deps, modules)):
            if shared and programs[d] and programs[n] != programs[d]:
                errors.append(f"{m.folder}/CMakeLists.txt: {n} links {d}, another program's module")

    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIP_FOLDERS and not d.startswith("."))
        for fname in sorted(files):
            if not fname.endswith((".cpp", ".h")):
                continue
            path = os.path.relpath(os.path.join(folder, fname), root).replace(os.sep, "/")
            mod = owner(path, by_folder)
            if mod is None:
                continue
            rest = path[len(mod.folder) + 1:].split("/")
            is_test = len(rest) > 1 and rest[0] in TEST_FOLDERS
            allowed = set(mod.deps) | (set(mod.test_deps) if is_test else set())
            reach = {mod.name} | closure(allowed, modules)
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    hit = INCLUDE.match(line)
                    if not hit:
                        continue
                    inc = hit.group(1)
                    local = os.path.normpath(os.path.join(os.path.dirname(path), inc)).replace(os.sep, "/")
                    target = local if os.path.exists(os.path.join(root, local)) else inc
                    used = owner(target, by_folder)
                    if used is None or used is mod or used.name in allowed:
                        continue
                    where = f"{path}:{number}: {mod.name} includes {inc} of {used.name}"
                    if mod.name in below[used.name]:
                        errors.append(f"{where}, a layer above it")
                    elif programs[mod.name] and programs[used.name] and programs[mod.name] != programs[used.name]:
                        errors.append(f"{where}, another program's")
                    else:
                        kind = "DEPS or TEST_DEPS" if is_test else "DEPS"
                        how = "reached only through another module" if used.name in reach else "not declared"
                        errors.append(f"{where}, {how} in its {kind}")

    for e in errors:
        print(e)
    if errors:
        print(f"check_layers: {len(errors)} include(s) break the layering", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
