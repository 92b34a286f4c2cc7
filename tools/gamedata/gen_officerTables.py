#!/usr/bin/env python3
"""Writes the officer tables under res/config/gameConfig: officerCfg, officerUpgradeCfg, officerBookCfg and
officerChargeCfg.

The officer kinds come in five blocks, one per quality: 1001-1009, 2001-2014, 3001-3020, 4001-4025 and
5001-5027. Kind 1001 is known whole, 1002 and 1003 in part; the other kinds follow 1001's columns, scaled
by quality, and are marked as placeholders. officerUpgradeCfg is known to level 17 and continues to the
player level cap by the progression below. officerBookCfg and officerChargeCfg follow the block rules; the
rows known by value are checked. The English texts of the placeholder kinds (officer_texts.py) go into the
language table with them; the known kinds keep their texts there by hand.

    tools/gamedata/gen_officerTables.py           rewrite the files
    tools/gamedata/gen_officerTables.py --check   fail when a checked-in file differs from what it writes
"""
import re
import sys

from officer_texts import OFFICERS
from tablefile import english_texts, expect_distinct, expect_texts, text_of, write_or_check, write_or_check_texts

TOP_LEVEL = 100
BLOCKS = [(1, 1001, 9), (2, 2001, 14), (3, 3001, 20), (4, 4001, 25), (5, 5001, 27)]

STATS_1001 = {
    "hp": [610, 794, 978, 1162, 1346, 1530, 1714, 1898],
    "hpRate": [28, 36, 42, 48, 54, 60, 66, 72],
    "dm1": [194, 252, 310, 368, 426, 484, 542, 600],
    "rateDm1": [10, 12, 14, 16, 18, 20, 22, 24],
    "dm2": [198, 257, 317, 377, 437, 497, 557, 617],
    "rateDm2": [11, 14, 16, 18, 20, 22, 24, 26],
    "df1": [84, 108, 133, 158, 183, 208, 233, 258],
    "rateDf1": [5, 7, 8, 9, 10, 11, 12, 13],
    "df2": [77, 99, 122, 145, 168, 191, 214, 237],
    "rateDf2": [4, 5, 6, 7, 8, 9, 10, 11],
}
COMMON = {
    "quality": 1,
    "turnPiece": 1,
    "pieceNum": 1,
    "activeLvLimit": [40, 80],
    "promoteCost": [2, 4, 6, 8, 10, 12, 14],
    "promoteCostGold": [100000, 300000, 600000, 1000000, 1800000, 3000000, 5000000, 8000000],
    "limitSkill1": [],
    "limitSkill2": [],
}
# id: country, goodAt, changeAddId, changeAddValue, (specialty 1 type, value), (specialty 2 type, value)
KNOWN = {
    "1001": (1, [7, 8], [13, 15, 6, 4, 10, 21, 22], [40, 80, 1200, 600, 600, 1500, 300], (8, 160), (4, 50)),
    "1002": (2, [7, 8], [19, 17, 8, 4, 10, 21, 22], [40, 80, 1200, 600, 600, 1500, 300], (6, 160), (4, 50)),
    "1003": (2, [5, 6], [15, 19, 6, 2, 13, 21, 22], [40, 80, 1200, 600, 60, 1500, 300], (10, 80), (2, 50)),
}
HP_1002 = [608, 790, 972, 1154, 1336, 1518, 1700, 1882]
# Pieces that compose a kind, by quality, for the kinds whose count is not known.
PIECES_BY_QUALITY = {1: 1, 2: 10, 3: 20, 4: 40, 5: 80}

UPGRADE_KNOWN = [
    (0, 0, 0, 0, 0),
    (19, 25, 33, 43, 56),
    (96, 130, 170, 220, 280),
    (190, 250, 340, 440, 560),
    (390, 510, 680, 880, 1120),
    (580, 760, 1020, 1320, 1690),
    (770, 1020, 1360, 1760, 2250),
    (960, 1270, 1690, 2190, 2810),
    (1350, 1780, 2370, 3070, 3930),
    (1930, 2540, 3390, 4390, 5620),
    (2500, 3300, 4400, 5710, 7310),
    (3080, 4070, 5420, 7020, 8990),
    (4040, 5340, 7110, 9220, 11800),
    (4810, 6350, 8470, 10970, 14050),
    (5780, 7620, 10160, 13170, 16860),
    (7120, 9400, 12540, 16240, 20800),
    (8470, 11180, 14910, 19310, 24730),
]

# id: effectType, effectValue, sortId, isActive
BOOK_KNOWN = {
    "5001": (10, 100, 3, 0),
    "5006": (17, 10, 18, 0),
    "5007": (24, 1, 21, 0),
    "5009": (9, 200, 27, 0),
    "5010": (1, 40, 45, 0),
    "5027": (17, 10, 19, 1),
    "4001": (9, 60, 81, 0),
    "1001": (9, 20, 258, 0),
    "1009": (7, 2, 282, 0),
}
# The first nine kinds of the top block, one bonus each, in id order.
TOP_FIRST_NINE = [(10, 100), (2, 100), (4, 100), (22, 100), (8, 100), (17, 10), (24, 1), (6, 100), (9, 200)]
# Bonus values of the catalogue types 1, 3, 5, 7, 9 by block quality (values within the block's ranges).
BOOK_VALUES = {
    5: {1: 40, 3: 40, 5: 20, 7: 30, 9: 120},
    4: {1: 15, 3: 15, 5: 10, 7: 10, 9: (60, 50)},
    3: {1: 10, 3: 10, 5: 8, 7: 8, 9: (40, 30)},
    2: {1: 8, 3: 8, 5: 4, 7: 4, 9: 30},
    1: {1: 4, 3: 4, 5: 2, 7: 2, 9: 20},
}
LOWER_TYPE_CYCLE = [9, 1, 3, 7, 5]
TOP_TYPE_CYCLE = [1, 3, 5, 7, 9]
FIRST_SORT_ID = {1: 258, 2: 216, 3: 156, 4: 81}
# The catalogue places of 5010 to 5026, which the exchange list shares.
TOP_SORT_IDS = dict(zip((str(i) for i in range(5010, 5027)),
                        (45, 33, 66, 69, 42, 60, 48, 54, 51, 57, 63, 75, 36, 39, 72, 78, 30)))


def kinds():
    for quality, first, count in BLOCKS:
        for n in range(count):
            yield str(first + n), quality, n


def officer_row(officer_id, quality, index):
    row = dict(COMMON)
    if officer_id in KNOWN:
        country, good_at, add_id, add_value, good1, good2 = KNOWN[officer_id]
        stats = dict(STATS_1001)
        if officer_id == "1002":
            stats["hp"] = HP_1002
    else:
        # The unknown kinds: nations and classes in turn, 1001's promotions, stats growing with quality.
        country = 1 + index % 3
        good_at = [[7, 8], [5, 6], [3, 4], [1, 2]][index % 4]
        add_id, add_value = KNOWN["1001"][2], KNOWN["1001"][3]
        good1, good2 = KNOWN["1001"][4], KNOWN["1001"][5]
        scale = 1 + 0.25 * (quality - 1)
        stats = {name: [round(v * scale) for v in values] for name, values in STATS_1001.items()}
        row["quality"] = quality
        row["pieceNum"] = PIECES_BY_QUALITY[quality]
    row.update(
        {
            "officerIcon": "officerHeadIcon_" + officer_id + ".png",
            "country": country,
            "goodAt": good_at,
            "changeAddId": add_id,
            "changeAddValue": add_value,
            "goodAt1Type": good1[0],
            "goodAt1Value": good1[1],
            "goodAt2Type": good2[0],
            "goodAt2Value": good2[1],
        }
    )
    row.update(stats)
    return row


def officer_cfg():
    rows, marks = {}, []
    for officer_id, quality, index in kinds():
        rows[officer_id] = officer_row(officer_id, quality, index)
        if officer_id == "1001":
            marks.append("/1001/officerIcon")
        elif officer_id in KNOWN:
            marks += ["/" + officer_id + "/officerIcon"]
            marks += ["/" + officer_id + "/" + c for c in STATS_1001 if not (officer_id == "1002" and c == "hp")]
        else:
            marks.append("/" + officer_id)
    return rows, marks


def upgrade_cfg():
    rows, marks = {}, []
    costs = list(UPGRADE_KNOWN)
    # Past level 17 each quality's step grows by the last known rise in steps, and the qualities keep the
    # ratios of level 17.
    last, before = UPGRADE_KNOWN[-1], UPGRADE_KNOWN[-2]
    rise = last[0] - before[0]
    growth = rise - (before[0] - UPGRADE_KNOWN[-3][0])
    cost1 = last[0]
    for level in range(len(UPGRADE_KNOWN) + 1, TOP_LEVEL + 1):
        rise += growth
        cost1 += rise
        costs.append(tuple(round(cost1 * last[q] / last[0], -1) for q in range(5)))
        marks.append("/" + str(level))
    for level, row in enumerate(costs, start=1):
        rows[str(level)] = {"upgradeCost" + str(q + 1): int(row[q]) for q in range(5)}
    return rows, marks


def book_row(officer_id, quality, index):
    if quality == 5:
        if index < 9:
            kind, value = TOP_FIRST_NINE[index]
            sort_id = 3 * (index + 1)
        elif officer_id == "5027":
            kind, value, sort_id = 17, 10, 19
        else:
            n = index - 9
            kind = TOP_TYPE_CYCLE[n % 5]
            value = BOOK_VALUES[5][kind]
            sort_id = TOP_SORT_IDS[officer_id]
    else:
        kind = LOWER_TYPE_CYCLE[index % 5]
        value = BOOK_VALUES[quality][kind]
        if isinstance(value, tuple):
            value = value[(index // 5) % 2]
        sort_id = FIRST_SORT_ID[quality] + 3 * index
    return {
        "effectType": kind,
        "effectValue": value,
        "sortId": sort_id,
        "isActive": 1 if officer_id == "5027" else 0,
    }


def book_cfg():
    rows, marks = {}, []
    for officer_id, quality, index in kinds():
        row = book_row(officer_id, quality, index)
        if officer_id in BOOK_KNOWN:
            known = dict(zip(("effectType", "effectValue", "sortId", "isActive"), BOOK_KNOWN[officer_id]))
            if row != known:
                sys.exit(f"officerBookCfg rule gives {row} for {officer_id}, known {known}")
        else:
            marks += ["/" + officer_id + "/effectType", "/" + officer_id + "/effectValue"]
        rows[officer_id] = row
    sort_ids = sorted(r["sortId"] for r in rows.values())
    if len(set(sort_ids)) != len(sort_ids):
        sys.exit("officerBookCfg sort ids repeat")
    return rows, marks


def charge_cfg(book):
    rows = {}
    for officer_id, quality, index in kinds():
        if quality == 4:
            rows[officer_id] = {"type": 1, "num": 60}
        elif quality == 5 and 9 <= index + 1 <= 26:
            rows[officer_id] = {"type": 2, "num": 80}
        else:
            continue
        rows[officer_id]["sortId"] = book[officer_id]["sortId"]
    if len(rows) != 43:
        sys.exit(f"officerChargeCfg has {len(rows)} rows, not 43")
    return rows, []


def placeholder_kinds(marks):
    """The kinds whose whole row is a placeholder, in table order."""
    return [mark[1:] for mark in marks if mark.count("/") == 1]


TEXT_KEY = re.compile(r"officer_(?:name_|Birth_|desc_)?([0-9]+)")


def officer_texts(placeholders):
    """The name, catalogue heading, birth line and biography of each placeholder kind, kind by kind."""
    expect_texts(placeholders, OFFICERS, "officer_texts.py")
    # The known kinds' names are the designer's, in the language table; the chat and the toasts tell officers
    # apart by name alone.
    known = english_texts()
    names = [OFFICERS[k][0] for k in placeholders]
    names += [known["officer_name_" + k] for k, _, _ in kinds() if k not in OFFICERS and "officer_name_" + k in known]
    expect_distinct(names, "officers")
    texts = {}
    for officer_id in placeholders:
        name, birth, biography = OFFICERS[officer_id]
        texts["officer_name_" + officer_id] = name
        texts["officer_" + officer_id] = name
        texts["officer_Birth_" + officer_id] = birth
        texts["officer_desc_" + officer_id] = biography
    return texts


def owned_by(placeholders):
    placeholders = set(placeholders)
    return lambda key: (m := TEXT_KEY.fullmatch(key)) is not None and m.group(1) in placeholders


def document(note, rows, marks):
    return text_of(note, marks, rows)


def build(officers):
    book = book_cfg()
    generator = "Written by tools/gamedata/gen_officerTables.py"
    return {
        "officerCfg.json": document(
            "Officer kinds. " + generator + "; the values that _placeholders points at follow kind 1001's "
            "columns, scaled by quality, where the designer's values are not known.",
            *officers,
        ),
        "officerUpgradeCfg.json": document(
            "Gold per officer level and quality. " + generator + "; the rows past 17 continue the known progression.",
            *upgrade_cfg(),
        ),
        "officerBookCfg.json": document(
            "Officer catalogue bonuses. " + generator + "; the values that _placeholders points at follow the "
            "block pattern.",
            *book,
        ),
        "officerChargeCfg.json": document(
            "Officer kinds bought with universal officer pieces. " + generator + ".", *charge_cfg(book[0])
        ),
    }


def main():
    officers = officer_cfg()
    for relative, text in build(officers).items():
        write_or_check(relative, text, "gen_officerTables.py")
    kinds = placeholder_kinds(officers[1])
    write_or_check_texts(officer_texts(kinds), owned_by(kinds), "gen_officerTables.py")


if __name__ == "__main__":
    main()
