#!/usr/bin/env python3
"""Writes the two exchange price ladders, res/config/gameConfig/paperChargePriceCfg.json (blueprints) and
officerChargePriceCfg.json (officers): running number 1 to 25 -> {per}, a percentage. Both ladders are
the designer's and the same: 100 for 1, then 10 more every two numbers up to 200 for 20 and 21, and 220
and 240 for the last two pairs.

    tools/gamedata/gen_paperChargePriceCfg.py           rewrite the files
    tools/gamedata/gen_paperChargePriceCfg.py --check   fail when a checked-in file differs
"""
from tablefile import check, table_text, write_or_check

KNOWN = {1: 100, 2: 110, 3: 110, 19: 190, 20: 200, 21: 200, 22: 220, 23: 220, 24: 240, 25: 240}


def per(number):
    if number <= 21:
        return 100 + 10 * (number // 2)
    return 220 if number <= 23 else 240


def build(what):
    table = {"_note": f"The {what} exchange's price ladder. Written by tools/gamedata/gen_paperChargePriceCfg.py."}
    for number in range(1, 26):
        table[str(number)] = {"per": per(number)}
    for number, known in KNOWN.items():
        check(table[str(number)]["per"] == known, f"price ladder rule gives {per(number)} at {number}")
    return table


if __name__ == "__main__":
    write_or_check("paperChargePriceCfg.json", table_text(build("blueprint")), "gen_paperChargePriceCfg.py")
    write_or_check("officerChargePriceCfg.json", table_text(build("officer")), "gen_paperChargePriceCfg.py")
