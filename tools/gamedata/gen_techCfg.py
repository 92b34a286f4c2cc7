#!/usr/bin/env python3
"""Writes res/config/gameConfig/techCfg.json, the cost of every technology level, rows 1 to 100.

Rows 1 to 17 are the designer's; each later row adds the step from row 16 to 17 again, up to the highest
`techLv` of levelCfg (100). A row maps t1 .. t5 to [gold, item id, item count]; no row names an item.

    tools/gamedata/gen_techCfg.py           rewrite the file
    tools/gamedata/gen_techCfg.py --check   fail when the checked-in file differs
"""
import tablefile

TOP_ROW = 100
# level: gold of t1, t2, t3 (and t4), t5
GIVEN = {
    1: (60, 60, 30, 45), 2: (90, 90, 45, 60), 3: (135, 135, 60, 75), 4: (180, 180, 75, 90), 5: (225, 225, 90, 105),
    6: (270, 270, 105, 180), 7: (330, 330, 120, 225), 8: (393, 393, 150, 312), 9: (561, 561, 180, 447),
    10: (729, 729, 210, 582), 11: (1500, 1500, 400, 1195), 12: (1965, 1965, 520, 1570), 13: (2340, 2340, 620, 1870),
    14: (2805, 2805, 745, 2245), 15: (3465, 3465, 920, 2770), 16: (4120, 4115, 1095, 3295), 17: (4495, 4490, 1195, 3595),
}


def row_of(gold):
    t1, t2, t3, t5 = gold
    return {key: [value, "0", 0] for key, value in (("t1", t1), ("t2", t2), ("t3", t3), ("t4", t3), ("t5", t5))}


def build():
    last, before = GIVEN[17], GIVEN[16]
    step = [a - b for a, b in zip(last, before)]
    rows = {}
    for level in range(1, TOP_ROW + 1):
        gold = GIVEN.get(level) or tuple(v + s * (level - 17) for v, s in zip(last, step))
        rows[str(level)] = row_of(gold)
    placeholders = [f"/{level}" for level in range(18, TOP_ROW + 1)]
    note = ("Technology level costs. Written by tools/gamedata/gen_techCfg.py; rows 1 to 17 are the designer's, the "
            "later rows continue by the last step and are placeholders.")
    return tablefile.text_of(note, placeholders, rows)


if __name__ == "__main__":
    tablefile.write_or_check("techCfg.json", build(), "gen_techCfg.py")
