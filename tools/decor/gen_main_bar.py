#!/usr/bin/env python3
"""Writes the two layouts of the harbour main screen's button bar, MainUiFeelingTopBtnUi (A) and
MainUiFeelingTopBtnUiB (B), in res/ccs/ui/mainUiFeeling/.

Both share one node tree of fourteen regions (names and fields alike, so that the tutorial finds every
button in either) and one 30-frame timeline whose hide half (0 to 15) takes the regions away and whose
show half (15 to 30) brings them back along the same path; frame 15 fires "endtopUi". The keys are
written from the regions' design places and their far places, and checked here: every region is back at
its design place and opaque at frames 0 and 30, and transparent at 15 (B's bottom bar excepted, which
keeps its place). Each region carries its nodes: the player header, the timed-event column with the
limited-activity strip, the right column, the function drawer, the chat slot, the notice ticker and the
change-ship button, laid out per layout where A and B differ.

    tools/decor/gen_main_bar.py           rewrite the layouts
    tools/decor/gen_main_bar.py --check   fail when a checked-in layout differs from what it writes
"""
import json
import math
import pathlib
import sys

OUT = pathlib.Path(__file__).resolve().parents[2] / "res/ccs/ui/mainUiFeeling"
DURATION = 30
HALF = 15
FEELING = "ccs/UiImages/mainUiFeeling/"
BTN_B = "ccs/UiImages/mainUiFeelingBtnB/"
CLEAR = "ccs/UiImages/image9/CommonClearBtn.png"
RED_DOT = "ccs/UiImages/common/commonPanel_tips_red_1.png"
PLACEHOLDER = "Default/Sprite.png"
DEFAULT_SHIP = "ccs/BigImages/ship_main/4_dg_zl_bfly_zhu.webp"
PLATE = FEELING + "mainui_bg.png"

TEXTURES = {
    "A": ["Default/Sprite.png", "ccs/BigImages/ship_main/4_dg_zl_bfly_zhu.png",
          "ccs/plist/mainUiSunshine.plist", "ccs/plist/mainUiFeeling.plist", "ccs/plist/common.plist",
          "ccs/plist/image9.plist", "ccs/plist/newlimtActivity.plist", "ccs/plist/countryBattle.plist"],
    "B": ["Default/Sprite.png", "ccs/BigImages/ship_main/4_dg_zl_bfly_zhu.png",
          "ccs/plist/mainUiSunshine.plist", "ccs/plist/mainUiFeelingBtnB.plist", "ccs/plist/image9.plist",
          "ccs/plist/common.plist", "ccs/plist/newlimtActivity.plist", "ccs/plist/mainUiFeeling.plist",
          "ccs/plist/countryBattle.plist"],
}


def panel(name, size, position=(0, 0), children=(), **extra):
    node = {"kind": "panel", "name": name, "size": list(size), "position": list(position)}
    node.update(extra)
    if children:
        node["children"] = list(children)
    return node


def sprite(name, picture, size, position, **extra):
    node = {"kind": "sprite", "name": name, "size": list(size), "position": list(position), "picture": picture}
    node.update(extra)
    return node


def button(name, size, position, picture=CLEAR, **extra):
    node = {"kind": "button", "name": name, "size": list(size), "position": list(position),
            "normal": picture, "pressed": picture, "disabled": picture}
    if picture == CLEAR:
        node["capInsets"] = [10, 10, 10, 10]
    node.update(extra)
    return node


YELLOW = [255, 228, 0]
RED = [255, 0, 0]
DARK_RED = [227, 35, 20]


def label(name, text, position, size=24, color=None, **extra):
    node = {"kind": "label", "name": name, "text": text, "fontSize": size, "position": list(position)}
    if color:
        node["color"] = list(color)
    node.update(extra)
    return node


def image(name, picture, size, position, **extra):
    node = {"kind": "image", "name": name, "picture": picture, "size": list(size), "position": list(position)}
    node.update(extra)
    return node


def badge(name, position, hidden=False, **extra):
    node = sprite(name, RED_DOT, (24, 24), position, **extra)
    if hidden:
        node["hidden"] = True
    return node


# --- Backdrop ---------------------------------------------------------------------------------------

def ship_slot(suffix, x, ship_picture):
    return panel("newShipPanel" + suffix, (200, 200), (x, 0), scale=0.85, children=[
        sprite("wave" + suffix, PLACEHOLDER, (420, 120), (250, 40), scale=1.05, skewX=-6, skewY=-6),
        sprite("shipSp" + suffix, ship_picture, (646, 878), (-60, 20), anchor=[0, 0]),
        {"kind": "node", "name": "shipNode" + suffix, "position": [260, 520]},
    ])


def backdrop():
    ship = panel("ZXY_mainshipPanel", (200, 200), (40, 120), children=[
        panel("panel", (200, 200), children=[ship_slot("", 0, PLACEHOLDER), ship_slot("2", 1000, DEFAULT_SHIP)])])
    rays = []
    for i in range(1, 6):
        t = (i - 1) / 4
        anchor = [t, 1 - t]
        rays.append(sprite(f"sunshine{i}", f"ccs/UiImages/mainUiSunshine/sunshine_{i}.jpg", (160, 260),
                           (640 * t, 1334 * (1 - t)), anchor=anchor, flipX=True, scale=2))
    sun = panel("KLT_sunshine", (640, 1334), (0, 960), anchor=[0, 1], children=rays)
    return [ship, sun]


# --- Battle entry panel (A) -------------------------------------------------------------------------

def ring_stack(style, icon, icon_size):
    layers = {
        "big": [("mainUi_btn_big02.png", 117), ("mainUi_btn_big01.png", 120), ("mainUi_btn_bigliang.png", 89),
                ("mainUi_btn_big03.png", 89)],
        "plain": [("mainUi_btn_zhong01.png", 94), ("mainUi_btn_zhongliang.png", 74),
                  ("mainUi_btn_zhong02.png", 74)],
    }
    stack = []
    base = layers["big" if style == "big" else "plain"]
    if style == "rich":
        base = base[:1] + [("mainUi_btn_zhong03.png", 94)] + base[1:]
    for picture, side in base:
        stack.append((picture, (side, side), (50, 50), {}))
    if style == "rich":
        stack += [("mainUi_btn_zhong04.png", (80, 50), (50, 70), {}), ("mainUi_btn_zhong05.png", (80, 50), (50, 30), {}),
                  ("mainUi_img_guang.png", (74, 74), (50, 50), {})]
    stack.append((icon, icon_size, (50, 50), {}))
    if style == "big":
        for corner, (x, y) in enumerate([(0, 100), (100, 100), (100, 0), (0, 0)]):
            stack.append(("mainUi_img_guang02.png", (48, 50), (x, y), {"skewX": 90 * corner, "skewY": 90 * corner}))
    if style == "rich":
        stack += [("mainUi_img_guang01.png", (45, 58), (95, 50), {}),
                  ("mainUi_img_guang01.png", (45, 58), (5, 50), {"flipX": True})]
    return [sprite(f"battleImage{i + 1}", FEELING + picture, size, position, **extra)
            for i, (picture, size, position, extra) in enumerate(stack)]


# The campaign's centre in the panel; the five others lie on a half circle to its left. Technology (above)
# and storage (below) keep clear of the bar's corner panels; the three between lie 160 from the centre,
# 36 degrees apart, so that neighbouring 94-pixel rings keep clear of one another.
CAMPAIGN_CENTRE = (110, 100)


def on_ring(radius, degrees):
    turn = math.radians(degrees)
    return (round(CAMPAIGN_CENTRE[0] + radius * math.cos(turn), 1),
            round(CAMPAIGN_CENTRE[1] + radius * math.sin(turn), 1))


# The campaign comes first, so that its rings and glints lie under its neighbours' name plates.
BATTLE_A = [
    # button, sub-panel, side, label field, plate, text, hit area, icon, style, centre in the panel
    ("challengeButton", "battlePanel", 100, "challengeLable", "challengeSpBg", "战役", None,
     "mainUi_btn_zhanyi.png", "big", CAMPAIGN_CENTRE),
    ("technologyButton", "techPanel", 100, "technologyLabel", "technologySpBg", "科技", 80, "mainUi_btn_keji.png",
     "plain", (70, 225)),
    ("paperButton", "shipPanel", 100, "paperLable", "paperSpBg", "造船厂", 83, "mainUi_btn_jianzao.png", "rich",
     on_ring(160, 144)),
    ("partsButton", "partPanel", 100, "partsLable", "partsSpBg", "配件", 84, "mainUi_btn_peijian.png", "plain",
     on_ring(160, 180)),
    ("campButton", "campPanel", 95, "campLable", "campSpBg", "阵容", 80, "mainUi_btn_zhenrong.png", "rich",
     on_ring(160, 216)),
    ("storageButton", "storagePanel", 100, "storageLable", "storageSpBg", "仓库", 80, "mainUi_btn_cangku.png",
     "plain", (70, -25)),
]


def battle_panel_a():
    subs = []
    for name, sub, side, lab, plate, text, hit, icon, style, (cx, cy) in BATTLE_A:
        icon_size = (80, 81) if style == "big" else (60, 60)
        hit_size = (98, 97) if hit is None else (hit, hit)
        children = ring_stack(style, icon, icon_size)
        children.append(button(name, hit_size, (side / 2, side / 2)))
        children.append({"kind": "image", "name": plate, "picture": PLATE, "size": [74, 28], "position": [side / 2, 6],
                         "children": [label(lab, text, (37, 14))]})
        if name == "storageButton":
            children.append(badge("REDPOINT_STORATE", (side - 14, 30)))
        if name == "paperButton":
            children.append(badge("paperButtonRedSprite", (side - 14, 30)))
        subs.append(panel(sub, (side, side), (cx - side / 2, cy - side / 2), children=children))
    return panel("battlebtnPanel", (200, 200), (100, 100), anchor=[0.5, 0.5], children=subs)


# --- Bottom feature bar -----------------------------------------------------------------------------

def toggle(layout):
    if layout == "A":
        side, btn_size = (85, 66), (85, 66)
        normal, folded = FEELING + "mainUi_btn_gongneng.png", FEELING + "mainUi_btn_gongneng_2.png"
        turned = {}
    else:
        side, btn_size = (90, 90), (90, 90)
        normal = folded = BTN_B + "mainUi_btn_gongneng.png"
        turned = {"skewX": 180, "skewY": 180}
    centre = (side[0] / 2, side[1] / 2)
    return panel("funBtnPanel", side, (42.5, 33), anchor=[0.5, 0.5], children=[
        button("RBN_funcButton", btn_size, centre, normal),
        button("RBN_funcshouButton", btn_size, centre, folded, **turned),
        panel("redPanel", (30, 30), (side[0] - 30, side[1] - 30), children=[badge("REDPOINT_REWARD", (15, 15))]),
    ])


def bottom_a():
    row = [("shopButton", (110, 110), (60, 60), "mainUi_btn_shangcheng.png", "shop", "REDPOINT_SHOP"),
           ("officerButton", (90, 111), (165, 60), "mainUi_btn_officer.png", "officerLabel", "REDPOINT_MAINOFFICER"),
           ("paintingButton", (94, 103), (265, 56), "mainUi_btn_tuzhuang-.png", "paintingLabel", "REDPOINT_PAINTING"),
           ("medalButton", (95, 102), (365, 56), "mainUi_btn_xunzhang.png", "medalLabel", None),
           ("allianceButton", (95, 103), (465, 56), "mainUi_btn_gonghui.png", "allianceLabel", "REDPOINT_ALLIANCE"),
           ("countryBattleButton", (110, 110), (578, 60), "mainUi_btn_zhengba.png", "countryBattleLabel", None)]
    nodes = [{"kind": "image", "name": "WXN_buttomBg", "picture": FEELING + "mainUi_down.png", "size": [640, 132],
              "position": [320, 66], "capInsets": [20, 20, 600, 92]}]
    for name, size, pos, picture, lab, red in row:
        children = [label(lab, "文字", (size[0] / 2, 14))]
        if red:
            children.append(badge(red, (size[0] - 14, size[1] - 14), hidden=red == "REDPOINT_PAINTING"))
        nodes.append(button("XNN_" + name, size, pos, FEELING + picture, children=children))
    return panel("WXB_Panel6", (640, 132), children=[panel("WXB_bottomPanel", (639, 132), children=nodes)])


def plate_label(plate, field, text, x, y):
    return sprite(plate, PLATE, (74, 28), (x, y), children=[label(field, text, (37, 14))])


def clear_panel(name, side, pos, back, hit, hit_side, plate, lab, text, extra=()):
    centre = (side / 2, side / 2)
    children = [sprite("spBtnBg", BTN_B + back, (side, side), centre), button(hit, (hit_side, hit_side), centre),
                plate_label(plate, lab, text, side / 2, 10)]
    children += list(extra)
    return panel("XNN_" + name, (side, side), (pos[0] - side / 2, pos[1] - side / 2), children=children)


def picture_button(name, side, pos, picture, lab, text, red=None):
    children = [sprite("spTxtBg", PLATE, (74, 28), (side / 2, 10), children=[label(lab, text, (37, 14))])]
    if red:
        children.append(badge(red, (side - 14, side - 14), hidden=red == "REDPOINT_PAINTING"))
    return button("XNN_" + name, (side, side), pos, BTN_B + picture, children=children)


def emitter(name, effect, position, scale=None):
    node = {"kind": "particle", "name": name, "file": "ccs/Particle/" + effect, "position": list(position)}
    if scale is not None:
        node["scale"] = scale
    return node


def bottom_b():
    shop = [sprite("spShopPlate", BTN_B + "mainUi_btn_plate.png", (120, 120), (60, 60)),
            emitter("particle1", "mainui_btn_shop1.plist", (60, 60)),
            sprite("spShop", BTN_B + "mainUi_btn_shangcheng.png", (100, 100), (60, 64)),
            emitter("particle2", "mainui_btn_shop2.plist", (60, 60)),
            button("XNN_shopButton", (120, 120), (60, 60), children=[
                sprite("shopSpBg", PLATE, (74, 28), (60, 10), children=[label("shop", "文字", (37, 14))]),
                badge("REDPOINT_SHOP", (106, 106))])]
    campaign = [sprite("spPlate", BTN_B + "mainUi_btn_plate.png", (120, 120), (60, 60)),
                emitter("particle1", "mainui_btn_challenge.plist", (60, 60), 0.8),
                sprite("spBtnBg", BTN_B + "mainUi_btn_zhanyi.png", (110, 110), (60, 62)),
                button("challengeButton", (120, 120), (60, 60)),
                plate_label("challengeSpBg", "challengeLable", "战役", 60, 10),
                emitter("particle2", "mainui_btn_challenge.plist", (60, 60), 0.3)]
    lower = shop + [
        clear_panel("shipPanel", 94, (175, 55), "mainUi_btn_jianzao.png", "paperButton", 94, "paperSpBg",
                    "paperLable", "造船厂", [badge("paperButtonRedSprite", (80, 80))]),
        clear_panel("campPanel", 94, (275, 55), "mainUi_btn_zhenrong.png", "campButton", 94, "campSpBg", "campLable",
                    "阵容"),
        picture_button("competitiveButton", 94, (375, 55), "mainUi_btn_jingji.png", "competitiveLabel", "竞技"),
        picture_button("countryBattleButton", 94, (475, 55), "mainUi_btn_zhengba.png", "countryBattleLabel", "争霸"),
        panel("XNN_battlePanel", (120, 120), (520, 0), children=campaign),
    ]
    upper = [
        clear_panel("storagePanel", 100, (60, 175), "mainUi_btn_cangku.png", "storageButton", 80, "storageSpBg",
                    "storageLable", "仓库", [badge("REDPOINT_STORATE", (86, 40))]),
        picture_button("allianceButton", 90, (165, 175), "mainUi_btn_gonghui.png", "allianceLabel", "文字"),
        picture_button("paintingButton", 90, (265, 175), "mainUi_btn_tuzhuang.png", "paintingLabel", "文字",
                       "REDPOINT_PAINTING"),
        clear_panel("partPanel", 100, (365, 175), "mainUi_btn_peijian.png", "partsButton", 84, "partsSpBg",
                    "partsLable", "配件"),
        picture_button("medalButton", 90, (465, 175), "mainUi_btn_xunzhang.png", "medalLabel", "文字"),
        panel("RBN_Panel4", (90, 90), (550, 130), children=[toggle("B")]),
    ]
    nodes = [sprite("WXN_buttomBg", BTN_B + "mainUi_down.png", (640, 222), (320, 111))] + lower + upper
    return panel("WXB_Panel6", (640, 264), children=[panel("WXB_bottomPanel", (640, 264), children=nodes)])


# --- Player header ----------------------------------------------------------------------------------

def counter(name, pos, icon, icon_extra, lab, hit, hit_size, plates=()):
    children = list(plates) + [sprite(icon[0], icon[1], (30, 30), (12, 15), **icon_extra),
                               label(lab, "120/120" if lab == "oilLabel" else "0", (60, 15), 22),
                               button(hit, hit_size, (50, 15), scale=0.9 if hit == "oilButton" else 1)]
    return panel("XNN_" + name, (100, 30), pos, children=children)


def header(layout):
    b = layout == "B"
    sheet = BTN_B if b else FEELING
    nodes = [image("WTX_mainUiPartTop", sheet + "mainUi_up.png", (640, 110), (320, 100), anchor=[0.5, 1],
                   capInsets=[200, 0, 240, 110])]
    if b:
        nodes.append(sprite("spPlayerBg", BTN_B + "mainUi_img_red.png", (100, 100), (50, 50)))
    nodes += [sprite("userHeadSprite", PLACEHOLDER, (90, 90), (50, 52), scale=0.85),
              button("userDetailButton", (77, 76), (50, 52)),
              image("levelbgImage", "ccs/UiImages/common/common_img_level.png", (38, 20), (22, 14)),
              label("levelLabel", "99", (22, 14), 20),
              label("nicknameLabel", "船长船长船长船长", (196 if b else 196, 78), 20 if b else 24,
                    dimensions=[160, 23] if b else [192, 28])]
    upper, lower = 63, 22
    oil_icon = ("oilSpr", BTN_B + "mainUi_btn_oil.png") if b else ("oilSpr", "ccs/UiImages/common/commonIcon_icon_Oil_1.png")
    oil_plates = [sprite("spBg1", BTN_B + "mainUi_img_plate1.png", (100, 30), (50, 15)),
                  sprite("spBg2", BTN_B + "mainUi_img_plate2.png", (30, 30), (12, 15))] if b else []
    gold_plates = [sprite("spBg", BTN_B + "mainUi_img_plate1.png", (100, 30), (50, 15))] if b else []
    oil = counter("oilBg", (250, (lower if b else upper) - 15), oil_icon, {} if b else {"scale": 0.9}, "oilLabel",
                  "oilButton", (135, 31) if b else (108, 40), oil_plates)
    gold = counter("goldBg", (380, (lower if b else upper) - 15), ("goldSpr", sheet + "mainUi_btn_gold.png"), {},
                   "goldLabel", "goldBigButton", (150, 30) if b else (120, 30), gold_plates)
    vip_picture = CLEAR if b else FEELING + "mainUi_btn_vip.png"
    vip = button("XNN_vipButton", (121, 45) if b else (121, 54), (420, upper) if b else (160, lower), vip_picture,
                 children=[label("vipLabel", "VIP0", (70, 24), 26, YELLOW),
                           badge("REDPOINT_VIP", (112, 44))])
    rank = button("XNN_rankButton", (121, 54), (150, lower) if b else (290, lower), vip_picture,
                  children=[label("levLable", "列兵", (70, 27), 24, YELLOW),
                            badge("REDPOINT_COMMANDCENTER_MILITARYRANK", (112, 46))])
    power_pos = (300, upper) if b else (440, lower)
    power = [label("XYN_zhandoushuzhi", "123456", power_pos, 28, RED, align=1),
             button("fightingTipButton", (140, 34) if b else (180, 60), power_pos)]
    gem_children = [button("gemBigButton", (85, 85) if b else (109, 93), (61, 45),
                           CLEAR if b else FEELING + "mainUi_btn_chongzhi.png"),
                    sprite("Sprite1", sheet + "mainUi_big_zuanshi.png", (60, 50), (61, 50))]
    if b:
        gem_children.append(sprite("spBg", BTN_B + "mainUi_img_yellow.png", (100, 26), (61, 12)))
    gem_children.append(label("gemLabel", "0", (61, 12), 24))
    nodes += [oil, gold, vip, rank] + power
    nodes.append(panel("RTN_gemBg", (122, 80), (518, 10), children=gem_children))
    if not b:
        nodes.append({"kind": "nested", "name": "mainUiLittleHelperUi", "folder": "mainUiFeeling",
                      "class": "MainUiLittleHelperUi", "position": [360, -139]})
    return panel("WXB_headerPreScalePanel", (640, 100), (0, 100), anchor=[0, 1], children=nodes)


# --- Left column: timed events and the limited-activity strip ----------------------------------------

GLOW = "ccs/UiImages/common/limActivity_huodongBg.png"


def event_labels(prefix, title_field, time_field, time_colour=RED):
    return [image(prefix + "TimeLabelBg", PLATE, (74, 50), (50, 2), capInsets=[0, 0, 74, 28]),
            label(title_field, "XXXX", (50, 14), 24, YELLOW),
            label(time_field, "Text Label", (50, -10), 24, time_colour)]


def strip():
    backdrop = panel("touchLimPanel", (460, 342), hidden=True, children=[
        image("limJianImage", "ccs/UiImages/newlimtActivity/newactivity_jian1.png", (21, 36), (-10, 302),
              color=[20, 30, 90], opacity=127),
        image("limBgImage", "ccs/UiImages/newlimtActivity/newactivity_9gongge2.png", (460, 342), (230, 171),
              capInsets=[10, 10, 124, 107], color=[20, 30, 90], opacity=127)])
    cells = []
    for n in range(1, 10):
        row, col = (n - 1) // 3, (n - 1) % 3
        icon = "ccs/UiImages/newlimtActivity/newactivity_acccharge.png"
        cells.append(panel(f"limActivity{n}ButtonNode", (153, 115), (col * 153, 342 - (row + 1) * 114), children=[
            button(f"limActivity{n}Button", (100, 80), (76.5, 70), icon, children=[
                sprite(f"limActivity{n}NewSprite", "ccs/UiImages/newlimtActivity/newactivity_limactivitynew.png.png",
                       (74, 27), (82, 72)),
                image(f"Time{n}LabelBg", PLATE, (95, 27), (50, 6), capInsets=[10, 5, 54, 18]),
                label(f"limActivity{n}Label", "活动名称", (50, 6), 24, YELLOW),
                label(f"limActivityTime{n}Label", "00:00:00", (50, -14), 20, RED)])]))
    return panel("limactivitybuttonPanel", (460, 342), (110, 72.04), children=[backdrop] + cells)


def competitive():
    return panel("competivePanel", (139, 90), (110, 324.04), children=[
        button("btnCompetitiveRank", (174, 113), (69.5, 45), scale=0.8),
        sprite("spCompetitiveRank", PLACEHOLDER, (46, 46), (18.4, 71.6), scale=0.8),
        label("txtChampionName", "", (69.5, 40), 18, [255, 140, 0])])


def left_column(layout):
    b = layout == "B"
    lim_picture = (BTN_B if b else FEELING) + "mainUi_btn_xianshihuodong.png"
    task_picture = (BTN_B if b else FEELING) + "mainUi_btn_richang.png"
    side = (90, 99) if b else (100, 80)
    lim_effects = [sprite("LimActivitybg", GLOW, (100, 100), (50, 50), scale=2)]
    if not b:
        lim_effects.append(emitter("LimActivityParticle3", "limActivity_huodong3.plist", (50, 50)))
    lim_effects.append(emitter("LimActivityParticle2", "limActivity_huodong2.plist", (50, 50)))
    lim_children = [sprite("LimActivitySp", PLATE, (74, 28), (side[0] / 2, 10))]
    if b:
        lim_children.append(sprite("splimActivityTimeBg", BTN_B + "mainUi_img_wenzidi.png", (116, 34),
                                   (side[0] / 2, 10)))
    lim_children += [label("limActivityTime", "限时活动", (side[0] / 2, 10), 24, YELLOW),
                     label("limActivityTimeLabel", "00:00:00", (side[0] / 2, -12), 21, DARK_RED),
                     sprite("newlimActivitySprite", "ccs/UiImages/newlimtActivity/newactivity_limactivitynew.png.png",
                            (74, 27), (side[0] - 10, side[1] - 10)),
                     emitter("LimActivityParticle1", "limActivity_huodong1.plist", (side[0] / 2, side[1] / 2))]
    task_children = [sprite("supplySp", PLATE, (74, 28), (side[0] / 2, 10))]
    if b:
        task_children.append(sprite("spTaskLabelBg", BTN_B + "mainUi_img_wenzidi.png", (116, 34), (side[0] / 2, 10)))
    task_children += [label("taskLabel", "日常任务", (side[0] / 2, 10), 24, YELLOW),
                      badge("REDPOINT_TASKALL", (side[0] - 12, side[1] - 12))]
    boss_picture = "ccs/UiImages/countryBattle/mainUi_btn_countryboss.png"
    nodes = [panel("LimActivityParPanel", (100, 100), (0, 317.04), children=lim_effects),
             button("LimActivityButton", side, (50, 374.04), lim_picture, children=lim_children),
             button("taskButton", side, (50, 243 if b else 258), task_picture, children=task_children),
             emitter("bossParticle1", "mainui_boss01.plist", (67, 120)),
             button("worldBossButton", (100, 80), (50, 134), FEELING + "mainUi_btn_worldboss.png", children=[
                 emitter("bossParticle2", "mainui_boss.plist", (50, 40))] +
                 event_labels("worldBoss", "worldBossLabel", "worldBossTimeLabel")),
             button("contestButton", (100, 80), (50, 134), boss_picture, children=[
                 emitter("contestParticle2Copy", "mainui_boss.plist", (50, 40))] +
                 event_labels("contest", "contestButtonLabel", "contestTimeLabel")),
             button("serverBattleButton", (100, 80), (50, 134), boss_picture, children=[
                 emitter("serverBattleParticle2Copy", "mainui_boss.plist", (50, 40))] +
                 event_labels("serverBattle", "serverBattleButtonLabel", "serverBattleTimeLabel")),
             sprite("tomorrowbg", GLOW, (100, 100), (50, 0), scale=2),
             panel("tomorrowParPanel", (100, 100), (0, -50), children=[
                 emitter("tomorrowParticle3", "limActivity_huodong3.plist", (50, 50)),
                 emitter("tomorrowParticle2", "limActivity_huodong2.plist", (50, 50))]),
             button("tomorrowButton", (100, 80), (50, 0), "ccs/UiImages/image9/common_btn_tomorrow.png", children=[
                 emitter("tomorrowParticle1", "limActivity_huodong1.plist", (50, 40))] +
                 event_labels("tomorrow", "tomorrowLabel", "tomorrowTimeLabel", DARK_RED)),
             strip(), competitive()]
    return panel("leftPanel", (100, 400), (0, 400), anchor=[0, 1], children=nodes)


# --- Right column -----------------------------------------------------------------------------------

def right_column(layout):
    b = layout == "B"
    side = (90, 99) if b else (100, 80)
    entries = [("activeButton", "mainUi_btn_huodong.png", "mainUi_btn_huodong.png", "activitySp", "spActiveLabelBg",
                "activeLabel", "活动", "REDPOINT_ACTIVE", 190),
               ("sysRewardButton", "mainUi_btn_richang.png", "mainUi_btn_lingjiang.png", "sysRewardSp",
                "spSysRewardLabelBg", "sysRewardLabel", "领奖中心", "REDPOINT_REWARD_STSTEM", 90)]
    nodes = []
    for name, pic_a, pic_b, plate, plate_b, lab, text, red, y in entries:
        children = [sprite(plate, PLATE, (74, 28), (side[0] / 2, 10))]
        if b:
            children.append(sprite(plate_b, BTN_B + "mainUi_img_wenzidi.png", (116, 34), (side[0] / 2, 10)))
        children += [label(lab, text, (side[0] / 2, 10), 24, YELLOW), badge(red, (side[0] - 12, side[1] - 12))]
        nodes.append(button(name, side, (50, y), (BTN_B + pic_b) if b else (FEELING + pic_a), children=children))
    return panel("rightPanel", (100, 240), (100, 240), anchor=[1, 1], children=nodes)


# --- Function drawer --------------------------------------------------------------------------------

DRAWER = {
    # entry: button, picture, label, text, badge
    "supply": ("supplyButton", "mainUi_btn_buji.png", "supplyLabel", "XXXX", "REDPOINT_COMMANDCENTER"),
    "exchange": ("exchangeButton", "mainUi_btn_duihuan.png", "exchangeLabel", "兑换", "REDPOINT_REWARD_EXCHANGE"),
    "atlas": ("atlasButton", "mainUi_btn_tujian.png", "atlasLabel", "图鉴", None),
    "mail": ("mailButton", "mainUi_btn_youjian.png", "mailLabel", "邮件", "REDPOINT_REWARD_MAILBOX"),
    "friend": ("friendButton", "mainUi_btn_haoyou.png", "friendLabel", "好友", None),
}


def drawer(layout):
    b = layout == "B"
    nodes = []
    if b:
        order = zip(["supply", "technology", "atlas", "mail", "friend", "exchange"],
                    [15, 121, 225.6, 325.03, 424.4, 530])
    else:
        order = zip(["supply", "exchange", "atlas", "mail", "friend"], [104.39, 208.89, 313.5, 418, 522.5])
    for entry, x in order:
        if entry == "technology":
            nodes.append(panel("RBN_techPanel", (100, 100), (x, 5), children=[
                sprite("spTechnology", BTN_B + "mainUi_btn_keji.png", (90, 90), (45, 50)),
                button("technologyButton", (80, 80), (45, 50), children=[
                    sprite("technologySpBg", PLATE, (74, 28), (40, 6), children=[
                        label("technologyLabel", "科技", (37, 14), 24, YELLOW)])])]))
            continue
        name, picture, lab, text, red = DRAWER[entry]
        if b:
            size = (90, 90)
        else:
            size = {"exchange": (94, 103), "supply": (95, 102)}.get(entry, (95, 103))
        caption = label(lab, text, (37, 14) if b else (size[0] / 2, 12))
        children = [sprite("spTxtBg", PLATE, (74, 28), (size[0] / 2, 12), children=[caption])] if b else [caption]
        if red:
            children.append(badge(red, (size[0] - 12, size[1] - 12), opacity=232 if red != "REDPOINT_COMMANDCENTER"
                                  else 255))
        design = ("XNN_" if entry == "supply" and not b else "RBN_") + name
        nodes.append(button(design, size, (x, 50), FEELING + picture if not b else BTN_B + picture,
                            anchor=[0, 0.5] if b else [1, 0.5], children=children))
    return panel("funcPanel", (550, 100), (0, 50), anchor=[0, 0.5], children=nodes)


# --- Strips and the change-ship button ---------------------------------------------------------------

def ticker():
    return panel("TXN_Panel5", (440, 53), (100, 805), children=[
        sprite("WXT_tishiSp", FEELING + "mainUi_plate2.png", (487, 49), (220, 26.5)),
        panel("WTX_scroLabelPanel", (360, 53), (40, 0), clipping=True, children=[
            label("XYN_scroLabel", "", (306, 26.5), 24, anchor=[0, 0.5])])])


def change_ship(layout):
    b = layout == "B"
    side = 52 if b else 70
    picture = BTN_B + "mainUI_btn_changeShip.png" if b else FEELING + "mainUi_btn_huanchuan.png"
    return panel("RBN_Panel12" if b else "LBN_Panel12", (70, 70), (560, 280) if b else (10, 210), children=[
        button("changeShipButton", (side, side), (35, 35), picture, children=[
            sprite("changeShipSp", PLATE, (74, 28), (side / 2, 4), children=[
                label("changeShipLabel", "更换战舰", (37, 14), 24, YELLOW)])])])


# --- The whole bar ----------------------------------------------------------------------------------

def regions(layout):
    b = layout == "B"
    chat_place = (-25.56, 4.85) if b else (0, 33)
    guide_place = (-18.2368, 37.1184) if b else (0, 82)
    nodes = backdrop() + [
        panel("WTX_Panel8", (640, 100), (0, 860), children=[header(layout)]),
        panel("LTN_Panel7", (100, 400), (12.8, (820.416 if b else 835.2) - 400), children=[left_column(layout)]),
        panel("RTN_Panel9", (100, 240), (540, 580 if b else 600), children=[right_column(layout)]),
        panel("LBN_Panel1", (640 if b else 550, 100), (0, 250 if b else 140), children=[drawer(layout)]),
        panel("RBN_Panel2", (200, 200), (430, 320), children=[
            panel("battlebtnPanel", (200, 200), (100, 100), anchor=[0.5, 0.5]) if b else battle_panel_a()]),
        panel("LBN_Panel3", (528, 66), (0, 264 if b else 132), children=[
            panel("chatPreScalePanel", (658 if b else 528, 66), chat_place, anchor=[0, 0.5]),
            {"kind": "nested", "name": "mainUiTaskGuideUi", "folder": "mainUiFeeling", "class": "MainUiTaskGuideUi",
             "position": list(guide_place)}]),
    ]
    if not b:
        nodes.append(panel("RBN_Panel4", (85, 66), (555, 132), children=[toggle("A")]))
    nodes.append(ticker())
    if not b:
        nodes.append({"kind": "nested", "name": "TXN_mainUiFeelingAfficheUi", "folder": "mainUiFeeling",
                      "class": "MainUiFeelingAfficheUi", "position": [89.5, 804]})
    nodes.append(bottom_b() if b else bottom_a())
    nodes.append(change_ship(layout))
    nodes.append(panel("AXY_touchPanel", (640, 960)))
    return [panel("AXY_Panel", (640, 960), children=nodes)]


# --- Timeline ---------------------------------------------------------------------------------------

WHITE = [255, 255, 255]


def keys3(rest, away, value):
    return [dict(frame=0, **value(rest)), dict(frame=HALF, **value(away)), dict(frame=DURATION, **value(rest))]


def xy(value):
    return {"x": value[0], "y": value[1]}


def fade(opacity):
    return {"color": WHITE, "opacity": opacity}


def slide(node, rest, away):
    return [{"node": node, "property": "position", "frames": keys3(rest, away, value=xy)},
            {"node": node, "property": "color", "frames": keys3(255, 0, value=fade)},
            hold(node, "scale", {"x": 1, "y": 1}), hold(node, "rotationSkew", {"x": 0, "y": 0})]


def shrink(node, centre):
    return [{"node": node, "property": "scale", "frames": keys3((1, 1), (0.8, 0.8), value=xy)},
            {"node": node, "property": "color", "frames": keys3(255, 0, value=fade)},
            hold(node, "position", xy(centre)), hold(node, "rotationSkew", {"x": 0, "y": 0})]


def hold(node, prop, value, frames=(0, HALF, DURATION)):
    return {"node": node, "property": prop, "frames": [dict(frame=f, **value) for f in frames]}


def timeline(layout):
    b = layout == "B"
    tracks = []
    tracks += slide("headerPreScalePanel", (0, 100), (0, 220))
    tracks += slide("leftPanel", (0, 400), (-177, 400))
    tracks += slide("rightPanel", (100, 240), (200, 240))
    tracks += slide("funcPanel", (0, 50), (423.5, 50))
    tracks += shrink("battlebtnPanel", (100, 100))
    tracks += slide("chatPreScalePanel", (-25.56, 4.85) if b else (0, 33), (688.1951, 4.85) if b else (691.68, 33))
    tracks += slide("mainUiTaskGuideUi", (-18.2368, 37.1184) if b else (0, 82),
                    (687.2448, 37.1184) if b else (696.96, 82))
    tracks += slide("funBtnPanel", (42.5, 33), (459, 33))
    if b:
        tracks += [hold("bottomPanel", "position", {"x": 0, "y": 0}, (0, DURATION)),
                   hold("bottomPanel", "color", fade(255), (0, DURATION))]
    else:
        tracks += slide("bottomPanel", (0, 0), (0, -137.28))
    tracks += shrink("changeShipButton", (35, 35))
    tracks += [hold("rootPanel", "position", {"x": 0, "y": 0}, (HALF,)),
               hold("rootPanel", "scale", {"x": 1, "y": 1}, (HALF,)),
               hold("rootPanel", "rotationSkew", {"x": 0, "y": 0}, (HALF,)),
               {"node": "rootPanel", "property": "event", "frames": [{"frame": HALF, "name": "endtopUi"}]}]
    check(tracks, b)
    return {"duration": DURATION, "tracks": tracks}


def check(tracks, b):
    for t in tracks:
        frames = {k["frame"]: k for k in t["frames"]}
        if t["property"] == "color":
            rest = [frames[f]["opacity"] for f in (0, DURATION)]
            assert rest == [255, 255], t
            if not (b and t["node"] == "bottomPanel"):
                assert frames[HALF]["opacity"] == 0, t
        if t["property"] in ("position", "scale") and 0 in frames:
            assert {k: frames[0][k] for k in "xy"} == {k: frames[DURATION][k] for k in "xy"}, t


def bar(layout):
    note = ("The harbour main screen's button bar, layout " + layout + ": the harbour backdrop, then the regions in "
            "drawing order, each in its holder; the timeline hides the regions over frames 0 to 15 and brings them "
            "back over 15 to 30, firing \"endtopUi\" at 15. Written by tools/decor/gen_main_bar.py.")
    return {
        "version": "2.0.6.0",
        "_note": note,
        "textures": TEXTURES[layout],
        "root": {"name": "Node", "children": [
            {"kind": "panel", "name": "rootPanel", "size": [640, 960], "children": regions(layout)}]},
        "timeline": timeline(layout),
    }


LAYOUTS = {"MainUiFeelingTopBtnUi": lambda: bar("A"), "MainUiFeelingTopBtnUiB": lambda: bar("B")}


def main():
    checking = "--check" in sys.argv[1:]
    for name, build in LAYOUTS.items():
        text = json.dumps(build(), indent=1, ensure_ascii=False) + "\n"
        path = OUT / (name + ".json")
        if checking:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                sys.exit(f"{path} is not what tools/decor/gen_main_bar.py writes; run it again")
            continue
        path.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
