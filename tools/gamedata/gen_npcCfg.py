#!/usr/bin/env python3
"""Writes res/config/gameConfig/npcCfg.json and its jp copy: the computer fleets' ships, keyed by six digits.

A row is a list of 17 values: the ship type (a tankCfg key), its first digit, 4, the ship's level, then
designer values the client never reads. Row "101101" is the designer's. Every other key that the arena's
rivals (arenaNpcCfg) and the campaign's stages (challengeCfg, spechallengeCfg) name in their line-ups gets
a placeholder row in that pattern: a ship of the fleet list in turn, level 20 for the arena's ships (keys
from 500000) and 1, 4 or 7 for the stages' ones.

Every ship of the main table has a tankCfg row, which the battle and the arena read for its picture, class,
name and quality.

The jp edition's copy has the same keys; it differs at place 1 (another ship in every row, "75100" for
"75700") and at place 3 (3 for 4).

    tools/gamedata/gen_npcCfg.py           rewrite the files
    tools/gamedata/gen_npcCfg.py --check   fail when a checked-in file differs from what the rule gives
"""
import json

import ships
from tablefile import ROOT, check, text_of, write_or_check

KNOWN = {"101101": ["75700", 7, 4, 1, 1, -1, 170, 50, 50, 900, 35, 0, 0, 100, 0, 81, 111]}
JP_SHIPS = {"75700": "75100"}
NAMING_TABLES = ("arenaNpcCfg.json", "challengeCfg.json", "spechallengeCfg.json")
FLEET = ships.EXCHANGE_KIND2 + ships.EXCHANGE_KIND1


def named_keys():
    keys = set(KNOWN)
    for name in NAMING_TABLES:
        table = json.loads((ROOT / name).read_text(encoding="utf-8"))
        for key, row in table.items():
            if key.startswith("_") or not isinstance(row, dict):
                continue
            keys.update(slot for slot in row.get("pos", []) if slot)
    return sorted(keys)


def placeholder(key, index):
    ship = FLEET[index % len(FLEET)]
    level = 20 if key >= "500000" else 1 + 3 * (index % 3)
    hull = -1 if index % 2 == 0 else 170 + (index * 37) % 631
    armour = 170 + (index * 53) % 631 if hull == -1 else -1
    return [ship, int(ship[0]), 4, level, 1, hull, armour, 50, 50, 900, 35, 0, 0, 100, 0,
            81 if hull == -1 else 1, 111]


def jp_ship(ship):
    if ship in JP_SHIPS:
        return JP_SHIPS[ship]
    return FLEET[(FLEET.index(ship) + 1) % len(FLEET)]


def build():
    keys = named_keys()
    rows = {key: KNOWN.get(key) or placeholder(key, index) for index, key in enumerate(keys)}
    check(all(len(row) == 17 for row in rows.values()), "npcCfg: a row without its 17 values")
    ship_types = json.loads((ROOT / "tankCfg.json").read_text(encoding="utf-8"))
    missing = sorted({row[0] for row in rows.values()} - set(ship_types))
    check(not missing, f"npcCfg names ships without a tankCfg row: {missing}")
    jp = {key: [jp_ship(row[0]), row[1], 3] + row[3:] for key, row in rows.items()}
    check(jp["101101"][0] == "75100" and jp["101101"][2] == 3, "npcCfg: the jp copy's telling row is wrong")
    placeholders = ["/" + key for key in keys if key not in KNOWN]
    main = text_of("The computer fleets' ships by key: ship type, its first digit, 4, level, then designer values. "
                   "Written by tools/gamedata/gen_npcCfg.py: row 101101 is the designer's, the rows of the keys "
                   "that the arena rivals and the stages name are placeholders.", placeholders, rows)
    copy = text_of("The jp edition's computer ships: another ship type and 3 at the third place in every row. "
                   "Written by tools/gamedata/gen_npcCfg.py.", placeholders, jp)
    return main, copy


if __name__ == "__main__":
    main, copy = build()
    write_or_check("npcCfg.json", main, "gen_npcCfg.py")
    write_or_check("jp/npcCfg.json", copy, "gen_npcCfg.py")
