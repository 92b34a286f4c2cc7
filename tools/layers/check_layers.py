#!/usr/bin/env python3
"""Fails when an include crosses a layer of the client the wrong way.

The rules, over every C++ source and header under engine/ and src/:
  - engine/ knows nothing of the game: no file there includes a file under src/.
  - the screen framework (src/app/core/ui and its sub-folders) includes no feature folder
    (src/app/ui/<feature>) and no platform-specific code (src/app/platform/android, ios, default);
    the app hands those in through the framework's interfaces and registrations.
  - folders do not include each other in a circle (a file's folder is the directory it stands in).
  - of two units (a header with its source file) listed in one_way.txt beside this script, the lower
    includes nothing of the upper; a listed unit that has no file fails the check, so that its line is
    mended.

An include is resolved the way the build resolves it: against the top of the tree (engine/...) and
against src/ (app/...); what resolves to neither is a system or library header and is not followed.

    tools/layers/check_layers.py [--root DIR]

Prints each broken rule with the files and include lines behind it, and exits 1 when there is one.
Circles listed in known_circles.txt beside this script are still being mended elsewhere: they are
printed as such and do not fail the check, and a listed circle that no longer exists fails it, so that
its line is removed.
"""
import argparse
import pathlib
import re
import sys

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
SCANNED = ("engine", "src")
INCLUDE_ROOTS = (".", "src")
FRAMEWORK = "src/app/core/ui"
FEATURES = "src/app/ui"
PLATFORM_SPECIFIC = ("src/app/platform/android", "src/app/platform/ios", "src/app/platform/default")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
KNOWN_CIRCLES = pathlib.Path(__file__).with_name("known_circles.txt")
ONE_WAY = pathlib.Path(__file__).with_name("one_way.txt")


def inside(path, folder):
    return path == folder or path.startswith(folder + "/")


class Include:
    """One include line of one file, resolved to the file it names."""

    def __init__(self, source, line, text, target):
        self.source = source
        self.line = line
        self.text = text
        self.target = target

    def __str__(self):
        return f"{self.source}:{self.line}: {self.text}"


def folder_of(path):
    return path.rsplit("/", 1)[0] if "/" in path else "."


def read_includes(root):
    includes = []
    for top in SCANNED:
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            source = path.relative_to(root).as_posix()
            for number, text in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                match = INCLUDE.match(text)
                if not match:
                    continue
                for base in INCLUDE_ROOTS:
                    candidate = (root / base / match.group(1)).resolve()
                    if candidate.is_file() and candidate.is_relative_to(root):
                        target = candidate.relative_to(root).as_posix()
                        includes.append(Include(source, number, text.strip(), target))
                        break
    return includes


def layer_breaks(includes):
    found = []
    for inc in includes:
        if inside(inc.source, "engine") and inside(inc.target, "src"):
            found.append(f"{inc}: engine/ includes the game (src/)")
        if inside(inc.source, FRAMEWORK):
            if inside(inc.target, FEATURES):
                found.append(f"{inc}: the screen framework includes a feature folder ({FEATURES}/...)")
            for folder in PLATFORM_SPECIFIC:
                if inside(inc.target, folder):
                    found.append(f"{inc}: the screen framework includes platform-specific code ({folder})")
    return found


def unit_of(path):
    return path.rsplit(".", 1)[0]


def one_way_breaks(includes, one_way):
    units = {unit_of(inc.source) for inc in includes} | {unit_of(inc.target) for inc in includes}
    found = []
    for upper, lower in one_way:
        for unit in (upper, lower):
            if unit not in units:
                found.append(f"{unit}, listed in {ONE_WAY.name}, has no file that includes or is included")
        for inc in includes:
            if unit_of(inc.source) == lower and unit_of(inc.target) == upper:
                found.append(f"{inc}: {lower} stands below {upper} ({ONE_WAY.name}) and includes it")
    return found


def folder_edges(includes):
    edges = {}
    for inc in includes:
        a, b = folder_of(inc.source), folder_of(inc.target)
        if a != b:
            edges.setdefault(a, {}).setdefault(b, []).append(inc)
    return edges


def strong_components(edges):
    """Tarjan's algorithm, iterative; returns the components of more than one folder."""
    nodes = sorted(set(edges) | {b for targets in edges.values() for b in targets})
    index, low, on_stack, stack, result = {}, {}, set(), [], []
    for start in nodes:
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, {}))))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is None:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    component = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        component.append(member)
                        if member == node:
                            break
                    if len(component) > 1:
                        result.append(sorted(component))
            elif child not in index:
                index[child] = low[child] = len(index)
                stack.append(child)
                on_stack.add(child)
                work.append((child, iter(sorted(edges.get(child, {})))))
            elif child in on_stack:
                low[node] = min(low[node], index[child])
    return sorted(result)


def circle_report(component, edges):
    members = set(component)
    lines = ["circle of folders: " + ", ".join(component)]
    for a in component:
        for b in sorted(edges.get(a, {})):
            if b in members:
                lines.append(f"  {a} -> {b}")
                lines.extend(f"    {inc}" for inc in edges[a][b])
    return lines


def read_lists(path):
    """The lines of a list beside this script, each split into its words, without notes and blank lines."""
    if not path.is_file():
        return []
    lines = []
    for text in path.read_text(encoding="utf-8").splitlines():
        text = text.split("#", 1)[0].strip()
        if text:
            lines.append(text.split())
    return lines


def read_known_circles(path):
    return [sorted(words) for words in read_lists(path)]


def read_one_way(path):
    pairs = []
    for words in read_lists(path):
        if len(words) != 2:
            raise SystemExit(f"{path.name}: a line names an upper and a lower unit: {' '.join(words)}")
        pairs.append(tuple(words))
    return pairs


def check(root, known_circles, one_way=()):
    """Returns (failures, notes): lines that break a rule, and circles that are known and still open."""
    includes = read_includes(root)
    edges = folder_edges(includes)
    failures = layer_breaks(includes) + one_way_breaks(includes, one_way)
    notes = []
    components = strong_components(edges)
    for component in components:
        report = circle_report(component, edges)
        if component in known_circles:
            notes.extend(["known, still to mend: " + report[0]] + report[1:])
        else:
            failures.extend(report)
    for circle in known_circles:
        if circle not in components:
            failures.append(
                f"known circle {' '.join(circle)} no longer stands as listed: update {KNOWN_CIRCLES.name}")
    return failures, notes


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parents[2])
    parser.add_argument("--known", type=pathlib.Path, default=KNOWN_CIRCLES)
    parser.add_argument("--one-way", type=pathlib.Path, default=ONE_WAY)
    args = parser.parse_args()
    failures, notes = check(args.root.resolve(), read_known_circles(args.known), read_one_way(args.one_way))
    for line in notes:
        print("layers: " + line)
    for line in failures:
        print("layers: " + line, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
