#!/usr/bin/env python3
"""Writes res/config/gameConfig/paperChargeCfg.json, the ships whose blueprint the blueprint exchange
offers for universal blueprints: ship id -> {type, num, vipLevel}. All 59 rows are the designer's: 32 of
kind 2 at 80 with their VIP levels, 27 of kind 1 at 60 for every VIP level.

    tools/gamedata/gen_paperChargeCfg.py           rewrite the file
    tools/gamedata/gen_paperChargeCfg.py --check   fail when the checked-in file differs
"""
from tablefile import check, table_text, write_or_check

KIND2_VIP = [
    ("10100", 11), ("10200", 10), ("30100", 11), ("30200", 4), ("10300", 3), ("10400", 7), ("30300", 8),
    ("10500", 9), ("30400", 0), ("10600", 8), ("10700", 0), ("30500", 5), ("30600", 9), ("30700", 6),
    ("10800", 0), ("20100", 0), ("30800", 7), ("10900", 0), ("20200", 0), ("30900", 10), ("31000", 0),
    ("20300", 0), ("31100", 0), ("31200", 0), ("11000", 5), ("31300", 1), ("11100", 6), ("11200", 2),
    ("31400", 0), ("20400", 0), ("80100", 0), ("80500", 0),
]
KIND1 = [
    "20500", "11300", "11400", "11500", "11600", "40100", "11700", "11800", "40200", "40300", "11900", "12000",
    "12100", "20600", "20700", "12200", "40400", "12300", "12400", "12500", "20800", "12600", "12700", "12800",
    "50100", "12900", "40500",
]


def build():
    table = {"_note": "The blueprint exchange. Written by tools/gamedata/gen_paperChargeCfg.py."}
    for ship, vip in KIND2_VIP:
        table[ship] = {"type": 2, "num": 80, "vipLevel": vip}
    for ship in KIND1:
        table[ship] = {"type": 1, "num": 60, "vipLevel": 0}
    check(len(KIND2_VIP) == 32 and len(KIND1) == 27 and len(table) - 1 == 59, "paperChargeCfg has 59 rows")
    return table


if __name__ == "__main__":
    write_or_check("paperChargeCfg.json", table_text(build()), "gen_paperChargeCfg.py")
