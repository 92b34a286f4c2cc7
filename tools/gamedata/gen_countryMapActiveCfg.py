#!/usr/bin/env python3
"""Writes the schedule and reward tables of the two country wars under res/config/gameConfig/:
countryMapActiveCfg.json (the camp battle), globalCountryMapActiveCfg.json (the peak war) and the peak war's
channel copies in w7/, tw/, yueyu/, zvk/ and zh_android/.

Everything is the designer's except, in the peak-war table and its copies, the camps' extra reward
`countryrewards`, the special reward and its node, and the rank bands `rewards3` and `rewards5`, which are
placeholders in the form of `rewards2` (each band's gold raised by 100000 and 200000). The copies differ from
the main table in their level brackets and in bands 1 to 10, which give the gold alone; each is a whole table
and replaces the main one in its channel.

    tools/gamedata/gen_countryMapActiveCfg.py           rewrite the files
    tools/gamedata/gen_countryMapActiveCfg.py --check   fail when a checked-in file differs from what the rules give
"""
from tablefile import check, dumps, write_or_check

OPEN_END = 9999999

CAMP_BANDS = [(1, 1, 2000, 500000), (2, 2, 1800, 400000), (3, 3, 1700, 400000), (4, 4, 1600, 350000),
              (5, 5, 1500, 350000), (6, 10, 1400, 300000), (11, 20, 1300, 300000), (21, 50, 1200, 250000),
              (51, 80, 1100, 250000), (81, 120, 1000, 250000), (121, 200, 900, 250000), (201, OPEN_END, 800, 250000)]

# rank up, rank down, gold of rewards1, gold of rewards2, honour item of both (None: no second item)
PEAK_BANDS = [(1, 1, 1200000, 1400000, 2000), (2, 2, 1000000, 1200000, 1800), (3, 3, 900000, 1100000, 1700),
              (4, 4, 800000, 1000000, 1600), (5, 5, 700000, 900000, 1500), (6, 10, 650000, 850000, 1400),
              (11, 20, 600000, 800000, 1300), (21, 50, 550000, 750000, 1200), (51, 100, 510000, 700000, 1100),
              (101, 200, 470000, 660000, 1000), (201, 300, 430000, 620000, None), (301, 500, 390000, 580000, None),
              (501, 750, 360000, 540000, None), (751, 1000, 330000, 500000, None),
              (1001, 1500, 310000, 470000, None), (1501, 2000, 290000, 440000, None),
              (2001, 2500, 270000, 410000, None), (2501, 3000, 250000, 380000, None),
              (3001, 4000, 230000, 350000, None), (4001, 5000, 210000, 320000, None),
              (5001, OPEN_END, 200000, 300000, None)]

# Level brackets of each copy: (lowest level, highest level, rank bands).
BRACKETS = {
    "": [(40, 100, "rewards1")],
    "w7": [(40, 120, "rewards1")],
    "tw": [(40, 49, "rewards1"), (50, 100, "rewards3")],
    "yueyu": [(40, 49, "rewards1"), (50, 59, "rewards3"), (60, 120, "rewards5")],
    "zvk": [(40, 79, "rewards1"), (80, 120, "rewards3")],
    "zh_android": [(40, 49, "rewards1"), (50, 120, "rewards3")],
}


def camp_table():
    return {
        "_note": "The camp battle's weekly schedule, length and rewards.",
        "activestart": [246600, 419400, 592200],
        "activelast": 1800,
        "rewards": {str(n): {"rankUp": up, "rankDown": down, "gift": f"19_{honour}|3_{gold}|1_2_1012"}
                    for n, (up, down, honour, gold) in enumerate(CAMP_BANDS, 1)},
        "countryrewards": {"1": "3_300000|1_2_1076"},
        "rank": [2, 1.5, 1],
        "buff": [{"v": 0.15, "t": 171000}, {"v": 0.15, "t": 171000}, {"v": 0.15, "t": 257400}],
        "mapid": "13",
    }


def bands(gold_of, honour_kept):
    rows = {}
    for n, band in enumerate(PEAK_BANDS, 1):
        up, down, honour = band[0], band[1], band[4]
        gift = f"3_{gold_of(band)}"
        if honour is not None and honour_kept:
            gift += f"|19_{honour}"
        rows[str(n)] = {"rankUp": up, "rankDown": down, "gift": gift}
    return rows


def peak_table(channel):
    copy = channel != ""
    table = {"_note": "The peak war's weekly schedule, length, level brackets and rewards."
                      + (f" The {channel} channel's copy." if copy else ""),
             "_placeholders": ["/countryrewards", "/specialrewards", "/mapid", "/rewards3", "/rewards5"]}
    if copy:
        table["_replaceWhole"] = True
    table.update({
        "activestart": [160200, 333000, 505800],
        "activelast": 1800,
        "activeGrowTime": 5,
        "activeGrowValue": 2,
        "battlelevel": {str(n): {"levelUp": up, "levelDown": down, "reward": reward}
                        for n, (down, up, reward) in enumerate(BRACKETS[channel], 1)},
    })
    for name, gold in (("rewards1", lambda b: b[2]), ("rewards2", lambda b: b[3]),
                       ("rewards3", lambda b: b[3] + 100000), ("rewards5", lambda b: b[3] + 200000)):
        rows = bands(gold, honour_kept=True)
        if copy:
            # The copies give bands 1 to 10 their gold alone; the bands after them have no second item anyway.
            rows = {key: dict(row, gift=row["gift"].split("|")[0]) for key, row in rows.items()}
        table[name] = rows
    table.update({"countryrewards": {"1": 0.3, "2": 0.2}, "specialrewards": "1_10_1231", "mapid": "13"})
    return table


def check_brackets(table, what):
    levels = sorted((row["levelDown"], row["levelUp"]) for row in table["battlelevel"].values())
    check(levels[0][0] == 40, f"{what}: the brackets do not start at level 40")
    for (_, up), (down, _) in zip(levels, levels[1:]):
        check(down == up + 1, f"{what}: the brackets leave a gap or overlap at level {up}")
    check(levels[-1][1] >= 100, f"{what}: the brackets end below level 100")
    for row in table["battlelevel"].values():
        check(row["reward"] in table, f"{what}: bracket rewards {row['reward']} are missing")


if __name__ == "__main__":
    camp = camp_table()
    check(camp["rewards"]["1"]["gift"] == "19_2000|3_500000|1_2_1012", "camp band 1 is not the designer's")
    check(camp["rewards"]["12"]["rankDown"] == OPEN_END, "the camp battle's last band is not open-ended")
    write_or_check("countryMapActiveCfg.json", dumps(camp), "gen_countryMapActiveCfg.py")
    for channel in BRACKETS:
        peak = peak_table(channel)
        check_brackets(peak, channel or "base")
        if channel:
            check(peak["rewards1"]["1"]["gift"] == "3_1200000", f"{channel}: band 1 keeps its honour item")
        else:
            check(peak["rewards1"]["1"]["gift"] == "3_1200000|19_2000", "peak band 1 is not the designer's")
        folder = f"{channel}/" if channel else ""
        write_or_check(f"{folder}globalCountryMapActiveCfg.json", dumps(peak), "gen_countryMapActiveCfg.py")
