#!/usr/bin/env python3
"""Writes res/config/gameConfig/levelCfg.json, the player level table, rows 1 to 100.

The designer's rows 1 to 15 are known by value. Several columns follow a rule that those rows obey
(`centerAddGold`, `tankLv`, `techLv`, `partLv`, `maxtank`, `restoreOil`); the script computes every row
by rule and stops with an error when a computed row disagrees with a known one. Columns without a rule in
the known rows (`exp`, `pos`, `speedUpLv`) keep the known values and continue by the progression below.
Rows 16 to 100 are marked as placeholders in the file.

    tools/gamedata/gen_levelCfg.py           rewrite the file
    tools/gamedata/gen_levelCfg.py --check   fail when the checked-in file differs from what the rules give
"""
import json
import pathlib
import sys

TOP_LEVEL = 100
LINEUP_POSITIONS = 8
FIELDS = ("exp", "pos", "centerAddGold", "maxtank", "tankLv", "techLv", "partLv", "restoreOil", "speedUpLv")

# level: exp, pos, centerAddGold, maxtank, tankLv, techLv, partLv, restoreOil, speedUpLv
KNOWN = {
    1: (1, 2, 5340, 200, 1, 1, 3, 10, 1),
    2: (580, 2, 5600, 200, 2, 2, 6, 10, 1),
    3: (612, 3, 5880, 200, 3, 3, 9, 10, 1),
    4: (630, 3, 6180, 200, 4, 4, 12, 10, 1),
    5: (642, 3, 6500, 200, 5, 5, 15, 10, 2),
    6: (1200, 3, 6840, 200, 6, 6, 18, 10, 2),
    7: (1400, 3, 7200, 200, 7, 7, 21, 10, 2),
    8: (3000, 3, 7580, 200, 8, 8, 24, 10, 2),
    9: (3800, 3, 7980, 200, 9, 9, 27, 10, 2),
    10: (4600, 4, 8400, 200, 10, 10, 30, 10, 2),
    11: (5500, 4, 8840, 200, 11, 11, 33, 10, 2),
    12: (6200, 4, 9300, 200, 12, 12, 36, 10, 2),
    13: (7000, 4, 9780, 200, 13, 13, 39, 10, 2),
    14: (8000, 4, 10280, 200, 14, 14, 42, 10, 2),
    15: (9000, 5, 10800, 200, 15, 15, 45, 10, 2),
}
RULED = ("centerAddGold", "maxtank", "tankLv", "techLv", "partLv", "restoreOil")


def center_add_gold(level):
    # 5340 at level 1; each level adds 20 more than the step before it, starting with 260.
    gold = 5340
    for n in range(2, level + 1):
        gold += 260 + 20 * (n - 2)
    return gold


def ruled(level):
    return {
        "centerAddGold": center_add_gold(level),
        "maxtank": 200,
        "tankLv": level,
        "techLv": level,
        "partLv": 3 * level,
        "restoreOil": 10,
    }


def continued(level, previous):
    # Beyond the known rows: each level needs 100 more experience than the step before it took, a new
    # line-up position every five levels up to the eight of the line-up, and a speed-up level every 20.
    last = KNOWN[max(KNOWN)]
    step = (last[0] - KNOWN[max(KNOWN) - 1][0]) + 100 * (level - max(KNOWN))
    return {
        "exp": previous["exp"] + step,
        "pos": min(LINEUP_POSITIONS, last[1] + (level - max(KNOWN)) // 5),
        "speedUpLv": 2 + (level - 5) // 20,
    }


def build():
    rows = {}
    previous = None
    for level in range(1, TOP_LEVEL + 1):
        row = ruled(level)
        if level in KNOWN:
            known = dict(zip(FIELDS, KNOWN[level]))
            for field in RULED:
                if row[field] != known[field]:
                    sys.exit(f"levelCfg rule for {field} gives {row[field]} at level {level}, known {known[field]}")
            row.update({f: known[f] for f in ("exp", "pos", "speedUpLv")})
        else:
            row.update(continued(level, previous))
        rows[str(level)] = {f: row[f] for f in FIELDS}
        previous = row
    placeholders = ["/" + str(level) for level in range(1, TOP_LEVEL + 1) if level not in KNOWN]
    table = {
        "_note": "Player levels. Written by tools/gamedata/gen_levelCfg.py; the rows that _placeholders points at follow the "
        "progression of the known rows where the designer's values are not known.",
        "_placeholders": placeholders,
    }
    table.update(rows)
    return json.dumps(table, indent=2) + "\n"


def main():
    path = pathlib.Path(__file__).resolve().parents[2] / "res/config/gameConfig/levelCfg.json"
    text = build()
    if "--check" in sys.argv[1:]:
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            sys.exit(f"{path} is not what tools/gamedata/gen_levelCfg.py writes; run it again")
        return
    path.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
