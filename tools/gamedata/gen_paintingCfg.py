#!/usr/bin/env python3
"""Writes res/config/gameConfig/paintingCfg.json, the paintings (paint schemes).

Rows "1", "1240001", "2" and "3" are the designer's. The script adds a row, marked as a placeholder, for
every other painting that paintingpiecesCfg lists and for every default painting that tankCfg names: it
dresses the ship whose id leads the painting id, takes quality 3 for a painting of 20 pieces, 4 for one of
30 with a seven-digit id and 5 for an eight-digit id, and file names made from its id. It also writes the
English names of those rows ("painting" and the id) into the language table, from painting_texts.py; the
designer's rows keep their names there by hand.

    tools/gamedata/gen_paintingCfg.py           rewrite the file
    tools/gamedata/gen_paintingCfg.py --check   fail when the checked-in file differs
"""
import json

from gen_paintingpiecesCfg import pieces_needed
from painting_texts import NAMES
from tablefile import (ROOT, check, english_texts, expect_distinct, expect_texts, table_text, write_or_check,
                       write_or_check_texts)

# The scheme card's name label (16 points on a card 200 wide) holds about this many letters.
LONGEST_NAME = 22


def row(equipfor, pieces, quality, break_count, need, icon, corner, pictures):
    pic, small, fight, main = pictures
    return {
        "requirelevel": 10,
        "quality": quality,
        "basicValueType": [-1],
        "basicValue": [0],
        "ifremould": 0,
        "remouldValue": [0],
        "remouldCostCount": [0],
        "linkdialog": [1, 2],
        "breakType": 1,
        "break": break_count,
        "paintingicon": "",
        "pieces": pieces,
        "piecesNeedCount": need,
        "icon": icon,
        "piccorner": corner,
        "equipfor": equipfor,
        "pic": pic,
        "pic_small": small,
        "pic_fight": fight,
        "pic_main": main,
    }


def known_rows():
    fsec = ("4_rb_zl_fsec_ka.png", "4_rb_zl_fsec_ka_small.png", "4_rb_zl_fsec_zhan.png", "4_rb_zl_fsec_zhu.png")
    hnec = ("5_rb_zl_hnec_ka.png", "5_rb_zl_hnec_ka_small.png", "5_rb_zl_hnec_zhan.png", "5_rb_zl_hnec_zhu.png")
    return {
        "1": row(13400, 1, 3, 7, 20, "userIcon_img_meizi01.png", "userHead_img_meizi01.png", fsec),
        "1240001": row(12400, 1240001, 3, 7, 20, "userIcon_img_meizi01.png", "userHead_img_meizi01.png", fsec),
        "2": row(13500, 2, 3, 18, 20, "userIcon_img_meizi02.png", "userHead_img_meizi02.png", hnec),
        "3": row(13600, 3, 3, 18, 20, "userIcon_img_meizi03.png", "userHead_img_meizi03.png", hnec),
    }


def tank_paintings():
    path = ROOT / "tankCfg.json"
    if not path.exists():
        return []
    ids = []
    for key, ship in json.loads(path.read_text(encoding="utf-8")).items():
        if key.startswith("_") or not isinstance(ship, dict):
            continue
        for entry in ship.get("painting", [])[:1]:
            if entry not in (0, -1, "0", "-1"):
                ids.append(str(entry))
    return ids


def placeholder(pid, need):
    ship = int(pid[:5]) if len(pid) >= 7 else 13700
    quality = 3 if need == 20 else (5 if len(pid) == 8 else 4)
    pictures = (f"{pid}_ka.png", f"{pid}_ka_small.png", f"{pid}_zhan.png", f"{pid}_zhu.png")
    return row(ship, int(pid), quality, 18, need, f"userIcon_img_{pid}.png", f"userHead_img_{pid}.png", pictures)


def build():
    rows = known_rows()
    needed = pieces_needed()
    placeholders = []
    for pid in list(needed) + tank_paintings():
        if pid not in rows:
            rows[pid] = placeholder(pid, needed.get(pid, 20))
            placeholders.append("/" + pid)
    table = {
        "_note": "Paintings. Written by tools/gamedata/gen_paintingCfg.py; the rows that _placeholders points at "
        "were written for this client.",
        "_placeholders": placeholders,
    }
    table.update(rows)
    return table


def names(table, english):
    """Key to English name of every placeholder scheme, in the order of painting_texts.py."""
    placeholders = [pointer[1:] for pointer in table["_placeholders"]]
    expect_texts(placeholders, NAMES, "painting_texts.py")
    designer = [pid for pid in table if not pid.startswith("_") and pid not in NAMES]
    unnamed = [pid for pid in designer if "painting" + pid not in english]
    check(not unnamed, f"the language table has no name for the designer's paintings {', '.join(unnamed)}")
    shown = [NAMES[pid] for pid in placeholders] + [english["painting" + pid] for pid in designer]
    expect_distinct(shown, "paintings")
    for pid, name in NAMES.items():
        check(len(name) <= LONGEST_NAME, f"the name of painting {pid} is too long for the scheme card")
    return {"painting" + pid: name for pid, name in NAMES.items()}


if __name__ == "__main__":
    paintings = build()
    write_or_check("paintingCfg.json", table_text(paintings), "gen_paintingCfg.py")
    owned = {"painting" + pointer[1:] for pointer in paintings["_placeholders"]}
    write_or_check_texts(names(paintings, english_texts()), owned.__contains__, "gen_paintingCfg.py")
