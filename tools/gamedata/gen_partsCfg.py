#!/usr/bin/env python3
"""Writes res/config/gameConfig/partsCfg.json, the ship parts.

Rows "1" to "5" are the designer's: their remould lists follow a rule (the bonus 100, 150, then 75 more
each level; the cost 60 doubling each level; the break-up return 120 plus 80 % of the items spent so far),
which the script checks against the known entries. Rows "6" to "12" are written for this client: "6" to
"10" are the parts of the plunder mode whose pieces partsPiecesCfg lists, "11" a part of the fifth
plunder kind, "12" a kind-1 part for ships of attack type 2; they take the remould lists of the known rows
and main values scaled by quality, and are marked as placeholders, as are the fields of rows "3" to "5"
that the designer's rows leave open. Rows "13" to "60" are placeholders too: the rest of the three
countries' twenty parts each (1 to 20, 21 to 40 and 41 to 60, the bands of their flags), which the prize
lists, the shops and the elite stages name. Within a band the kinds 1 to 4 take turns, a kind-1 part's
attack type alternates from one turn to the next, and the quality rises by one every five parts (2 to 5);
they have no plunder pieces.

    tools/gamedata/gen_partsCfg.py           rewrite the file
    tools/gamedata/gen_partsCfg.py --check   fail when the checked-in file differs
"""
import math

from tablefile import check, table_text, write_or_check

LAST_PART = 60
KNOWN_REMOULD_VALUE = [100, 150, 225, 300, 375, 450, 525, 600, 675, 750]
KNOWN_BREAK = [120, 168, 264, 456, 840, 1608, 3144, 6216, 12360, 24648, 49224]


def remould_value():
    return [100] + [150 + 75 * n for n in range(9)]


def remould_cost():
    return [60 * 2**n for n in range(10)]


def break_return():
    cost = remould_cost()
    return [120 + math.floor(sum(cost[:n]) * 0.8) for n in range(11)]


def row(kind, equipfor, quality, upgrade_type, basic, per_level, remould_type, icon, pieces=()):
    return {
        "type": kind,
        "equipfor": equipfor,
        "quality": quality,
        "upgradeType": upgrade_type,
        "basicValue": basic,
        "upgradeValue": per_level,
        "remouldType": remould_type,
        "remouldValue": remould_value(),
        "remouldCost": remould_cost(),
        "break": break_return(),
        "icon": icon,
        "pieces": list(pieces),
    }


def pieces_of(part):
    return [f"1{part:03d}{n:02d}" for n in range(1, 5)]


# The main value of each kind in the known rows: attribute type, value at level 1, gain per level, remould
# attribute type (kind 1 by its attack type).
KIND_VALUES = {
    (1, 1): (1, 88, 4.4, 2),
    (1, 2): (3, 88, 4.4, 4),
    (2, -1): (7, 36, 1.76, 8),
    (3, -1): (5, 36, 1.76, 6),
    (4, -1): (9, 264, 13.19, 10),
    (5, -1): (9, 264, 13.19, 10),
}


def scaled(part, kind, equipfor, quality, pieces=()):
    upgrade_type, basic, per_level, remould_type = KIND_VALUES[(kind, equipfor)]
    factor = quality / 2
    return row(kind, equipfor, quality, upgrade_type, math.floor(basic * factor), round(per_level * factor, 2),
               remould_type, f"parts_icon_{part}.png", pieces)


def build():
    icon = "gaobaoliudan_su.png"
    rows = {
        "1": row(1, 1, 2, 1, 88, 4.4, 2, icon),
        "2": row(1, 2, 2, 3, 88, 4.4, 4, icon),
        "3": row(2, -1, 2, 7, 36, 1.76, 8, icon),
        "4": row(3, -1, 2, 5, 36, 1.76, 6, icon),
        "5": row(4, -1, 2, 9, 264, 13.19, 10, icon),
        "6": scaled(6, 1, 1, 3, pieces_of(6)),
        "7": scaled(7, 1, 1, 4, pieces_of(7)),
        "8": scaled(8, 2, -1, 4, pieces_of(8)),
        "9": scaled(9, 3, -1, 4, pieces_of(9)),
        "10": scaled(10, 4, -1, 5, pieces_of(10)),
        "11": scaled(11, 5, -1, 5),
        "12": scaled(12, 1, 2, 5),
    }
    for part in range(13, LAST_PART + 1):
        place = (part - 1) % 20
        kind = place % 4 + 1
        equipfor = (1 if (place // 4) % 2 == 0 else 2) if kind == 1 else -1
        rows[str(part)] = scaled(part, kind, equipfor, 2 + place // 5)
    for part in ("1", "2", "3", "4", "5"):
        check(rows[part]["remouldValue"] == KNOWN_REMOULD_VALUE, f"partsCfg remouldValue rule fails on row {part}")
        check(rows[part]["remouldCost"][0] == 60 and rows[part]["remouldCost"][-1] == 30720,
               f"partsCfg remouldCost rule fails on row {part}")
        check(rows[part]["break"] == KNOWN_BREAK, f"partsCfg break rule fails on row {part}")
    placeholders = [f"/{part}/{field}" for part in ("3", "4", "5") for field in ("quality", "icon")]
    placeholders += [f"/{part}" for part in range(6, LAST_PART + 1)]
    table = {
        "_note": "Ship parts. Written by tools/gamedata/gen_partsCfg.py; rows 1 to 5 are the designer's, the values "
        "that _placeholders points at were written for this client.",
        "_placeholders": placeholders,
    }
    table.update(rows)
    return table


if __name__ == "__main__":
    write_or_check("partsCfg.json", table_text(build()), "gen_partsCfg.py")
