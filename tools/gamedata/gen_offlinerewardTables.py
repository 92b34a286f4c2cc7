#!/usr/bin/env python3
"""Writes the four sailing task tables of res/config/gameConfig:

- offlinerewardbasecfg: the tasks. Tasks 550201, 550204, 550205 and 550207 are the designer's rows as
  they stand; 550202, 550203 and 550206 follow the rule of rows 550201 to 550207 (quality 2, 60000 gold,
  groups 90101 and 90201, two hours; type 1 asks 15, type 2 one to four, type 3 three, type 4 one, type 5
  three; text 2 with a first group of type 1, text 1 with one of type 2). Every other task that a pool
  names is a placeholder of the same form (a first requirement of type 1 or 2 and a second of the types 1
  to 5 in turn).
- offlinerewardconfigcfg: the daily rules, one record.
- offlinerewardlvcfg: player levels 55 to 100 to their task pool, by the three bands 55-70, 71-85, 86-100;
  each pool id is formed from the first and last level of its band.
- offlinerewardrandomcfg: the pools. Pool 5570's entries 1 to 47 are the designer's (tasks 550201 to
  550220 at weight 150, 550301 to 550327 at 33); the pool goes on past entry 47 with placeholder entries,
  and pools 7185 and 86100 are placeholders of that form.

    tools/gamedata/gen_offlinerewardTables.py           rewrite the files
    tools/gamedata/gen_offlinerewardTables.py --check   fail when a checked-in file differs
"""
from tablefile import check, expect, text_of, write_or_check

# The designer's telling rows, as they stand.
TELLING_TASKS = {
    "550201": (2, ([1], [15]), ([2], [1])),
    "550204": (2, ([1], [15]), ([5], [3])),
    "550205": (1, ([2], [2]), ([1], [15])),
    "550207": (1, ([2], [4]), ([4], [1])),
}
# The rows between them, by their rule: each requirement type 1 to 5 appears, type 2 with 1 to 4.
RULED_TASKS = {
    "550202": (([1], [15]), ([3], [3])),
    "550203": (([1], [15]), ([4], [1])),
    "550206": (([2], [3]), ([3], [3])),
}
# Pool 5570's designer entries; the entries after them are placeholders.
GIVEN_ENTRIES = 47
EXTRA_ENTRIES = 3
# The value that goes with each requirement type in the designer's rows.
TYPE_VALUE = {1: 15, 2: 2, 3: 3, 4: 1, 5: 3}
BANDS = [(55, 70), (71, 85), (86, 100)]


def pool_id(band):
    return int(f"{band[0]}{band[1]}")


def pool_entries(pool):
    if pool == 5570:
        quests = [(str(550201 + i), 150) for i in range(20)] + [(str(550301 + i), 33) for i in range(27)]
        quests += [(str(550328 + i), 33) for i in range(EXTRA_ENTRIES)]
    else:
        # Placeholder pools: ten tasks each, ids from the pool's first level.
        first = str(pool)[:2]
        quests = [(f"{first}{i // 5 + 2:02d}{i % 5 + 1:02d}", 150 if i < 5 else 33) for i in range(10)]
    return {str(n + 1): {"questid": quest, "rnd": weight} for n, (quest, weight) in enumerate(quests)}


def task(text_key, first, second):
    row = {"quality": 2, "text_key": text_key}
    for k, group in enumerate([first, second, ([], [])], start=1):
        row[f"condition_{k}_type"] = group[0]
        row[f"condition_{k}_value"] = group[1]
    row.update({"goldreward": 60000, "randomreward": 90101, "specialreward": 90201, "time_need": 7200})
    return row


def ruled_task(first, second):
    text_key = 2 if first[0] == [1] else 1
    for types, values in (first, second):
        for kind, value in zip(types, values):
            check(kind == 2 and 1 <= value <= 4 or kind != 2 and TYPE_VALUE[kind] == value,
                  f"type {kind} asks {value} against the rule of rows 550201 to 550207")
    return task(text_key, first, second)


def placeholder_task(index):
    first_type = 1 + index % 2
    second_type = 1 + (index + 1) % 5
    if second_type == first_type:
        second_type = 1 + (second_type % 5)
    return task(2 if first_type == 1 else 1, ([first_type], [TYPE_VALUE[first_type]]),
                ([second_type], [TYPE_VALUE[second_type]]))


def main():
    pools = {str(pool_id(band)): pool_entries(pool_id(band)) for band in BANDS}
    check(len(pools["5570"]) == GIVEN_ENTRIES + EXTRA_ENTRIES, "pool 5570 has 47 given entries and more")
    check(all(pools["5570"][str(n)]["rnd"] == (150 if n <= 20 else 33) for n in range(1, GIVEN_ENTRIES + 1)),
          "pool 5570's given weights")
    quests = sorted({entry["questid"] for pool in pools.values() for entry in pool.values()})
    base, base_placeholders = {}, []
    for index, quest in enumerate(quests):
        if quest in TELLING_TASKS:
            base[quest] = task(*TELLING_TASKS[quest])
        elif quest in RULED_TASKS:
            base[quest] = ruled_task(*RULED_TASKS[quest])
        else:
            base[quest] = placeholder_task(index)
            base_placeholders.append(f"/{quest}")
    telling = {"quality": 2, "goldreward": 60000, "randomreward": 90101, "specialreward": 90201,
               "time_need": 7200, "condition_3_type": [], "condition_3_value": []}
    expect(base, {
        "550201": {**telling, "text_key": 2, "condition_1_type": [1], "condition_1_value": [15],
                   "condition_2_type": [2], "condition_2_value": [1]},
        "550204": {**telling, "text_key": 2, "condition_1_type": [1], "condition_1_value": [15],
                   "condition_2_type": [5], "condition_2_value": [3]},
        "550205": {**telling, "text_key": 1, "condition_1_type": [2], "condition_1_value": [2],
                   "condition_2_type": [1], "condition_2_value": [15]},
        "550207": {**telling, "text_key": 1, "condition_1_type": [2], "condition_1_value": [4],
                   "condition_2_type": [4], "condition_2_value": [1]},
    }, "offlinerewardbasecfg")
    write_or_check("offlinerewardbasecfg.json", text_of(
        "Sailing tasks by quest id. Written by tools/gamedata/gen_offlinerewardTables.py; 550201, 550204, "
        "550205 and 550207 are the designer's, 550202, 550203 and 550206 follow their rule, the other tasks "
        "the pools name are placeholders.", base_placeholders, base),
        "gen_offlinerewardTables.py")

    config = {"maxcompletetimes": 3, "freerefreshtimes": 1, "autorefreshtime": [0, 43200, 64800],
              "refreshcost": 10, "quickbackcostmodulus": 20}
    write_or_check("offlinerewardconfigcfg.json", text_of(
        "The sailing rules of a day. Written by tools/gamedata/gen_offlinerewardTables.py.", [], config),
        "gen_offlinerewardTables.py")

    levels = {str(level): {"random_id": pool_id(band)} for band in BANDS for level in range(band[0], band[1] + 1)}
    check(len(levels) == 46, "levels 55 to 100")
    expect(levels, {"70": {"random_id": 5570}, "71": {"random_id": 7185}, "86": {"random_id": 86100}},
           "offlinerewardlvcfg")
    write_or_check("offlinerewardlvcfg.json", text_of(
        "Player level to sailing task pool, levels 55 to 100 by three bands. Written by "
        "tools/gamedata/gen_offlinerewardTables.py.", [], levels), "gen_offlinerewardTables.py")

    write_or_check("offlinerewardrandomcfg.json", text_of(
        "Sailing task pools: entry number to quest id and weight. Written by "
        "tools/gamedata/gen_offlinerewardTables.py; pool 5570's entries 1 to 47 are the designer's, its "
        "later entries and pools 7185 and 86100 placeholders.",
        [f"/5570/{GIVEN_ENTRIES + n}" for n in range(1, EXTRA_ENTRIES + 1)] + ["/7185", "/86100"], pools),
        "gen_offlinerewardTables.py")


if __name__ == "__main__":
    main()
