#!/usr/bin/env python3
"""Writes res/config/gameConfig/partsPiecesCfg.json, the pieces of the parts of the plunder mode:
parts 6 to 10, four pieces each. A piece id is "1", the part id in three digits and the piece number in
two ("100601" is piece 1 of part 6). All 20 rows are the designer's.

    tools/gamedata/gen_partsPiecesCfg.py           rewrite the file
    tools/gamedata/gen_partsPiecesCfg.py --check   fail when the checked-in file differs
"""
from tablefile import check, table_text, write_or_check

# part: npc_rate of pieces 1 to 4, user_pos1_rate
RATES = {
    6: ([15, 15, 15, 15], 0),
    7: ([15, 15, 15, 15], 40),
    8: ([15, 15, 15, 15], 40),
    9: ([15, 15, 15, 15], 40),
    10: ([8, 3, 8, 5], 40),
}


def build():
    table = {"_note": "Part pieces of the plunder mode. Written by tools/gamedata/gen_partsPiecesCfg.py."}
    for part, (npc_rates, pos1_rate) in RATES.items():
        for number, npc_rate in enumerate(npc_rates, start=1):
            table[f"1{part:03d}{number:02d}"] = {
                "part_id": str(part),
                "npc_rate": npc_rate,
                "user_rate": 60,
                "user_pos1_rate": pos1_rate,
                "user_pos2_rate": 0,
            }
    check(len(table) - 1 == 20, "partsPiecesCfg has 20 rows")
    return table


if __name__ == "__main__":
    write_or_check("partsPiecesCfg.json", table_text(build()), "gen_partsPiecesCfg.py")
