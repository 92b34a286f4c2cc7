#!/usr/bin/env python3
"""Writes res/config/gameConfig/spyGoldRndCfg.json, a further weighted pool of the blueprint draw (items,
type 1, and blueprint pieces, type 7), the server's; the client reads it not. All 37 rows are the
designer's.

    tools/gamedata/gen_spyGoldRndCfg.py           rewrite the file
    tools/gamedata/gen_spyGoldRndCfg.py --check   fail when the checked-in file differs
"""
from tablefile import check, table_text, write_or_check

ITEMS = ([(1201, 1920)] + [(item, 480) for item in range(1202, 1214)] +
         [(1005, 320), (1012, 640), (1014, 320), (1015, 320), (1016, 640), (1017, 640), (1018, 320), (1019, 320),
          (1020, 640), (1021, 640), (1100, 1280), (1128, 960), (1121, 1280)])


def build():
    entries = [(1, item, weight) for item, weight in ITEMS] + [(7, piece, 10) for piece in range(1, 12)]
    table = {"_note": "A weighted pool of the blueprint draw, the server's. Written by tools/gamedata/gen_spyGoldRndCfg.py."}
    for number, (kind, item, weight) in enumerate(entries, start=1):
        table[str(number)] = {"type": kind, "item": item, "count": 1, "rnd": weight}
    check(len(entries) == 37 and table["24"]["item"] == 1100 and table["27"]["item"] == 1, "spyGoldRndCfg rows")
    return table


if __name__ == "__main__":
    write_or_check("spyGoldRndCfg.json", table_text(build()), "gen_spyGoldRndCfg.py")
