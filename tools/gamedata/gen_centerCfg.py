#!/usr/bin/env python3
"""Writes res/config/gameConfig/centerCfg.json: the command centre's supply timing and the gem price of
each advanced supply of a day, 2 x n gems for the n-th of 100.

    tools/gamedata/gen_centerCfg.py           rewrite the file
    tools/gamedata/gen_centerCfg.py --check   fail when the checked-in file differs from what the rule gives
"""
from tablefile import expect, text_of, write_or_check

SUPPLIES = 100


def build():
    needgem = [{"gem": 2 * n} for n in range(1, SUPPLIES + 1)]
    expect({str(n): entry for n, entry in enumerate(needgem, start=1)},
           {"1": {"gem": 2}, "2": {"gem": 4}, "100": {"gem": 200}}, "centerCfg needgem")
    fields = {"recovernum": 6, "recovertime": 7200, "pertime": 180, "needgem": needgem}
    return text_of("Command-centre supplies. Written by tools/gamedata/gen_centerCfg.py from the designer's rule.", [],
                   fields)


if __name__ == "__main__":
    write_or_check("centerCfg.json", build(), "gen_centerCfg.py")
