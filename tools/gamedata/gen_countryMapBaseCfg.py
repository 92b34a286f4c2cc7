#!/usr/bin/env python3
"""Writes the war-map tables of the two country wars under res/config/gameConfig/:
countryMapBaseCfg.json (the camp battle of one server), globalCountryMapBaseCfg.json (the cross-server peak
war), globalCountryMapBuffCfg.json, globalCountryMapEventCfg.json, mapNpcCfg.json and
armyContributionCfg.json.

The timers, capitals, spy item, the NPC routes and the fixed records are the designer's. The map nodes are
placeholders: the camp battle has nodes "1" to "40" on a 1920 x 1920 chart, the peak war "1" to "60" on a
2000 x 2000 chart; nodes 1 to 3 are the capitals of camps 1 to 3 (land type 4, `country` set), the others
take land types 1 to 4 in turn, every seventh yields nothing, and each node's 230 x 170 widget lies wholly
inside its chart without touching another (one node to a cell of an 8 x 11 grid). NPC fleets 9 to 42 are
placeholders equal to fleets 7 and 8; the day levels of the exploit chests are the designer's 1 to 13.

    tools/gamedata/gen_countryMapBaseCfg.py           rewrite the files
    tools/gamedata/gen_countryMapBaseCfg.py --check   fail when a checked-in file differs from what the rules give
"""
import random

from tablefile import check, dumps, write_or_check

WIDGET_W, WIDGET_H = 230, 170
GRID_COLUMNS, GRID_ROWS = 8, 11
CAPITAL_CELLS = {"1": (0, 10), "2": (7, 10), "3": (3, 0)}

CAMP_ROUTES = [
    (35, 3, ["3", "12", "14", "13"], 2100), (35, 3, ["3", "12", "14", "13"], 2105),
    (41, 3, ["3", "12", "14", "13"], 2110), (35, 3, ["3", "11", "19", "13"], 2100),
    (35, 3, ["3", "11", "19", "13"], 2105), (41, 3, ["3", "11", "19", "13"], 2110),
    (35, 3, ["3", "10", "18", "13"], 2100), (41, 3, ["3", "10", "18", "13"], 2105),
    (35, 3, ["3", "10", "18", "13"], 2110), (41, 3, ["3", "10", "18", "13"], 2115),
    (37, 1, ["1", "4", "14", "13"], 2100), (37, 1, ["1", "4", "14", "13"], 2105),
    (42, 1, ["1", "4", "14", "13"], 2110), (37, 1, ["1", "5", "15", "13"], 2100),
]
PEAK_ROUTES = [
    (35, 3, ["3", "4", "24", "25", "22", "11"], 2100), (35, 3, ["3", "4", "24", "25", "22", "11"], 2105),
    (41, 3, ["3", "4", "24", "25", "22", "11"], 2110), (35, 3, ["3", "10", "28", "29", "26", "6"], 2100),
    (35, 3, ["3", "10", "28", "29", "26", "6"], 2105), (41, 3, ["3", "10", "28", "29", "26", "6"], 2110),
    (35, 3, ["3", "7", "16", "37", "40"], 2100), (41, 3, ["3", "7", "16", "37", "40"], 2105),
    (35, 3, ["3", "7", "16", "37", "40"], 2110), (41, 3, ["3", "7", "16", "37", "40"], 2115),
    (37, 1, ["1", "5", "30", "33", "32", "12"], 2100), (37, 1, ["1", "5", "30", "33", "32", "12"], 2105),
    (42, 1, ["1", "5", "30", "33", "32", "12"], 2110),
]
FATIGUE_TOTAL = [1 if place % 5 == 0 else 0 for place in range(1, 151)]


def route_record(npc, camp, route, start):
    return [[5, npc, 60, 1, 0, camp], route, route[0], start]


def nodes(count, chart, seed):
    """Node rows on one cell each of the grid, capitals in their fixed cells, the rest spread by `seed`."""
    cell_w, cell_h = chart / GRID_COLUMNS, chart / GRID_ROWS
    cells = [(c, r) for r in range(GRID_ROWS) for c in range(GRID_COLUMNS) if (c, r) not in CAPITAL_CELLS.values()]
    random.Random(seed).shuffle(cells)
    rows = {}
    for number in range(1, count + 1):
        node = str(number)
        column, row = CAPITAL_CELLS.get(node) or cells.pop()
        record = {"coordinate": {"x": round(cell_w * (column + 0.5)), "y": round(cell_h * (row + 0.5))}}
        if node in CAPITAL_CELLS:
            record.update({"landtype": 4, "res": 10, "maxmem": 50, "country": number})
        else:
            record.update({"landtype": 1 + number % 4, "res": 0 if number % 7 == 0 else 1 + number % 5,
                           "maxmem": 10 + 5 * (number % 3)})
        rows[node] = record
    return rows


def check_nodes(rows, chart, routes, what):
    boxes = []
    for node, row in rows.items():
        x, y = row["coordinate"]["x"], row["coordinate"]["y"]
        box = (x - WIDGET_W / 2, y - WIDGET_H / 2, x + WIDGET_W / 2, y + WIDGET_H / 2)
        check(box[0] >= 0 and box[1] >= 0 and box[2] <= chart and box[3] <= chart, f"{what} node {node} leaves the chart")
        for other, seen in boxes:
            apart = box[2] <= seen[0] or seen[2] <= box[0] or box[3] <= seen[1] or seen[3] <= box[1]
            check(apart, f"{what} nodes {node} and {other} overlap")
        boxes.append((node, box))
        check(row["landtype"] in (1, 2, 3, 4), f"{what} node {node} has no land type 1-4")
    for capital in ("1", "2", "3"):
        check(rows[capital].get("country") == int(capital), f"{what} capital {capital} belongs to no camp")
    check(any(row["res"] == 0 for row in rows.values()), f"{what} has no node without a yield")
    for _, _, route, _ in routes:
        for node in route:
            check(node in rows, f"{what} route node {node} is not on the map")


def base_cfg(relifetime, initmorale, routes, count, chart, seed, what):
    node_rows = nodes(count, chart, seed)
    check_nodes(node_rows, chart, routes, what)
    return {
        "base": ["1", "2", "3"], "spe": "40", "waittime": 8, "walktime": 5, "npcwalktime": 24,
        "relifetime": relifetime, "npcrelifetime": 60, "initorder": {"maxorder": 10, "t": 2400, "gem": 5},
        "initmorale": initmorale, "spendmorale": [0, 2], "spenpc": [2, 34, 1, 10, 0], "spyitem": "1231",
        "speedcdgem": 2, "relifecdgem": 0.25 if what == "countryMapBaseCfg" else 1, "mapcredit": 10,
        "maxcreditnum": 12, "capturecredit": 20, "refreshtime": 15, "npcmoveplay": 5, "playermoveplay": 2,
        "fatigue": {"base": 0.5, "total": FATIGUE_TOTAL},
        "npcway": [route_record(*route) for route in routes],
        "map": node_rows,
    }


def npc_rows():
    groups = [("1", "740001", "740002", 50500, "the first NPC squadron"),
              ("4", "740003", "740004", 61300, "the second NPC squadron"),
              ("7", "740005", "740006", 51700, "the third NPC squadron")]
    rows = {}
    # Placeholder drops for two fleets of the placeholder rows, one an item and one a chest, so that the
    # screens show both forms.
    drops = {35: "1_1_1231", 37: "chest"}
    for number in range(1, 43):
        first, front, back, leader, label = groups[0 if number <= 3 else 1 if number <= 6 else 2]
        rows[str(number)] = {"lv": "1", "name_l": label, "pos": [front] * 4 + [back] * 4, "warpoint": 1,
                             "warpointgrow": 1, "hp": 160, "dm": 78, "df1": 0, "df2": 0, "drop": drops.get(number, "0"),
                             "leader": leader, "morale": 40}
    return rows


REWARD_SHOW = ["1_1_1016,1_1_1012,1_1_1020,3_50000,1_1_1058", "1_1_1006,1_1_1016,1_1_1057,13_1,1_2_1231",
               "1_1_1012,1_1_1019,3_50000,4_10,13_1", "1_1_1015,1_1_1018,1_1_1076,13_1,1_2_1231",
               "1_1_1012,1_1_1014,3_50000,4_10,14_1"]
REWARD_SHOW2_EXTRA = ["1_2_1233", "1_2_1233", "1_1_1235", "1_2_1233", "1_1_1235"]


def army_contribution():
    return {
        "level": {str(day): {"base": 30, "rewardRequire": [1000, 2500, 4500, 7000, 10000], "top": 20000}
                  for day in range(1, 14)},
        "rewardNum": [3, 3, 3, 3, 3],
        "rewardDrop": ["10311", "10312", "10313", "10314", "10315"],
        "rewardDrop2": ["10321", "10322", "10323", "10324", "10325"],
        "rewardShow": REWARD_SHOW,
        "rewardShow2": [shown + "," + extra for shown, extra in zip(REWARD_SHOW, REWARD_SHOW2_EXTRA)],
        "rewardCri": {"cri": [1, 2, 3, 4], "criRnd": [100, 80, 50, 30]},
    }


EVENTS = {
    "produce": [{"st": 73800, "num": 1, "unlock": ["e%d" % n]} for n in (1, 2, 3)],
    "content": {"e%d" % n: {"etype": n, "cseql": [n], "maptype": [3], "r": "1_10_1231", "ext": 2400, "rnum": 999}
                for n in (1, 2, 3)},
}
BUFFS = {"1": {"type": 1, "value": 1000}, "2": {"type": 2, "value": 1000}}


def table(note, placeholders, body):
    record = {"_note": note}
    if placeholders:
        record["_placeholders"] = placeholders
    record.update(body)
    return dumps(record)


if __name__ == "__main__":
    camp = base_cfg(60, 100, CAMP_ROUTES, 40, 1920, 1, "countryMapBaseCfg")
    peak = base_cfg(45, 60, PEAK_ROUTES, 60, 2000, 2, "globalCountryMapBaseCfg")
    npcs = npc_rows()
    for npc, _, _, _ in CAMP_ROUTES + PEAK_ROUTES:
        check(str(npc) in npcs, f"route fleet {npc} has no mapNpcCfg row")
    MAP_NOTE = " The map nodes are placeholders (see tools/gamedata/gen_countryMapBaseCfg.py)."
    outputs = {
        "countryMapBaseCfg.json": table("The camp battle's war map: timers, capitals, spy item, NPC routes and nodes."
                                        + MAP_NOTE, ["/map"], camp),
        "globalCountryMapBaseCfg.json": table("The peak war's war map: timers, capitals, spy item, NPC routes and "
                                              "nodes." + MAP_NOTE, ["/map"], peak),
        "globalCountryMapBuffCfg.json": table("The peak war's personal buffs; value in ten-thousandths.", [], BUFFS),
        "globalCountryMapEventCfg.json": table("The peak war's node events as the server places them; the client "
                                               "reads none of it.", [], EVENTS),
        "mapNpcCfg.json": table("The NPC fleets of the war maps, keyed by NPC id; rows 9-42 repeat rows 7-8, "
                                "rows 35 and 37 with placeholder drops.",
                                [f"/{n}" for n in range(9, 43)], npcs),
        "armyContributionCfg.json": table("The daily military-exploit chests: exploit needed per tier by day level, "
                                          "chests per tier.", [], army_contribution()),
    }
    for name, text in outputs.items():
        write_or_check(name, text, "gen_countryMapBaseCfg.py")
