#!/usr/bin/env python3
"""Writes the prize lists and pools of the draw activities whose rows the designer gave as runs:
activepiecetopapercfg (blueprint piece "1"-"206" to the blueprint of the same number),
activegunnergiftcfg (set 1 by its quality runs and part triples), activesecretlabgiftcfg (84 entries),
activewishwellgiftcfg (70 entries, no key 29) and activesecretlabrandcfg (pool "1", the 35 known slots).
The entries that only their run and kind are known of are marked as placeholders.

A prize list is a table of sets "1", "2", ...; a set maps entry keys "1", "2", ... to display entries
{"1": reward string, "quality": 1-5}. A pool maps slot keys to {type, item, count, rnd}.

    tools/gamedata/gen_activityPrizeTables.py           rewrite the files
    tools/gamedata/gen_activityPrizeTables.py --check   fail when a checked-in file differs
"""
from tablefile import check, text_of, write_or_check

GENERATOR = "gen_activityPrizeTables.py"


def entries(runs, first=1, skip=()):
    """Entry key -> display entry from runs of (quality, [reward, ...]), keys counted on from `first`."""
    rows, key = {}, first
    for quality, rewards in runs:
        for reward in rewards:
            while key in skip:
                key += 1
            rows[str(key)] = {"1": reward, "quality": quality}
            key += 1
    return rows


def pointers(set_key, rows, known):
    return [f"/{set_key}/{key}" for key, row in rows.items() if not known(row["1"])]


def piece_to_paper():
    order = [n for n in range(1, 199)] + [202, 199, 200, 201] + [n for n in range(203, 207)]
    rows = {str(n): {"paperid": n} for n in order}
    check(len(rows) == 206 and all(row["paperid"] == int(key) for key, row in rows.items()),
          "activepiecetopapercfg maps every piece to its own number")
    return text_of("Blueprint piece id -> blueprint (paperid); every piece maps to the blueprint of the same "
                   "number. Carried as data; nothing reads it. Written by tools/gamedata/" + GENERATOR + ".",
                   [], rows)


def part_triples(ids):
    """Parts come in triples of one id of each family 11-20, 31-40, 51-60; their pieces (piece 1) likewise."""
    out = []
    for i in ids:
        out += [f"2_1_{i}", f"2_1_{i + 20}", f"2_1_{i + 40}"]
        out += [f"10_1_1{i:03d}01", f"10_1_1{i + 20:03d}01", f"10_1_1{i + 40:03d}01"]
    return out


def gunner():
    set1 = entries([(5, part_triples([16, 17])), (4, part_triples([18, 19])),
                    (3, part_triples([20, 11, 12, 13, 14]) + ["2_1_15", "2_1_35"])])
    check(len(set1) == 56 and set1["1"]["1"] == "2_1_16" and set1["13"]["1"] == "2_1_18" and
          set1["25"]["1"] == "2_1_20" and "10_1_101601" in [r["1"] for r in set1.values()],
          "activegunnergiftcfg set 1 keeps its known runs")
    more = entries([(3, ["2_1_55", "10_1_101501", "10_1_103501", "10_1_105501"])], first=57)
    table = {"1": {**set1, **more}}
    marks = [f"/1/{key}" for key in more]
    for set_key, ids in (("2", [11, 12]), ("3", [13, 14]), ("4", [15, 16])):
        table[set_key] = entries([(4, part_triples(ids[:1])), (3, part_triples(ids[1:]))])
        marks.append(f"/{set_key}")
    return text_of("The gunner mini-game's prize lists, one set per reward tab (sets 1-4), entries sorted as "
                   "numbers. Set 1 keys 1-56 follow the designer's quality runs (5 from 1, 4 from 13, 3 from "
                   "25) with parts and their pieces in triples of the families 11-20, 31-40 and 51-60. Written "
                   "by tools/gamedata/" + GENERATOR + ".", marks, table)


def secret_lab_gifts():
    parts = lambda ranges: [f"2_1_{i}" for first, last in ranges for i in range(first, last + 1)]
    gems = ["4_50_", "4_100_", "4_200_", "4_300_", "4_500_", "4_800_", "4_1000_"]
    gold = ["3_30000_", "3_50000_", "3_60000_", "3_80000_", "3_100000_", "3_120000_", "3_150000_", "3_200000_"]
    items = ["1_1_1076", "1_2_1076", "1_3_1076", "1_1_1012", "1_2_1012", "1_3_1012", "1_1_1131", "1_2_1131",
             "1_1_1121", "1_2_1121", "1_5_1013", "1_10_1013", "1_15_1013", "1_20_1013", "1_25_1013",
             "1_30_1013", "1_35_1013", "1_40_1013", "1_50_1013"]
    rows = entries([(5, ["1_1_1057"] + parts([(16, 20), (36, 40), (56, 60)]) + gems +
                     ["1_1_1014", "1_1_1015", "1_1_1018"] + gold),
                    (4, parts([(11, 15), (31, 35), (51, 55)])), (2, ["1_1_1006"]), (4, items),
                    (3, parts([(6, 10), (26, 30), (46, 50)]))])
    check(len(rows) == 84 and rows["35"]["quality"] == 4 and rows["50"] == {"1": "1_1_1006", "quality": 2} and
          rows["51"]["quality"] == 4 and rows["70"]["quality"] == 3, "activesecretlabgiftcfg keeps its runs")
    known = {"1_1_1057", "4_50_", "4_1000_", "1_1_1014", "3_30000_", "3_200000_", "1_1_1006", "1_1_1076",
             "1_5_1013", "1_50_1013"}
    marks = pointers("1", rows, lambda r: r in known or r.startswith("2_1_"))
    return text_of("The secret lab's prize list: set 1, 84 entries sorted as numbers, in the designer's quality "
                   "runs (5 from 1, 4 from 35, 2 at 50, 4 from 51, 3 from 70). Written by tools/gamedata/" +
                   GENERATOR + ".", marks, {"1": rows})


def wishwell():
    parts = [f"2_1_{i}" for first in (11, 31, 51, 16, 36, 56) for i in range(first, first + 5)]
    runs = [(5, ["3_100000", "3_200000", "3_500000", "1_100_1010", "1_200_1010", "1_500_1010", "1_1_1009",
                 "1_1_1005"] + [f"21_1_{40000 + 100 * f + n}" for f in range(1, 5) for n in range(1, 5)] +
             ["1_5_1013", "1_10_1013", "1_1_1076", "1_2_1076"] +
             ["19_100", "19_200", "1_1_1012", "1_2_1012", "1_1_1121", "1_1_1131"] + parts +
             ["3_40000", "3_80000", "4_30", "4_10", "4_5", "4_1"])]
    rows = entries(runs, skip={29})
    check(len(rows) == 70 and "29" not in rows and rows["9"]["1"] == "21_1_40101" and
          rows["36"]["1"] == "2_1_11" and rows["65"]["1"] == "2_1_60" and rows["71"]["1"] == "4_1",
          "activewishwellgiftcfg keeps its runs")
    known = {"3_100000", "1_200_1010", "21_1_40101", "1_5_1013", "19_100", "3_40000", "4_30", "4_1"}
    marks = pointers("1", rows, lambda r: r in known or r.startswith("2_1_"))
    return text_of("The wishing well's prize list: set 1, 70 entries sorted as numbers, all of quality 5; key 29 "
                   "is absent and its place is skipped. A gems entry (type 4) is a share in percent. Written by "
                   "tools/gamedata/" + GENERATOR + ".", marks, {"1": rows})


LIMITED_SHIP_BLUEPRINT = "66"


def secret_lab_pool():
    # Slot 1 is the designer's piece of blueprint 199, the limited draw's blueprint of ship 31700; this client
    # builds that ship from blueprint 66 and holds no second blueprint of a ship, so the slot names 66.
    slots = [("7", LIMITED_SHIP_BLUEPRINT, 4300), ("1", "1057", 1000)]
    slots += [("2", str(i), 1200) for i in range(6, 10)] + [("2", "10", 200)]
    slots += [("2", str(i), 75) for i in range(11, 15)] + [("2", str(i), 15) for i in range(15, 20)]
    slots += [("2", "20", 5)] + [("2", str(i), 1200) for i in range(26, 30)] + [("2", "30", 200)]
    slots += [("2", str(i), 75) for i in range(31, 35)] + [("2", "35", 15)]
    slots += [("2", str(i), 12) for i in range(36, 40)] + [("2", "40", 4)]
    slots += [("2", str(i), 1200) for i in (46, 47, 48)]
    check(len(slots) == 35, "activesecretlabrandcfg pool 1 begins with 35 known slots")
    further = [("2", "49", 1200), ("2", "50", 200), ("2", "51", 75), ("2", "55", 15), ("2", "60", 4)]
    pool = {str(n): {"type": int(t), "item": item, "count": 1, "rnd": rnd}
            for n, (t, item, rnd) in enumerate(slots + further, start=1)}
    marks = ["/1/1/item"] + [f"/1/{n}" for n in range(36, 36 + len(further))]
    return text_of("The secret lab's draw pools: the activity's code as text (\"1\" without a code) -> slot -> "
                   "{type, item, count, rnd}; the window orders a pool by the reward's quality, then by slot "
                   "key as text. Written by tools/gamedata/" + GENERATOR + ".", marks, {"1": pool})


if __name__ == "__main__":
    write_or_check("activepiecetopapercfg.json", piece_to_paper(), GENERATOR)
    write_or_check("activegunnergiftcfg.json", gunner(), GENERATOR)
    write_or_check("activesecretlabgiftcfg.json", secret_lab_gifts(), GENERATOR)
    write_or_check("activewishwellgiftcfg.json", wishwell(), GENERATOR)
    write_or_check("activesecretlabrandcfg.json", secret_lab_pool(), GENERATOR)
