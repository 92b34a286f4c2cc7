#!/usr/bin/env python3
"""Writes res/config/gameConfig/paintingpiecesCfg.json, the pieces of each painting (piece id = painting
id): {Paintingid, piecesNeedCount}. All 40 rows are the designer's: 20 pieces for eight paintings, 30 for
the other 32. gen_paintingCfg.py reads the ids from here.

    tools/gamedata/gen_paintingpiecesCfg.py           rewrite the file
    tools/gamedata/gen_paintingpiecesCfg.py --check   fail when the checked-in file differs
"""
from tablefile import check, table_text, write_or_check

TWENTY = ["1", "1240001", "2", "3", "1150001", "4", "1010001", "1020001"]
THIRTY = [
    "1300001", "1310001", "3160001", "8200001", "3150001", "1320001", "1330001", "3170001", "13000010",
    "13100010", "31600010", "82000010", "31500010", "13200010", "13300010", "31700010", "1110001", "1040001",
    "1070001", "3080001", "1090001", "3090001", "1100001", "2010001", "11100010", "10400010", "10700010",
    "30800010", "10900010", "30900010", "11000010", "20100010",
]


def pieces_needed():
    return {**{pid: 20 for pid in TWENTY}, **{pid: 30 for pid in THIRTY}}


def build():
    table = {"_note": "Painting pieces. Written by tools/gamedata/gen_paintingpiecesCfg.py."}
    for pid, count in pieces_needed().items():
        table[pid] = {"Paintingid": int(pid), "piecesNeedCount": count}
    check(len(table) - 1 == 40, "paintingpiecesCfg has 40 rows")
    return table


if __name__ == "__main__":
    write_or_check("paintingpiecesCfg.json", table_text(build()), "gen_paintingpiecesCfg.py")
