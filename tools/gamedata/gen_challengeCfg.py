#!/usr/bin/env python3
"""Writes the campaign's stage tables: res/config/gameConfig/challengeCfg.json (the normal stages),
spechallengeCfg.json (the elite stages) and the jp channel copy of spechallengeCfg.

Normal stage ids are "1", the chapter digit, the gate in two digits and the stage in two digits. The first
six gates hold 6, 10, 10, 10, 13 and 13 stages (gates 1 to 4 are chapter 1, gates 5 and 6 open chapter 2).
Stages 100101 to 100103 are the designer's; every other normal row is a placeholder: each stage requires the
one before, the middle stage of a gate is a boss and its last a big boss, a fight costs 5 oil (6 from
chapter 2), ordinary stages allow 99 attacks a day, bosses 10 and big bosses 5, experience and gold rise by
5 a stage, the weather codes cycle through clear, rain, snow, storm and mixed lists, and the enemy line-up
grows by one ship every four stages.

Elite stage n ("1000" and n in two digits) requires the last stage of gate n; rows 100001, 100003 and
100005 are the designer's, 100002, 100004 and 100006 placeholders between them. The jp copy is merged over
the main table key by key, so it holds only the enemy ships that differ.

    tools/gamedata/gen_challengeCfg.py           rewrite the files
    tools/gamedata/gen_challengeCfg.py --check   fail when a checked-in file differs from what the rules give
"""
from tablefile import check, expect, text_of, write_or_check

GATE_STAGES = (6, 10, 10, 10, 13, 13)
RESET_COST = [100, 150, 200, 250, 300]
WEATHERS = ([1], [2], [3], [4], [1, 2], [1, 2, 3])
SHIPS = ("10100", "10200", "10300", "10400", "10500", "10700")

KNOWN_NORMAL = {
    "100101": {"reqStage": "0", "type": 1, "costOil": 5, "dayAtkCount": 99, "exp": 200, "gold": 240,
               "weather": [1], "land": 1, "arrowGift": 0, "firstDrop": 0,
               "pos": ["101101", "", "", "", "", "", "", ""]},
    "100102": {"reqStage": "100101", "type": 1, "costOil": 5, "dayAtkCount": 99, "exp": 204, "gold": 244,
               "weather": [2], "land": 1, "arrowGift": 0, "firstDrop": "1_3_1012"},
    "100103": {"reqStage": "100102", "type": 2, "costOil": 5, "dayAtkCount": 10, "exp": 210, "gold": 250,
               "weather": [3], "land": 5, "arrowGift": 0, "firstDrop": "2_1_1"},
}
KNOWN_ELITE = {
    "100001": {"reqStage": "100106", "costOil": 10, "dayAtkCount": 3, "exp": 414, "gold": 978,
               "itemType": [7, 2, 2, 1, 1, 1], "itemId": ["55", "2", "23", "1017", "1021", "1006"],
               "modelId": "10500", "weather": [1, 2, 3], "land": 3},
    "100003": {"reqStage": "100310", "costOil": 10, "dayAtkCount": 3, "exp": 601, "gold": 1302,
               "itemType": [7, 2, 2, 1, 1, 1], "itemId": ["57", "4", "43", "1017", "1021", "1006"],
               "modelId": "11700", "weather": [1, 2, 3, 5], "land": 5},
    "100005": {"reqStage": "110513", "costOil": 10, "dayAtkCount": 3, "exp": 1627, "gold": 1710,
               "itemType": [7, 2, 2, 1, 1, 1], "itemId": ["31", "8", "7", "1016", "1020", "1006"],
               "modelId": "12900", "weather": [1, 2, 3], "land": 1},
}
# The elite rows that the placeholders take between the designer's, and the enemy ships of every row.
ELITE_PLACEHOLDERS = {
    "100002": {"reqStage": "100210", "exp": 508, "gold": 1140, "itemId": ["56", "3", "33", "1017", "1021", "1006"],
               "modelId": "12400", "weather": [1, 2, 3], "land": 1},
    "100004": {"reqStage": "100410", "exp": 1114, "gold": 1506, "itemId": ["58", "5", "53", "1016", "1020", "1006"],
               "modelId": "31500", "weather": [1, 2, 3], "land": 3},
    "100006": {"reqStage": "110613", "exp": 1840, "gold": 1914, "itemId": ["32", "9", "17", "1016", "1020", "1006"],
               "modelId": "10300", "weather": [1, 2, 3, 5], "land": 5},
}
JP_MODELS = {"100001": "13200", "100002": "10700", "100003": "10300", "100004": "30700"}


def gate_id(gate, stage):
    chapter = (gate - 1) // 4
    return f"1{chapter}{gate:02d}{stage:02d}"


def line_up(gate, stage):
    ships = min(8, 1 + (stage - 1) // 4)
    return [f"10{gate}{slot}0{1 + (stage - 1) % 4}" if slot <= ships else "" for slot in range(1, 9)]


def normal_rows():
    rows, placeholders = {}, []
    previous, running = "0", 0
    for gate, count in enumerate(GATE_STAGES, start=1):
        for stage in range(1, count + 1):
            stage_id = gate_id(gate, stage)
            kind = 3 if stage == count else 2 if stage == (count + 1) // 2 else 1
            row = {
                "name_l": f"Stage {gate}-{stage}", "reqStage": previous, "type": kind,
                "costOil": 5 if gate <= 4 else 6, "dayAtkCount": {1: 99, 2: 10, 3: 5}[kind],
                "exp": 200 + 5 * running, "gold": 240 + 5 * running, "mainItem": "0", "itemType": [], "itemId": [],
                "dropItem": ["21001"], "resetCount": 0, "resetCost": list(RESET_COST), "pos": line_up(gate, stage),
                "weather": list(WEATHERS[running % len(WEATHERS)]), "land": 1, "modelId": SHIPS[running % len(SHIPS)],
                "arrowGift": 0, "firstDrop": 0,
            }
            row.update(KNOWN_NORMAL.get(stage_id, {}))
            rows[stage_id] = row
            if stage_id not in KNOWN_NORMAL:
                placeholders.append("/" + stage_id)
            previous, running = stage_id, running + 1
    expect(rows, KNOWN_NORMAL, "challengeCfg")
    check(rows["100106"]["reqStage"] == "100105" and "110513" in rows and "110613" in rows and "110614" not in rows,
          "challengeCfg gates do not end where the campaign's gates end")
    return rows, placeholders


def elite_rows():
    rows, placeholders = {}, []
    for number in range(1, len(GATE_STAGES) + 1):
        stage_id = f"1000{number:02d}"
        row = {"reqStage": gate_id(number, GATE_STAGES[number - 1]), "costOil": 10,
               "pos": line_up(number, 4 + 2 * number), "exp": 0, "gold": 0,
               "dropItem": [f"2200{number}", f"2210{number}", f"2220{number}"],
               "itemType": [7, 2, 2, 1, 1, 1], "itemId": [], "name_l": "challenge_" + stage_id, "modelId": "",
               "dayAtkCount": 3, "weather": [], "land": 1}
        row.update(KNOWN_ELITE.get(stage_id) or ELITE_PLACEHOLDERS[stage_id])
        rows[stage_id] = row
        if stage_id not in KNOWN_ELITE:
            placeholders.append("/" + stage_id)
    expect(rows, KNOWN_ELITE, "spechallengeCfg")
    return rows, placeholders


def main():
    normal, normal_placeholders = normal_rows()
    write_or_check("challengeCfg.json", text_of(
        "Normal campaign stages. Written by tools/gamedata/gen_challengeCfg.py: 100101 to 100103 are the designer's, "
        "the other stages of gates 1 to 6 placeholders.", normal_placeholders, normal), "gen_challengeCfg.py")
    elite, elite_placeholders = elite_rows()
    write_or_check("spechallengeCfg.json", text_of(
        "Elite campaign stages. Written by tools/gamedata/gen_challengeCfg.py: 100001, 100003 and 100005 are the "
        "designer's, 100002, 100004 and 100006 placeholders.", elite_placeholders, elite), "gen_challengeCfg.py")
    jp = {stage: {"modelId": model} for stage, model in JP_MODELS.items()}
    write_or_check("jp/spechallengeCfg.json", text_of(
        "The jp edition's elite stages differ in their enemy ships only. Written by tools/gamedata/gen_challengeCfg.py.",
        [], jp), "gen_challengeCfg.py")


if __name__ == "__main__":
    main()
