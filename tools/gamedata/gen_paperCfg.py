#!/usr/bin/env python3
"""Writes res/config/gameConfig/paperCfg.json, the blueprints, and the Tirava edition's copy.

Blueprint n builds the n-th ship of the blueprint order (tools/gamedata/ships.py): the blueprint exchange's
kind-2 ships, then its kind-1 ships, the super ships of the bonds and the further super ships, rows 1 to 83;
"301" builds the limited ship. `sortId` is the row number plus 10. Rows 1 to 4 and 12 are the designer's,
rows 5 to 11 keep the given ships and sort order; every other value is a placeholder (the catalogue bonus
cycles through the flat types). The Tirava copy is a row set of its own: the same rows 1 to 12 and the
exchange's ships, and it replaces the main table whole.

    tools/gamedata/gen_paperCfg.py           rewrite the files
    tools/gamedata/gen_paperCfg.py --check   fail when the checked-in files differ
"""
import json

import ships
import tablefile

KNOWN = {
    "1": {"tankId": "10100", "tankType": 1, "sortId": 11, "effectType": 9, "effectValue": 200, "quality": 5},
    "2": {"tankId": "10200", "tankType": 1, "sortId": 12, "effectType": 1, "effectValue": 50, "quality": 5},
    "3": {"tankId": "30100", "tankType": 3, "sortId": 13, "effectType": 3, "effectValue": 50, "quality": 5},
    "4": {"tankId": "30200", "tankType": 3, "sortId": 14, "effectType": 7, "effectValue": 25, "quality": 5},
    "12": {"tankId": "30500", "tankType": 3, "sortId": 22, "effectType": 5, "effectValue": 12, "quality": 5},
}
GIVEN_SHIPS = {str(n): ship for n, ship in zip(range(5, 12), "10300 10400 30300 10500 30400 10600 10700".split())}
EFFECTS = ((9, 200), (1, 50), (3, 50), (7, 25), (5, 12))


def tank_types():
    table = json.loads((tablefile.ROOT / "tankCfg.json").read_text(encoding="utf-8"))
    return {k: v["tankType"] for k, v in table.items() if not k.startswith("_")}


def row_of(blueprint, ship, types):
    number = int(blueprint)
    effect_type, value = EFFECTS[(number - 1) % len(EFFECTS)]
    scale = {5: 1.0, 4: 0.8, 3: 0.6, 2: 0.4, 1: 0.2}[ships.quality(ship)]
    row = {"name_l": f"ship {ship}", "quality": ships.quality(ship), "tankId": ship, "pieceId": number,
           "pieceCount": 30, "tankType": types[ship], "sortId": number + 10, "effectType": effect_type,
           "effectValue": max(1, int(round(value * scale))), "isActive": 0}
    row.update(KNOWN.get(blueprint, {}))
    return row


def build():
    types = tank_types()
    rows = {str(n): row_of(str(n), ship, types) for n, ship in enumerate(ships.BLUEPRINT_SHIPS, 1)}
    rows["301"] = row_of("301", ships.LIMITED, types)
    tablefile.expect(rows, KNOWN, "paperCfg")
    for key, ship in GIVEN_SHIPS.items():
        if rows[key]["tankId"] != ship or rows[key]["sortId"] != int(key) + 10:
            raise SystemExit(f"paperCfg row {key} builds {rows[key]['tankId']}, known {ship}")
    main_placeholders = [f"/{k}" for k in rows if k not in KNOWN and k not in GIVEN_SHIPS]
    main_placeholders += [f"/{k}/{f}" for k in GIVEN_SHIPS for f in ("effectType", "effectValue")]
    main_placeholders += [f"/{k}/name_l" for k in KNOWN]
    note = ("Blueprints. Written by tools/gamedata/gen_paperCfg.py; rows 1 to 4 and 12 are the designer's, rows 5 to 11 "
            "their ships and order, the rest placeholders.")
    main = tablefile.text_of(note, main_placeholders, rows)

    exchange = len(ships.EXCHANGE_KIND2) + len(ships.EXCHANGE_KIND1)
    copy = {k: v for k, v in rows.items() if k != "301" and int(k) <= exchange}
    copy_note = ("The Tirava edition's blueprints, a row set of its own that replaces the main table. Written by "
                 "tools/gamedata/gen_paperCfg.py.")
    copy_text = tablefile.text_of(copy_note, [p for p in main_placeholders if int(p.split("/")[1]) <= exchange],
                                  copy, {"_replaceWhole": True})
    return main, copy_text


if __name__ == "__main__":
    main, copy = build()
    tablefile.write_or_check("paperCfg.json", main, "gen_paperCfg.py")
    tablefile.write_or_check("tirava/paperCfg.json", copy, "gen_paperCfg.py")
