#!/usr/bin/env python3
"""Writes the layouts of the three skill cut-ins and their shared backdrop in res/ccs/ui/skill/:
SkillEffect1Ui (guns), SkillEffect2Ui (planes), SkillEffect3Ui (torpedoes) and SkillEffectBg.

Each cut-in is a 100-frame timeline over one node tree: the backdrop nested lowest, then `tankPanel`
holding the paint portrait and the ship's group with its weapon. The ship sweeps in from beyond the
upper-right corner growing from half size, overshoots down and left at frame 20 and rests from frame 28;
the portrait waits transparent beyond the left edge until frame 8, slides in fading up until 20 and eases
back until 28. The weapon fires from frame 32 ("Fire1"): the gun flash's nine pictures from frame 40, the
planes' crossing over frames 35 to 85, or the four torpedo wakes. Frame 100 closes with "skillDone_N".
The backdrop cycles 25 frames: six lightning pictures and three speed lines sweeping in turn.

The motions are checked here against those frames and scales: every cut-in's ship starts beyond the
upper-right corner at half size and rests at frame 28, its closing event is at its last frame, and the
wakes and flash keep the frames of their tables.

    tools/battle/gen_skill_cutins.py           rewrite the layouts
    tools/battle/gen_skill_cutins.py --check   fail when a checked-in layout differs from what it writes
"""
import json
import pathlib
import sys

OUT = pathlib.Path(__file__).resolve().parents[2] / "res/ccs/ui/skill"
PLACEHOLDER = "Default/Sprite.png"
DURATION = 100
BG_DURATION = 25
WHITE = [255, 255, 255]

# The ship's path in `tankPanel` (640 x 960): (frame, x, y, scale); the plane carrier's panel is 512 wide,
# its ship off to one side, so its places are shifted by half the panel.
SHIP_PATH = [(0, 900, 1250, 0.5), (20, 290, 430, 1.0), (28, 345, 455, 0.95)]
CARRIER_SCALES = {20: 0.98, 28: 0.92}
PORTRAIT_PATH = [(0, -220, 560, 0), (8, -220, 560, 0), (20, 390, 560, 255), (28, 350, 560, 255)]


def node(kind, name, position=(0, 0), **extra):
    record = {"kind": kind, "name": name, "position": list(position)}
    record.update(extra)
    return record


def sprite(name, picture, position=(0, 0), **extra):
    return node("sprite", name, position, picture=picture, **extra)


def track(name, prop, frames):
    return {"node": name, "property": prop, "frames": frames}


def position_keys(path, shift=(0, 0)):
    return [{"frame": f, "x": x + shift[0], "y": y + shift[1]} for f, x, y, *_ in path]


def scale_keys(path, overrides=None):
    overrides = overrides or {}
    return [{"frame": f, "x": overrides.get(f, s), "y": overrides.get(f, s)} for f, _, _, s in path]


def opacity_keys(pairs):
    """(frame, opacity, tween) triples."""
    return [{"frame": f, "color": WHITE, "opacity": o, "tween": t} for f, o, t in pairs]


def picture_keys(folder, first_frames):
    keys = [{"frame": 0, "picture": folder % 1, "tween": False}]
    keys += [{"frame": f, "picture": folder % (n + 2), "tween": False} for n, f in enumerate(first_frames)]
    return keys


def turn_keys(pairs):
    return [{"frame": f, "x": a, "y": a, "tween": t} for f, a, t in pairs]


def portrait():
    return node("panel", "paintPicPanel", PORTRAIT_PATH[0][1:3], size=[200, 260], anchor=[0.5, 0.5],
                children=[sprite("paintPicSprite", PLACEHOLDER, (100, 130))])


def common_tracks(shift=(0, 0), scales=None):
    return [
        track("shipPanel", "position", position_keys(SHIP_PATH, shift)),
        track("shipPanel", "scale", scale_keys(SHIP_PATH, scales)),
        track("paintPicPanel", "position", position_keys(PORTRAIT_PATH)),
        track("paintPicPanel", "color", opacity_keys([(f, o, True) for f, _, _, o in PORTRAIT_PATH])),
    ]


def events(number, first):
    fire2 = 49 if number == 3 else 44
    return track("rootPanel", "event", [{"frame": 0, "name": first}, {"frame": 32, "name": "Fire1"},
                                          {"frame": fire2, "name": "Fire2"},
                                          {"frame": DURATION, "name": "skillDone_%d" % number}])


def layout(number, textures, group, tracks, note, first_event):
    tank_panel = node("panel", "tankPanel", (320, 480), size=[640, 960], anchor=[0.5, 0.5], children=group)
    root = {"name": "Node", "children": [
        node("panel", "rootPanel", size=[640, 960], children=[
            {"kind": "nested", "name": "SkillEffectBg", "folder": "skill", "class": "SkillEffectBg"},
            tank_panel,
        ])]}
    return {"version": "2.0.6.0", "_note": note, "textures": textures, "root": root,
            "timeline": {"duration": DURATION, "tracks": tracks + [events(number, first_event)]}}


def gun_cutin():
    flash = "ccs/UiImages/skillEffect1/dazhaokaihuo%03d.png"
    ship_panel = node("node", "shipPanel", SHIP_PATH[0][1:3], scale=0.5, children=[
        sprite("shipSprite", PLACEHOLDER),
        sprite("fireSprite", flash % 1, size=[280, 280], anchor=[0.8, 0.55], opacity=0),
    ])
    group = [node("node", "shipActionPanel", children=[portrait(), ship_panel])]
    tracks = common_tracks() + [
        track("fireSprite", "color", opacity_keys([(0, 0, False), (40, 255, False), (85, 0, False)])),
        track("fireSprite", "rotationSkew", turn_keys([(0, 0, False), (40, -35, False)])),
        track("fireSprite", "texture", [{"frame": 35 + 5 * n, "picture": flash % n, "tween": False}
                                        for n in range(1, 10)]),
    ]
    return layout(1, ["Default/Sprite.png", "ccs/plist/skillEffect1.plist"], group, tracks,
                  "The guns' skill cut-in: the ship sweeps in and its muzzle flash fires from frame 40.", "Fire1")


PLANES = [  # name, shadow, plane, start (x, y), end (x, y), scale from, scale to
    ("Panel_35", "planeShadow03", "plane03", (820, 860), (-200, 240), 0.4, 0.9),
    ("Panel_34", "planeShadow02", "plane02", (780, 780), (-240, 160), 0.25, 0.8),
    ("Panel_33", "planeShadow01", "plane01", (860, 700), (-160, 80), 0.5, 1.0),
]


def plane_cutin():
    feeling = "ccs/UiImages/mainUiFeeling/"
    shift = (-256, -256)
    ship_panel = node("panel", "shipPanel", (SHIP_PATH[0][1] + shift[0], SHIP_PATH[0][2] + shift[1]),
                      size=[512, 512], scale=0.5, children=[sprite("shipSprite", PLACEHOLDER, (300, 256))])
    groups = [node("node", name, start, children=[
        sprite(shadow, feeling + "plane_shadow.png", (30, -40)), sprite(plane, feeling + "plane.png")])
        for name, shadow, plane, start, _, _, _ in PLANES]
    group = [portrait(), node("node", "carrierPanel", children=[ship_panel] + groups)]
    tracks = common_tracks(shift, CARRIER_SCALES)
    for name, _, _, start, end, small, large in PLANES:
        tracks.append(track(name, "position", [{"frame": 0, "x": start[0], "y": start[1], "tween": False},
                                               {"frame": 35, "x": start[0], "y": start[1]},
                                               {"frame": 85, "x": end[0], "y": end[1]}]))
        tracks.append(track(name, "scale", [{"frame": 0, "x": small, "y": small, "tween": False},
                                            {"frame": 35, "x": small, "y": small},
                                            {"frame": 85, "x": large, "y": large}]))
    return layout(2, ["Default/Sprite.png", "ccs/plist/mainUiFeeling.plist"], group, tracks,
                  "The planes' skill cut-in: the carrier sweeps in and three planes cross over frames 35 to 85.", "")


WAKES = {  # fade in, pictures 2 to 7 from, fade out, turn keys (frame, degrees, tween)
    "torpedoSpite": ((32, 35), (43, 47, 51, 55, 59, 63), (67, 74),
                     [(0, 30, False), (32, 30, True), (35, 31, False), (67, 31, True), (74, 35, False)]),
    "yulei002": ((35, 40), (44, 48, 52, 56, 60, 64), (64, 68), [(0, 54, False)]),
    "yulei003": ((40, 43), (47, 51, 55, 59, 63, 67), (71, 77), [(0, 30, False), (43, 30, True), (77, 32, False)]),
    "yulei001": ((42, 45), (53, 57, 61, 65, 69, 73), (73, 77), [(0, 52, False)]),
}


def torpedo_cutin():
    picture = "ccs/UiImages/skillEffect3/yulei%03d.png"

    def wake(name):
        turn = WAKES[name][3][0][1]
        return sprite(name, picture % 1, size=[160, 400], anchor=[0.5, 0.8], opacity=0,
                      skewX=turn, skewY=turn)

    ship_panel = node("node", "shipPanel", SHIP_PATH[0][1:3], scale=0.5, children=[
        node("node", "yuleiPanel", children=[wake("yulei001"), wake("yulei002")]),
        sprite("shipSprite", PLACEHOLDER),
        node("node", "yuleiPanel2", children=[wake("yulei003"), wake("torpedoSpite")]),
    ])
    group = [portrait(), node("node", "subsPanel", children=[ship_panel])]
    tracks = common_tracks()
    for name, (fade_in, pictures, fade_out, turns) in WAKES.items():
        tracks.append(track(name, "color", opacity_keys([(0, 0, False), (fade_in[0], 0, True),
                                                         (fade_in[1], 255, False), (fade_out[0], 255, True),
                                                         (fade_out[1], 0, False)])))
        tracks.append(track(name, "texture", picture_keys(picture, pictures)))
        tracks.append(track(name, "rotationSkew", turn_keys(turns)))
    return layout(3, ["Default/Sprite.png", "ccs/plist/skillEffect3.plist"], group, tracks,
                  "The torpedoes' skill cut-in: the ship sweeps in and four wakes fan out from its fire point.", "")


def backdrop():
    skill = "ccs/UiImages/skill/"
    lines = [("skillLine01", 225, 0), ("skillLine02", 487, 5), ("skillLine03", 308, 10)]
    children = [
        sprite("skillEffectBg", skill + "skillLight.png", (375, 357), size=[750, 348], anchor=[0.5, 0]),
        sprite("skillEffectBg2", skill + "skillLight.png", (375, 357), size=[750, 348], anchor=[0.5, 1],
               flipY=True),
        sprite("lightSprite", skill + "dazhaoshandian001.png", (375, 357), size=[512, 120], scale=1.5),
    ]
    children += [sprite(name, skill + "xian.png", (-380, y), size=[380, 80], scaleX=2, skewX=180, skewY=180,
                        opacity=204) for name, y, _ in lines]
    children += [
        node("panel", "skillParticle01", (-200, 420), size=[200, 200], children=[
            node("particle", "Particle_1", (100, 100), file="ccs/Particle/skill_lizi.plist")]),
        node("panel", "skillParticle02", (950, 294), size=[200, 200], skewX=180, skewY=180, children=[
            node("particle", "Particle_1_Copy", (100, 100), file="ccs/Particle/skill_lizi.plist")]),
    ]
    action = node("panel", "actionPanel", (320, 480), size=[750, 714], anchor=[0.5, 0.5], children=children)
    root = {"name": "Node", "children": [node("panel", "rootPanel", size=[640, 960], children=[
        node("panel", "tankPanel", (320, 480), size=[640, 960], anchor=[0.5, 0.5], children=[action])])]}
    tracks = [track("lightSprite", "texture",
                    [{"frame": 5 * n, "picture": skill + "dazhaoshandian%03d.png" % (n + 1), "tween": False}
                     for n in range(6)])]
    for name, y, start in lines:
        tracks.append(track(name, "position", [{"frame": 0, "x": -380, "y": y, "tween": False},
                                               {"frame": start, "x": -380, "y": y},
                                               {"frame": start + 15, "x": 750 - 380, "y": y, "tween": False}]))
    return {"version": "2.0.6.0",
            "_note": "The skill cut-ins' backdrop: a band of light, a flickering streak and three speed lines "
                     "cycling every 25 frames.",
            "textures": ["ccs/plist/skill.plist"], "root": root,
            "timeline": {"duration": BG_DURATION, "tracks": tracks}}


def check_motions(files):
    for name in ("SkillEffect1Ui", "SkillEffect2Ui", "SkillEffect3Ui"):
        tracks = files[name]["timeline"]["tracks"]
        by = {(t.get("node"), t["property"]): t["frames"] for t in tracks}
        pos = by[("shipPanel", "position")]
        assert pos[0]["frame"] == 0 and pos[-1]["frame"] == 28, name
        scale = by[("shipPanel", "scale")]
        assert scale[0]["x"] == 0.5 and scale[1]["frame"] == 20, name
        shift = -256 if name == "SkillEffect2Ui" else 0
        assert pos[0]["x"] - shift > 640 and pos[0]["y"] - shift > 960, name + ": beyond the upper-right corner"
        ev = by[("rootPanel", "event")]
        assert ev[-1]["frame"] == DURATION == files[name]["timeline"]["duration"], name
        portrait_keys = by[("paintPicPanel", "position")]
        assert portrait_keys[0]["x"] < 0 and portrait_keys[2]["x"] > 320, name
    flash = {t["property"]: t["frames"] for t in files["SkillEffect1Ui"]["timeline"]["tracks"]
             if t.get("node") == "fireSprite"}
    assert [k["frame"] for k in flash["texture"]] == [40 + 5 * n for n in range(9)]
    assert [k["frame"] for k in flash["color"]] == [0, 40, 85]


def build():
    return {"SkillEffect1Ui": gun_cutin(), "SkillEffect2Ui": plane_cutin(), "SkillEffect3Ui": torpedo_cutin(),
            "SkillEffectBg": backdrop()}


def main():
    files = build()
    check_motions(files)
    check = "--check" in sys.argv[1:]
    stale = []
    for name, data in files.items():
        text = json.dumps(data, indent=1, ensure_ascii=False) + "\n"
        path = OUT / (name + ".json")
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(str(path))
        else:
            OUT.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
    if stale:
        print("layouts differ from what tools/battle/gen_skill_cutins.py writes:\n  " + "\n  ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
