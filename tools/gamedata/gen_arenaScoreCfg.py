#!/usr/bin/env python3
"""Writes res/config/gameConfig/arenaScoreCfg.json: the arena score that each rank pays, ranks 1 to 41.

Ranks 1 to 25, 40 and 41 are the designer's rows as given; ranks 26 to 39 pay 45576 falling by 24 a rank,
with match 2 and honour 95. No row beyond rank 41 is known, so the table ends there.

    tools/gamedata/gen_arenaScoreCfg.py           rewrite the file
    tools/gamedata/gen_arenaScoreCfg.py --check   fail when the checked-in file differs from what the rule gives
"""
from tablefile import expect, text_of, write_or_check

GIVEN = {
    1: (72000, 1, 150), 2: (67200, 1, 140), 3: (64800, 1, 135), 4: (62400, 1, 130), 5: (60000, 1, 125),
    6: (58800, 1, 123), 7: (57600, 1, 120), 8: (56400, 1, 118), 9: (55200, 1, 115), 10: (54000, 1, 113),
    11: (52800, 1, 110), 12: (51600, 1, 108), 13: (50400, 1, 105), 14: (49200, 1, 103), 15: (48000, 1, 100),
    16: (47280, 1, 99), 17: (47040, 1, 98), 18: (46800, 1, 98), 19: (46560, 1, 97), 20: (46320, 1, 97),
    21: (46200, 1, 97), 22: (46080, 1, 96), 23: (45960, 1, 96), 24: (45840, 1, 96), 25: (45600, 1, 95),
    40: (45240, 3, 95), 41: (45216, 3, 95),
}


def row(rank):
    if rank in GIVEN:
        score, match, honor = GIVEN[rank]
    else:
        score, match, honor = 45576 - 24 * (rank - 26), 2, 95
    return {"score": score, "match": match, "honor": honor}


def build():
    rows = {str(rank): row(rank) for rank in range(1, 42)}
    expect(rows, {"26": {"score": 45576}, "39": {"score": 45264}}, "arenaScoreCfg")
    return text_of("The arena score paid per rank. Written by tools/gamedata/gen_arenaScoreCfg.py: the designer's "
                   "rows 1 to 41; no later row is known.", [], rows)


if __name__ == "__main__":
    write_or_check("arenaScoreCfg.json", build(), "gen_arenaScoreCfg.py")
