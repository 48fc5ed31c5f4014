#!/usr/bin/env python3
"""Checks the quoted #include lines of every source against the modules' declarations.

A module is a folder whose CMakeLists.txt calls kes_module or kes_program; its DEPS are what its
sources may include, its DEPS and TEST_DEPS what its tests/, bench/ and fuzz/ files may include.
An include that reaches up a layer, sideways from one program into another, or into a module the
file's own module does not declare is reported with the file, the line and both modules. Inside
one module, units (a header with the .cpp of the same name beside it) may not include each other
in a cycle: each cycle is reported once, with every include along it; a known one passes only
with exactly its units. Every source belongs to a module, and every .cpp lies where a target of its
module compiles it: in the module's folder or in its tests/, bench/ or fuzz/ folder. Reads files only: it runs before
anything is configured or built.

Usage: tools/check_layers.py [source root]
       tools/check_layers.py --self-test   (plants faults in a scratch tree and expects each found)
"""
import os
import re
import sys
import tempfile

CALL = re.compile(r"\b(kes_module|kes_program)\s*\((.*?)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
KEYWORDS = {"NAME", "LABEL", "DEPS", "TEST_DEPS", "EXCLUDE", "QT", "PROGRAM"}
TEST_FOLDERS = {"tests", "bench", "fuzz"}
SKIP_FOLDERS = {".git", "build", "build-clang"}
# Include cycles between units that stay: parts of a framework whose pieces call each other by
# design, each keyed by its module and the set of its units. Each passes only while it occurs with
# exactly these units, so that a mended one cannot come back unnoticed and a known one cannot grow.
KNOWN_CYCLES = {
    # Documents, views, frames and their templates reach one another, and all reach the application
    # that keeps them: the document/view framework itself.
    ("platform_ui_app", frozenset({"application", "command_window", "doc_template", "document", "frame", "frame_window", "view"})):
        "the document/view framework",
    # The MDI frame keeps and arranges its children; each child tells it of its activation and end.
    ("platform_ui_app", frozenset({"mdi_child_frame", "mdi_frame"})): "MDI frame and child",
    # A dialog builds its window; the window hands the toolkit's events back to its dialog.
    ("platform_ui_dialogs", frozenset({"dialog", "dialog_window"})): "dialog and its window",
    # The sheet builds and drives its window; the window hands the user's tabs and buttons to it.
    ("platform_ui_dialogs", frozenset({"property_sheet", "sheet_window"})): "sheet and its window",
}
# Source files that belong to no module.
LOOSE_ALLOWED = {"tools"}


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


def unit_of(path):
    """A header and the .cpp of the same name are one unit."""
    return os.path.splitext(path)[0]


def unit_cycles(edges):
    """The cycles of the unit graph: each strongly connected part of more than one unit, as the set
    of its units and a closed path of units found from the part's first unit."""
    index, low, on_stack, stack, parts = {}, {}, set(), [], []

    def visit(start):
        # Tarjan's algorithm without recursion: the frames hold a unit and its next edge.
        work = [(start, iter(sorted(edges.get(start, {}))))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            unit, todo = work[-1]
            advanced = False
            for nxt in todo:
                if nxt not in index:
                    index[nxt] = low[nxt] = len(index)
                    stack.append(nxt)
                    on_stack.add(nxt)
                    work.append((nxt, iter(sorted(edges.get(nxt, {})))))
                    advanced = True
                    break
                if nxt in on_stack:
                    low[unit] = min(low[unit], index[nxt])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[unit])
            if low[unit] == index[unit]:
                part = []
                while True:
                    u = stack.pop()
                    on_stack.discard(u)
                    part.append(u)
                    if u == unit:
                        break
                if len(part) > 1:
                    parts.append(sorted(part))

    for unit in sorted(edges):
        if unit not in index:
            visit(unit)

    cycles = []
    for part in parts:
        members = set(part)
        # The shortest way back to the first unit, through the part only.
        first = part[0]
        came = {first: None}
        queue = [first]
        path = None
        while queue and path is None:
            unit = queue.pop(0)
            for nxt in sorted(edges.get(unit, {})):
                if nxt not in members:
                    continue
                if nxt == first:
                    path = [unit]
                    while came[path[-1]] is not None:
                        path.append(came[path[-1]])
                    path.reverse()
                    break
                if nxt not in came:
                    came[nxt] = unit
                    queue.append(nxt)
        cycles.append((frozenset(part), path + [first]))
    return cycles


def _path_through(edges, part, added):
    """The includes from and to the units a known part gained, within the part."""
    ties = []
    for a in sorted(part):
        for b in sorted(edges.get(a, {})):
            if b in part and (os.path.basename(a) in added or os.path.basename(b) in added):
                ties.append("%s:%d includes %s" % edges[a][b])
    return "; ".join(ties)


def check(root, known=frozenset()):
    """Every fault of the tree under `root`, one line each; `known` cycles pass while they occur."""
    modules = read_modules(root)
    by_folder = {m.folder: m for m in modules.values()}
    programs = {n: program_of(m, modules) for n, m in modules.items()}
    below = {n: closure(m.deps, modules) for n, m in modules.items()}
    errors = []
    # Per module: unit -> {included unit: (file, line, include)}.
    unit_edges = {}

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
                if path.split("/")[0] not in LOOSE_ALLOWED:
                    errors.append(f"{path}: belongs to no module (no CMakeLists.txt declares its folder)")
                continue
            rest = path[len(mod.folder) + 1:].split("/")
            is_test = len(rest) > 1 and rest[0] in TEST_FOLDERS
            # A module's targets take the .cpp files of its folder and of those three folders alone.
            if fname.endswith(".cpp") and not (len(rest) == 1 or (len(rest) == 2 and is_test)):
                errors.append(f"{path}: no target of {mod.name} compiles it (only the .cpp files of its folder and "
                              "of its tests/, bench/ and fuzz/ folders are built)")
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
                    if used is mod and os.path.exists(os.path.join(root, target)):
                        src, dst = unit_of(path), unit_of(os.path.normpath(target).replace(os.sep, "/"))
                        if src != dst:
                            edges = unit_edges.setdefault(mod.name, {}).setdefault(src, {})
                            edges.setdefault(dst, (path, number, inc))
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

    seen = set()
    for name, edges in sorted(unit_edges.items()):
        for part, cycle in unit_cycles(edges):
            names = frozenset(os.path.basename(u) for u in part)
            shown = " -> ".join(os.path.basename(u) for u in cycle)
            where = "; ".join("%s:%d includes %s" % edges[a][b] for a, b in zip(cycle, cycle[1:]))
            if (name, names) in known:
                seen.add((name, names))
                continue
            grown = [k for k in known if k[0] == name and k[1] < names]
            if grown:
                seen.update(grown)
                old = set().union(*(k[1] for k in grown))
                added = ", ".join(sorted(names - old))
                errors.append(f"include cycle between units of {name}: the known part {{{', '.join(sorted(old))}}} "
                              f"grows by {added} ({_path_through(edges, part, names - old)})")
            else:
                errors.append(f"include cycle between units of {name}: {shown} ({where})")
    for name, names in sorted(set(known) - seen, key=lambda k: (k[0], sorted(k[1]))):
        errors.append(f"tools/check_layers.py: the include cycle of {name} between {', '.join(sorted(names))} "
                      "is gone or smaller: take it out of KNOWN_CYCLES or name its units anew")
    return errors


def write(root, files):
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def self_test():
    """Plants each kind of fault in a scratch tree and expects exactly the faults planted."""
    base = {
        "lib/CMakeLists.txt": "kes_module(NAME lib LABEL lib)\n",
        "app/CMakeLists.txt": "kes_program(NAME app DEPS lib)\n",
        "lib/a.h": "#pragma once\n",
        "lib/a.cpp": '#include "lib/a.h"\n#include "lib/b.h"\n',
        "lib/b.h": "#pragma once\n",
        "lib/b.cpp": '#include "lib/b.h"\n#include "lib/c.h"\n',
        "lib/c.h": "#pragma once\n",
        "app/view.h": '#pragma once\n#include "lib/a.h"\n',
        "app/view.cpp": '#include "app/view.h"\n#include "app/frame.h"\n',
        "app/frame.h": "#pragma once\n",
        "app/frame.cpp": '#include "app/frame.h"\n',
    }
    cases = [
        ("a clean tree", {}, []),
        ("a header including its own .cpp's includer", {"lib/c.h": '#pragma once\n#include "lib/a.h"\n'},
         ["include cycle between units of lib: a -> b -> c -> a (lib/a.cpp:2 includes lib/b.h; lib/b.cpp:2 "
          "includes lib/c.h; lib/c.h:2 includes lib/a.h)"]),
        ("two units of a program", {"app/frame.cpp": '#include "app/frame.h"\n#include "app/view.h"\n'},
         ["include cycle between units of app_lib: frame -> view -> frame (app/frame.cpp:2 includes app/view.h; "
          "app/view.cpp:2 includes app/frame.h)"]),
        ("a layer above", {"lib/c.h": '#pragma once\n#include "app/view.h"\n'},
         ["lib/c.h:2: lib includes app/view.h of app_lib, a layer above it"]),
    ]
    known = {("lib", frozenset({"a", "b", "c"})): "planted"}
    grow = {"lib/c.h": '#pragma once\n#include "lib/a.h"\n',
            "lib/d.h": '#pragma once\n#include "lib/a.h"\n', "lib/d.cpp": '#include "lib/d.h"\n',
            "lib/b.cpp": '#include "lib/b.h"\n#include "lib/c.h"\n#include "lib/d.h"\n'}
    cases += [
        ("a known cycle", {"lib/c.h": '#pragma once\n#include "lib/a.h"\n'}, [], known),
        ("a known cycle gone", {}, ["tools/check_layers.py: the include cycle of lib between a, b, c is gone or "
                                    "smaller: take it out of KNOWN_CYCLES or name its units anew"], known),
        ("a known cycle grown by one unit", grow,
         ["include cycle between units of lib: the known part {a, b, c} grows by d (lib/b.cpp:3 includes lib/d.h; "
          "lib/d.h:2 includes lib/a.h)"], known),
        ("a source in no module", {"loose/x.cpp": "int x;\n"},
         ["loose/x.cpp: belongs to no module (no CMakeLists.txt declares its folder)"]),
        ("sources no target compiles", {"lib/extra/x.cpp": "int x;\n", "lib/tests/more/y.cpp": "int y;\n",
                                        "lib/tests/t.cpp": "int t;\n", "lib/extra/x.h": "#pragma once\n"},
         ["lib/extra/x.cpp: no target of lib compiles it (only the .cpp files of its folder and of its tests/, "
          "bench/ and fuzz/ folders are built)",
          "lib/tests/more/y.cpp: no target of lib compiles it (only the .cpp files of its folder and of its "
          "tests/, bench/ and fuzz/ folders are built)"]),
    ]
    failed = 0
    for name, planted, expected, *rest in cases:
        with tempfile.TemporaryDirectory() as root:
            write(root, {**base, **planted})
            found = check(root, *rest)
        if found != expected:
            failed += 1
            print(f"check_layers self-test, {name}: expected {expected}, found {found}", file=sys.stderr)
    return 1 if failed else 0


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--self-test":
        return self_test()
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    errors = check(root, KNOWN_CYCLES)
    for e in errors:
        print(e)
    if errors:
        print(f"check_layers: {len(errors)} include(s) break the layering", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
