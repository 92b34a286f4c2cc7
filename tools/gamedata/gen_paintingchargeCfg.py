#!/usr/bin/env python3
"""Writes the painting exchange, res/config/gameConfig/paintingchargeCfg.json and its jp and tirava
copies: painting id -> {type, num}. Each copy is a row set of its own (the jp edition offers the
seven-digit paintings of the same eight ships), so it replaces the main table whole. All rows are the
designer's.

    tools/gamedata/gen_paintingchargeCfg.py           rewrite the files
    tools/gamedata/gen_paintingchargeCfg.py --check   fail when a checked-in file differs
"""
from tablefile import table_text, write_or_check

SHIPS = ["11100", "10400", "10700", "30800", "10900", "30900", "11000", "20100"]
NOTE = "The painting exchange. Written by tools/gamedata/gen_paintingchargeCfg.py."


def rows(serial, num):
    return {ship + serial: {"type": 1, "num": num} for ship in SHIPS}


def build(serial, num, copy):
    table = {"_note": NOTE}
    if copy:
        table["_replaceWhole"] = True
    table.update(rows(serial, num))
    return table


if __name__ == "__main__":
    write_or_check("paintingchargeCfg.json", table_text(build("010", 100, False)), "gen_paintingchargeCfg.py")
    write_or_check("jp/paintingchargeCfg.json", table_text(build("01", 100, True)), "gen_paintingchargeCfg.py")
    write_or_check("tirava/paintingchargeCfg.json", table_text(build("010", 144, True)), "gen_paintingchargeCfg.py")
