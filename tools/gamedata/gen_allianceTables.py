#!/usr/bin/env python3
"""Writes the alliance level table res/config/gameConfig/allianceCfg.json and the alliance science table
res/config/gameConfig/allianceScienceCfg.json.

allianceCfg: levels 1 to 30; `count` is 30 at level 1, one more each level, and stays at 50 from level 21.
allianceScienceCfg: sciences s1 to s6, each a list of level rows from row 0 ({v 0, need 0, needLevel 0});
the construction an upgrade to level L needs is L times 2000 (s1, s2), 3000 (s3, s4), 4000 (s5) or 5000 (s6).

    tools/gamedata/gen_allianceTables.py           rewrite the files
    tools/gamedata/gen_allianceTables.py --check   fail when a checked-in file differs from what it gives
"""
from tablefile import check, table_text, write_or_check

EXP = [5000, 10000, 15000, 20000, 30000, 40000, 50000, 60000, 70000, 80000,
       90000, 100000, 115000, 130000, 145000, 160000, 180000, 200000, 220000, 240000,
       260000, 280000, 300000, 320000, 340000, 360000, 380000, 400000, 420000, 440000]

NEED_STEP = {"s1": 2000, "s2": 2000, "s3": 3000, "s4": 3000, "s5": 4000, "s6": 5000}

# The bonus fraction of levels 1 up, as the designers give them.
V = {
    "s1": [0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1, 0.11, 0.12, 0.14, 0.16, 0.18, 0.2],
    "s2": [0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1, 0.11, 0.12, 0.14, 0.16, 0.18, 0.2],
    "s3": [0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1, 0.11],
    "s4": [0.02, 0.05, 0.08, 0.11, 0.14, 0.17, 0.2, 0.25, 0.3, 0.35, 0.4],
    "s5": [0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5],
    "s6": [0.06, 0.12, 0.18, 0.24, 0.3, 0.36, 0.43, 0.5],
}

# The alliance level from which the upgrade to levels 1 up is open.
NEED_LEVEL = {
    "s1": [1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30],
    "s2": [3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30],
    "s3": [5, 7, 9, 11, 13, 15, 17, 20, 23, 26, 30],
    "s4": [5, 7, 9, 11, 13, 15, 17, 20, 23, 26, 30],
    "s5": [7, 9, 11, 13, 15, 17, 19, 22, 26, 30],
    "s6": [7, 10, 13, 16, 19, 22, 26, 30],
}

HIGHEST = {"s1": 16, "s2": 16, "s3": 11, "s4": 11, "s5": 10, "s6": 8}


def alliance_cfg():
    table = {"_note": "The alliance levels. Written by tools/gamedata/gen_allianceTables.py."}
    for level, exp in enumerate(EXP, start=1):
        table[str(level)] = {"exp": exp, "count": min(50, 29 + level)}
    check(table["21"]["count"] == 50 and table["20"]["count"] == 49, "allianceCfg: count rule")
    return table_text(table)


def science_cfg():
    table = {"_note": "The alliance sciences, each a list of level rows from row 0. Written by "
                      "tools/gamedata/gen_allianceTables.py."}
    for key, step in NEED_STEP.items():
        check(len(V[key]) == HIGHEST[key] and len(NEED_LEVEL[key]) == HIGHEST[key], f"{key}: row count")
        rows = [{"v": 0, "need": 0, "needLevel": 0}]
        for level in range(1, HIGHEST[key] + 1):
            rows.append({"v": V[key][level - 1], "need": step * level, "needLevel": NEED_LEVEL[key][level - 1]})
        check(rows[-1]["needLevel"] == 30, f"{key}: highest level open at alliance level 30")
        table[key] = rows
    check(table["s6"][7]["v"] == 0.43 and table["s4"][8]["v"] == 0.25, "allianceScienceCfg: known values")
    return table_text(table)


def main():
    write_or_check("allianceCfg.json", alliance_cfg(), "gen_allianceTables.py")
    write_or_check("allianceScienceCfg.json", science_cfg(), "gen_allianceTables.py")


if __name__ == "__main__":
    main()
