#!/usr/bin/env python3
"""Writes res/config/gameConfig/arenaNpcCfg.json: the arena's computer rivals 1 to 2000, keyed by number.

NPCs 1 and 2 are the designer's. The others are placeholders in their pattern: level 20, a fleet power
28 lower a number (not below 5000), countries 1, 2, 3 in turn, no VIP, and a line-up that draws each slot's
ship from that slot's band of three NPC ships: slots 2 and 6 move on every second rival, the other slots
with every rival.

The script also writes the English names of rivals 3 to 2000 ("arena_npc_" and the number) into the
language table: 3 to 12 keep their callsigns, the later rivals are named the way a new player is, a first
and a second name part joined by a dot, each pair given to one rival only.

    tools/gamedata/gen_arenaNpcCfg.py           rewrite the file
    tools/gamedata/gen_arenaNpcCfg.py --check   fail when the checked-in file differs from what the rule gives
"""
import math
import re

from arena_npc_texts import CALLSIGNS
from tablefile import check, english_texts, expect, expect_distinct, text_of, write_or_check, write_or_check_texts

RIVALS = 2000
BANDS = (500253, 500313, 500283, 500088, 500373, 500208, 500148, 500043)
SLOW_SLOTS = (2, 6)
FIRST_NAMES, SECOND_NAMES = 800, 500
# Steps through the name parts, so that rivals next to each other on a board do not share a name part.
FIRST_STEP, SECOND_STEP = 79, 47
# A rival's name shows wherever a player's does, so it runs no longer than two name parts can for a new player.
LONGEST_NAME = 13
OWN_KEY = re.compile(r"arena_npc_([0-9]+)")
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


def name_parts(english, prefix, count):
    """The distinct texts of one family of name parts, in key order."""
    parts = []
    for n in range(1, count + 1):
        check(prefix + str(n) in english, f"the language table has no {prefix}{n}")
        if english[prefix + str(n)] not in parts:
            parts.append(english[prefix + str(n)])
    return parts


def rival_names(english):
    """Key to English name of every rival the script names. Rival i after the callsigns gets the first part
    i * FIRST_STEP and the second part i * SECOND_STEP, both counted round their lists: as each step is prime
    to its list's length, two rivals get one pair only when the rival count passes both lengths' least common
    multiple, which the distinctness check below would catch."""
    first = name_parts(english, "firstName_", FIRST_NAMES)
    second = name_parts(english, "secondName_", SECOND_NAMES)
    check(math.gcd(FIRST_STEP, len(first)) == 1 and math.gcd(SECOND_STEP, len(second)) == 1,
          "the name part steps must be prime to the counts of distinct name parts")
    names = {n: CALLSIGNS[n] for n in sorted(CALLSIGNS)}
    for i, n in enumerate(range(max(CALLSIGNS) + 1, RIVALS + 1)):
        names[n] = first[i * FIRST_STEP % len(first)] + "." + second[i * SECOND_STEP % len(second)]
    hand = [english.get(f"arena_npc_{n}") for n in range(1, min(names))]
    check(sorted(names) == list(range(min(names), RIVALS + 1)), "every rival from 3 on needs a name")
    check(None not in hand, "rivals 1 and 2 keep their names in the language table")
    expect_distinct(list(names.values()) + hand, "arena rivals")
    for n, name in names.items():
        check(len(name) <= LONGEST_NAME, f"the name of arena rival {n}, {name!r}, is too long for the arena rows")
    return {f"arena_npc_{n}": name for n, name in names.items()}


def owns(key):
    number = OWN_KEY.fullmatch(key)
    return bool(number) and min(CALLSIGNS) <= int(number.group(1)) <= RIVALS


if __name__ == "__main__":
    write_or_check("arenaNpcCfg.json", build(), "gen_arenaNpcCfg.py")
    write_or_check_texts(rival_names(english_texts()), owns, "gen_arenaNpcCfg.py")
