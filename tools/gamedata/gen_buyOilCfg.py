#!/usr/bin/env python3
"""Writes res/config/gameConfig/buyOilCfg.json: the gem price and the oil of each oil purchase of a day,
purchases 1 to 100. Every purchase gives 25 oil; the first three cost 25, 30 and 35 gems, purchases 4 to
20 ten gems a number, 21 to 29 cost 200, and from 30 on each ten cost 100 more, up to 500 from 50 on.

    tools/gamedata/gen_buyOilCfg.py           rewrite the file
    tools/gamedata/gen_buyOilCfg.py --check   fail when the checked-in file differs from what the rule gives
"""
from tablefile import expect, text_of, write_or_check

PURCHASES = 100
KNOWN_GEM = {1: 25, 2: 30, 3: 35, 4: 40, 20: 200, 21: 200, 29: 200, 30: 300, 39: 300, 40: 400, 49: 400,
             50: 500, 100: 500}


def gem(n):
    if n <= 3:
        return 20 + 5 * n
    if n <= 20:
        return 10 * n
    if n < 30:
        return 200
    return min(500, 100 * (n // 10))


def build():
    rows = {str(n): {"num": 25, "gem": gem(n)} for n in range(1, PURCHASES + 1)}
    expect(rows, {str(n): {"gem": price} for n, price in KNOWN_GEM.items()}, "buyOilCfg")
    return text_of("Oil purchases of a day. Written by tools/gamedata/gen_buyOilCfg.py from the designer's rule.", [],
                   rows)


if __name__ == "__main__":
    write_or_check("buyOilCfg.json", build(), "gen_buyOilCfg.py")
