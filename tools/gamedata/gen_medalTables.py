#!/usr/bin/env python3
"""Writes the medal tables under res/config/gameConfig: medalBookCfg, medalCfg and medalExpLineCfg.

medalBookCfg is known whole. medalCfg holds the eight experience medals and type 20101 by value; every
other type of the catalogue gets a placeholder row whose quality is the id's first digit, and so does every
further wearable type that a prize list names (OTHER), with the attribute of its group's first type in
the catalogue (40103 that of 40101). medalExpLineCfg
follows its rule exactly, rows 1 to 100, checked against the rows known by value.

    tools/gamedata/gen_medalTables.py           rewrite the files
    tools/gamedata/gen_medalTables.py --check   fail when a checked-in file differs from what it writes
"""
import sys

from tablefile import text_of, write_or_check

ROWS = 100

# sortId order: id, type, value
BOOK = [
    ("50101", 1, 25), ("50102", 3, 25), ("50201", 5, 12), ("50301", 7, 12), ("50401", 9, 100),
    ("50501", 1, 25), ("50601", 3, 25), ("50701", 5, 12), ("50801", 7, 12), ("50802", 9, 100),
    ("50803", 9, 100), ("50804", 9, 100), ("51001", 9, 100), ("51101", 9, 100), ("40101", 1, 15),
    ("40102", 3, 15), ("40201", 5, 8), ("40301", 7, 8), ("40401", 9, 60), ("40601", 9, 60),
    ("30101", 1, 12), ("30102", 3, 12), ("30201", 5, 6), ("30301", 7, 6), ("30401", 9, 40),
    ("30601", 9, 40), ("20101", 1, 8), ("20102", 3, 8), ("20201", 5, 4), ("20301", 7, 4),
    ("20401", 9, 30),
]
# Wearable types outside the catalogue that the wishing well's prize list names.
OTHER = ["40103", "40104", "40202", "40203", "40204", "40302", "40303", "40304", "40402", "40403", "40404"]
EXPERIENCE = [
    ("10901", 20, "medal_tiezhijinian.png"),
    ("10902", 20, "medal_tiezhishibing.png"),
    ("10903", 20, "medal_tiezhicanzhan.png"),
    ("10904", 20, "medal_tiezhifuwu.png"),
    ("10905", 200, "medal_tongzhijingyan.png"),
    ("10906", 400, "medal_yingzhijingyan.png"),
    ("10907", 2500, "medal_jingzhijingyan.png"),
    ("10908", 0, "medal_zuanshi.png"),
]
ROW_20101 = {
    "equipfor": 1,
    "quality": 2,
    "type": 1,
    "upgradeType": 1,
    "upgradeValue": 15,
    "expLine": 1,
    "remouldType": 2,
    "remouldValue": [50 * n for n in range(1, 11)],
    "remouldCostPoint": [60 * 2 ** (n - 1) for n in range(1, 11)],
    "break": 0,
    "icon": "medal_erjitieshizi.png",
}
EXP_KNOWN = {
    2: (80, 160, 240, 320),
    10: (1100, 2000, 3000, 4000),
    50: (34150, 68000, 102000, 136000),
    100: (1125350, 2250400, 3375600, 4500800),
}
# Level bonus per level and break-up honour of the placeholder types, by quality.
UPGRADE_BY_QUALITY = {2: 15, 3: 25, 4: 40, 5: 60}
BREAK_BY_QUALITY = {2: 0, 3: 20, 4: 50, 5: 100}


def book_cfg():
    return {mid: {"sortId": n, "type": kind, "value": value} for n, (mid, kind, value) in enumerate(BOOK, 1)}, []


def medal_cfg():
    rows, marks = {}, []
    for mid, worth, icon in EXPERIENCE:
        rows[mid] = {
            "equipfor": -1,
            "quality": 1,
            "type": 9,
            "upgradeType": 100,
            "upgradeValue": worth,
            "expLine": 0,
            "remouldType": 0,
            "remouldValue": [0],
            "remouldCostPoint": [0],
            "break": 0,
            "icon": icon,
        }
    kinds = {mid: kind for mid, kind, _ in BOOK}
    for mid, kind in [(mid, kind) for mid, kind, _ in BOOK] + [(mid, kinds[mid[:3] + "01"]) for mid in OTHER]:
        if mid == "20101":
            rows[mid] = dict(ROW_20101)
            continue
        quality = int(mid[0])
        rows[mid] = {
            "equipfor": 1,
            "quality": quality,
            "type": int(mid[1:3]),
            "upgradeType": kind,
            "upgradeValue": UPGRADE_BY_QUALITY[quality] * (10 if kind == 9 else 1),
            "expLine": quality - 1,
            "remouldType": 2,
            "remouldValue": [50 * (quality - 1) * n for n in range(1, 11)],
            "remouldCostPoint": [60 * (quality - 1) * 2 ** (n - 1) for n in range(1, 11)],
            "break": BREAK_BY_QUALITY[quality],
            "icon": "medal_" + mid + ".png",
        }
        marks.append("/" + mid)
    return rows, marks


def line2_rows():
    values = {1: 200, 2: 160}
    step = 160
    for r in range(3, ROWS + 1):
        if r >= 4:
            if r <= 15:
                grow = 20
            elif r <= 25:
                grow = 40
            else:
                grow = 80 * 2 ** ((r - 26) // 10)
            step += grow
        values[r] = values[r - 1] + step
    return values


def exp_line_cfg():
    line2 = line2_rows()
    line1_extra = {7: 10, 8: 30, 9: 60, 10: 100}
    rows = {"1": {"Line1": 100, "Line2": 200, "Line3": 400, "Line4": 800}}
    for r in range(2, ROWS + 1):
        extra = 0 if r <= 6 else line1_extra.get(r, 150)
        rows[str(r)] = {
            "Line1": line2[r] // 2 + extra,
            "Line2": line2[r],
            "Line3": line2[r] * 3 // 2,
            "Line4": line2[r] * 2,
        }
    for r, known in EXP_KNOWN.items():
        got = tuple(rows[str(r)]["Line" + str(n)] for n in range(1, 5))
        if got != known:
            sys.exit(f"medalExpLineCfg rule gives {got} at row {r}, known {known}")
    return rows, []


def document(note, rows, marks):
    return text_of(note, marks, rows)


def build():
    generator = "Written by tools/gamedata/gen_medalTables.py"
    return {
        "medalBookCfg.json": document("Medal catalogue bonuses. " + generator + ".", *book_cfg()),
        "medalCfg.json": document(
            "Medal types. " + generator + "; the rows that _placeholders points at are the catalogue's wearable "
            "types whose designer values are not known and the further types that prize lists name, their quality "
            "the id's first digit.",
            *medal_cfg(),
        ),
        "medalExpLineCfg.json": document("Medal experience per level on four lines. " + generator + ".", *exp_line_cfg()),
    }


def main():
    for relative, text in build().items():
        write_or_check(relative, text, "gen_medalTables.py")


if __name__ == "__main__":
    main()
