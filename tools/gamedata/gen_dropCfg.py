#!/usr/bin/env python3
"""Writes res/config/gameConfig/dropCfg.json: the server's weighted drop groups. The two groups known
draw blueprint pieces, one of each blueprint at weight 100: group 10005 the pieces of blueprints 1 to 30,
53 and 83, group 10006 those of 31 to 52 and 54 to 58. Entry ids run on across the groups (1 to 32, then
33 to 59).

    tools/gamedata/gen_dropCfg.py           rewrite the file
    tools/gamedata/gen_dropCfg.py --check   fail when the checked-in file differs from what the rule gives
"""
from tablefile import expect, text_of, write_or_check

GROUPS = {
    "10005": list(range(1, 31)) + [53, 83],
    "10006": list(range(31, 53)) + list(range(54, 59)),
}
PIECE = 7


def build():
    table = {}
    entry = 0
    for group, papers in GROUPS.items():
        rows = {}
        for paper in papers:
            entry += 1
            rows[str(entry)] = {"type": PIECE, "item": str(paper), "count": 1, "rnd": 100}
        table[group] = rows
    expect(table, {"10005": {"1": {"type": PIECE, "item": "1", "count": 1, "rnd": 100}, "32": {"type": PIECE, "item": "83", "count": 1, "rnd": 100}},
                   "10006": {"33": {"type": PIECE, "item": "31", "count": 1, "rnd": 100}, "59": {"type": PIECE, "item": "58", "count": 1, "rnd": 100}}},
           "dropCfg")
    return text_of("Drop groups that the server draws from. Written by tools/gamedata/gen_dropCfg.py; only groups "
                   "10005 and 10006 are known.", [], table)


if __name__ == "__main__":
    write_or_check("dropCfg.json", build(), "gen_dropCfg.py")
