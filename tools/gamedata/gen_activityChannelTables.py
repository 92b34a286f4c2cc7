#!/usr/bin/env python3
"""Writes the editions' copies of the activity and event tables into the channel folders jp, tirava,
tirava_ios and tirava_test. Each copy is a whole table (`_replaceWhole`): the rows a channel changes are
its own, every other row is taken from the main table, so that a change of the main table reaches the
copies when this script runs again. The tables that only the channels hold (accumulated recharge, egg
smashing, blueprint-purchase and chest-opening points, the new limited-ship draw with its pools, the
painting-piece pool) are written here too; their main files are empty.

    tools/gamedata/gen_activityChannelTables.py           rewrite the copies
    tools/gamedata/gen_activityChannelTables.py --check   fail when a checked-in copy differs
"""
import copy
import json

from tablefile import ROOT, check, dumps, write_or_check

GENERATOR = "gen_activityChannelTables.py"


def main_table(module):
    table = json.loads((ROOT / f"{module}.json").read_text(encoding="utf-8"))
    return {key: value for key, value in table.items() if not key.startswith("_")}


def copy_text(channel, module, note, rows):
    table = {"_note": f"The {channel} edition's {note} Written by tools/gamedata/{GENERATOR}.",
             "_replaceWhole": True}
    table.update(rows)
    return dumps(table)


def band(up, down, gift):
    return {"rankUp": up, "rankDown": down, "gift": gift}


def event_level(channel, changes):
    rows = main_table("eventLevelCfg")
    check(all(key in rows for key in changes), "eventLevelCfg copies change existing keys only")
    rows.update(changes)
    return copy_text(channel, "eventLevelCfg", "level rewards; the keys it changes are its own.", rows)


def open_service(channel, changes):
    rows = main_table("eventOpenserviceCfg")
    rows.update({str(day): reward for day, reward in changes.items()})
    check(len(rows) == 30, "eventOpenserviceCfg copies keep days 1-30")
    return copy_text(channel, "eventOpenserviceCfg", "thirty-day log-in rewards; the days it changes are its own.",
                     rows)


def grow_tirava():
    rows = main_table("eventGrowCfg")
    steps = {"g1": (300, 15), "g2": (400, 20), "g3": (500, 25), "g4": (800, 30), "g5": (1000, 40),
             "g6": (1500, 50), "g7": (2000, 60), "g8": (2388, 70)}
    rows["rewards"] = {key: {"r": f"4_{gem}", "level": level} for key, (gem, level) in steps.items()}
    rows["need"] = {"vip": 2, "gem": 998, "gemtotal": sum(gem for gem, _ in steps.values())}
    check(rows["need"]["gemtotal"] == 8888, "the tirava growth plan pays 8888 gems in all")
    return copy_text("tirava", "eventGrowCfg", "growth plan: sold from VIP 2, eight steps up to level 70.", rows)


def onermb_tirava():
    rows = main_table("activeonermbgiftcfg")
    rows["1"]["rewards"] = "4_36|2_1_15|3_88888"
    return copy_text("tirava", "activeonermbgiftcfg", "one-yuan pack: 36 gems in place of 66.", rows)


def paint_exchange_tirava():
    rows = main_table("activepaintexchangecfg")
    base = rows["1"]["rewards"]
    offers = {str(n): dict(base[str(n)]) for n in range(1, 6)}
    ships = ["28_1_11100010", "28_1_10400010", "28_1_10700010", "28_1_30800010", "28_1_10900010",
             "28_1_30900010", "28_1_11000010", "28_1_20100010"]
    for n, reward in enumerate(ships, start=6):
        offers[str(n)] = {"r": reward, "need": "1_15_1401|1_15_1402|1_15_1403|1_15_1404|1_15_1405", "num": -1}
    for n, source in zip(range(15, 21), range(6, 12)):
        offers[str(n)] = dict(base[str(source)], num=-1)
    for n, source in zip(range(21, 25), range(12, 16)):
        offers[str(n)] = dict(base[str(source)])
    check(len(offers) == 23 and "14" not in offers, "the tirava paint exchange has 23 offers and no 14")
    rows["1"] = {"paintingid": 2, "shipid": 13500, "rewards": offers}
    return copy_text("tirava", "activepaintexchangecfg", "painting-piece exchange: 23 offers, no offer 14.", rows)


def painting_slot_tirava():
    base = main_table("activepaintingslotcfg")["1"]
    sets = {}
    for key, painting, ship, first, second in (("1", 31500010, 31500, "1_1_5401|4_500", None),
                                               ("2", 82000010, 82000, "1_1_5402|4_500", "1_1_5402")):
        row = copy.deepcopy(base)
        row.update(paintingid=painting, shipid=ship)
        row["rankRewards"]["1"]["gift"] = first
        if second:
            row["rankRewards"]["2"]["gift"] = second
        sets[key] = row
    return copy_text("tirava", "activepaintingslotcfg", "painting slot machine: two sets with their paintings.",
                     sets)


def warpoint_tirava_ios():
    rows = main_table("activewarpointcfg")
    row = rows["1"]
    row["specialRewards"] = "1_2_1076|1_5_1121|1_5_1015|1_5_1019|3_50000"
    gifts = ["4_1000|1_10_1014|1_10_1018|3_1000000", "4_600|1_8_1014|1_8_1018|3_800000",
             "4_500|1_6_1014|1_6_1018|3_600000", "4_400|1_5_1014|1_5_1018|3_500000",
             "4_300|1_4_1014|1_4_1018|3_400000", "4_200|1_3_1014|1_3_1018|3_300000",
             "4_100|1_2_1014|1_2_1018|3_200000", "4_50|1_1_1014|1_1_1018|3_100000"]
    for n, gift in enumerate(gifts, start=1):
        row["rankRewards"][str(n)]["gift"] = gift
    return copy_text("tirava_ios", "activewarpointcfg", "war-point ranking: its own special reward and gifts.", rows)


ACC_GEMS = [100, 500, 1000, 5000, 20000, 50000, 100000]
ACC_SET1 = ["4_10|1_3_1017|1_3_1021", "4_50|1_4_1016|1_4_1020", "4_100|1_5_1015|1_5_1019|3_500000",
            "4_500|26_1_12900|1_10_1076|3_1000000", "4_2000|26_1_10400|1_20_1076|3_2000000",
            "4_5000|2_1_39|1_40_1076|3_4000000", "4_10000|2_1_60|1_60_1076|3_8000000"]
ACC_SET2 = ["4_10|1_1_1016|1_1_1020", "4_50|1_2_1012|1_2_1076", "4_100|1_5_1015|1_5_1019|3_500000",
            "4_500|26_1_40400|1_10_1076|3_1000000", "4_2000|26_1_10100|1_20_1076|3_2000000",
            "4_5000|2_1_38|1_40_1076|3_4000000", "4_10000|2_1_60|1_60_1076|3_8000000"]
ACC_SET3 = {
    "tirava_ios": [(100, "1_1_1012|1_2_1017|1_2_1021|3_10000"), (500, "1_3_1012|1_5_1016|1_5_1020|3_50000"),
                   (1000, "1_5_1012|26_1_12900|3_100000"), (3000, "1_10_1012|26_1_10400|3_500000"),
                   (5000, "1_30_1012|2_1_18|2_1_35|3_1000000"), (10000, "1_50_1012|2_1_39|26_1_20400|3_5000000"),
                   (20000, "1_100_1012|2_1_60|26_2_10100|3_10000000")],
    "tirava_test": [(100, "1_1_1012|1_2_1017|1_2_1021|3_10000"), (500, "1_3_1012|1_5_1016|1_5_1020|3_50000"),
                    (1000, "1_5_1012|1_3_1015|1_3_1019|3_100000"), (5000, "1_20_1012|2_1_35|26_1_12900|3_500000"),
                    (20000, "1_60_1012|2_1_18|26_1_10400|3_1000000"),
                    (50000, "1_200_1012|2_1_39|26_2_20400|3_5000000"),
                    (100000, "1_300_1012|2_1_60|26_2_10100|3_10000000")],
}


def acccharge(channel):
    rows = lambda pairs: {str(n): {"gem": gem, "gift": gift} for n, (gem, gift) in enumerate(pairs, start=1)}
    sets = {"1": rows(zip(ACC_GEMS, ACC_SET1)), "2": rows(zip(ACC_GEMS, ACC_SET2)), "3": rows(ACC_SET3[channel])}
    return copy_text(channel, "activeaccchargecfg", "accumulated recharge: three sets of rows \"1\"-\"7\" {gem, gift}.",
                     sets)


def moneytree(channel):
    set1 = {"tirava_ios": [(8, "1_1_1405"), (30, "14_10"), (40, "1_15_1018"), (50, "1_15_1014"), (100, "1_1_1009"),
                           (200, "1_200_1012"), (500, "2_1_40")],
            "tirava_test": [(8, "1_1_1405"), (30, "14_10"), (40, "1_15_1018"), (50, "1_15_1014"), (100, "1_1_1009"),
                            (150, "2_1_40"), (200, "1_200_1012")]}[channel]
    set2 = [(50, "14_10"), (150, "1_1_1009"), (500, "1_100_1012"), (1000, "1_200_1012"), (2500, "2_1_40")]
    sets = {}
    for key, steps in (("1", set1), ("2", set2)):
        sets[key] = {"points": {"free": 1, "ten": 10, "fiftieth": 50}, "freeNum": 3, "oneGem": 50, "tenGem": 500,
                     "fiftiethGem": 2250, "onePoint": 1, "drop": f"activemoneytreerandcfg_{key}",
                     "pointsRewards": {str(n): {"points": p, "gift": g} for n, (p, g) in enumerate(steps, start=1)}}
    return copy_text(channel, "activemoneytreecfg", "egg smashing: two sets with their point steps.", sets)


def runs(table):
    out = {}
    for keys, rewards, points in table:
        for key, reward in zip(keys, rewards if isinstance(rewards, list) else [rewards] * len(keys)):
            out[str(key)] = {"r": reward, "points": points}
    return out


def buypaper_tirava():
    rewards = runs([([1], "1_1_1009", 600), ([2], "1_5_1018", 25),
                    (range(3, 7), ["1_5_1019", "1_1_1012", "1_2_1131", "1_1_1076"], 10), ([7], "1_1_1005", 20),
                    ([8], "14_1", 15),
                    (range(9, 16), ["7_1_53", "7_1_6", "7_1_21", "7_1_5", "7_1_26", "7_1_16", "7_1_30"], 30),
                    (range(16, 22), ["7_1_57", "7_1_34", "7_1_42", "7_1_47", "7_1_39", "7_1_205"], 8),
                    ([22], "7_1_206", 30), ([23], "13_1", 3)])
    check(len(rewards) == 23, "the tirava blueprint points have rows 1-23")
    return copy_text("tirava", "activebuypapercfg", "blueprint-purchase points: rows \"1\"-\"23\" {r, points}.",
                     {"1": {"points": {"gemRnd2": 5, "gemRnd3": 20, "tenRnd3": 200}, "rewards": rewards}})


def openbox_tirava():
    rewards = runs([([1], "1_1_1009", 2000), ([2], "1_1_1005", 50), ([3], "1_1_1012", 60), ([4], "1_1_1131", 50),
                    ([5], "1_1_1076", 60), (range(6, 10), ["2_1_11", "2_1_12", "2_1_13", "2_1_14"], 180),
                    ([10], "2_1_15", 360), (range(11, 15), ["2_1_36", "2_1_37", "2_1_38", "2_1_39"], 4000),
                    ([15], "2_1_40", 8000)])
    check(len(rewards) == 15, "the tirava chest points have rows 1-15")
    return copy_text("tirava", "activeopenboxcfg", "chest-opening points: rows \"1\"-\"15\" {r, points}.",
                     {"1": {"points": {"1018": 30, "1019": 10}, "rewards": rewards}})


def newlimship_tirava():
    pools = {"1": {"freeCd": 86400, "gem": 50, "paperId": "205", "number": 60, "drop": "activenewlimshiprandcfg_1_1"},
             "2": {"freeCd": 86400, "gem": 150, "paperId": "206", "number": 60, "drop": "activenewlimshiprandcfg_1_2"}}
    return copy_text("tirava", "activenewlimshipcfg", "new limited-ship draw: pools 1 (purple) and 2 (orange).",
                     {"1": pools})


WEIGHTS = [4000, 4000, 4000, 3000, 3000, 5000, 4000, 1000, 300, 200] + [3000] * 5 + \
          [1800, 1200, 3000, 1500, 1000, 500, 300, 2000, 50, 600, 40, 40, 25, 25, 10]


def prize_order(gift_set):
    """The 30 prizes of a new limited-ship prize set in pool order: gold, 1010, 1013, 1131, 1076, 1012, 1121,
    1009, the universal blueprint and the parts, each group by ascending amount."""
    gifts = json.loads((ROOT / "activenewlimshipgiftcfg.json").read_text(encoding="utf-8"))[gift_set]
    rewards = [entry["1"] for entry in gifts.values()]
    amount = lambda reward: int(reward.split("_")[1])
    group = lambda prefix, suffix="": sorted([r for r in rewards if r.startswith(prefix) and r.endswith(suffix)],
                                             key=amount)
    ordered = group("3_") + group("1_", "_1010") + group("1_", "_1013") + group("1_", "_1131") + \
        group("1_", "_1076") + group("1_", "_1012") + group("1_", "_1121") + group("1_", "_1009") + group("14_") + \
        sorted(group("2_"), key=lambda r: int(r.split("_")[2]))
    check(sorted(ordered) == sorted(rewards) and len(ordered) == 30, "a pool's first group holds the 30 prizes")
    return ordered


def newlimship_pool(name, gift_set, piece):
    first = prize_order(gift_set)
    purple = prize_order("1")
    slots = {str(n): {"item": item, "rnd": rnd} for n, (item, rnd) in enumerate(zip(first, WEIGHTS), start=1)}
    second = {str(n + 30): {"item": item, "rnd": rnd} for n, (item, rnd) in enumerate(zip(purple, WEIGHTS), start=1)
              if n <= 25}
    for key, rnd in (("48", 2400), ("49", 1000), ("54", 0), ("55", 400)):
        second[key]["rnd"] = rnd
    check(second["55"]["item"] == "14_1" and second["54"]["item"] == "1_1_1009", "group 2's weights change by prize")
    for n, part in enumerate(range(36, 41), start=56):
        second[str(n)] = {"item": f"10_1_10{part}06", "rnd": 0}
    return copy_text("tirava", name, "new limited-ship pool: groups \"1\"-\"3\" of slots {item, rnd}.",
                     {"1": slots, "2": second, "3": {"61": {"item": piece, "rnd": 100}}})


def paint_pool_jp():
    slots = {str(n): {"type": 1, "item": str(piece), "count": 1, "rnd": 15}
             for n, piece in enumerate((1401, 1402, 1403, 1404), start=1)}
    slots["5"] = {"type": -1, "item": "0", "count": 0, "rnd": 90}
    return copy_text("jp", "activepaintexchangerndcfg", "painting-piece draw pool: slots \"1\"-\"5\".", {"1": slots})


def copies():
    lv = lambda gems: {f"lv{k}": v for k, v in gems.items()}
    yield "jp", "eventLevelCfg", event_level("jp", lv({10: "26_2_40800|4_10|1_1_1076|3_50000"}))
    yield "jp", "eventOpenserviceCfg", open_service("jp", {7: "26_1_10500|2_1_35|1_2_1006"})
    yield "jp", "activepaintexchangerndcfg", paint_pool_jp()
    yield "tirava", "eventGrowCfg", grow_tirava()
    yield "tirava", "eventOpenserviceCfg", open_service("tirava", {2: "4_100|1_2_1006"})
    yield "tirava", "activeonermbgiftcfg", onermb_tirava()
    yield "tirava", "activepaintexchangecfg", paint_exchange_tirava()
    yield "tirava", "activepaintingslotcfg", painting_slot_tirava()
    yield "tirava", "activebuypapercfg", buypaper_tirava()
    yield "tirava", "activeopenboxcfg", openbox_tirava()
    yield "tirava", "activenewlimshipcfg", newlimship_tirava()
    yield "tirava", "activenewlimshiprandcfg_1_1", newlimship_pool("activenewlimshiprandcfg_1_1", "1", "7_1_205")
    yield "tirava", "activenewlimshiprandcfg_1_2", newlimship_pool("activenewlimshiprandcfg_1_2", "2", "7_1_206")
    yield "tirava_ios", "eventLevelCfg", event_level("tirava_ios", lv({
        10: "26_2_40700|4_20|1_1_1076|3_50000", 12: "4_20|1_1_1017|1_1_1076|3_100000",
        15: "4_20|1_2_1020|1_1_1076|3_150000", 30: "4_30|1_2_1015|1_3_1076|3_400000",
        55: "4_60|1_2_1019|1_3_1076|3_650000", 65: "4_70|1_2_1019|1_3_1076|3_750000",
        75: "4_80|1_2_1019|1_3_1076|3_850000", 85: "4_90|1_2_1019|1_3_1076|3_1000000",
        95: "4_100|1_2_1019|1_3_1076|3_1500000"}))
    yield "tirava_ios", "eventOpenserviceCfg", open_service("tirava_ios", {
        1: "4_100", 2: "4_200|1_2_1006", 3: "4_200|2_1_10", 5: "4_200|2_1_54|1_2_1006", 7: "4_200|26_1_11100|2_1_35"})
    yield "tirava_ios", "activewarpointcfg", warpoint_tirava_ios()
    for channel in ("tirava_ios", "tirava_test"):
        yield channel, "activeaccchargecfg", acccharge(channel)
        yield channel, "activemoneytreecfg", moneytree(channel)


if __name__ == "__main__":
    for channel, module, text in copies():
        write_or_check(f"{channel}/{module}.json", text, GENERATOR)
