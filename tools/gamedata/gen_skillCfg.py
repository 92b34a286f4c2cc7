#!/usr/bin/env python3
"""Writes res/config/gameConfig/skillCfg.json, one row per skill level.

Rows 1 to 7 (family 1, levels 1 to 7) are the designer's. Family 1 goes on to level 10 (rows 8 to 10),
and the skill families that the ships name get ten levels each: the combat skills 11 and 51 (rows 11 to 20,
51 to 60) and the leader skills 201 and 231 (rows 201 to 210 granting the gun attack buffs 31 to 40, rows
231 to 240 the hp buffs 1 to 10). Each row's `nextSkill` is the next row, -2 at level 10. Every row but 1
to 7 is a placeholder.

    tools/gamedata/gen_skillCfg.py           rewrite the file
    tools/gamedata/gen_skillCfg.py --check   fail when the checked-in file differs
"""
import tablefile

LEVELS = 10
QUALITY = (1, 1, 2, 2, 3, 3, 4, 4, 5, 5)
COST = (1, 1, 1, 2, 3, 4, 5, 6, 7, 8)
PROF_MAX = (50, 100, 200, 300, 500, 850, 1350, 2000, 3000, 4000)
# family: first damage, icon (none: the icon path is built from baseSkill), first buff
FAMILIES = {1: (10000, "huopaogongji.jpg", 0), 11: (12000, "huopaolianji.jpg", 0),
            51: (11000, "yulei.jpg", 0), 201: (0, None, 31), 231: (0, None, 1)}
KNOWN = {str(n): {"quality": q, "damage": d, "level": n, "upgradeCostCount": c, "profMax": p, "nextSkill": n + 1,
                  "icon": "huopaogongji.jpg", "buff": 0, "baseSkill": 1}
         for n, q, d, c, p in ((1, 1, 10000, 1, 50), (2, 1, 11000, 1, 100), (3, 2, 12000, 1, 200), (4, 2, 13000, 2, 300),
                               (5, 3, 14000, 3, 500), (6, 3, 15000, 4, 850), (7, 4, 16000, 5, 1350))}


def build():
    rows = {}
    for family, (damage, icon, buff) in FAMILIES.items():
        for n in range(1, LEVELS + 1):
            skill = family + n - 1
            row = {}
            if icon:
                row["icon"] = icon
            row.update({
                "action": "0", "quality": QUALITY[n - 1], "skillType": 1, "targetType": 1, "actionRate": -1,
                "hit": 10000, "damage": damage + 1000 * (n - 1) if damage else 0, "criDmg": 0, "cri": 0,
                "buff": buff + n - 1 if buff else 0, "level": n, "nextSkill": skill + 1 if n < LEVELS else -2,
                "upgradeCostItem": "1012", "upgradeCostCount": COST[n - 1], "profMax": PROF_MAX[n - 1], "atkType": 1,
                "baseSkill": family,
            })
            rows[str(skill)] = row
    tablefile.expect(rows, KNOWN, "skillCfg")
    placeholders = [f"/{k}" for k in rows if k not in KNOWN]
    note = ("Ship skills, one row a level. Written by tools/gamedata/gen_skillCfg.py; rows 1 to 7 are the designer's, "
            "the others are placeholders for the families the ships name.")
    return tablefile.text_of(note, placeholders, rows)


if __name__ == "__main__":
    tablefile.write_or_check("skillCfg.json", build(), "gen_skillCfg.py")
