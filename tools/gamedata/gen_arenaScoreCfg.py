#!/usr/bin/env python3
"""Writes res/config/gameConfig/arenaScoreCfg.json: the arena score that each rank pays.

Ranks 1 to 25, 40 and 41 are the designer's rows as given; ranks 26 to 39 pay 45576 falling by 24 a rank,
with match 2 and honour 95. Beyond rank 41 no row is known: sparse placeholder rows up to the ladder's last
rank, 99999, stand for the designer's, and a rank between two rows is paid by the nearer higher-numbered
one, as the client reads the table.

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


# Placeholder rows beyond rank 41: rank, score, match, honour.
PLACEHOLDERS = (
    (50, 45000, 3, 94), (100, 43800, 4, 92), (200, 42000, 5, 90), (500, 39000, 6, 85), (1000, 36000, 7, 80),
    (2000, 31200, 8, 75), (5000, 26400, 9, 70), (10000, 21600, 10, 65), (20000, 16800, 10, 60),
    (50000, 12000, 10, 55), (99999, 7200, 10, 50),
)


def row(rank):
    if rank in GIVEN:
        score, match, honor = GIVEN[rank]
    else:
        score, match, honor = 45576 - 24 * (rank - 26), 2, 95
    return {"score": score, "match": match, "honor": honor}


def build():
    rows = {str(rank): row(rank) for rank in range(1, 42)}
    expect(rows, {"26": {"score": 45576}, "39": {"score": 45264}}, "arenaScoreCfg")
    for rank, score, match, honor in PLACEHOLDERS:
        rows[str(rank)] = {"score": score, "match": match, "honor": honor}
    return text_of("The arena score paid per rank. Written by tools/gamedata/gen_arenaScoreCfg.py: the designer's "
                   "rows 1 to 41, then sparse placeholder rows to rank 99999; a rank without a row is paid by "
                   "the nearest higher-numbered row.", ["/" + str(rank) for rank, *_ in PLACEHOLDERS], rows)


if __name__ == "__main__":
    write_or_check("arenaScoreCfg.json", build(), "gen_arenaScoreCfg.py")
