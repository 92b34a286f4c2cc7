#!/usr/bin/env python3
"""Writes res/config/gameConfig/centerCfg.json: the command centre's supply timing and the gem price of
each advanced supply of a day, 2 x n gems for the n-th of 100.

    tools/gamedata/gen_centerCfg.py           rewrite the file
    tools/gamedata/gen_centerCfg.py --check   fail when the checked-in file differs from what the rule gives
"""
from tablefile import agree, write_tables

SUPPLIES = 100


def build():
    needgem = [{"gem": 2 * n} for n in range(1, SUPPLIES + 1)]
    agree("centerCfg needgem", {n: needgem[n - 1]["gem"] for n in (1, 2, 100)}, {1: 2, 2: 4, 100: 200})
    return {
        "_note": "Command-centre supplies. Written by tools/gamedata/gen_centerCfg.py from the designer's rule.",
        "recovernum": 6,
        "recovertime": 7200,
        "pertime": 180,
        "needgem": needgem,
    }


if __name__ == "__main__":
    write_tables({"centerCfg.json": build()}, "gen_centerCfg.py")
