#!/usr/bin/env python3
"""Counts the include circles of the client's sources.

A unit is a header with its source (src/a/B.h and src/a/B.cpp are the unit
a/B); the engine (src/engine/) is left out. A unit includes another when one of
its files has a quoted #include that names a file of the other, looked up as
the compiler does: beside the including file first, then under the source
root. A circle is a set of units that all reach each other through includes
(a strongly connected component of the include graph).

Prints the number of units, the size of the largest circle with the folders its
units lie in, the sizes of the next circles, and whether a foundation folder
(core, masterdata, net: in that order, each below the next) shares a circle
with a folder above it. With --list, also prints the units of each circle of
two or more.

Usage: scripts/include-circles.py [SOURCE_ROOT] [--list]   (default: src/ of this tree)
Exit status: 0; 1 when a foundation shares a circle with a folder above it.
"""

import os
import re
import sys
from collections import Counter, defaultdict

FOUNDATIONS = ["core", "masterdata", "net"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder_of(unit):
    """The folder a unit is counted in: the top folder, and ui/ by its subfolder."""
    parts = unit.split("/")
    if parts[0] == "ui" and len(parts) > 2:
        return "ui/" + parts[1]
    return parts[0]


def rank_of(unit):
    """The layer of a unit: 0, 1, 2 for the foundations, 3 for every folder above."""
    top = unit.split("/")[0]
    return FOUNDATIONS.index(top) if top in FOUNDATIONS else len(FOUNDATIONS)


def read_graph(root):
    files = []
    for directory, _, names in os.walk(root):
        for name in names:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(directory, name), root)
            if path.startswith("engine" + os.sep):
                continue
            files.append(path.replace(os.sep, "/"))
    known = set(files)
    edges = defaultdict(set)
    for path in files:
        unit = os.path.splitext(path)[0]
        edges[unit]
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
            for line in text:
                match = INCLUDE.match(line)
                if not match:
                    continue
                named = match.group(1)
                beside = os.path.normpath(os.path.join(os.path.dirname(path), named)).replace(os.sep, "/")
                target = beside if beside in known else named if named in known else None
                if target is None:
                    continue
                target_unit = os.path.splitext(target)[0]
                if target_unit != unit:
                    edges[unit].add(target_unit)
    return edges


def circles(edges):
    """The strongly connected components (Tarjan's, without recursion), largest first."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in edges:
        if start in index:
            continue
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        work = [(start, iter(sorted(edges[start])))]
        while work:
            node, successors = work[-1]
            for nxt in successors:
                if nxt not in index:
                    index[nxt] = low[nxt] = counter
                    counter += 1
                    stack.append(nxt)
                    on_stack.add(nxt)
                    work.append((nxt, iter(sorted(edges[nxt]))))
                    break
                if nxt in on_stack:
                    low[node] = min(low[node], index[nxt])
            else:
                work.pop()
                if work:
                    parent = work[-1][0]
                    low[parent] = min(low[parent], low[node])
                if low[node] == index[node]:
                    component = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        component.append(member)
                        if member == node:
                            break
                    found.append(sorted(component))
    found.sort(key=lambda c: (-len(c), c[0]))
    return found


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    listing = "--list" in argv
    if args:
        root = args[0]
    else:
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    if not os.path.isdir(root):
        print(f"include-circles: no source root '{root}'", file=sys.stderr)
        return 2
    edges = read_graph(root)
    found = circles(edges)
    largest = found[0] if found else []
    print(f"units: {len(edges)}")
    print(f"largest circle: {len(largest)} units")
    by_folder = Counter(folder_of(u) for u in largest)
    print("  in: " + ", ".join(f"{f} {n}" for f, n in sorted(by_folder.items(), key=lambda x: (-x[1], x[0]))))
    print("next circles: " + ", ".join(str(len(c)) for c in found[1:6] if len(c) > 1))
    mixed = 0
    for component in found:
        ranks = {rank_of(u) for u in component}
        low = min(ranks)
        if low < len(FOUNDATIONS) and max(ranks) > low:
            mixed += 1
            above = sorted({folder_of(u) for u in component if rank_of(u) > low})
            print(f"foundation {FOUNDATIONS[low]}/ shares a circle of {len(component)} units with: {', '.join(above)}")
    if not mixed:
        print("the foundations share no circle with a folder above them")
    if listing:
        for component in found:
            if len(component) < 2:
                break
            print(f"circle of {len(component)}:")
            for unit in component:
                print(f"  {unit}")
    return 1 if mixed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
