#!/usr/bin/env python3
"""Writes res/config/gameConfig/buffCfg.json, the attribute bonuses of leader skills, rows 1 to 141.

Fourteen families of ten levels, the value of level n being n times the family's step, and row 141 apart.
A row is [attribute types, values, label].

    tools/gamedata/gen_buffCfg.py           rewrite the file
    tools/gamedata/gen_buffCfg.py --check   fail when the checked-in file differs
"""
import tablefile

FAMILIES = [
    ([10], [200], "hp percent"), ([6], [200], "gun defence percent"), ([8], [200], "blast defence percent"),
    ([2], [200], "gun attack percent"), ([4], [200], "blast attack percent"), ([13], [20], "hit"),
    ([15], [20], "evasion"), ([17], [20], "critical"), ([19], [20], "critical resistance"), ([23], [200], "speed"),
    ([10, 15], [150, 15], "hp and evasion"), ([2, 4, 13], [150, 150, 15], "attack and hit"),
    ([17, 2, 4], [15, 150, 150], "critical and attack"), ([10, 6, 8], [150, 150, 150], "hp and defence"),
]
KNOWN = {"1": [[10], [200]], "10": [[10], [2000]], "55": [[13], [100]], "120": [[2, 4, 13], [1500, 1500, 150]],
         "141": [[10], [200]]}


def build():
    rows = {}
    for f, (types, steps, label) in enumerate(FAMILIES):
        for n in range(1, 11):
            rows[str(f * 10 + n)] = [types, [s * n for s in steps], f"{label} {n}"]
    rows["141"] = [[10], [200], "hp, military rank privilege"]
    for key, (types, values) in KNOWN.items():
        if rows[key][:2] != [types, values]:
            raise SystemExit(f"buffCfg rule gives {rows[key]} for {key}, known {types} {values}")
    note = "Leader-skill attribute bonuses. Written by tools/gamedata/gen_buffCfg.py from the families' rule."
    return tablefile.text_of(note, [], rows)


if __name__ == "__main__":
    tablefile.write_or_check("buffCfg.json", build(), "gen_buffCfg.py")
