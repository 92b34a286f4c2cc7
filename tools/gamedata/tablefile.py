"""Writing or checking one generated game data table, shared by the gen_*.py scripts.

    write_or_check(relative_path, table)   writes res/config/gameConfig/<relative_path>, or with --check
                                           fails when the checked-in file differs from what was built
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2] / "res/config/gameConfig"


def text_of(table):
    return json.dumps(table, indent=2, ensure_ascii=False) + "\n"


def write_or_check(relative_path, table, generator):
    path = ROOT / relative_path
    text = text_of(table)
    if "--check" in sys.argv[1:]:
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            sys.exit(f"{path} is not what tools/gamedata/{generator} writes; run it again")
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def expect(condition, message):
    """Stops the generator when a built row disagrees with a row known by value."""
    if not condition:
        sys.exit(message)
