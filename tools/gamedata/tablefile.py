"""Writing and checking the generated game data tables (shared by the gen_*.py scripts)."""
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2] / "res/config/gameConfig"
ENGLISH = ROOT.parent / "language/en.json"


def text_of(note, placeholders, rows, extra_notes=None):
    table = {"_note": note}
    table.update(extra_notes or {})
    if placeholders:
        table["_placeholders"] = placeholders
    table.update(rows)
    return dumps(table)


def dumps(table):
    """The table as indented JSON with each list of plain values on one line."""
    text = json.dumps(table, indent=2)
    flat = re.compile(r"\[\s*((?:-?[0-9.eE+-]+|\"[^\"\[\]{}]*\"|true|false|null)(?:,\s*(?:-?[0-9.eE+-]+|\"[^\"\[\]{}]*\"|true|false|null))*)\s*\]")
    return flat.sub(lambda m: "[" + re.sub(r",\s+", ", ", m.group(1)) + "]", text) + "\n"


def write_or_check(relative, text, generator):
    """Writes the table, or with --check fails when the checked-in file differs from `text`."""
    write_or_check_file(ROOT / relative, text, generator)


def write_or_check_file(path, text, generator):
    if "--check" in sys.argv[1:]:
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            sys.exit(f"{path} is not what tools/gamedata/{generator} writes; run it again")
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def english_texts():
    """The English language table, key to text, in the order of its file."""
    return json.loads(ENGLISH.read_text(encoding="utf-8"))


def write_or_check_texts(texts, owns, generator):
    """Puts a generator's English texts into the language table, or with --check fails when the table does not
    hold them. The keys that `owns` holds for are the generator's: the table keeps exactly `texts` of them, as
    one run in their order where the first of them stood (at the end when none stood), and every other key as
    it stands."""
    for key in texts:
        check(owns(key), f"{generator} writes the text of {key}, a key it does not own")
    merged, placed = {}, False
    for key, text in english_texts().items():
        if not owns(key):
            merged[key] = text
        elif not placed:
            merged.update(texts)
            placed = True
    if not placed:
        merged.update(texts)
    write_or_check_file(ENGLISH, json.dumps(merged, indent=4, ensure_ascii=False) + "\n", generator)


def expect(table, known, what):
    """Stops when a computed row disagrees with a known one."""
    for key, row in known.items():
        for field, value in row.items():
            if table[key][field] != value:
                sys.exit(f"{what} rule gives {table[key][field]!r} for {key}.{field}, known {value!r}")


def table_text(table):
    """The file text of a table built whole, its notes included."""
    return json.dumps(table, indent=2) + "\n"


def check(condition, message):
    """Stops when a built table disagrees with what is known of it."""
    if not condition:
        sys.exit(message)
