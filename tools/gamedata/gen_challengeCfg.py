#!/usr/bin/env python3
"""Writes the campaign's tables: res/config/gameConfig/challengeCfg.json (the normal stages),
spechallengeCfg.json (the elite and pirate stages), the jp channel copy of spechallengeCfg, the star rewards
challengeRewardCfg.json and spechallengeRewardCfg.json, challengeCountryCfg.json and newerAttackCfg.json.

Normal stage ids are "1", the chapter digit, the gate in two digits and the stage in two digits. There are
40 gates; the first six hold 6, 10, 10, 10, 13 and 13 stages (gates 1 to 4 are chapter 1, gates 5 and 6 open
chapter 2), later ones 6, 10 and 13 in turn. Stages 100101 to 100103 are the designer's; every other normal
row is a placeholder: each stage requires the one before, the middle stage of a gate is a boss and its last
a big boss, a fight costs 5 oil (6 from chapter 2), ordinary stages allow 99 attacks a day, bosses 10 and big
bosses 5, experience and gold rise by 5 a stage, the weather codes cycle through clear, rain, snow, storm
and mixed lists, the enemy line-up grows by one ship every four stages, stages from gate 2 on show two
drops, and two inner stages of each gate carry a chest (never the last, never both 9 and 10).

Elite stage n ("1000" and n in two digits) requires the last stage of gate n; rows 100001, 100003 and
100005 are the designer's, the others placeholders. The pirate stages 200001 to 200018 are placeholders,
three a tier of pirateCfg at its oil cost. The jp copy is merged over the main table key by key, so it holds
only the enemy ships that differ.

The star rewards are the designer's, their `need` numbers follow the digit rule; challengeCountryCfg holds
three known values ("1", "9", "21") and placeholders; newerAttackCfg holds the known figures of the fixed
report and placeholder shots and ships.

The enemy fleet's name of a gate ("challenge_name_" + the first four digits of its stage ids) comes from
challenge_texts.py for every gate whose stages are all placeholders and goes into the language table; gate 1,
which holds the designer's stages, keeps its own.

    tools/gamedata/gen_challengeCfg.py           rewrite the files
    tools/gamedata/gen_challengeCfg.py --check   fail when a checked-in file differs from what the rules give
"""
import json
import re

import challenge_texts
from tablefile import (ROOT, check, english_texts, expect, expect_distinct, expect_texts, text_of, write_or_check,
                       write_or_check_texts)

GATES = 40
GATE_STAGES = (6, 10, 10, 10, 13, 13) + tuple((6, 10, 13)[gate % 3] for gate in range(GATES - 6))
# The two stages of a gate that carry a chest, by the gate's stage count.
CHEST_STAGES = {6: (4, 5), 10: (3, 7), 13: (4, 9)}
CHEST = "1_1_1017|3_5000"
DROPS = ([1, 1], ["1017", "1021"])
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
                "arrowGift": CHEST if stage in CHEST_STAGES[count] else 0, "firstDrop": 0,
            }
            if gate >= 2:
                row["itemType"], row["itemId"] = list(DROPS[0]), list(DROPS[1])
            row.update(KNOWN_NORMAL.get(stage_id, {}))
            rows[stage_id] = row
            if stage_id not in KNOWN_NORMAL:
                placeholders.append("/" + stage_id)
            previous, running = stage_id, running + 1
    expect(rows, KNOWN_NORMAL, "challengeCfg")
    check(rows["100106"]["reqStage"] == "100105" and "110513" in rows and "110613" in rows and "110614" not in rows,
          "challengeCfg gates do not end where the campaign's gates end")
    for gate, count in enumerate(GATE_STAGES, start=1):
        chests = [stage for stage in range(1, count + 1) if rows[gate_id(gate, stage)]["arrowGift"] != 0]
        check(len(chests) == 2 and count not in chests and chests != [9, 10], f"gate {gate} chests {chests}")
    return rows, placeholders


def elite_rows():
    rows, placeholders = {}, []
    for number in range(1, GATES + 1):
        stage_id = f"1000{number:02d}"
        row = {"reqStage": gate_id(number, GATE_STAGES[number - 1]), "costOil": 10,
               "pos": line_up(number, 4 + 2 * number), "exp": 0, "gold": 0,
               "dropItem": [f"2200{number}", f"2210{number}", f"2220{number}"],
               "itemType": [7, 2, 2, 1, 1, 1], "itemId": [], "name_l": "challenge_" + stage_id, "modelId": "",
               "dayAtkCount": 3, "weather": [], "land": 1}
        later = {"exp": 1800 + 120 * number, "gold": 1900 + 100 * number,
                 "itemId": [str(30 + number), str(number), str(10 + number), "1016", "1020", "1006"],
                 "modelId": SHIPS[number % len(SHIPS)], "weather": [1, 2, 3], "land": 1 + number % 5}
        row.update(KNOWN_ELITE.get(stage_id) or ELITE_PLACEHOLDERS.get(stage_id) or later)
        rows[stage_id] = row
        if stage_id not in KNOWN_ELITE:
            placeholders.append("/" + stage_id)
    expect(rows, KNOWN_ELITE, "spechallengeCfg")
    pirates = json.loads((ROOT / "pirateCfg.json").read_text(encoding="utf-8"))
    for tier in sorted((key for key in pirates if key.isdigit()), key=int):
        for place, stage_id in enumerate(pirates[tier]["stageID"]):
            level = 3 * (int(tier) - 1) + place
            rows[stage_id] = {"reqStage": "0", "costOil": pirates[tier]["costOil"],
                              "pos": line_up(1 + level % 9, 4 + level % 5), "exp": 500 + 60 * level,
                              "gold": 800 + 80 * level, "dropItem": [f"2300{level + 1:02d}"], "itemType": [],
                              "itemId": [], "name_l": "challenge_" + stage_id, "modelId": SHIPS[level % len(SHIPS)],
                              "dayAtkCount": 3, "weather": [1, 2, 3], "land": 1}
            placeholders.append("/" + stage_id)
    check(all(f"2000{n:02d}" in rows for n in range(1, 19)), "spechallengeCfg lacks pirate stages")
    return rows, placeholders


NORMAL_REWARDS = (
    ("3_10000", "1_1_1017", "1_1_1021", "2_1_45"),
    ("1_2_1017", "1_2_1021", "7_5_46", "1_5_1006"),
    ("1_2_1016", "7_5_46", "1_2_1020", "10_1_101401"),
    ("1_5_1006", "7_10_46", "1_3_1015", "4_100"),
    ("1_3_1019", "10_1_103502", "1_2_1005", "4_250"),
    ("1_5_1015", "1_5_1019", "1_3_1005", "4_500"),
    ("1_5_1014", "1_5_1018", "1_5_1005", "4_750"),
    ("1_10_1014", "1_10_1018", "1_10_1005", "4_1000"),
    ("1_10_1014", "1_10_1018", "1_10_1012", "1_1_1076"),
    ("1_10_1014", "1_10_1018", "4_1200", "1_2_1121"),
)
ELITE_REWARDS = (
    ("13_1", "13_2|3_10000", "13_3|1_1_1017", "13_4|1_1_1006"),
    ("13_1|1_5_1100", "13_2|1_1_1006", "13_3|1_1_1016", "13_4|1_1_1021"),
    ("14_1|3_20000", "14_1|1_1_1015", "14_1|1_1_1020", "14_1|2_1_30"),
    ("14_1|1_5_1100", "14_1|1_2_1121", "14_1|1_1_1019", "14_1|4_100"),
    ("14_1|1_2_1121", "14_1|1_2_1019", "14_1|1_2_1005", "14_1|4_250"),
    ("14_1|1_2_1014", "14_1|1_5_1006", "14_1|1_4_1019", "14_1|4_500"),
    ("14_2|1_6_1019", "14_2|1_2_1014", "14_2|1_2_1005", "14_2|4_750"),
    ("14_3|1_2_1121", "14_3|1_2_1018", "14_3|1_2_1005", "14_3|4_1000"),
    ("14_3|1_8_1019", "14_3|1_2_1014", "14_3|1_2_1005", "14_3|1_1_1076"),
    ("14_3|1_2_1121", "14_3|1_2_1018", "14_3|1_2_1005", "14_3|1_1_1076"),
)


def normal_need(chapter, row):
    if chapter == 1:
        return (100106, 100210, 100310, 100410)[row - 1]
    digit = min(chapter, 8) - 1
    return int(f"1{digit}0{row}13")


def star_rewards():
    normal = [[{"r": r, "need": normal_need(c, k)} for k, r in enumerate(rows, start=1)]
              for c, rows in enumerate(NORMAL_REWARDS, start=1)]
    elite = [[{"r": r, "need": 3 * k} for k, r in enumerate(rows, start=1)] for rows in ELITE_REWARDS]
    check(normal[1][0]["need"] == 110113 and normal[1][3]["need"] == 110413 and normal[9][0]["need"] == 170113,
          "challengeRewardCfg need numbers break the digit rule")
    return normal, elite


KNOWN_COUNTRY = {"1": 3, "9": 1, "21": 7}


def country_rows():
    rows, placeholders = {}, []
    for prefix in ("", "s"):
        for gate in range(1, GATES + 1):
            key = f"{prefix}{gate}"
            rows[key] = KNOWN_COUNTRY.get(key, 1 + (gate * 3 + len(prefix)) % 7)
            if key not in KNOWN_COUNTRY:
                placeholders.append("/" + key)
    return rows, placeholders


def newer_attack():
    skills = [100101, 100201, 100301, 100401, 100501]
    report = [[1 + n % 2, skill, [[1 + (n + 2) % 8, 420 + 35 * n, n % 2, 0]]] for n, skill in enumerate(skills)]
    fleet = [[ship, 0, 2400 + 100 * n] for n, ship in enumerate(("10100", "10200", "10300", "10400", "10500",
                                                                     "10700", "10100", "10200"))]
    return {"report": report, "round": 2, "star": 3, "first": True, "attinfo": fleet,
            "definfo": [[ship, 0, hp - 600] for ship, _, hp in fleet], "attSpd": 996, "defSpd": 990,
            "useskill": skills}


OPPONENT_KEY = re.compile(r"challenge_name_(\d{4})")


def opponent_texts(normal, english):
    """The enemy fleets' names of the gates whose stages are all placeholders, one a gate and no two alike."""
    designer_gates = {stage[:4] for stage in KNOWN_NORMAL}
    gates = list(dict.fromkeys(stage[:4] for stage in normal))
    made = [gate for gate in gates if gate not in designer_gates]
    expect_texts(made, challenge_texts.OPPONENTS, "challenge_texts.py")
    names = [english["challenge_name_" + gate] for gate in gates if gate in designer_gates]
    names += [challenge_texts.OPPONENTS[gate] for gate in made]
    expect_distinct(names, "gates' enemy fleets")

    def owns(key):
        match = OPPONENT_KEY.fullmatch(key)
        return bool(match) and match.group(1) not in designer_gates
    return {"challenge_name_" + gate: challenge_texts.OPPONENTS[gate] for gate in made}, owns


def main():
    normal, normal_placeholders = normal_rows()
    write_or_check("challengeCfg.json", text_of(
        "Normal campaign stages. Written by tools/gamedata/gen_challengeCfg.py: 100101 to 100103 are the designer's, "
        "the other stages placeholders.", normal_placeholders, normal), "gen_challengeCfg.py")
    write_or_check_texts(*opponent_texts(normal, english_texts()), "gen_challengeCfg.py")
    elite, elite_placeholders = elite_rows()
    write_or_check("spechallengeCfg.json", text_of(
        "Elite and pirate stages. Written by tools/gamedata/gen_challengeCfg.py: 100001, 100003 and 100005 are the "
        "designer's, the other elite rows and the pirate rows placeholders.", elite_placeholders, elite),
        "gen_challengeCfg.py")
    normal_rewards, elite_rewards = star_rewards()
    for name, rewards, what in (("challengeRewardCfg", normal_rewards, "Normal"),
                                ("spechallengeRewardCfg", elite_rewards, "Elite")):
        write_or_check(name + ".json", text_of(
            f"{what} campaign star rewards, four rows a chapter. Written by tools/gamedata/gen_challengeCfg.py "
            "from the designer's rows.", [], {str(c): rows for c, rows in enumerate(rewards, start=1)}),
            "gen_challengeCfg.py")
    countries, country_placeholders = country_rows()
    write_or_check("challengeCountryCfg.json", text_of(
        "Country image number of each gate. Written by tools/gamedata/gen_challengeCfg.py: 1, 9 and 21 are the "
        "designer's, the others placeholders.", country_placeholders, countries), "gen_challengeCfg.py")
    write_or_check("newerAttackCfg.json", text_of(
        "A fixed battle report. Written by tools/gamedata/gen_challengeCfg.py: round, star, first, the speeds and "
        "the shape are the designer's; the shots, skills and ships placeholders.",
        ["/report", "/attinfo", "/definfo", "/useskill"], newer_attack()), "gen_challengeCfg.py")
    jp = {stage: {"modelId": model} for stage, model in JP_MODELS.items()}
    write_or_check("jp/spechallengeCfg.json", text_of(
        "The jp edition's elite stages differ in their enemy ships only. Written by tools/gamedata/gen_challengeCfg.py.",
        [], jp), "gen_challengeCfg.py")


if __name__ == "__main__":
    main()
