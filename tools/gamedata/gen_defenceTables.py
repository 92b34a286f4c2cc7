#!/usr/bin/env python3
"""Writes res/config/gameConfig/defenceCfg.json and defenceRewardCfg.json: the oil-field defence's 150 waves.

defenceCfg: waves 1 to 10 are the designer's; waves 11 to 150 are placeholders of the same form (listed in
`_placeholders`): the ship card takes a tankCfg key in turn (not the ships that no blueprint builds:
those only rewards name and those only the war maps' NPC fleets lead), the
eight enemy slots alternate two npcCfg keys in turn, and the clear condition runs through kinds 1 to 4 (1
without a value, 2 a fraction, 3 and 4 a whole number). The `name` labels of all rows are placeholders too.

defenceRewardCfg: the designer's rule for all 150 waves: 500 gold for wave 1 and 100 more each wave up to
wave 25, 3000 for waves 26 to 100, 5000 for waves 101 to 150; items on every fifth wave only.

    tools/gamedata/gen_defenceTables.py           rewrite the files
    tools/gamedata/gen_defenceTables.py --check   fail when a checked-in file differs from what the rule gives
"""
import json

from ships import WITHOUT_BLUEPRINT
from tablefile import ROOT, check, text_of, write_or_check

WAVES = 150
KNOWN_WAVES = {
    1: ("74600", "210001", "210002", "210002", 1, 1, 2, [1, 2, 4]),
    2: ("72700", "210002", "210003", "210003", 1, 1, 5, [1, 2, 4]),
    3: ("71100", "210003", "210004", "210004", 4, 4, 1, [1, 2, 4]),
    4: ("75100", "210004", "210005", "210005", 2, 0.6, 3, [1]),
    5: ("31000", "210004", "210005", "210006", 3, 4, 6, [1, 2, 4]),
    6: ("81200", "210007", "210008", "210008", 1, 1, 4, [1, 3]),
    7: ("70900", "210008", "210009", "210009", 1, 1, 2, [1, 2, 4]),
    8: ("51700", "210009", "210010", "210010", 4, 3, 5, [1, 2, 4]),
    9: ("61600", "210010", "210011", "210011", 2, 0.5, 1, [1, 2, 4]),
    10: ("10400", "210010", "210011", "210012", 3, 3, 3, [1]),
}
DROPS = {
    5: "1_10_1013", 10: "1_1_1017|1_1_1021", 15: "1_1_1006", 20: "1_1_1012", 25: "1_1_1016|1_1_1020",
    30: "1_10_1013", 35: "1_1_1005", 40: "1_1_1015|1_1_1019|1_1_1261", 45: "4_20|1_1_1006",
    50: "1_1_1121|1_1_1006", 55: "1_1_1012|1_1_1261", 60: "1_1_1076|1_1_1006", 65: "1_1_1012|1_1_1006",
    70: "4_20|1_1_1261", 75: "1_1_1014|1_1_1018", 80: "1_1_1131|1_1_1006", 85: "1_1_1012",
    90: "1_1_1076|1_1_1261", 95: "1_1_1012", 100: "1_1_1057", 105: "1_1_1076", 110: "1_2_1261",
    115: "1_1_1006", 120: "1_1_1012", 125: "1_1_1076", 130: "1_1_1014|1_1_1018", 135: "1_1_1012",
    140: "1_1_1261", 145: "1_1_1076", 150: "1_1_1014|1_1_1018",
}
CLASSES = ["Frigate", "Destroyer", "Cruiser", "Battleship", "Carrier", "Submarine"]
WEATHERS = [[1, 2, 4], [1], [1, 3], [1, 2]]


def keys_of(name):
    table = json.loads((ROOT / name).read_text(encoding="utf-8"))
    return sorted(key for key in table if not key.startswith("_"))


def row(name, model, odd, even, last, term, term_type, land, weather):
    pos = [odd if slot % 2 else even for slot in range(1, 8)] + [last]
    return {"name": name, "modelId": model, "pos": pos, "term": term, "term_type": term_type, "land": land,
            "weather": weather}


def placeholder(wave, ships, npcs):
    index = wave - 11
    term = 1 + index % 4
    term_type = {1: 1, 2: [0.5, 0.6][index // 4 % 2], 3: 3 + index // 4 % 3, 4: 2 + index // 4 % 3}[term]
    odd = npcs[(2 * index) % len(npcs)]
    even = npcs[(2 * index + 1) % len(npcs)]
    return row(CLASSES[wave % len(CLASSES)], ships[index % len(ships)], odd, even, even, term, term_type,
               1 + index % 6, WEATHERS[index % len(WEATHERS)])


def waves():
    # The ships that no blueprint builds take no turn.
    ships = [ship for ship in keys_of("tankCfg.json") if ship not in WITHOUT_BLUEPRINT]
    npcs = keys_of("npcCfg.json")
    rows = {}
    for wave in range(1, WAVES + 1):
        if wave in KNOWN_WAVES:
            rows[str(wave)] = row(CLASSES[wave % len(CLASSES)], *KNOWN_WAVES[wave])
        else:
            rows[str(wave)] = placeholder(wave, ships, npcs)
    for wave, values in rows.items():
        check(values["term"] in (1, 2, 3, 4), f"defenceCfg {wave}: term outside 1 to 4")
        check(int(wave) in KNOWN_WAVES or values["modelId"] in ships, f"defenceCfg {wave}: ship not in tankCfg")
    placeholders = ["/" + str(wave) for wave in range(11, WAVES + 1)]
    placeholders += ["/" + str(wave) + "/name" for wave in range(1, 11)]
    return text_of("The oil-field defence's waves. Written by tools/gamedata/gen_defenceTables.py.",
                   placeholders, rows)


def gold(wave):
    if wave <= 25:
        return 500 + 100 * (wave - 1)
    return 3000 if wave <= 100 else 5000


def rewards():
    rows = {str(wave): {"gold": gold(wave), "drop": DROPS.get(wave, "-1")} for wave in range(1, WAVES + 1)}
    check(rows["25"]["gold"] == 2900 and rows["26"]["gold"] == 3000 and rows["101"]["gold"] == 5000,
          "defenceRewardCfg gold rule")
    check(all(len(drop.split("|")) <= 3 for drop in DROPS.values()), "a drop of more than three items")
    return text_of("What clearing each defence wave pays. Written by tools/gamedata/gen_defenceTables.py "
                   "from the designer's rule.", [], rows)


if __name__ == "__main__":
    write_or_check("defenceCfg.json", waves(), "gen_defenceTables.py")
    write_or_check("defenceRewardCfg.json", rewards(), "gen_defenceTables.py")
