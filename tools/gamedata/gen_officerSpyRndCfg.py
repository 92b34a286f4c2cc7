#!/usr/bin/env python3
"""Writes res/config/gameConfig/officerSpyRndCfg.json, the weights of officer recruitment's results by
officer id, the server's; the client reads it not. The rows given by the designer: officers 1001 to 1009
and 2001, 2002.

    tools/gamedata/gen_officerSpyRndCfg.py           rewrite the file
    tools/gamedata/gen_officerSpyRndCfg.py --check   fail when the checked-in file differs
"""
from gen_spyRndCfg import POOLS
from tablefile import table_text, write_or_check


def weights(**given):
    row = dict.fromkeys(POOLS, 0)
    row.update(given)
    return row


def build():
    table = {"_note": "Weights of officer recruitment's results, the server's. Written by "
             "tools/gamedata/gen_officerSpyRndCfg.py."}
    for officer in range(1001, 1010):
        table[str(officer)] = weights(itemRnd1=10000)
    for officer in (2001, 2002):
        table[str(officer)] = weights(itemRnd1=2000, freeRnd2=4000, gemRnd2=3000, firstFreeRnd2=4000)
    return table


if __name__ == "__main__":
    write_or_check("officerSpyRndCfg.json", table_text(build()), "gen_officerSpyRndCfg.py")
