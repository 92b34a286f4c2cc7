"""What every table generator shares: where the tables live, how a table file is written, and the
--check mode that fails when a checked-in file is not what its generator writes."""
import json
import pathlib
import sys

TABLES = pathlib.Path(__file__).resolve().parents[2] / "res/config/gameConfig"


def text_of(table):
    return json.dumps(table, indent=2, ensure_ascii=False) + "\n"


def write_tables(files, script):
    """Writes each table of `files` (a path under res/config/gameConfig -> record), or with --check
    compares each with the file on disk and exits with an error naming the first that differs."""
    check = "--check" in sys.argv[1:]
    for name, table in files.items():
        path = TABLES / name
        text = text_of(table)
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                sys.exit(f"{path} is not what tools/gamedata/{script} writes; run it again")
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def agree(table_name, computed, known):
    """Stops the generator when a row computed by its rule differs from a row known by value."""
    for key, value in known.items():
        if computed.get(key) != value:
            sys.exit(f"{table_name} rule gives {computed.get(key)!r} for {key}, known {value!r}")
