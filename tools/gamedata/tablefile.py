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
    hold them. The keys that `owns` holds for are the generator's: the table keeps exactly `texts` of them and
    every other key as it stands. A key that stands keeps its place, so a generator's rows can stand between
    the designer's; a new key follows the key before it in `texts`, and the first goes where the first owned
    key stood (at the end when none stood)."""
    for key in texts:
        check(owns(key), f"{generator} writes the text of {key}, a key it does not own")
    current = english_texts()
    # The new keys by the standing key they follow; those before any standing key lead.
    leading, following, after = [], {}, None
    for key in texts:
        if key in current:
            after = key
        else:
            (following.setdefault(after, []) if after else leading).append(key)
    merged, placed = {}, False

    def place(keys):
        merged.update((key, texts[key]) for key in keys)

    for key, text in current.items():
        if not owns(key):
            merged[key] = text
            continue
        if not placed:
            place(leading)
            placed = True
        if key in texts:
            merged[key] = texts[key]
            place(following.get(key, []))
    if not placed:
        place(leading)
    write_or_check_file(ENGLISH, json.dumps(merged, indent=4, ensure_ascii=False) + "\n", generator)


def expect_texts(made, texts, what):
    """Stops unless `texts` holds a text for each id of `made`, the generator's placeholder rows, and for no
    other id."""
    missing = [id for id in made if id not in texts]
    check(not missing, f"{what} has no text for {missing}")
    stray = sorted(set(texts) - set(made))
    check(not stray, f"{what} has texts for ids without a placeholder row: {stray}")


def expect_distinct(names, what):
    """Stops when two of `names`, shown to a player to tell rows apart, are alike."""
    twice = sorted({name for name in names if names.count(name) > 1})
    check(not twice, f"{what} share the names {twice}")


PLAIN = re.compile(r"\w+", re.A)


def read_record(path):
    """The JSON of a file; None when it is absent or broken."""
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError):
        return None


def english_editions(config=ROOT.parent):
    """Each English edition's name and channel (the `pf` of its platform row)."""
    platforms = read_record(config / "platCfg.json") or {}
    return [(name, str(row.get("pf", ""))) for name, row in platforms.items()
            if isinstance(row, dict) and row.get("language") == "en"]


def merged_copy(main, copy):
    """A channel copy over its main table, as the table store merges them: records key by key and
    recursively, any other value replaced whole."""
    if not isinstance(main, dict) or not isinstance(copy, dict):
        return copy
    result = dict(main)
    for key, value in copy.items():
        result[key] = merged_copy(main[key], value) if key in main else value
    return result


def table_in_force(name, channel, tables=ROOT):
    """The rows of table `name` as an edition of `channel` binds it: the main table with the channel's copy
    merged over it, or the copy alone when it says `_replaceWhole`; None when no file gives a record."""
    main = read_record(tables / f"{name}.json")
    copy = read_record(tables / channel / f"{name}.json") if PLAIN.fullmatch(channel) else None
    if isinstance(copy, dict):
        table = copy if copy.get("_replaceWhole") is True else merged_copy(main if isinstance(main, dict) else {}, copy)
    else:
        table = main
    if not isinstance(table, dict):
        return None
    return {id: row for id, row in table.items() if not id.startswith("_")}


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
