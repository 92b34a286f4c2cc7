#!/usr/bin/env python3
"""Writes the chapter map's gate points and path lines into res/config/gameConfig/gameCfg.json: the values of
`wavePosData` (40 gates, four a chapter page) and `waveLinePosData` (the line from gate g to gate g + 1 for
every g that is not the last of its page: 30 lines in a list indexed by g, null after a page's last gate).
Both are placeholders for the designer's points.

The earlier scrolling map's counterparts follow on the same rule: `wavePosOldData` (32 gates, four in each of
eight chapters of 1055 map units side by side, the map 750 units high) and `waveLinePosOldData`, whose entry
g - 1 (counted from 1) is the line leading into gate g: {x, y, r} at the midpoint of gates g - 1 and g, with
`flip` where the line runs right to left. Both are placeholders too.

A gate entry is {x, y, icon}: its centre in points from the lower-left corner of the 640 x 960 chapter
picture and its icon frame in the battle sheet. The four gates of a page climb the picture in a zigzag that
shifts a little from page to page. A line entry is {x, y, icon, r}: the midpoint of the two gates, turned clockwise by r degrees so that the bar points at the next gate.

Only the four lines of those keys in gameCfg.json are written; the rest of the file is the hand-kept table.

    tools/gamedata/gen_wavePosData.py           rewrite the four values
    tools/gamedata/gen_wavePosData.py --check   fail when the checked-in values differ from the rules
"""
import json
import math
import re
import sys

from tablefile import ROOT, check

GATES = 40
PAGE_POINTS = ((170, 250), (460, 390), (200, 560), (470, 720))
ICONS = ("challenge_gate_1.png", "challenge_gate_2.png", "challenge_gate_3.png", "challenge_gate_boss.png")

OLD_GATES = 32
OLD_CHAPTER_WIDTH = 1055
OLD_CHAPTER_POINTS = ((190, 250), (420, 470), (650, 300), (880, 520))


def gates():
    entries = []
    for gate in range(1, GATES + 1):
        page, place = (gate - 1) // 4, (gate - 1) % 4
        x, y = PAGE_POINTS[place]
        shift = (page % 3 - 1) * 20
        entries.append({"x": x + shift, "y": y + (page % 2) * 15, "icon": ICONS[place]})
    return entries


def lines(points):
    entries = []
    for gate in range(1, GATES):
        if gate % 4 == 0:
            entries.append(None)
            continue
        start, end = points[gate - 1], points[gate]
        dx, dy = end["x"] - start["x"], end["y"] - start["y"]
        entry = {"x": (start["x"] + end["x"]) / 2, "y": (start["y"] + end["y"]) / 2, "icon": "challenge_line.png",
                 "r": round(-math.degrees(math.atan2(dy, dx)), 1)}
        entries.append(entry)
    return entries


def old_gates():
    entries = []
    for gate in range(1, OLD_GATES + 1):
        chapter, place = (gate - 1) // 4, (gate - 1) % 4
        x, y = OLD_CHAPTER_POINTS[place]
        entries.append({"x": chapter * OLD_CHAPTER_WIDTH + x, "y": y + (chapter % 2) * 30})
    return entries


def old_lines(points):
    entries = []
    for gate in range(2, OLD_GATES + 1):
        start, end = points[gate - 2], points[gate - 1]
        dx, dy = end["x"] - start["x"], end["y"] - start["y"]
        entry = {"x": (start["x"] + end["x"]) / 2, "y": (start["y"] + end["y"]) / 2}
        if dx < 0:
            entry["flip"] = 1
            dx = -dx
        entry["r"] = round(-math.degrees(math.atan2(dy, dx)), 1)
        entries.append(entry)
    return entries


def main():
    points = gates()
    path_lines = lines(points)
    check(len(points) == 40 and len([line for line in path_lines if line]) == 30, "gameCfg gate and line counts")
    old_points = old_gates()
    old_path_lines = old_lines(old_points)
    check(len(old_points) == 32 and len(old_path_lines) == 31, "gameCfg earlier map gate and line counts")
    check(all(0 < p["x"] - OLD_CHAPTER_WIDTH * (i // 4) < OLD_CHAPTER_WIDTH for i, p in enumerate(old_points)),
          "each earlier map gate lies in its chapter's stretch")
    path = ROOT / "gameCfg.json"
    text = path.read_text(encoding="utf-8")
    new = text
    for key, value in (("wavePosData", points), ("waveLinePosData", path_lines), ("wavePosOldData", old_points),
                       ("waveLinePosOldData", old_path_lines)):
        pattern = re.compile(rf'^  "{key}": .*,$', re.M)
        check(len(pattern.findall(new)) == 1, f"gameCfg.json has no single line for {key}")
        new = pattern.sub(lambda _: f'  "{key}": {json.dumps(value, separators=(", ", ": "))},', new)
    if "--check" in sys.argv[1:]:
        if new != text:
            sys.exit(f"{path} is not what tools/gamedata/gen_wavePosData.py writes; run it again")
        return
    path.write_text(new, encoding="utf-8")


if __name__ == "__main__":
    main()
