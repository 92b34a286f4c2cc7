#!/usr/bin/env python3
"""Writes res/config/gameConfig/tankCfg.json, the ship types.

Rows "10100" and "10200" are the designer's. Every other ship id that the data names (the blueprint
exchange, the bonds, the blueprints, the boss ships "90001" to "90005", the ships that only rewards name,
those that only the war maps' NPC fleets lead and the one that only the computer fleets' designer row
sails, without a blueprint) gets a row made from "10100" by scaling its attribute lists by the ship's
quality; those rows and the image names of every row are placeholders. A row's `entanglement` lists the
bonds of entanglementcfg.json that hold its type, which the two given rows confirm.

The English name ("tank" + id) and ship detail description ("tank_desc_" + id) of every placeholder row
come from ship_texts.py and go into the language table; the designer's two rows keep their own.

    tools/gamedata/gen_tankCfg.py           rewrite the file
    tools/gamedata/gen_tankCfg.py --check   fail when the checked-in file differs
"""
import json
import re

import ship_texts
import ships
import tablefile

STEPS = list(range(1000, 10001, 1000))
KNOWN = {
    "10100": {
        "tankType": 1, "atkType": 1, "quality": 5, "produceGold": 1000, "changeGold": STEPS, "paperId": "1",
        "paperNum": [1, 2, 3, 4, 5, 5],
        "hp": [2950, 4540, 5590, 6630, 7680, 8730, 9930], "dm1": [850, 1310, 1620, 1920, 2230, 2530, 2880],
        "dm2": [-1] * 7, "df1": [330, 510, 630, 750, 870, 990, 1130], "df2": [340, 520, 640, 760, 890, 1010, 1150],
        "hpRate": [137, 192, 223, 256, 287, 317, 358], "rateDm1": [39, 57, 67, 79, 88, 98, 110], "rateDm2": [-1] * 7,
        "rateDf1": [15, 22, 27, 31, 35, 39, 44], "rateDf2": [16, 23, 27, 31, 35, 40, 46],
        "spd": 106, "hit": 0, "eva": 50, "cri": 100, "deCri": 0, "s1": 1, "s2": 11, "s3": 231,
        "changeAddId": [6, 2, 10, 19, 21, 55], "changeAddValue": [500, 1000, 1500, 200, 500, 10000],
        "country": 1, "action1": 0, "action2": 10,
        "posList": [140, 25, 89, 62, 88, 30, 30, 46, 50, 49, 156, 13], "posList_1": [278, 259, 128, 161],
        "posList_2": [449, 344, 433, 462], "itemNum": 150, "allPaperNum": 100, "painting": [1010001],
        "paintingbonus": [1010001], "paintingswitch": 1, "ifspecial": 0, "entanglement": [6, 20],
    },
    "10200": {
        "tankType": 1, "atkType": 1, "quality": 5, "produceGold": 1000, "changeGold": STEPS, "paperId": "2",
        "paperNum": [1, 2, 3, 4, 5, 5],
        "hp": [2880, 4420, 5440, 6470, 7490, 8510, 9700], "dm1": [860, 1320, 1620, 1930, 2230, 2540, 2900],
        "dm2": [-1] * 7, "df1": [330, 510, 630, 750, 860, 980, 1120], "df2": [330, 510, 630, 750, 860, 980, 1120],
        "hpRate": [135, 189, 221, 250, 284, 314, 355], "rateDm1": [39, 58, 68, 79, 88, 98, 110], "rateDm2": [-1] * 7,
        "rateDf1": [15, 22, 27, 31, 35, 39, 44], "rateDf2": [15, 22, 27, 31, 35, 39, 44],
        "spd": 106, "hit": 0, "eva": 50, "cri": 100, "deCri": 0, "s1": 1, "s2": 51, "s3": 201,
        "changeAddId": [2, 13, 10, 17, 21, 55], "changeAddValue": [500, 100, 1500, 200, 500, 10000],
        "country": 4, "action1": 0, "action2": 9,
        "posList": [137, 27, 94, 67, 94, 30, 32, 48, 51, 51, 156, 11], "posList_1": [265, 242, 126, 159],
        "posList_2": [460, 377, 523, 467], "itemNum": 150, "allPaperNum": 100, "painting": [1020001],
        "paintingbonus": [1020001], "paintingswitch": 1, "ifspecial": 0, "entanglement": [6, 21, 24],
    },
}
# Attribute scale of a placeholder row by quality (the given rows are quality 5); bosses stand at 3.
SCALE = {6: 3.0, 5: 1.0, 4: 0.8, 3: 0.65, 2: 0.5, 1: 0.4}
ATTRIBUTES = ("hp", "dm1", "df1", "df2", "hpRate", "rateDm1", "rateDf1", "rateDf2")


def bonds():
    table = json.loads((tablefile.ROOT / "entanglementcfg.json").read_text(encoding="utf-8"))
    found = {}
    for bond, row in sorted(((k, v) for k, v in table.items() if not k.startswith("_")), key=lambda kv: int(kv[0])):
        for ship in row["shipId"]:
            found.setdefault(str(ship), []).append(int(bond))
    return found


def images(ship):
    return {"pic": f"ship_show_{ship}.png", "pic_small": f"ship_card_{ship}.png",
            "pic_fight": f"ship_fight_{ship}.png", "pic_main": f"ship_main_{ship}.png"}


def scaled(values, factor):
    return [v if v < 0 else int(round(v * factor / 10.0) * 10) if v >= 100 else max(1, int(round(v * factor)))
            for v in values]


def placeholder_row(ship, index, boss):
    template = KNOWN["10100"]
    tank_type = (index % 5) + 1 if boss else int(ship[0])
    quality = 5 if boss else ships.quality(ship)
    gun = tank_type in (1, 2, 5, 6)
    factor = SCALE[6 if boss else quality]
    row = dict(template)
    row.update({f: scaled(template[f], factor) for f in ATTRIBUTES})
    if not gun:
        row["dm2"], row["rateDm2"] = row["dm1"], row["rateDm1"]
        row["dm1"], row["rateDm1"] = [-1] * 7, [-1] * 7
    row.update({
        "tankType": tank_type, "atkType": 1 if gun else 2, "quality": quality,
        "paperId": "0" if boss or ship in ships.WITHOUT_BLUEPRINT else ships.blueprint_of(ship), "country": index % 4 + 1,
        "s1": 1, "s2": 11 if gun else 51, "s3": 231 if gun else 201,
        "painting": [int(ship) * 100 + 1], "paintingbonus": [int(ship) * 100 + 1], "paintingswitch": 0,
        "ifspecial": 1 if ships.special(ship) else 0,
    })
    if ship in ships.COMPUTER_ONLY:
        # No player holds such a ship, so it wears no paint scheme and paintingCfg needs no row for one.
        row["painting"], row["paintingbonus"] = [0], [0]
    return row


def build():
    found = bonds()
    ids = ships.BLUEPRINT_SHIPS + [ships.LIMITED] + ships.BOSSES + ships.WITHOUT_BLUEPRINT
    rows, placeholders = {}, []
    for index, ship in enumerate(ids):
        boss = ship in ships.BOSSES
        row = dict(KNOWN[ship]) if ship in KNOWN else placeholder_row(ship, index, boss)
        row["entanglement"] = found.get(ship, [])
        row.update(images(ship))
        rows[ship] = row
        placeholders += [f"/{ship}/{f}" for f in images(ship)] if ship in KNOWN else [f"/{ship}"]
    tablefile.expect(rows, KNOWN, "tankCfg")
    note = ("Ship types. Written by tools/gamedata/gen_tankCfg.py: rows 10100 and 10200 are the designer's; the "
            "other ship ids of the data are made from 10100 scaled by quality, and with the image names they are "
            "placeholders.")
    return rows, tablefile.text_of(note, placeholders, rows)


TEXT_KEY = re.compile(r"tank(?:_desc_)?(\d{5})")


def owns(key):
    """Whether a language key is the name or description of a ship whose row this script makes."""
    match = TEXT_KEY.fullmatch(key)
    return bool(match) and match.group(1) not in KNOWN


def texts(rows, english):
    """The names and descriptions of the placeholder rows, each checked against its row: every ship has
    both, no two ships share a name, and a description names the row's own class and country and no other
    country, so that a class or country changed in a row cannot leave its text behind."""
    made = [ship for ship in rows if ship not in KNOWN]
    tablefile.expect_texts(made, ship_texts.NAMES, "ship_texts.py's names")
    tablefile.expect_texts(made, ship_texts.DESCRIPTIONS, "ship_texts.py's descriptions")
    tablefile.expect_distinct([english["tank" + ship] for ship in KNOWN] + [ship_texts.NAMES[ship] for ship in made],
                              "ships")
    countries = {n: english[f"country_{n}"] for n in range(1, 5)}
    for ship in made:
        text, row = ship_texts.DESCRIPTIONS[ship], rows[ship]
        kind = english[f"tank_type_{row['tankType']}"].lower()
        tablefile.check(re.search(rf"\b{kind}\b", text) is not None,
                        f"the description of ship {ship} does not call it a {kind}")
        for number, country in countries.items():
            named = country in text
            tablefile.check(named == (number == row["country"]),
                            f"the description of ship {ship} {'names' if named else 'lacks'} {country}")
    return ({"tank" + ship: ship_texts.NAMES[ship] for ship in made} |
            {"tank_desc_" + ship: ship_texts.DESCRIPTIONS[ship] for ship in made})


if __name__ == "__main__":
    ship_rows, text = build()
    tablefile.write_or_check("tankCfg.json", text, "gen_tankCfg.py")
    tablefile.write_or_check_texts(texts(ship_rows, tablefile.english_texts()), owns, "gen_tankCfg.py")
