#!/usr/bin/env python3
"""Writes res/config/gameConfig/arenaNpcCfg.json: the arena's computer rivals 1 to 2000, keyed by number.

NPCs 1 and 2 are the designer's. The others are placeholders in their pattern: level 20, a fleet power
28 lower a number (not below 5000), countries 1, 2, 3 in turn, no VIP, and a line-up that draws each slot's
ship from that slot's band of three NPC ships: slots 2 and 6 move on every second rival, the other slots
with every rival.

    tools/gamedata/gen_arenaNpcCfg.py           rewrite the file
    tools/gamedata/gen_arenaNpcCfg.py --check   fail when the checked-in file differs from what the rule gives
"""
from tablefile import expect, text_of, write_or_check

RIVALS = 2000
BANDS = (500253, 500313, 500283, 500088, 500373, 500208, 500148, 500043)
SLOW_SLOTS = (2, 6)
KNOWN = {
    "1": {"lv": 20, "warpoint": 16811, "country": 1, "vip": 0,
          "pos": ["500253", "500313", "500283", "500088", "500373", "500208", "500148", "500043"]},
    "2": {"lv": 20, "warpoint": 16783, "country": 2, "vip": 0,
          "pos": ["500254", "500313", "500284", "500089", "500374", "500208", "500149", "500044"]},
}


def line_up(n):
    steps = [(n - 1) // 2 if slot in SLOW_SLOTS else n - 1 for slot in range(1, 9)]
    return [str(band + step % 3) for band, step in zip(BANDS, steps)]


def build():
    rows = {str(n): {"lv": 20, "name_l": f"Rival {n}", "warpoint": max(5000, 16811 - 28 * (n - 1)), "pos": line_up(n),
                     "country": 1 + (n - 1) % 3, "vip": 0} for n in range(1, RIVALS + 1)}
    expect(rows, KNOWN, "arenaNpcCfg")
    return text_of("The arena's computer rivals by number. Written by tools/gamedata/gen_arenaNpcCfg.py: rivals 1 and "
                   "2 are the designer's, the others placeholders.", ["/1/name_l", "/2/name_l"] + ["/" + str(n) for n in range(3, RIVALS + 1)], rows)


if __name__ == "__main__":
    write_or_check("arenaNpcCfg.json", build(), "gen_arenaNpcCfg.py")
