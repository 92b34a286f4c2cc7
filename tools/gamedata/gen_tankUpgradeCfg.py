#!/usr/bin/env python3
"""Writes res/config/gameConfig/tankUpgradeCfg.json, the gold to raise a ship a level, rows 1 to 101.

Column qualityq of row L + 1 is the gold from level L to L + 1. In every known row a column is the
quality-1 column times a fixed ratio of its quality (1.32, 1.76, 2.28, 2.92); the quality-1 column runs
straight between the known rows 3, 10 and 22 and goes on by the last step. Rows other than 1, 2, 3, 10 and 22
are placeholders; the table reaches the highest ship level (levelCfg's top `tankLv`, 100) plus one.

    tools/gamedata/gen_tankUpgradeCfg.py           rewrite the file
    tools/gamedata/gen_tankUpgradeCfg.py --check   fail when the checked-in file differs
"""
import tablefile

TOP_ROW = 101
RATIO = {1: 1.0, 2: 1.32, 3: 1.76, 4: 2.28, 5: 2.92}
KNOWN = {
    "2": (25, 33, 44, 57, 73),
    "3": (125, 165, 220, 285, 365),
    "10": (2500, 3300, 4400, 5700, 7300),
    "22": (17500, 23100, 30800, 39900, 51100),
}
ANCHORS = [(3, 125), (10, 2500), (22, 17500)]


def quality1(row):
    if row == 2:
        return 25
    for (a, va), (b, vb) in zip(ANCHORS, ANCHORS[1:]):
        if a <= row <= b:
            return int(round((va + (vb - va) * (row - a) / (b - a)) / 5.0) * 5)
    a, va = ANCHORS[-2]
    b, vb = ANCHORS[-1]
    return vb + (vb - va) // (b - a) * (row - b)


def build():
    rows = {"1": {f"quality{q}": 15 for q in RATIO}}
    for row in range(2, TOP_ROW + 1):
        base = quality1(row)
        rows[str(row)] = {f"quality{q}": int(round(base * r)) for q, r in RATIO.items()}
    known = {k: {f"quality{q}": v for q, v in zip(RATIO, values)} for k, values in KNOWN.items()}
    tablefile.expect(rows, known, "tankUpgradeCfg")
    placeholders = [f"/{row}" for row in range(4, TOP_ROW + 1) if str(row) not in KNOWN]
    note = ("Gold per ship level by type quality. Written by tools/gamedata/gen_tankUpgradeCfg.py; rows 1, 2, 3, 10 and 22 "
            "are the designer's, the others are interpolated placeholders.")
    return tablefile.text_of(note, placeholders, rows)


if __name__ == "__main__":
    tablefile.write_or_check("tankUpgradeCfg.json", build(), "gen_tankUpgradeCfg.py")
