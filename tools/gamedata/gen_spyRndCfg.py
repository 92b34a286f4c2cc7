#!/usr/bin/env python3
"""Writes the blueprint draw's weight table res/config/gameConfig/spyRndCfg.json and its tirava copy.
The server draws from them; the client reads neither.

Rows are blueprint ids, columns the draw pools. The tirava copy is a row set of its own: keyed by the
ship id each blueprint builds, with the further pool tenRnd2, and the weights of blueprints "6" and "11"
swapped; it replaces the main table whole. All rows are the designer's.

    tools/gamedata/gen_spyRndCfg.py           rewrite the files
    tools/gamedata/gen_spyRndCfg.py --check   fail when a checked-in file differs
"""
from tablefile import check, table_text, write_or_check

POOLS = ["itemRnd1", "freeRnd2", "gemRnd2", "freeRnd3", "gemRnd3", "itemRnd4", "firstFreeRnd2", "firstFreeRnd3",
         "firstGemRnd2", "firstGemRnd3", "tenRnd3"]
# The ship each of the blueprints "1" to "11" builds, in blueprint order.
SHIPS = ["10100", "10200", "30100", "30200", "10300", "10400", "30300", "10500", "30400", "10600", "10700"]


def weights(free3, other, first_gem3=0):
    row = dict.fromkeys(POOLS, 0)
    row.update({"freeRnd3": free3, "gemRnd3": other, "itemRnd4": other, "tenRnd3": other,
                "firstGemRnd3": first_gem3})
    return row


def base_rows():
    rows = {str(n): weights(0, 80) for n in range(1, 5)}
    for n in (5, 7, 8, 9):
        rows[str(n)] = weights(20, 100)
    for n in (6, 10):
        rows[str(n)] = weights(150, 110)
    rows["11"] = weights(20, 100, 100)
    return {str(n): rows[str(n)] for n in range(1, 12)}


def tirava_rows():
    rows = {}
    for paper, row in base_rows().items():
        row = dict(row, tenRnd2=0)
        if paper == "6":
            row.update(weights(20, 100), tenRnd2=0)
        elif paper == "11":
            row.update(weights(150, 110, 100), tenRnd2=0)
        rows[SHIPS[int(paper) - 1]] = row
    check(rows["10400"]["freeRnd3"] == 20 and rows["10700"]["gemRnd3"] == 110, "tirava spyRndCfg swapped rows")
    return rows


def build(rows, copy):
    table = {"_note": "Weights of the blueprint draw's results, the server's. Written by tools/gamedata/gen_spyRndCfg.py."}
    if copy:
        table["_replaceWhole"] = True
    table.update(rows)
    return table


if __name__ == "__main__":
    write_or_check("spyRndCfg.json", table_text(build(base_rows(), False)), "gen_spyRndCfg.py")
    write_or_check("tirava/spyRndCfg.json", table_text(build(tirava_rows(), True)), "gen_spyRndCfg.py")
