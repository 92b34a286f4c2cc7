#!/usr/bin/env python3
"""Writes res/config/gameConfig/partsPiecesCfg.json, the pieces of the parts of the plunder mode:
parts 6 to 10, four pieces each. A piece id is "1", the part id in three digits and the piece number in
two ("100601" is piece 1 of part 6). These 20 rows are the designer's. The pieces of other parts that the
prize lists and the stages' rewards name have placeholder rows of the same form (the rates of part 7's),
so that the reward cells show them.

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


# Pieces named outside the plunder mode: the first of parts 11 to 20, 31 to 40 and 51 to 60, the second of
# part 35 and the sixth of parts 36 to 40.
NAMED = ([f"1{part:03d}01" for band in (range(11, 21), range(31, 41), range(51, 61)) for part in band] +
         ["103502"] + [f"1{part:03d}06" for part in range(36, 41)])


def row(part, npc_rate, pos1_rate):
    return {"part_id": str(part), "npc_rate": npc_rate, "user_rate": 60, "user_pos1_rate": pos1_rate,
            "user_pos2_rate": 0}


def build():
    table = {
        "_note": "Part pieces of the plunder mode. Written by tools/gamedata/gen_partsPiecesCfg.py; the rows that "
        "_placeholders points at are pieces that other tables name.",
        "_placeholders": ["/" + piece for piece in NAMED],
    }
    for part, (npc_rates, pos1_rate) in RATES.items():
        for number, npc_rate in enumerate(npc_rates, start=1):
            table[f"1{part:03d}{number:02d}"] = row(part, npc_rate, pos1_rate)
    check(len(table) - 2 == 20, "partsPiecesCfg has 20 rows of the designer's")
    npc_rates, pos1_rate = RATES[7]
    for piece in NAMED:
        check(piece not in table, f"piece {piece} is one of the designer's")
        table[piece] = row(int(piece[1:4]), npc_rates[0], pos1_rate)
    return table


if __name__ == "__main__":
    write_or_check("partsPiecesCfg.json", table_text(build()), "gen_partsPiecesCfg.py")
