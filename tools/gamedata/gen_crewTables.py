#!/usr/bin/env python3
"""Writes the crew tables that follow a rule under res/config/gameConfig: crewCfg, crewLevelCfg and
crewSkillCfg.

crewCfg: members c1 to c5 are known by value; c101 to c104 (one a post, the members of the test server's
line-up) are placeholders. crewLevelCfg: `upNeedGold` is known at levels 1 to 10, 20, 30, 40 and 42 and is
interpolated between them and continued past 42; `skillNeedItem` follows its rule to level 100.
crewSkillCfg: s2 and s5 are known, s1 to s14 are completed as placeholders.

The English names of the placeholder members and the names and descriptions of the placeholder skills come
from crew_texts.py and go into the language table; c1 to c5, s2 and s5 keep their own.

    tools/gamedata/gen_crewTables.py           rewrite the files
    tools/gamedata/gen_crewTables.py --check   fail when a checked-in file differs from what it writes
"""
import json
import re

import crew_texts
from tablefile import check, english_texts, expect_texts, text_of, write_or_check, write_or_check_texts

TOP_LEVEL = 100

MEMBER = {
    "quality": 1,
    "maxrank": 17,
    "country": 0,
    "pos": 1,
    "addType": [9, 3],
    "baseValue": [[761, 102], [1170, 156], [1441, 192], [1711, 229], [1982, 265]],
    "addValue": [[36.1, 5.1], [52.5, 7.4], [62.3, 8.6], [72.1, 9.8], [81.5, 11.4]],
    "skill": {"s1": {"q": 2}, "s2": {"q": 3}, "s3": {"q": 4}, "s4": {"q": 5}},
    "comNeed": 10,
    "upNeed": [10, 20, 50, 100, 150],
    "trainNum": 7,
    "upNeedType": 1,
    "upNeedPieces": "1235",
}
# The line-up's members: post, quality, attributes, skills.
PLACEHOLDER_MEMBERS = {
    "c101": (1, 2, [9, 3], ["s5", "s6", "s7", "s8"]),
    "c102": (2, 3, [1, 5], ["s9", "s10", "s11", "s12"]),
    "c103": (3, 4, [3, 7], ["s13", "s14", "s1", "s2"]),
    "c104": (4, 5, [9, 1], ["s3", "s4", "s5", "s6"]),
}

GOLD_KNOWN = {1: 9, 2: 44, 3: 219, 4: 438, 5: 876, 6: 1314, 7: 1752, 8: 2190, 9: 3066, 10: 4380,
              20: 25404, 30: 61320, 40: 133152, 42: 146730}

SKILLS_KNOWN = {
    "s2": {"addType": [9], "addValue": [90], "condition": "n2", "need": [], "effect": [], "baseType": 1,
           "baseWp": 9, "icon": 0},
    "s5": {"addType": [9, 1], "addValue": [50, 15], "condition": "n4", "need": ["50500", "50400"],
           "effect": [], "baseType": 0, "baseWp": 0, "icon": 0},
}
SKILL_TYPES = [9, 1, 3, 5, 7]
KNOWN_MEMBERS = ["c" + str(n) for n in range(1, 6)]
# The rows known by value, whose texts the language table keeps by hand.
DESIGNER_ROWS = set(KNOWN_MEMBERS) | set(SKILLS_KNOWN)


def crew_cfg():
    rows, marks = {}, []
    for cid in KNOWN_MEMBERS:
        rows[cid] = json.loads(json.dumps(MEMBER))
    for cid, (pos, quality, types, skills) in PLACEHOLDER_MEMBERS.items():
        row = json.loads(json.dumps(MEMBER))
        row.update({"quality": quality, "pos": pos, "addType": types,
                    "skill": {s: {"q": q} for s, q in zip(skills, range(2, 6))}})
        rows[cid] = row
        marks.append("/" + cid)
    return rows, marks


def skill_need_item(level):
    return 1 if level < 20 else 2 if level < 30 else 3 if level < 40 else 4


def level_cfg():
    known = sorted(GOLD_KNOWN)
    gold = dict(GOLD_KNOWN)
    for low, high in zip(known, known[1:]):
        for level in range(low + 1, high):
            share = (level - low) / (high - low)
            gold[level] = round(GOLD_KNOWN[low] + share * (GOLD_KNOWN[high] - GOLD_KNOWN[low]))
    # Past 42 each level costs the last known step more, growing by 1 % a level.
    step = (GOLD_KNOWN[42] - GOLD_KNOWN[40]) / 2
    for level in range(43, TOP_LEVEL + 1):
        step *= 1.01
        gold[level] = round(gold[level - 1] + step)
    rows = {str(level): {"upNeedGold": gold[level], "skillNeedItem": skill_need_item(level)}
            for level in range(1, TOP_LEVEL + 1)}
    marks = ["/" + str(level) + "/upNeedGold" for level in range(1, TOP_LEVEL + 1) if level not in GOLD_KNOWN]
    return rows, marks


def skill_cfg():
    rows, marks = {}, []
    for n in range(1, 15):
        sid = "s" + str(n)
        if sid in SKILLS_KNOWN:
            rows[sid] = SKILLS_KNOWN[sid]
            continue
        rows[sid] = {"addType": [SKILL_TYPES[n % 5]], "addValue": [10 * n], "condition": "n" + str(1 + n % 4),
                     "need": [], "effect": [], "baseType": n % 2, "baseWp": n, "icon": 0}
        marks.append("/" + sid)
    return rows, marks


def document(note, rows, marks):
    return text_of(note, marks, rows)


def build():
    generator = "Written by tools/gamedata/gen_crewTables.py"
    return {
        "crewCfg.json": document("Crew members. " + generator + "; the rows that _placeholders points at are "
                                 "the test server's line-up members.", *crew_cfg()),
        "crewLevelCfg.json": document("Crew levels. " + generator + "; the gold that _placeholders points at is "
                                      "interpolated between the known levels and continued past 42.", *level_cfg()),
        "crewSkillCfg.json": document("Crew skills. " + generator + "; the rows that _placeholders points at "
                                      "complete s1 to s14.", *skill_cfg()),
    }


TEXT_KEY = re.compile(r"(?:crewName_|crewSkillName_|crewSkillDesc_)([cs][0-9]+)")


def texts(english):
    """The language table's crew texts of the rows made here, checked to be whole: a specialty's description
    names the attribute of its row's first bonus."""
    members, _ = crew_cfg()
    skills, _ = skill_cfg()
    made_members = [cid for cid in members if cid in PLACEHOLDER_MEMBERS]
    made_skills = [sid for sid in skills if sid not in SKILLS_KNOWN]
    families = (("crewName_", made_members, crew_texts.MEMBER_NAMES),
                ("crewSkillName_", made_skills, crew_texts.SKILL_NAMES),
                ("crewSkillDesc_", made_skills, crew_texts.SKILL_DESCRIPTIONS))
    for prefix, made, family in families:
        expect_texts(made, family, f"crew_texts.py's {prefix} texts")
    for sid in made_skills:
        attribute = english[f"tank_add_type_{skills[sid]['addType'][0]}"].lower()
        text = crew_texts.SKILL_DESCRIPTIONS[sid]
        check(attribute in text.lower() and text.count("%s") == 1,
              f"crew_texts.py: the description of {sid} lacks its attribute ({attribute}) or its level")
    return {prefix + id: family[id] for prefix, made, family in families for id in made}


def owns(key):
    """Whether a language key is a crew text of a row that is not the designer's: those of the rows made
    here, and those of a row taken out of its table, which then go too."""
    match = TEXT_KEY.fullmatch(key)
    return bool(match) and match.group(1) not in DESIGNER_ROWS


def main():
    for relative, text in build().items():
        write_or_check(relative, text, "gen_crewTables.py")
    write_or_check_texts(texts(english_texts()), owns, "gen_crewTables.py")


if __name__ == "__main__":
    main()
