#!/usr/bin/env python3
"""Writes the alliance contest's bracket panel, res/ccs/ui/allianceContest/AllianceContestBattleInfoUI.json.

Thirty-two slots in two columns of sixteen (slots 1 to 16 on the left, 17 to 32 on the right), each a plate
with the alliance's icon, name, server and bet mark and the lit line to its step-1 match; the lit lines of
steps 1 to 3 (`BattleInfoYellow2_m`, `3_m`, `4_m`); the 31 match buttons, step s standing between the two
matches of step s - 1 that lead to it (the final in the middle); the attack panel, `vsPanel`, the three
labels of the running phase and a 13-frame timeline (0 to 12) that pulses the attack panel.

    tools/layouts/gen_contestBracket.py           rewrite the layout
    tools/layouts/gen_contestBracket.py --check   fail when the checked-in layout differs from what it writes
"""
import json
import pathlib
import sys

OUT = pathlib.Path(__file__).resolve().parents[2] / "res/ccs/ui/allianceContest/AllianceContestBattleInfoUI.json"
FOLDER = "ccs/BigImages/AllianceContest/"
WIDTH, HEIGHT = 640, 1040
TOP = 960  # the centre of slot 1's row
ROW = 58
PLATE_W, PLATE_H = 150, 50
# The x of each step's match buttons on the left half; the right half mirrors them.
STEP_X = {1: 172, 2: 208, 3: 244, 4: 280, 5: 320}


def row_y(slot):
    """The y of a slot's row: sixteen rows a column."""
    return TOP - ((slot - 1) % 16) * ROW


def mirror(x, right):
    return WIDTH - x if right else x


def match_y(step, match):
    """A match's y: the middle of the slots that lead to it."""
    span = 2 ** step
    first = (match - 1) * span + 1
    last = first + span - 1
    return (row_y(first) + row_y(last)) / 2 if step < 5 else (row_y(1) + row_y(16)) / 2


def label(name, x, y, text, size=18, **extra):
    node = {"kind": "label", "name": name, "position": [x, y], "text": text, "fontSize": size}
    node.update(extra)
    return node


def image(name, x, y, w, h, picture, **extra):
    node = {"kind": "image", "name": name, "position": [x, y], "size": [w, h], "picture": picture,
            "customSize": False}
    node.update(extra)
    return node


def slot(k):
    right = k > 16
    x = mirror(PLATE_W / 2 + 8, right)
    y = row_y(k)
    return {"kind": "sprite", "name": f"BattleInfoButton{k}", "position": [x, y], "size": [PLATE_W, PLATE_H],
            "picture": FOLDER + "BattleInfoButtonWin.png",
            "children": [
                image(f"allianceIcon{k}", 25, 25, 40, 40, FOLDER + "BattleInfoIcon.png"),
                label(f"allianceNamelab{k}", 95, 33, f"allianceNamelab{k}", 16),
                label(f"areaLable{k}", 95, 13, f"areaLable{k}", 14),
                image(f"supportIcon{k}", 140, 40, 22, 22, FOLDER + "BattleInfoSupport.png", hidden=True)]}


def line(name, step, index, right):
    """The lit line from a slot (step 0) or a match of `step` to the next column."""
    if step == 0:
        x0, y = PLATE_W + 8, row_y(index)
    else:
        x0, y = STEP_X[step], match_y(step, index)
    x1 = STEP_X[step + 1]
    cx = mirror((x0 + x1) / 2, right)
    return image(name, cx, y, abs(x1 - x0), 4, FOLDER + f"BattleInfoYellow{min(step + 1, 4)}.png", hidden=True)


def match_button(step, m):
    matches = 32 // 2 ** step
    right = m > matches // 2 and step < 5
    local = m - matches // 2 if right else m
    if step == 5:
        x, y = WIDTH / 2, match_y(5, 1) - 60
    else:
        x, y = mirror(STEP_X[step], right), match_y(step, local)
    return {"kind": "button", "name": f"battleinfoButton{step}_{m}", "position": [x, y], "size": [30, 30],
            "normal": FOLDER + "BattleInfoMatch.png", "hidden": True}


def layout():
    children = [image("bracketBg", WIDTH / 2, HEIGHT / 2, WIDTH, HEIGHT, FOLDER + "BattleInfoBG.png")]
    children += [slot(k) for k in range(1, 33)]
    for k in range(1, 33):
        children.append(line(f"BattleInfoYellow{k}", 0, k, k > 16))
    for step, count in ((1, 16), (2, 8), (3, 4)):
        for m in range(1, count + 1):
            half = count // 2
            right = m > half
            children.append(line(f"BattleInfoYellow{step + 1}_{m}", step, m - half if right else m, right))
    for step in range(1, 6):
        for m in range(1, 32 // 2 ** step + 1):
            children.append(match_button(step, m))
    children.append({"kind": "panel", "name": "BattleInfoAttackPanel", "size": [44, 44], "position": [0, 0],
                     "anchor": [0.5, 0.5], "hidden": True, "children": [
                         {"kind": "button", "name": "battleinfoButton", "position": [22, 22], "size": [44, 44],
                          "normal": FOLDER + "BattleInfoAttack.png"}]})
    children.append({"kind": "panel", "name": "vsPanel", "size": [80, 80], "position": [WIDTH / 2, match_y(5, 1)],
                     "anchor": [0.5, 0.5], "hidden": True,
                     "children": [label("vsLabel", 40, 40, "VS", 36)]})
    children += [label("battleinfolab1", 120, 1010, "battleinfolab1", 22),
                 label("battleinfolab2", 380, 1010, "battleinfolab2", 22),
                 label("battleinfolab3", 540, 1010, "battleinfolab3", 22)]
    tracks = [{"node": "BattleInfoAttackPanel", "property": "scale",
               "frames": [{"frame": 0, "x": 1, "y": 1}, {"frame": 6, "x": 1.15, "y": 1.15},
                          {"frame": 12, "x": 1, "y": 1}]}]
    return {"version": "2.0.6.0",
            "_note": "Written by tools/layouts/gen_contestBracket.py: the contest's 32 slots, lines, 31 match "
                     "buttons, attack panel, centre mark and phase labels.",
            "textures": ["ccs/plist/common.plist"],
            "root": {"name": "Node", "children": [
                {"kind": "panel", "name": "rootPanel", "size": [WIDTH, HEIGHT], "children": children}]},
            "timeline": {"duration": 12, "tracks": tracks}}


def main():
    text = json.dumps(layout(), indent=1, ensure_ascii=False) + "\n"
    if "--check" in sys.argv[1:]:
        if not OUT.exists() or OUT.read_text(encoding="utf-8") != text:
            sys.exit(f"{OUT} is not what tools/layouts/gen_contestBracket.py writes; run it again")
        return
    OUT.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
