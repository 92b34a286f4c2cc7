#!/usr/bin/env python3
"""Writes the fifteen animated alliance badges, res/ccs/ui/allianceBadge/AllianceBadge1Ui.json to
AllianceBadge15Ui.json.

Each is a 138 x 132 panel of badge art (sprites of "ccs/plist/allianceBadge.plist") and particle systems in
their drawing order, places, scales and skews. The pulse badges (5, 8, 9, 11, 13, 15) carry a timeline on one
sprite whose key frames hold it still, with "begin" at frame 0 and "over" at the end; the volley badge (10)
holds its three bullet-hole emitters still at frames 5, 10 and 60, each with its event. Steady badges have no
timeline frames.

    tools/layouts/gen_allianceBadges.py           rewrite the layouts
    tools/layouts/gen_allianceBadges.py --check   fail when a checked-in layout differs from what it writes
"""
import json
import pathlib
import sys

OUT = pathlib.Path(__file__).resolve().parents[2] / "res/ccs/ui/allianceBadge"
ART = "ccs/UiImages/allianceBadge/"
CENTRE = (69, 66)
HOLES = "ccs/Particle/allianceBadge10_par02.plist"


def par(short):
    """"10_Par01" -> "ccs/Particle/allianceBadge10_Par01.plist"."""
    badge, number = short.split("_Par")
    return f"ccs/Particle/allianceBadge{badge}_Par{number}.plist"


# badge: (sprites {name: (w, h, scale)}, particles {index: (file, scale or (sx, sy))}, order, places
#         {name: (x, y, skew)}; skew None, a number, or (x, y)), timeline (node, duration, key frames) or None
BASE = (256, 256, 0.5)
BADGES = {
    1: ({"bone": BASE}, {1: ("1_Par01", 0.2), 2: ("1_Par02", 0.2), 3: ("1_Par03", 0.2), 4: ("1_Par04", 0.3)},
        ["bone", 1, 2, 3, 4],
        {"Particle_1": (62.9, 62.7, (-40, -10)), "Particle_2": (74.8, 62.7, (40, 10)), "Particle_3": (69.1, 56.8, None)},
        None),
    2: ({"cartridge01": BASE, "cartridge02": BASE},
        {1: ("2_Par01", 0.4), 2: ("2_Par02", 0.4), 3: ("2_Par03", 0.3), 4: ("2_Par03", 0.3), 5: ("2_Par03", 0.3),
         6: ("2_Par03", 0.3)},
        ["cartridge01", 1, "cartridge02", 2, 3, 4, 5, 6],
        {"Particle_4": (69, 66, (0, 180)), "Particle_5": (55.2, 52.8, None), "Particle_6": (55.2, 52.8, (0, 180))},
        None),
    3: ({"lightning01": BASE, "lightning02": (58, 100, 0.4)},
        {1: ("6_Par02", 0.4), 2: ("3_Par01", 0.5), 3: ("6_Par03", 0.6)},
        ["lightning01", 1, 2, "lightning02", 3],
        {"Particle_2": (67.9, 73.9, None), "lightning02": (68.7, 70.4, None)}, None),
    4: ({"gear01": BASE, "gear02": (61, 61, 0.5)},
        {1: ("4_Par02", 0.3), 2: ("4_Par02", 0.3), 3: ("4_Par03", 0.4), 4: ("4_Par04", 0.15), 5: ("1_Par04", 0.3),
         6: ("4_Par03", 0.4)},
        ["gear01", 1, 2, "gear02", 5, 6, 3, 4],
        {"Particle_1": (52.4, 64.7, 20), "Particle_2": (82.8, 59.4, 210), "gear02": (68.8, 63.6, None),
         "Particle_6": (41.4, 66.0, None), "Particle_3": (96.6, 66.0, (0, 180)), "Particle_4": (68.6, 64.4, None)},
        None),
    5: ({"cross": BASE}, {1: ("5_Par01", 0.45), 2: ("5_Par02", 0.4), 3: ("2_Par02", 0.4)},
        ["cross", 1, 2, 3], {"Particle_2": (67.0, 65.8, None)}, ("cross", 230, [0, 230])),
    6: ({"wing": BASE}, {1: ("6_Par01", 0.5), 2: ("6_Par01", 0.5), 3: ("6_Par02", 0.4), 4: ("6_Par03", 0.6)},
        ["wing", 1, 2, 3, 4],
        {"Particle_1": (67.3, 58.8, (-15, -14.5)), "Particle_2": (67.2, 58.8, (15, 555))}, None),
    7: ({"star01": BASE, "star02": (83, 82, 0.5)}, {1: ("7_Par03", 0.8), 2: ("7_Par01", 0.4), 3: ("1_Par04", 0.3)},
        ["star01", 1, "star02", 2, 3], {"star02": (69.3, 67.4, None), "Particle_2": (69.6, 67.7, None)}, None),
    8: ({"sniper": BASE},
        {1: ("2_Par02", 0.4), 2: ("8_Par02", 0.2), 3: ("8_Par03", (0.25, 0.4)), 4: ("8_Par03", (0.25, 0.4)),
         5: ("8_Par04", 0.5)},
        ["sniper", 1, 2, 3, 4, 5],
        {"Particle_3": (98.2, 58.7, -9), "Particle_4": (37.7, 58.7, (-360, -180)), "Particle_5": (67.2, 66.0, None)},
        ("sniper", 60, [0])),
    9: ({"hand01": BASE, "hand02": (95, 78, 0.5)},
        {1: ("9_Par02", 0.5), 2: ("6_Par02", 0.4), 3: ("9_Par01", 0.45), 4: ("6_Par03", 0.6)},
        ["hand01", 1, 2, "hand02", 3, 4],
        {"Particle_1": (68.7, 73.7, None), "Particle_2": (68.7, 53.9, None), "hand02": (67.4, 68.5, None),
         "Particle_3": (67.6, 70.1, None)},
        ("hand02", 60, [0, 60])),
    10: ({"Machine_gun": BASE}, {1: ("1_Par04", 0.3), 2: ("10_Par01", 0.3), 3: ("10_Par01", 0.3)},
         ["Machine_gun", 1, 2, 3, "Bullet_holes_1", "Bullet_holes_2", "Bullet_holes_3"],
         {"Particle_2": (83.6, 24.3, 27), "Particle_3": (55.0, 24.3, (-39, 141)),
          "Bullet_holes_1": (60.3, 79.0, None), "Bullet_holes_2": (62.0, 56.8, None),
          "Bullet_holes_3": (79.5, 68.2, None)},
         None),
    11: ({"Satellite": BASE},
         {1: ("2_Par02", 0.4), 2: ("11_Par01", 0.2), 3: ("11_Par02", 0.25), 4: ("11_Par03", 0.4), 5: ("11_Par03", 0.4)},
         ["Satellite", 1, 3, 2, 4, 5],
         {"Particle_3": (55.2, 54.0, None), "Particle_2": (45.6, 46.2, -135), "Particle_4": (78.3, 60.0, 180),
          "Particle_5": (61.5, 76.4, 50.4)},
         ("Satellite", 180, [0, 180])),
    12: ({"cup01": BASE, "cup02": (95, 83, 0.47)},
         {1: ("6_Par02", 0.4), 2: ("12_Par01", 0.39), 3: ("12_Par02", 0.3), 4: ("6_Par03", 0.6)},
         ["cup01", 1, 2, 3, "cup02", 4],
         {"Particle_1": (70.8, 56.7, None), "Particle_2": (68.3, 72.1, None), "Particle_3": (67.5, 82.1, None),
          "cup02": (68.0, 61.7, None)},
         None),
    13: ({"Eagle": BASE},
         {1: ("1_Par04", 0.3), 2: ("13_Par03", 0.3), 3: ("13_Par02", 0.5), 4: ("13_Par01", 0.45), 5: ("13_Par01", 0.45)},
         ["Eagle", 1, 4, 5, 3, 2],
         {"Particle_4": (72.1, 72.2, None), "Particle_5": (72.1, 72.2, None), "Particle_3": (68.0, 79.1, None)},
         ("Eagle", 120, [0, 120])),
    14: ({"Rhinoceros": BASE},
         {1: ("2_Par02", 0.4), 2: ("14_Par01", 0.3), 3: ("14_Par01", 0.3), 4: ("14_Par01", 0.3), 5: ("14_Par01", 0.3),
          6: ("14_Par02", 0.2)},
         ["Rhinoceros", 1, 2, 3, 4, 5, 6],
         {"Particle_2": (53.2, 55.6, -50), "Particle_3": (79.4, 79.7, 130), "Particle_4": (82.4, 52.6, 225),
          "Particle_5": (54.5, 80.3, 400), "Particle_6": (68.0, 68.3, None)},
         None),
    15: ({"leopard01": BASE, "leopard02": (92, 94, 0.5)},
         {1: ("6_Par02", 0.4), 2: ("6_Par03", 0.6), 3: ("15_Par02", (0.5, 0.3)), 4: ("15_Par01", 0.7),
          5: ("15_Par03", 0.5), 6: ("15_Par02", (0.3, 0.5))},
         ["leopard01", 1, 2, 4, "leopard02", 6, 3, 5],
         {"Particle_1": (68.2, 59.2, None), "leopard02": (67.4, 62.8, None), "Particle_6": (67.0, 70.8, -35),
          "Particle_3": (68.4, 70.8, (-15, -195)), "Particle_5": (67.6, 51.4, None)},
         ("leopard02", 60, [0, 60])),
}


def skew_keys(skew):
    if skew is None:
        return {}
    x, y = skew if isinstance(skew, tuple) else (skew, skew)
    return {"skewX": x, "skewY": y}


def scale_keys(scale):
    if isinstance(scale, tuple):
        return {"scaleX": scale[0], "scaleY": scale[1]}
    return {"scale": scale}


def node_of(badge, item):
    sprites, particles, _, places, _ = BADGES[badge]
    if isinstance(item, int):
        name = f"Particle_{item}"
        file, scale = particles[item]
        record = {"kind": "particle", "name": name, "file": par(file)}
    elif item.startswith("Bullet_holes_"):
        name, scale = item, 0.1
        record = {"kind": "particle", "name": name, "file": HOLES}
    else:
        name = item
        w, h, scale = sprites[item]
        record = {"kind": "sprite", "name": name, "picture": ART + name + ".png", "size": [w, h]}
    x, y, skew = places.get(name, (CENTRE[0], CENTRE[1], None))
    record["position"] = [x, y]
    record.update(scale_keys(scale))
    record.update(skew_keys(skew))
    return record


def still_keys(node, frame):
    """Position, scale and skew key frames that hold a node where it stands."""
    place = (node["position"][0], node["position"][1])
    scale = node.get("scale", 1)
    return [{"node": node["name"], "property": "position", "frames": [{"frame": frame, "x": place[0], "y": place[1]}]},
            {"node": node["name"], "property": "scale", "frames": [{"frame": frame, "x": scale, "y": scale}]},
            {"node": node["name"], "property": "rotationSkew", "frames": [{"frame": frame, "x": 0, "y": 0}]}]


def merged(tracks):
    """One track per node and property, their frames in order."""
    out = {}
    for track in tracks:
        key = (track["node"], track["property"])
        out.setdefault(key, {"node": track["node"], "property": track["property"], "frames": []})
        out[key]["frames"] += track["frames"]
    return list(out.values())


def layout(badge):
    _, _, order, _, pulse = BADGES[badge]
    children = [node_of(badge, item) for item in order]
    by_name = {child["name"]: child for child in children}
    duration, tracks = 0, []
    if pulse:
        node, duration, keys = pulse
        for frame in keys:
            tracks += still_keys(by_name[node], frame)
        tracks.append({"node": node, "property": "event",
                       "frames": [{"frame": 0, "name": "begin"}, {"frame": duration, "name": "over"}]})
    if badge == 10:
        duration = 60
        for node, frame, event in (("Bullet_holes_1", 5, "hole01"), ("Bullet_holes_2", 10, "hole02"),
                                   ("Bullet_holes_3", 60, "hole03")):
            tracks += still_keys(by_name[node], frame)
            tracks.append({"node": node, "property": "event", "frames": [{"frame": frame, "name": event}]})
    doc = {"version": "2.0.6.0",
           "_note": f"Written by tools/layouts/gen_allianceBadges.py: animated alliance badge {badge}.",
           "textures": ["ccs/plist/allianceBadge.plist"],
           "root": {"name": "Node", "children": [
               {"kind": "panel", "name": "rootPanel", "size": [138, 132], "children": children}]}}
    if duration:
        doc["timeline"] = {"duration": duration, "tracks": merged(tracks)}
    return doc


def main():
    checking = "--check" in sys.argv[1:]
    OUT.mkdir(parents=True, exist_ok=True)
    for badge in BADGES:
        text = json.dumps(layout(badge), indent=1, ensure_ascii=False) + "\n"
        path = OUT / f"AllianceBadge{badge}Ui.json"
        if checking:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                sys.exit(f"{path} is not what tools/layouts/gen_allianceBadges.py writes; run it again")
            continue
        path.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
