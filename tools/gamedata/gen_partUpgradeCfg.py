#!/usr/bin/env python3
"""Writes res/config/gameConfig/partUpgradeCfg.json, the gold of a part level-up: row L holds, per
quality column upGold1 .. upGold6, the gold of the four part kinds to go from level L to L + 1.

Row 1 is the designer's whole; of row 10 the columns of qualities 5 and 6, of row 11 the columns of
qualities 1, 2, 5 and 6. Qualities 1 and 2 cost the same, as do 5 and 6. The other values are written for
this client and marked as placeholders: row 11 of qualities 3 and 4 lies between the known columns as it
does in row 1, and every column grows by the same step each level from row 1 through row 11, up to the
row of the part level cap (300, the partLv of the top player level), whose cost the upgrade page shows
at the top.

    tools/gamedata/gen_partUpgradeCfg.py           rewrite the file
    tools/gamedata/gen_partUpgradeCfg.py --check   fail when the checked-in file differs
"""
from tablefile import check, table_text, write_or_check

PART_LEVEL_CAP = 300
ROW1 = {1: [22, 12, 12, 17], 3: [25, 13, 13, 19], 4: [30, 14, 14, 22], 5: [37, 15, 15, 26]}
ROW10 = {5: [289, 65, 65, 177]}
ROW11 = {1: [147, 37, 37, 92], 5: [316, 71, 71, 194]}


def row11(quality):
    if quality in ROW11:
        return ROW11[quality]
    # Qualities 3 and 4 stand between qualities 2 and 5 as far in row 11 as in row 1.
    out = []
    for kind in range(4):
        low, high = ROW1[1][kind], ROW1[5][kind]
        share = (ROW1[quality][kind] - low) / (high - low)
        out.append(round(ROW11[1][kind] + share * (ROW11[5][kind] - ROW11[1][kind])))
    return out


def gold(quality, kind, level):
    if level == 10 and quality in ROW10:
        return ROW10[quality][kind]
    first, eleventh = ROW1[quality][kind], row11(quality)[kind]
    return round(first + (eleventh - first) * (level - 1) / 10)


def column(quality):
    return {1: 1, 2: 1, 3: 3, 4: 4, 5: 5, 6: 5}[quality]


def build():
    rows = {}
    for level in range(1, PART_LEVEL_CAP + 1):
        rows[str(level)] = {f"upGold{q}": [gold(column(q), k, level) for k in range(4)] for q in range(1, 7)}
    for quality, known in ROW1.items():
        check(rows["1"][f"upGold{quality}"] == known, f"partUpgradeCfg row 1 upGold{quality}")
    for quality, known in ROW10.items():
        check(rows["10"][f"upGold{quality}"] == known, f"partUpgradeCfg row 10 upGold{quality}")
    for quality, known in ROW11.items():
        check(rows["11"][f"upGold{quality}"] == known, f"partUpgradeCfg row 11 upGold{quality}")
    placeholders = ["/10/upGold1", "/10/upGold2", "/10/upGold3", "/10/upGold4", "/11/upGold3", "/11/upGold4"]
    placeholders += [f"/{level}" for level in range(2, PART_LEVEL_CAP + 1) if level not in (10, 11)]
    table = {
        "_note": "Gold per part level-up. Written by tools/gamedata/gen_partUpgradeCfg.py; the values that "
        "_placeholders points at were written for this client.",
        "_placeholders": placeholders,
    }
    table.update(rows)
    return table


if __name__ == "__main__":
    write_or_check("partUpgradeCfg.json", table_text(build()), "gen_partUpgradeCfg.py")
