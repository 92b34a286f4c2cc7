#!/usr/bin/env python3
"""Fails when the client names a text key whole that the English language table has no text for.

A player reads the missing-text mark "**" wherever such a key is looked up. The check reads every C++
source and header under src/app, with comments blanked, and takes as a key named whole what a text lookup
is given as:

  - a string literal;
  - either side of a conditional (`done ? "shop_buySuccess" : "shop_buyFail"`), each side by these rules;
  - a named constant (const or constexpr) that holds a literal: one declared earlier in the same file, one
    of the file's own header or of a header it includes, or one named through its class or file
    (`Base::kNetworkErrorText`);
  - an element of a constant array of literals (`keys[i]`): each of its elements.

The text lookups are `getlocal` (its first value), `setLocalStringForLabel` and `setLocalStringForButton`
(the key, or the field's name when no key is given), and every function that hands one of its parameters
as it stands to a lookup: the toast helpers, title setters and the like, found to any depth. A free
function of a source file serves that file alone; a member function or one of a header serves every file.

A key built from a prefix and an id (a family) is not named whole and is left to the tables that give the
ids; an empty text names no key.

    tools/layers/check_texts.py [--root DIR]

Prints each key without a text with the file and line that name it, and exits 1 when there is one.
"""
import functools
import json
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from check_casts import blank, block_end, group_end, run_check  # noqa: E402

SCANNED = "src/app"
TABLE = "res/config/language/en.json"
SOURCE_SUFFIXES = {".h", ".cpp"}
LOOKUPS = {"getlocal": 0, "setLocalStringForLabel": 1, "setLocalStringForButton": 1}
# These take the field's name as the key when they are given no key.
FIELD_KEYED = {"setLocalStringForLabel", "setLocalStringForButton"}
NOT_FUNCTIONS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof",
                 "static_assert", "requires", "noexcept"}

STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
NAME = re.compile(r"(?:\w+::)*\w+")
INDEXED = re.compile(r"((?:\w+::)*\w+)\s*\[.*\]", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s*"(app/[^"]+)"', re.M)
CONSTANT = re.compile(r"\b(?:constexpr|const)\b[^;=(){}]*?\b(\w+)\s*(?:\[\s*\w*\s*\])?\s*=?\s*(?=[\"{])")
STATEMENT_END = re.compile(r"\s*;")
CALLABLE = re.compile(r"\b((?:\w+::)*)(\w+)\s*\(")
AFTER_PARAMETERS = re.compile(r"\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:final\s*)?"
                              r"(?:->\s*[\w:<>&*, ]+?\s*)?\{")


class Source:
    """One file of the client: its text, the same text with comments and literals blanked (so that
    brackets and commas are found outside literals at the same offsets), and the headers it includes."""

    def __init__(self, path, text):
        self.path = path
        self.text = text
        self.blank = blank(text)
        self.stem = pathlib.PurePosixPath(path).stem
        self.includes = {"src/" + include for include in INCLUDE.findall(text)}
        self.includes.add(str(pathlib.PurePosixPath(path).with_suffix(".h")))

    def line(self, at):
        return self.text.count("\n", 0, at) + 1


class Finding:
    def __init__(self, source, at, key):
        self.path = source.path
        self.line = source.line(at)
        self.key = key

    def __str__(self):
        return f"{self.path}:{self.line}: \"{self.key}\" has no English text"


def arguments(source, open_at):
    """The spans of the values of the call or parameter list whose parenthesis opens at `open_at`."""
    end = group_end(source.blank, open_at) - 1
    spans, depth, start = [], 0, open_at + 1
    for k in range(open_at + 1, end):
        c = source.blank[k]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            spans.append((start, k))
            start = k + 1
    if spans or source.text[start:end].strip():
        spans.append((start, end))
    return spans


def alternatives(source, start, end):
    """The spans that the value between `start` and `end` may be: each side of a conditional, else the
    value itself."""
    depth, question = 0, None
    for k in range(start, end):
        c = source.blank[k]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif depth == 0 and c == "?" and question is None:
            question = k
        elif depth == 0 and c == ":" and question is not None and "::" not in source.blank[k - 1:k + 2]:
            return alternatives(source, question + 1, k) + alternatives(source, k + 1, end)
    return [(start, end)]


def constants(source):
    """The named constants of a file that hold literals: (name, offset, the literals)."""
    found = []
    for match in CONSTANT.finditer(source.blank):
        value = match.end()
        if source.blank[value] == '"':
            literal = STRING.match(source.text, value)
            if literal and STATEMENT_END.match(source.blank, literal.end()):
                found.append((match.group(1), match.start(), [literal.group(1)]))
        else:
            close = block_end(source.blank, value + 1)
            elements = [e.strip() for e in source.text[value + 1:close].split(",")]
            literals = [STRING.fullmatch(e) for e in elements if e]
            if literals and all(literals):
                found.append((match.group(1), match.start(), [literal.group(1) for literal in literals]))
    return found


class Constants:
    """The constants of every file, looked up as the file that uses one sees them."""

    def __init__(self, sources):
        self.by_name = {}
        for source in sources:
            for name, at, values in constants(source):
                self.by_name.setdefault(name, []).append((source, at, values))

    def values(self, source, reference, at):
        *owner, name = reference.split("::")
        candidates = self.by_name.get(name, [])
        if owner:
            candidates = [c for c in candidates if c[0].stem == owner[-1]]
            return candidates[0][2] if candidates else []
        earlier = [c for c in candidates if c[0] is source and c[1] < at]
        if earlier:
            return max(earlier, key=lambda c: c[1])[2]
        included = [c for c in candidates if c[0].path in source.includes]
        return included[0][2] if included else []


def keys_at(source, span, known):
    """The keys that the value at `span` names whole, with their offsets."""
    keys = []
    for start, end in alternatives(source, *span):
        value = source.text[start:end]
        at = start + len(value) - len(value.lstrip())
        text = value.strip()
        literal = STRING.fullmatch(text)
        indexed = INDEXED.fullmatch(text)
        if literal:
            values = [literal.group(1)]
        elif NAME.fullmatch(text):
            # A whole array handed on is no single key.
            values = known.values(source, text, at)
            values = values if len(values) == 1 else []
        elif indexed:
            values = known.values(source, indexed.group(1), at)
        else:
            values = []
        keys += [(key, at) for key in values if key]
    return keys


@functools.lru_cache(maxsize=None)
def call_pattern(names):
    return re.compile(r"(?<![\w:])(?:\w+::)?(" + "|".join(map(re.escape, names)) + r")\s*\(")


def lookup_calls(source, lookups, start=0, end=None):
    """The span of the key of each call in the file (or in the given part of it) of a lookup."""
    if not lookups:
        return
    end = len(source.blank) if end is None else end
    for match in call_pattern(tuple(sorted(lookups))).finditer(source.blank, start, end):
        spans = arguments(source, match.end() - 1)
        name = match.group(1)
        for index in lookups[name]:
            if name in FIELD_KEYED and len(spans) == 1:
                index = 0
            if index < len(spans):
                yield spans[index]


def last_mark(text, at):
    """The last character before `at` that is not white space, or "" at the start of the text."""
    k = at - 1
    while k >= 0 and text[k].isspace():
        k -= 1
    return text[k] if k >= 0 else ""


def definitions(source):
    """Each function defined in the file: (whether it serves every file, its name, its parameters' names,
    the span of its body)."""
    for match in CALLABLE.finditer(source.blank):
        name = match.group(2)
        if name in NOT_FUNCTIONS:
            continue
        close = group_end(source.blank, match.end() - 1)
        body = AFTER_PARAMETERS.match(source.blank, close)
        before = last_mark(source.blank, match.start())
        # A definition has its return type before its name; a call has an operator, a bracket, a comma
        # or a member access, and a constructor's member initialiser a colon or a comma.
        if not body or not before or not (before.isalnum() or before in "_>&*"):
            continue
        parameters = []
        for start, end in arguments(source, match.end() - 1):
            words = re.findall(r"\w+", source.blank[start:end].split("=")[0])
            if len(words) < 2:
                break
            parameters.append(words[-1])
        else:
            if parameters:
                shared = bool(match.group(1)) or source.path.endswith(".h")
                yield shared, name, parameters, (body.end() - 1, block_end(source.blank, body.end()))


def lookups_of(source, shared, own):
    """The lookups a file may call: those that serve every file and the file's own."""
    known = {name: set(positions) for name, positions in shared.items()}
    for name, positions in own[source.path].items():
        known.setdefault(name, set()).update(positions)
    return known


def wrappers(sources):
    """The lookups and the functions that hand a parameter to one as it stands: name to the positions of
    the key, those that serve every file and those of each file apart."""
    shared = {name: {index} for name, index in LOOKUPS.items()}
    own = {source.path: {} for source in sources}
    defined = {source.path: list(definitions(source)) for source in sources}
    changed = True
    while changed:
        changed = False
        for source in sources:
            known = lookups_of(source, shared, own)
            for serves_all, name, parameters, (start, end) in defined[source.path]:
                if name in LOOKUPS:
                    continue
                for span in lookup_calls(source, known, start, end):
                    handed = source.text[span[0]:span[1]].strip()
                    if handed in parameters:
                        target = shared if serves_all else own[source.path]
                        positions = target.setdefault(name, set())
                        if parameters.index(handed) not in positions:
                            positions.add(parameters.index(handed))
                            changed = True
    return shared, own


def check(root):
    table = json.loads((root / TABLE).read_text(encoding="utf-8"))
    sources = [Source(path.relative_to(root).as_posix(), path.read_text(encoding="utf-8", errors="replace"))
               for path in sorted((root / SCANNED).rglob("*"))
               if path.suffix in SOURCE_SUFFIXES and path.is_file()]
    known = Constants(sources)
    shared, own = wrappers(sources)
    findings = []
    for source in sources:
        for span in lookup_calls(source, lookups_of(source, shared, own)):
            for key, at in keys_at(source, span, known):
                if not isinstance(table.get(key), str):
                    findings.append(Finding(source, at, key))
    return findings


def main():
    return run_check(__doc__.split("\n")[0], check,
                     lambda count: f"{count} text keys that the client names have no text in {TABLE}",
                     f"every text key that the client names whole has a text in {TABLE}")


if __name__ == "__main__":
    sys.exit(main())
