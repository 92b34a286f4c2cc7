#!/usr/bin/env python3
"""Writes the recharge tables: res/config/gameConfig/gemCfg.json (the default packs "g1" to "g7"), its six
flat variants that an edition's platform row may name (gemCfg_hk, gemCfg_jp, gemCfg_tw, gemCfg_tirava,
gemCfg_qzandr, gemCfg_qziosyy) and the channel copies of gemCfg for tirava, tirava_ios and tirava_test.

The variants differ from the default by rule: other prices (hk, jp, tw), other gems and order (tw), and
in the Tirava family the one-yuan pack "g0" and the permanent card "g8" with the packs listed after the
cards. The channel copies are merged over the default table key by key, so they hold only what differs.

    tools/gamedata/gen_gemCfg.py           rewrite the files
    tools/gamedata/gen_gemCfg.py --check   fail when a checked-in file differs from what the rules give
"""
import copy

from tablefile import expect, text_of, write_or_check

PLAIN = ("g1", "g2", "g3", "g4", "g5", "g6")
SALE = (6, 30, 98, 198, 328, 648)


def row(name, sale, cash, first, sort_id, product, day_count=0, day_get=0, day_limit=0):
    entry = {"name_l": name, "sale": sale, "cash": cash, "firstGet": first, "dayCount": day_count,
             "dayGet": day_get, "dayLimit": day_limit, "sortId": sort_id}
    if product:
        entry["productID"] = "fleet_gold_" + product
    return entry


def default_table():
    table = {}
    for n, (key, sale) in enumerate(zip(PLAIN, SALE), start=1):
        # The plain packs give twice their gems on the first purchase and list from the largest down.
        table[key] = row(f"{sale * 10} gems", sale, sale * 10, sale * 20, 8 - n, str(n))
    table["g7"] = row("monthly card", 30, 300, 0, 1, "7", day_count=30, day_get=100, day_limit=180)
    return table


def without_products(table):
    for entry in table.values():
        entry.pop("productID", None)
    return table


def priced(sales, card_sale):
    table = without_products(default_table())
    for key, sale in zip(PLAIN, sales):
        table[key]["sale"] = sale
    table["g7"]["sale"] = card_sale
    return table


def taiwan():
    table = priced((1.99, 4.99, 9.99, 29.99, 49.99, 99.99), 4.99)
    for key, gems, sort_id in zip(PLAIN, (128, 320, 640, 1920, 3200, 6400), (7, 5, 3, 6, 4, 2)):
        table[key].update(cash=gems, firstGet=gems, sortId=sort_id)
    return table


ONE_YUAN = row("one-yuan gift pack", 1, 10, 0, 0, "0")
PERMANENT_CARD = row("permanent card", 60, 600, 0, 2, "8", day_count=-1, day_get=100, day_limit=180)
TIRAVA_SORT = {key: {"sortId": 9 - n} for n, key in enumerate(PLAIN, start=1)}


def tirava_copy(with_one_yuan):
    """What a Tirava channel copy changes in the default table."""
    changes = copy.deepcopy(TIRAVA_SORT)
    changes["g8"] = copy.deepcopy(PERMANENT_CARD)
    if with_one_yuan:
        changes["g0"] = copy.deepcopy(ONE_YUAN)
    return changes


def overlaid(main, changes):
    table = copy.deepcopy(main)
    for key, value in changes.items():
        table.setdefault(key, {}).update(value)
    return table


def ordered(table):
    return [key for key, _ in sorted(table.items(), key=lambda item: (item[1]["sortId"], item[0]))]


def build():
    default = default_table()
    tirava = overlaid(default, tirava_copy(True))
    qzandr = overlaid(default, tirava_copy(False))
    qziosyy = copy.deepcopy(qzandr)
    qziosyy["g8"].update(sale=88, cash=880)
    hk = priced((8, 38, 118, 238, 398, 788), 38)
    tw = taiwan()

    expect(default, {"g1": {"sale": 6, "cash": 60, "firstGet": 120, "sortId": 7},
                     "g4": {"sale": 198, "cash": 1980, "firstGet": 3960, "sortId": 4},
                     "g6": {"sale": 648, "cash": 6480, "firstGet": 12960, "sortId": 2},
                     "g7": {"sale": 30, "cash": 300, "firstGet": 0, "dayCount": 30, "dayGet": 100, "dayLimit": 180}},
           "gemCfg")
    expect({"tw": {"order": ordered(tw)}, "tirava": {"order": ordered(tirava)}},
           {"tw": {"order": ["g7", "g6", "g3", "g5", "g2", "g4", "g1"]},
            "tirava": {"order": ["g0", "g7", "g8", "g6", "g5", "g4", "g3", "g2", "g1"]}}, "gemCfg order")
    expect(qziosyy, {"g8": {"sale": 88, "cash": 880}}, "gemCfg_qziosyy")

    note = "Recharge packs. Written by tools/gamedata/gen_gemCfg.py; the designer's names (name_l) are ours."
    copy_note = "Merged over gemCfg. Written by tools/gamedata/gen_gemCfg.py."

    def noted(table, text=note):
        names = ["/" + key + "/name_l" for key, entry in table.items() if "name_l" in entry]
        return text_of(text, names, table)

    return {
        "gemCfg.json": noted(default),
        "gemCfg_hk.json": noted(hk),
        "gemCfg_jp.json": noted(priced((120, 600, 1800, 3600, 6000, 11800), 600)),
        "gemCfg_tw.json": noted(tw),
        "gemCfg_tirava.json": noted(tirava),
        "gemCfg_qzandr.json": noted(qzandr),
        "gemCfg_qziosyy.json": noted(qziosyy),
        "tirava/gemCfg.json": noted(tirava_copy(True), copy_note),
        "tirava_ios/gemCfg.json": noted(tirava_copy(True), copy_note),
        "tirava_test/gemCfg.json": noted(tirava_copy(False), copy_note),
    }


if __name__ == "__main__":
    for relative, text in build().items():
        write_or_check(relative, text, "gen_gemCfg.py")
