#!/usr/bin/env python3
"""Fails when a float reading of outside data is turned into an integer anywhere in src/app.

Replies, chat messages, data tables and the native side may hold any number (1e19, -1e19, 1e300); a
double beyond an integer's range converted to it is undefined behaviour. Such a number becomes an
integer only through the bounded readers of engine/core/JsonRead.h (`wholeOf`, `wholeOr`, `wholeNumber`),
which refuse what is out of range. The check reads every C++ source and header under src/app, with
comments and literals blanked, and reports:

  - a cast to an integer type (`static_cast<int>(...)`, `(int)x`, `int(x)`) whose operand holds a float
    reading: a call of `numberOf`, `numberOr`, `numberOrTextOf`, `get<double>`, `get<float>`, `stod`,
    `stof`, `strtod` or `atof`, or a variable of the same block that was set from one;
  - `lround`, `llround`, `lrint` or `llrint` of such an operand (undefined past the range too);
  - an integer variable initialised with such a reading as a whole (`int x = engine::numberOr(v, 0);`),
    and a function that returns an integer and returns such a reading as a whole.

An operand clamped first (`std::clamp(reading, low, high)` with bounds of the caller's) is in range and
passes, since the readers only answer finite numbers; so does what a bounded reader returns, whatever it
read.

    tools/layers/check_casts.py [--root DIR]

Prints each finding with its file, line and text, and exits 1 when there is one.
"""
import argparse
import pathlib
import re
import sys

SCANNED = "src/app"
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}

READERS = ["numberOf", "numberOr", "numberOrTextOf", "stod", "stof", "stold", "strtod", "strtof", "atof"]
FLOAT_GET = r"get\s*<\s*(?:double|float|long\s+double)\s*>"


class Readings:
    """The patterns of a float reading: the readers' calls, and those of a file's own functions that
    answer one."""

    def __init__(self, own=()):
        names = "|".join(re.escape(name) for name in READERS + list(own))
        self.any = re.compile(r"\b(?:" + names + r")\s*\(|\b" + FLOAT_GET + r"\s*\(")
        # A reading as a whole: one call of a reader, perhaps through a namespace or a member, perhaps
        # with the optional's fallback after it.
        self.whole = re.compile(r"^\s*(?:[\w:]+::)?(?:\w+\s*(?:\.|->)\s*)*(?:" + names + "|" + FLOAT_GET +
                                r")\s*\(")


READING = Readings()
INTEGER = (
    r"(?:(?:const\s+)?(?:(?:unsigned|signed)\s+)?(?:long\s+long|long|short|char)(?:\s+int)?"
    r"|(?:const\s+)?(?:unsigned|signed)(?:\s+int)?|(?:const\s+)?int"
    r"|(?:const\s+)?(?:std::)?(?:u?int(?:8|16|32|64)_t|size_t|ptrdiff_t|ssize_t|time_t|intmax_t))"
)
STATIC_CAST = re.compile(r"\bstatic_cast\s*<\s*" + INTEGER + r"\s*>\s*\(")
C_CAST = re.compile(r"\(\s*" + INTEGER + r"\s*\)\s*(?=[\w(])")
FUNCTIONAL_CAST = re.compile(
    r"(?<![\w:<,>.])(?:std::)?(?:int|long|short|unsigned|size_t|u?int(?:8|16|32|64)_t)\s*\(")
ROUNDING = re.compile(r"\b(?:std::)?(?:lround|llround|lrint|llrint)\s*\(")
FLOAT_VARIABLE = re.compile(
    r"\b(?:const\s+)?(?:double|float|auto|std::optional\s*<\s*double\s*>)\s*&?\s*(\w+)\s*=\s*([^;]*);")
INTEGER_VARIABLE = re.compile(r"(?<![\w:])" + INTEGER + r"\s+(\w+)\s*=\s*([^;]*);")
INTEGER_FUNCTION = re.compile(r"(?:^|\n)[ \t]*(?:static\s+|inline\s+|constexpr\s+)*" + INTEGER +
                              r"\s+[\w:~]+\s*\([^;{}]*\)\s*(?:const\s*)?(?:noexcept\s*)?\{")
RETURN = re.compile(r"\breturn\s+([^;]*);")
CLAMPED = re.compile(r"^\s*std::clamp\s*\(")
BOUNDED = re.compile(r"\b(?:wholeNumber|wholeOf|wholeOr|wholeOrTextOf)\s*\(")


def blank(text):
    """The text with comments, string and character literals replaced by spaces, lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_paren = text.find("(", i + 2)
            delimiter = text[i + 2:open_paren]
            end = text.find(")" + delimiter + '"', open_paren)
            end = n if end < 0 else end + len(delimiter) + 2
            out.append('"' + re.sub(r"[^\n]", " ", text[i + 1:end - 1]) + '"')
            i = end
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():
                out.append(c)  # a digit separator
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def group_end(text, open_at):
    """The index just past the parenthesis that closes the one at `open_at`."""
    depth = 0
    for k in range(open_at, len(text)):
        if text[k] == "(":
            depth += 1
        elif text[k] == ")":
            depth -= 1
            if depth == 0:
                return k + 1
    return len(text)


def block_end(text, at):
    """The index of the brace that closes the block in which `at` stands."""
    depth = 0
    for k in range(at, len(text)):
        if text[k] == "{":
            depth += 1
        elif text[k] == "}":
            if depth == 0:
                return k
            depth -= 1
    return len(text)


def c_cast_operand(text, start):
    """The operand of a C cast that ends before `start`: a parenthesised group, or a name with its member
    accesses and calls."""
    k = start
    if k < len(text) and text[k] == "(":
        return text[k:group_end(text, k)]
    match = re.compile(r"[\w:]+").match(text, k)
    if not match:
        return ""
    k = match.end()
    while k < len(text):
        if text[k] == "(":
            k = group_end(text, k)
        elif text.startswith(".", k) or text.startswith("->", k):
            name = re.compile(r"(?:\.|->)\s*[\w:]+").match(text, k)
            if not name:
                break
            k = name.end()
        else:
            break
    return text[start:k]


class Finding:
    def __init__(self, source, line, text, what):
        self.source = source
        self.line = line
        self.text = text
        self.what = what

    def __str__(self):
        return f"{self.source}:{self.line}: {self.what}: {self.text}"


def float_variables(text, readings):
    """(name, from, to): variables set from a float reading, and the stretch of text where they stand."""
    found = []
    for match in FLOAT_VARIABLE.finditer(text):
        if readings.any.search(match.group(2)):
            found.append((match.group(1), match.end(), block_end(text, match.end())))
    return found


def without_bounded(operand):
    """The operand less the calls of the bounded readers, whose results are in range whatever they read."""
    while True:
        call = BOUNDED.search(operand)
        if not call:
            return operand
        operand = operand[:call.start()] + "0" + operand[group_end(operand, call.end() - 1):]


def holds_reading(operand, at, readings, variables):
    operand = without_bounded(operand)
    if CLAMPED.match(operand):
        return False
    if readings.any.search(operand):
        return True
    return any(start <= at < end and re.search(r"\b" + re.escape(name) + r"\b", operand)
               for name, start, end in variables)


def is_whole_reading(expression, at, readings, variables):
    """The expression is a float reading and nothing more: one reader's call (with the optional's fallback
    after it), or a variable set from one."""
    bare = expression.strip()
    call = readings.whole.match(bare)
    if call:
        rest = bare[group_end(bare, call.end() - 1):]
    else:
        name = re.match(r"\*?\s*(\w+)", bare)
        if not name or not any(start <= at < end and name.group(1) == variable
                               for variable, start, end in variables):
            return False
        rest = bare[name.end():]
    return re.fullmatch(r"\s*(?:\.\s*value_or\s*\(.*\)|\.\s*value\s*\(\s*\))?\s*", rest, re.S) is not None


FLOAT_FUNCTION = re.compile(r"(?:^|\n)[ \t]*(?:static\s+|inline\s+)*(?:double|float|std::optional\s*<\s*double\s*>)"
                            r"\s+(?:\w+::)*(\w+)\s*\([^;{}]*\)\s*(?:const\s*)?(?:noexcept\s*)?\{")


def own_readers(text):
    """The names of the file's own functions that answer a float reading: their calls are readings too."""
    names = []
    for match in FLOAT_FUNCTION.finditer(text):
        body = text[match.end():block_end(text, match.end())]
        if any(READING.any.search(returned.group(1)) for returned in RETURN.finditer(body)):
            names.append(match.group(1))
    return names


def check_text(source, original):
    text = blank(original)
    return check_reading(source, text, original.splitlines(), Readings(own_readers(text)))


def check_reading(source, text, lines, readings):
    variables = float_variables(text, readings)
    findings = []

    def report(at, what):
        line = text.count("\n", 0, at) + 1
        findings.append(Finding(source, line, lines[line - 1].strip() if line <= len(lines) else "", what))

    for pattern, what in ((STATIC_CAST, "a float reading cast to an integer"),
                          (FUNCTIONAL_CAST, "a float reading cast to an integer"),
                          (ROUNDING, "a float reading rounded to an integer")):
        for match in pattern.finditer(text):
            operand = text[match.end() - 1:group_end(text, match.end() - 1)]
            if holds_reading(operand[1:-1], match.start(), readings, variables):
                report(match.start(), what)
    for match in C_CAST.finditer(text):
        if holds_reading(c_cast_operand(text, match.end()), match.start(), readings, variables):
            report(match.start(), "a float reading cast to an integer")
    for match in INTEGER_VARIABLE.finditer(text):
        if is_whole_reading(match.group(2), match.start(), readings, variables):
            report(match.start(), "an integer set from a float reading")
    for match in INTEGER_FUNCTION.finditer(text):
        body_end = block_end(text, match.end())
        for returned in RETURN.finditer(text, match.end(), body_end):
            if is_whole_reading(returned.group(1), returned.start(), readings, variables):
                report(returned.start(), "an integer returned from a float reading")
    return sorted(findings, key=lambda f: f.line)


def check(root):
    findings = []
    for path in sorted((root / SCANNED).rglob("*")):
        if path.suffix in SOURCE_SUFFIXES and path.is_file():
            source = path.relative_to(root).as_posix()
            findings += check_text(source, path.read_text(encoding="utf-8", errors="replace"))
    return findings


def run_check(description, check, failed, passed):
    """The command of a check over the tree given by --root: prints each finding, then `failed` of their
    number and exits 1, or prints `passed` and exits 0."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parents[2], type=pathlib.Path)
    args = parser.parse_args()
    findings = check(args.root.resolve())
    for finding in findings:
        print(finding)
    if findings:
        print(failed(len(findings)))
        return 1
    print(passed)
    return 0


def main():
    return run_check(__doc__.split("\n")[0], check,
                     lambda count: f"{count} float readings of outside data become integers without a bounded "
                     "reader (engine::wholeOf, wholeOr, wholeNumber; docs/adding.md, \"Reading server data\")",
                     "no float reading of outside data becomes an integer without a bounded reader")


if __name__ == "__main__":
    sys.exit(main())
