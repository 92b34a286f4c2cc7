#!/usr/bin/env python3
"""Writes the layouts of the harbour main screen's decor and of the two button effects, in
res/ccs/ui/mainUiFeeling/: the clouds, the three bird layers, the plane fly-by, the torpedo run,
LimitActivityBtnEffect and ShopBtnEffect.

Their timelines follow movements given by speeds, in-view times and hand-overs rather than by key
frames, so the keys are computed here and checked against those figures:

- a cloud group moves leftwards at one speed per phase; it is in view while at least 30 px of one of its
  pictures lie inside the 640 px width; where a band slows down (frame 6000 for the high band, 8000 for
  the middle band) the group in view hands over to a hidden partner on the same path;
- the high and middle bands end the 18000-frame cycle where they began, the low band 79 px to the right
  and 152 px above;
- the birds, the planes and the torpedoes follow the key places given for them.

    tools/decor/gen_main_decor.py           rewrite the layouts
    tools/decor/gen_main_decor.py --check   fail when a checked-in layout differs from what it writes
"""
import json
import pathlib
import sys

OUT = pathlib.Path(__file__).resolve().parents[2] / "res/ccs/ui/mainUiFeeling"
FPS = 60
WIDTH = 640
IN_VIEW = 30
CLOUD = (120, 60)
CLOUD_FRAMES = 18000
SHEET_FEELING = "ccs/plist/mainUiFeeling.plist"
SHEET_BIRD = "ccs/plist/mainUibird.plist"


def cloud_picture(name):
    return "ccs/UiImages/mainUiFeeling/" + name + ".png"


def r2(value):
    return round(value, 2)


def position_key(frame, x, y, tween=True):
    key = {"frame": frame, "x": r2(x), "y": r2(y)}
    if not tween:
        key["tween"] = False
    return key


def opacity_key(frame, opacity, tween=True):
    key = {"frame": frame, "color": [255, 255, 255], "opacity": opacity}
    if not tween:
        key["tween"] = False
    return key


def track(node, prop, frames, by="node"):
    return {by: node, "property": prop, "frames": frames}


def layout(note, textures, children, duration, tracks, canvas=(640, 960)):
    return {
        "version": "2.0.6.0",
        "_note": note,
        "textures": textures,
        "root": {"name": "Node", "children": [
            {"kind": "panel", "name": "rootPanel", "size": list(canvas), "children": children}]},
        "timeline": {"duration": duration, "tracks": tracks},
    }


# --- Clouds -----------------------------------------------------------------------------------------

# Each band: its pictures with their places in a group (x of the picture's left edge, y of its centre
# above the group's origin), and the groups' heights. The pictures lie far apart, so that a group stays in
# view as long as the design has it.
BANDS = {
    "low": {"pictures": [("mainUi_img_cloud2", 0, 100), ("mainUi_img_cloud4", 488, 106),
                         ("mainUi_img_cloud5", 976, 112)], "y": 630},
    "middle": {"pictures": [("mainUi_img_cloud6", 0, 59), ("mainUi_img_cloud8", 904, 97)], "y": 780},
    "high": {"pictures": [("mainUi_img_cloud10", 0, 100), ("mainUi_img_cloud3", 1676.5, 204),
                          ("mainUi_img_cloud9", 330, 150), ("mainUi_img_cloud1", 660, 130),
                          ("mainUi_img_cloud7", 1000, 175)], "y": 700},
}


def extent(band):
    xs = [x for _, x, _ in BANDS[band]["pictures"]]
    return max(xs) + CLOUD[0] - min(xs)


def x_entering(band, t, speed):
    """The group's x at time 0 that makes its first picture come into view at `t`."""
    return WIDTH - IN_VIEW + t * speed


def x_leaving(band, t, speed):
    """The group's x at time 0 that makes its last picture leave the view at `t`."""
    return IN_VIEW - extent(band) + t * speed


SWITCH = {"high": 6000, "middle": 8000}


def cloud_groups():
    """Each group: band, name, x at frames 0 / switch / end, y at 0 and at the end, shown flags."""
    end_s = CLOUD_FRAMES / FPS
    groups = []

    # The low band keeps its speeds for the whole cycle.
    x3 = x_entering("low", 4, 5.82)
    groups.append(("low", "Panel3", [(0, x3), (CLOUD_FRAMES, x3 - 5.82 * end_s)], (630, 630), None))
    x3c = x_leaving("low", 115, 5.47)
    groups.append(("low", "Panel3_Copy", [(0, x3c), (CLOUD_FRAMES, x3c - 5.47 * end_s)], (478, 630), None))
    # It ends 79 px right of, and 152 px above, where Panel3_Copy starts.
    end_x = x3c + 79
    groups.append(("low", "Panel3_Copy_Copy", [(0, end_x + 5.83 * end_s), (CLOUD_FRAMES, end_x)], (630, 630), None))

    # The middle band, slowing at frame 8000 (133.3 s).
    sw = SWITCH["middle"]
    sw_s = sw / FPS
    x2 = x_entering("middle", 5.5, 12.68)
    groups.append(("middle", "Panel2", [(0, x2), (sw, x2 - 12.68 * sw_s), (CLOUD_FRAMES, x2 - 12.68 * sw_s)],
                   (780, 780), None))
    x2c = -426
    groups.append(("middle", "Panel2_Copy", [(0, x2c), (sw, x2c - 4.36 * sw_s), (CLOUD_FRAMES, x2c - 4.36 * sw_s)],
                   (780, 780), None))
    x2cc = x_entering("middle", 86, 22.09)
    at_switch = x2cc - 22.09 * sw_s
    groups.append(("middle", "Panel2_Copy_Copy", [(0, x2cc), (sw, at_switch), (CLOUD_FRAMES, at_switch)],
                   (780, 780), "until"))
    groups.append(("middle", "Panel2_Copy_Copy_Copy",
                   [(0, x2cc), (sw, at_switch), (CLOUD_FRAMES, at_switch - 4.20 * (end_s - sw_s))], (780, 780), "from"))
    # It ends where Panel2_Copy starts.
    at_switch4 = x2c + 6.13 * (end_s - sw_s)
    groups.append(("middle", "Panel2_Copy_Copy_Copy_Copy",
                   [(0, at_switch4 + 14.44 * sw_s), (sw, at_switch4), (CLOUD_FRAMES, x2c)], (780, 780), None))

    # The high band, slowing at frame 6000 (100 s).
    sw = SWITCH["high"]
    sw_s = sw / FPS
    x1 = x_entering("high", 1, 24.25)
    groups.append(("high", "Panel1", [(0, x1), (sw, x1 - 24.25 * sw_s), (CLOUD_FRAMES, x1 - 24.25 * sw_s)],
                   (700, 700), None))
    x1c = x_leaving("high", 94, 5.43)
    groups.append(("high", "Panel1_Copy", [(0, x1c), (sw, x1c - 5.43 * sw_s), (CLOUD_FRAMES, x1c - 5.43 * sw_s)],
                   (700, 700), None))
    x1cc = x_entering("high", 37, 29.47)
    at_switch = x1cc - 29.47 * sw_s
    groups.append(("high", "Panel1_Copy_Copy", [(0, x1cc), (sw, at_switch), (CLOUD_FRAMES, at_switch)], (700, 700),
                   "until"))
    groups.append(("high", "Panel1_Copy_Copy_Copy",
                   [(0, x1cc), (sw, at_switch), (CLOUD_FRAMES, at_switch - 9.21 * (end_s - sw_s))], (700, 700), "from"))
    # Resting at the right edge, then ending where Panel1_Copy starts.
    at_switch4 = x1c + 9.47 * (end_s - sw_s)
    groups.append(("high", "Panel1_Copy_Copy_Copy_Copy", [(0, at_switch4), (sw, at_switch4), (CLOUD_FRAMES, x1c)],
                   (700, 700), None))
    return groups


def x_at(keys, frame):
    for (f0, x0), (f1, x1) in zip(keys, keys[1:]):
        if f0 <= frame <= f1:
            return x0 + (x1 - x0) * (frame - f0) / (f1 - f0)
    return keys[-1][1]


def in_view(band, x):
    return any(x + px + CLOUD[0] >= IN_VIEW and x + px <= WIDTH - IN_VIEW for _, px, _ in BANDS[band]["pictures"])


def shown(flag, band, frame):
    if flag == "until":
        return frame < SWITCH[band]
    if flag == "from":
        return frame >= SWITCH[band]
    return True


def view_span(band, keys, flag):
    """The first and last second the group is shown in view, to a tenth of a second."""
    frames = [f for f in range(0, CLOUD_FRAMES + 1, 6) if shown(flag, band, f) and in_view(band, x_at(keys, f))]
    return (frames[0] / FPS, frames[-1] / FPS) if frames else None


# What the design gives: the seconds each group is in view (about), and how little of a picture a
# resting group shows.
IN_VIEW_SECONDS = {
    "Panel3": (4, 292), "Panel3_Copy": (0, 115), "Panel3_Copy_Copy": (134, 300),
    "Panel2": (5.5, 132), "Panel2_Copy": (0, 130.5), "Panel2_Copy_Copy": (86, 133.3),
    "Panel2_Copy_Copy_Copy": (133.3, 269), "Panel2_Copy_Copy_Copy_Copy": (132, 300),
    "Panel1": (1, 99), "Panel1_Copy": (0, 94), "Panel1_Copy_Copy": (37, 100),
    "Panel1_Copy_Copy_Copy": (100, 157), "Panel1_Copy_Copy_Copy_Copy": (103, 300),
}


def check(condition, message):
    if not condition:
        sys.exit("gen_main_decor: " + message)


def check_clouds(groups):
    by_name = {g[1]: g for g in groups}
    for band, name, keys, ys, flag in groups:
        span = view_span(band, keys, flag)
        want = IN_VIEW_SECONDS[name]
        check(span is not None and abs(span[0] - want[0]) <= 1 and abs(span[1] - want[1]) <= 3,
              f"{name} is in view {span}, the design says about {want}")
    # A group resting at the left edge shows at most 17 px, one at the right edge at most 5 px.
    for name in ("Panel2", "Panel2_Copy"):
        band, _, keys, _, _ = by_name[name]
        shows = keys[-1][1] + max(px for _, px, _ in BANDS[band]["pictures"]) + CLOUD[0]
        check(shows <= 17, f"{name} shows {shows:.1f} px at the left edge")
    keys = by_name["Panel1_Copy_Copy_Copy_Copy"][2]
    check(WIDTH - keys[0][1] <= 5, "Panel1_Copy_Copy_Copy_Copy shows more than 5 px at the right edge")
    # The hand-overs: the partner shows where the other hid.
    for first, partner, band in (("Panel1_Copy_Copy", "Panel1_Copy_Copy_Copy", "high"),
                                 ("Panel2_Copy_Copy", "Panel2_Copy_Copy_Copy", "middle")):
        f = SWITCH[band]
        check(abs(x_at(by_name[first][2], f) - x_at(by_name[partner][2], f)) < 1e-6, f"{partner} takes over elsewhere")
    # The restarts: the high and middle bands without a jump, the low band 79 px left and 152 px down.
    check(by_name["Panel1_Copy_Copy_Copy_Copy"][2][-1][1] == by_name["Panel1_Copy"][2][0][1], "the high band jumps")
    check(by_name["Panel2_Copy_Copy_Copy_Copy"][2][-1][1] == by_name["Panel2_Copy"][2][0][1], "the middle band jumps")
    low_end, low_start = by_name["Panel3_Copy_Copy"], by_name["Panel3_Copy"]
    check(abs(low_end[2][-1][1] - low_start[2][0][1] - 79) < 1e-6 and low_end[3][1] - low_start[3][0] == 152,
          "the low band's restart is not 79 px left and 152 px down")


def clouds():
    groups = cloud_groups()
    check_clouds(groups)
    children, tracks = [], []
    for band, name, keys, (y0, y1), flag in groups:
        pictures = [{"kind": "sprite", "name": picture, "size": list(CLOUD), "position": [r2(x + CLOUD[0] / 2), y],
                     "picture": cloud_picture(picture)} for picture, x, y in BANDS[band]["pictures"]]
        group = {"kind": "panel", "name": name, "size": [200, 200], "position": [r2(keys[0][1]), y0],
                 "children": pictures}
        if flag == "from":
            group["opacity"] = 0
        children.append(group)
        ys = lambda f: y0 + (y1 - y0) * f / CLOUD_FRAMES
        tracks.append(track(name, "position", [position_key(f, x, ys(f)) for f, x in keys]))
        if flag:
            sw = SWITCH[band]
            before, after = (255, 0) if flag == "until" else (0, 255)
            tracks.append(track(name, "color", [opacity_key(0, before), opacity_key(sw - 1, before, False),
                                                opacity_key(sw, after)]))
    note = ("The drifting clouds: 13 groups in three bands (low, middle, high), each group a 200 x 200 panel "
            "carrying its band's pictures (120 x 60, a size chosen for this design) far apart, so that it "
            "stays in view as long as the design has it. The timeline moves only the groups. Written by "
            "tools/decor/gen_main_decor.py.")
    panel = {"kind": "panel", "name": "XYN_cloudPanel", "size": [640, 960], "position": [320, 480],
             "anchor": [0.5, 0.5], "children": children}
    return layout(note, [SHEET_FEELING], [panel], CLOUD_FRAMES, tracks)


# --- Birds ------------------------------------------------------------------------------------------

BIRD1_KEYS = [(0, -29, 811, 0.76), (9, 110, 730, 1.0), (18, 240, 684, 1.25), (20, 268, 675, 1.30),
              (27, 380, 662, 1.5), (36, 530, 650, 1.75), (46, 679, 638, 2.0)]
BIRD2_KEYS = [(21, 284, 672, 1.33), (30, 430, 660, 1.55), (38, 570, 648, 1.8), (46, 706, 638, 2.0)]
# The flock: from beyond the left edge to beyond the right, each rising 62 px, in 2 s (372 px/s).
FLOCK = [("birdsprite1", -22, 653), ("birdsprite2", -47, 644), ("birdsprite3", -72, 636)]
FLOCK_RUN = 744
FLOCK_RISE = 62


def birds(variant):
    large_shown, flock_shown, nested_by = {
        "MainUiFeelingTopBird1Ui": (True, False, "over the top button bar"),
        "MainUiFeelingTopBird2Ui": (False, True, "over the sea, under the top button bar"),
        "MainUiFeelingTopBirdUi": (True, True, "nowhere"),
    }[variant]
    check(abs(FLOCK_RUN / 2 - 372) < 1, "the flock does not fly at about 372 px/s")
    big = lambda name, picture, place, scale: {
        "kind": "sprite", "name": name, "size": [64, 64], "position": list(place), "scale": scale,
        "picture": "ccs/UiImages/mainUibird/" + picture, **({} if large_shown else {"hidden": True})}
    nodes = [big("bird1", "bird_1.png", BIRD1_KEYS[0][1:3], BIRD1_KEYS[0][3]),
             big("bird2", "bird_5.png", BIRD2_KEYS[0][1:3], BIRD2_KEYS[0][3])]
    tracks = []
    for name, keys in (("bird1", BIRD1_KEYS), ("bird2", BIRD2_KEYS)):
        tracks.append(track(name, "position", [position_key(f, x, y) for f, x, y, _ in keys]))
        tracks.append(track(name, "scale", [{"frame": f, "x": s, "y": s} for f, _, _, s in keys]))
    tracks.append(track("bird1", "color", [opacity_key(0, 255), opacity_key(20, 255, False), opacity_key(21, 0)]))
    tracks.append(track("bird2", "color", [opacity_key(0, 0), opacity_key(20, 0, False), opacity_key(21, 255)]))
    for name, x, y in FLOCK:
        # The layout places each small bird where it ends.
        node = {"kind": "sprite", "name": name, "size": [20, 20], "position": [x + FLOCK_RUN, y + FLOCK_RISE],
                "picture": "ccs/UiImages/mainUibird/birdsmall_1.png"}
        if not flock_shown:
            node["hidden"] = True
        nodes.append(node)
        tracks.append(track(name, "position", [position_key(240, x, y), position_key(360, x + FLOCK_RUN,
                                                                                       y + FLOCK_RISE)]))
    note = ("A bird layer, shown " + nested_by + ": the large bird (bird1, then bird2 in the other wing pose "
            "from frame 21) crosses the upper screen in the first 46 frames, the flock of three small birds "
            "crosses 4 s into the 7.2 s cycle. " +
            ("" if large_shown else "The large bird is hidden here. ") +
            ("" if flock_shown else "The flock is hidden here. ") + "Written by tools/decor/gen_main_decor.py.")
    panel = {"kind": "panel", "name": "AXY_Panel", "size": [640, 960], "children": [
        {"kind": "panel", "name": "GXY_birdPanel", "size": [640, 960], "children": nodes}]}
    return layout(note, [SHEET_BIRD], [panel], 432, tracks)


# --- Planes -----------------------------------------------------------------------------------------

def planes():
    plane = lambda name, place: {"kind": "sprite", "name": name, "size": [432, 99], "position": list(place),
                                 "scale": 0.08, "opacity": 0,
                                 "picture": "ccs/UiImages/mainUiFeeling/mainUi_plane.png"}
    tracks = [
        track("plane1", "position", [position_key(0, 542, 521), position_key(10, 432, 549), position_key(20, 312, 587),
                                     position_key(40, 80, 700), position_key(60, -217, 827)]),
        track("plane1", "scale", [{"frame": 0, "x": 0.08, "y": 0.08}, {"frame": 60, "x": 0.98, "y": 0.98}]),
        track("plane1", "color", [opacity_key(0, 0), opacity_key(10, 255), opacity_key(60, 255, False),
                                  opacity_key(61, 0)]),
        track("plane2", "position", [position_key(18, 523, 521), position_key(28, 433, 542), position_key(38, 342, 577),
                                     position_key(58, 100, 652), position_key(78, -223, 741)]),
        track("plane2", "scale", [{"frame": 18, "x": 0.08, "y": 0.08}, {"frame": 58, "x": 0.68, "y": 0.68},
                                  {"frame": 78, "x": 0.98, "y": 0.98}]),
        track("plane2", "color", [opacity_key(18, 0), opacity_key(28, 255), opacity_key(78, 255, False),
                                  opacity_key(79, 0)]),
    ]
    note = ("The plane fly-by: two planes start small in the right half and fly up and to the left, growing and "
            "gaining speed, the second 18 frames after the first. Written by tools/decor/gen_main_decor.py.")
    panel = {"kind": "panel", "name": "AXY_Panel", "size": [640, 960], "children": [
        plane("XYN_plane1", (542, 521)), plane("XYN_plane2", (523, 521))]}
    return layout(note, [SHEET_FEELING], [panel], 79, tracks)


# --- Torpedoes --------------------------------------------------------------------------------------

WAKE_OFFSET = (18, 30)


def torpedoes():
    still = {"kind": "sprite", "name": "mainUiEffect_torpedo01", "size": [382, 512], "position": [357, 347],
             "picture": "ccs/UiImages/mainUiEffectTorpedo/mainUiEffect_torpedo01.png"}
    runs = {  # key: start frame, start place, end frame, end place, torpedo turn, wake turn
        "first": (0, (392, 378), 60, (-169, -121), 6.02, 9.12),
        "second": (28, (278, 410), 87, (-202, 4), 9.42, 8.12),
    }
    nodes, tracks = [still], []
    # The second torpedo is drawn under the first.
    for which in ("second", "first"):
        f0, (x0, y0), f1, (x1, y1), turn, wake_turn = runs[which]
        wx, wy = WAKE_OFFSET
        nodes.append({"kind": "sprite", "name": "mainUiEffect_torpedo03", "key": which + "Wake", "size": [382, 512],
                      "position": [x0 + wx, y0 + wy], "skewX": wake_turn, "skewY": wake_turn, "opacity": 0,
                      "picture": "ccs/UiImages/mainUiEffectTorpedo/mainUiEffect_torpedo03.png"})
        nodes.append({"kind": "sprite", "name": "mainUiTorpedo", "key": which + "Torpedo", "size": [165, 183],
                      "position": [x0, y0], "scale": 0.63, "skewX": turn, "skewY": turn, "opacity": 0,
                      "picture": "ccs/UiImages/mainUiFeeling/mainUi_torpedo.png"})
        tracks.append(track(which + "Torpedo", "position", [position_key(f0, x0, y0), position_key(f1, x1, y1)], "key"))
        tracks.append(track(which + "Wake", "position",
                            [position_key(f0, x0 + wx, y0 + wy), position_key(f1, x1 + wx, y1 + wy)], "key"))
        if which == "first":
            torpedo = [opacity_key(0, 0), opacity_key(1, 255), opacity_key(86, 255, False), opacity_key(87, 0)]
            wake = [opacity_key(0, 0), opacity_key(10, 255), opacity_key(86, 255, False), opacity_key(87, 0)]
        else:
            torpedo = [opacity_key(28, 0, False), opacity_key(29, 255), opacity_key(86, 255, False), opacity_key(87, 0)]
            wake = torpedo
        tracks.append(track(which + "Torpedo", "color", torpedo, "key"))
        tracks.append(track(which + "Wake", "color", wake, "key"))
    note = ("The torpedo run: two torpedoes, each with its wake about 30 px above it, run from the middle of the "
            "screen towards the lower left, the second from frame 29; the two share their node names, so their "
            "tracks name them by key. Written by tools/decor/gen_main_decor.py.")
    return layout(note, ["ccs/plist/mainUiEffectTorpedo.plist", SHEET_FEELING], nodes, 87, tracks)


# --- Button effects ---------------------------------------------------------------------------------

def limit_activity_effect():
    sprite = {"kind": "sprite", "name": "xianshihuodong_00000_00000", "size": [128, 128], "position": [64, 64],
              "picture": "ccs/UiImages/image9/mainui_btn_limitactivity.png"}
    tracks = [track("xianshihuodong_00000_00000", "rotationSkew",
                    [{"frame": 0, "x": 0, "y": 0}, {"frame": 90, "x": 360, "y": 360}])]
    note = ("The limited-time activity button's effect: the picture turns clockwise once every 1.5 s at a "
            "constant pace. Written by tools/decor/gen_main_decor.py.")
    return layout(note, ["ccs/plist/image9.plist"], [sprite], 90, tracks, (128, 128))


def shop_effect():
    sprite = {"kind": "sprite", "name": "barbarian_groundStomp_bloom_00000", "size": [128, 128],
              "position": [64, 64], "scale": 1.8, "opacity": 0,
              "picture": "ccs/UiImages/image9/mainui_btn_shop.png"}
    keys = [(0, 1.8, 0), (30, 2.0, 111), (60, 2.0, 255), (90, 1.8, 112), (120, 1.8, 0)]
    tracks = [track("barbarian_groundStomp_bloom_00000", "scale", [{"frame": f, "x": s, "y": s} for f, s, _ in keys]),
              track("barbarian_groundStomp_bloom_00000", "color", [opacity_key(f, o) for f, _, o in keys])]
    note = ("The shop button's glow: it swells while it fades in, is fully opaque at 1 s, shrinks back while it "
            "fades out and is gone at 2 s. Written by tools/decor/gen_main_decor.py.")
    return layout(note, ["ccs/plist/image9.plist"], [sprite], 120, tracks, (128, 128))


LAYOUTS = {
    "MainUiFeelingTopCloudUi": clouds,
    "MainUiFeelingTopBird1Ui": lambda: birds("MainUiFeelingTopBird1Ui"),
    "MainUiFeelingTopBird2Ui": lambda: birds("MainUiFeelingTopBird2Ui"),
    "MainUiFeelingTopBirdUi": lambda: birds("MainUiFeelingTopBirdUi"),
    "MainUiFeelingPlane": planes,
    "MainUiFeelingTorpedo": torpedoes,
    "LimitActivityBtnEffect": limit_activity_effect,
    "ShopBtnEffect": shop_effect,
}


def main():
    checking = "--check" in sys.argv[1:]
    for name, build in LAYOUTS.items():
        text = json.dumps(build(), indent=1) + "\n"
        path = OUT / (name + ".json")
        if checking:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                sys.exit(f"{path} is not what tools/decor/gen_main_decor.py writes; run it again")
            continue
        path.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
