#!/usr/bin/env python3
"""Writes the five task tables under res/config/gameConfig/: dailytaskCfg, dailytaskReward,
mainTaskLevelCfg, taskCfg and maintaskCfg.

The daily tasks (sixteen rows), the three score chests, the level entries and the chain of kind 04 of
taskCfg are the designer's rows as they stand. Of maintaskCfg the designer gives the condition kind of
43 tasks with their targets, the sets of targets of the kinds 13, 54, 57 and 59, five pinned steps of kind
54, four telling rows and the ship rewards. The script places kinds 13, 54, 57 and 59 on the 57 remaining
ids so that each kind starts and ends where the designer says, the pinned steps fall where they are given
and the kinds stay spread along the chain; the targets then rise along each kind. Those rows, and every
reward not given, are marked as placeholders.

    tools/gamedata/gen_taskTables.py           rewrite the files
    tools/gamedata/gen_taskTables.py --check   fail when a checked-in file differs from what this writes
"""
import json
import pathlib
import sys

# key: sortId, num, r, point, showlv, icon (minlv 1, maxlv 200, dtype the key's number)
DAILY = {
    1: (1, 1, "9_60", 0, 1, "yuanyoutong.png"),
    2: (2, 1, "9_60", 0, 1, "yuanyoutong.png"),
    4: (3, 1, "4_100", 0, 1, "zuanshi.png"),
    5: (4, 1, "4_100", 0, 1, "zuanshi.png"),
    6: (5, 1, "4_100", 0, 1, "zuanshi.png"),
    7: (6, 1, "4_100", 0, 1, "zuanshi.png"),
    8: (7, 3, "3_10000", 5, 18, "jinbi.png"),
    9: (8, 10, "9_10", 15, 1, "saodangling.png"),
    10: (9, 2, "9_10", 15, 17, "saodangling.png"),
    11: (10, 2, "3_10000", 10, 15, "dailytaskicon_11.png"),
    12: (11, 2, "1_50_1010", 10, 18, "dailytaskicon_12.png"),
    13: (12, 3, "1_1_1006", 5, 15, "jifen.png"),
    14: (13, 10, "1_50_1010", 10, 19, "lueduoling.png"),
    15: (14, 2, "1_1_1006", 10, 25, "dailytaskicon_15.png"),
    17: (15, 8, "1_5_1013", 10, 15, "xunliandanyao.png"),
    19: (16, 1, "4_10", 15, 1, "yuanyoutong.png"),
}

CHESTS = {1: (30, "1_50_1010|1_5_1013"), 2: (60, "9_20|1_5_1006"), 3: (100, "1_1_1012|3_20000")}

# (first level, last level, entry task)
LEVEL_ENTRIES = [(1, 4, "1"), (5, 9, "3"), (10, 14, "22"), (15, 19, "44"), (20, 24, "71"), (25, 29, "89"), (30, 30, "97")]

CHAIN_04 = [
    (10000, "4_5"), (15000, "4_5"), (20000, "4_10"), (25000, "4_10"), (30000, "4_15"), (35000, "4_15"),
    (40000, "4_20"), (45000, "4_20"), (50000, "4_30"), (60000, "4_40"), (70000, "4_50"), (80000, "4_75"),
    (90000, "4_100"), (100000, "4_150"), (110000, "4_200"), (130000, "4_250"), (150000, "4_300"),
    (200000, "4_450"), (250000, "4_600"), (300000, "4_750"), (500000, "4_1000"),
]

MAIN_TASKS = 100
# Threshold kinds given task by task: tty -> (tasks, needs).
GIVEN_THRESHOLDS = {
    1: ([4, 16, 23, 32, 41, 52, 69], [100106, 100210, 100310, 100410, 110513, 110613, 110713]),
    2: ([76], [100004]),
    71: ([95], [100008]),
    3: ([3, 21, 43, 71, 90, 97], [3, 4, 5, 6, 7, 8]),
    53: ([9, 45], [2, 5]),
    70: ([89], [5]),
}
# Action kinds: tty -> (tasks, v).
GIVEN_ACTIONS = {
    50: ([2, 7, 19, 27, 51, 81, 87, 94], [1, 1, 2, 3, 5, 5, 5, 5]),
    58: ([18], [6]),
    62: ([34], [3]),
    64: ([57, 63], [1, 2]),
    67: ([65], [2]),
    68: ([75], [5]),
}
SINGLE_ACTIONS = {24: 1, 51: 5, 55: 12, 56: 13, 60: 29, 61: 30, 63: 8, 65: 38, 66: 59, 69: 83, 72: 46}
# Threshold kinds spread over the remaining ids: tty -> (needs in order, first task, last task).
SPREAD = {
    13: ([4, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 25, 30], 6, 98),
    54: ([7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 25, 30], 11, 96),
    57: ([8, 11, 16, 17, 18, 19, 20, 22, 24, 25, 30], 15, 100),
    59: ([10, 20, 30, 40, 48, 51, 54, 57, 60, 66, 72, 75, 90], 10, 99),
}
# Kind 54's steps that the designer pins: need -> task.
PINNED_54 = {10: 20, 15: 42, 20: 70, 25: 88, 30: 96}
TELLING_REWARDS = {1: "1_1_1006", 4: "1_1_1017", 18: "2_1_3", 100: "1_1_1006"}
SHIP_REWARDS = {2: "26_1_75500", 17: "26_1_70200", 20: "26_1_70500", 28: "26_1_52100", 36: "26_1_62400"}
GOLD_REWARD = "3_10000"
GOLD_ROWS = 27
# The rewards written for the rows whose reward is not given, in turn.
PLACEHOLDER_REWARDS = ["4_20", "1_5_1013", "1_50_1010", "1_1_1006", "9_10"]


def daily_tables():
    daily = {}
    for kind, (sort_id, num, reward, point, showlv, icon) in sorted(DAILY.items(), key=lambda item: item[1][0]):
        daily["t" + str(kind)] = {"num": num, "r": reward, "sortId": sort_id, "minlv": 1, "maxlv": 200,
                                  "showlv": showlv, "dtype": kind, "point": point, "icon": icon}
    if sorted(row["sortId"] for row in daily.values()) != list(range(1, 17)):
        sys.exit("dailytaskCfg: sortId must run 1 to 16 without gaps")
    if sum(row["point"] for row in daily.values()) != 105:
        sys.exit("dailytaskCfg: the points add up to 105")
    chests = {str(index): {"point": point, "reward": reward} for index, (point, reward) in CHESTS.items()}
    return daily, chests


def level_table():
    levels = {}
    for first, last, task in LEVEL_ENTRIES:
        for level in range(first, last + 1):
            levels[str(level)] = {"v": task}
    return levels


def task_table():
    rows = {}
    for step, (need, reward) in enumerate(CHAIN_04, start=1):
        following = "t04%02d" % (step + 1) if step < len(CHAIN_04) else ""
        rows["t04%02d" % step] = {"v": 1, "r": reward, "tty": 4, "aty": 1, "need": need, "unlock": [following]}
    return rows


def place_spread(free):
    """Kind of each free id for the four spread kinds: ends and kind 54's pins fixed, then each id goes to
    the kind furthest behind its even pace that still has room before its own next fixed id."""
    kind_of = {}
    for tty, (needs, first, last) in SPREAD.items():
        kind_of[first] = tty
        kind_of[last] = tty
    for task in PINNED_54.values():
        kind_of[task] = 54
    if any(task not in free for task in kind_of):
        sys.exit("maintaskCfg: a fixed step of a spread kind falls on a given task")
    # Kind 54's place in its list of each pinned task.
    needs_54 = SPREAD[54][0]
    pinned_index = {PINNED_54[need]: needs_54.index(need) for need in PINNED_54}
    pinned_index[SPREAD[54][1]] = 0
    counts = {tty: 0 for tty in SPREAD}
    for task in sorted(free):
        upcoming = [t for t in pinned_index if t > task]
        open_before_pin = [t for t in free if task <= t < min(upcoming) and t not in kind_of] if upcoming else []
        if task in kind_of:
            tty = kind_of[task]
        elif upcoming and pinned_index[min(upcoming)] - counts[54] >= len(open_before_pin):
            # Kind 54 needs every open id left before its next pin.
            tty = 54
            kind_of[task] = tty
        else:
            candidates = []
            for tty, (needs, first, last) in SPREAD.items():
                if not first < task < last or counts[tty] >= len(needs) - 1:
                    continue
                if tty == 54:
                    # Only as many steps before the next pin as its place there leaves.
                    upcoming = [t for t in pinned_index if t > task]
                    if upcoming and counts[54] >= pinned_index[min(upcoming)]:
                        continue
                pace = (task - first) / (last - first) * (len(needs) - 1)
                candidates.append((counts[tty] - pace, tty))
            if not candidates:
                sys.exit(f"maintaskCfg: no kind can take task {task}")
            tty = min(candidates)[1]
            kind_of[task] = tty
        if tty == 54 and task in pinned_index and counts[54] != pinned_index[task]:
            sys.exit(f"maintaskCfg: kind 54 reaches its pinned task {task} at step {counts[54] + 1}")
        counts[tty] += 1
    for tty, (needs, first, last) in SPREAD.items():
        if counts[tty] != len(needs):
            sys.exit(f"maintaskCfg: kind {tty} has {counts[tty]} tasks, not {len(needs)}")
    return kind_of


def main_task_table():
    rows = {}
    given = set()
    for tty, (tasks, needs) in GIVEN_THRESHOLDS.items():
        for task, need in zip(tasks, needs):
            rows[task] = {"v": 1, "tty": tty, "aty": 1, "need": need}
    for tty, (tasks, counts) in GIVEN_ACTIONS.items():
        for task, v in zip(tasks, counts):
            rows[task] = {"v": v, "tty": tty, "aty": 2}
    for tty, task in SINGLE_ACTIONS.items():
        rows[task] = {"v": 1, "tty": tty, "aty": 2}
    given = set(rows)
    if len(given) != 43:
        sys.exit("maintaskCfg: 43 tasks have a given kind")
    free = [task for task in range(1, MAIN_TASKS + 1) if task not in rows]
    kind_of = place_spread(free)
    steps = {tty: 0 for tty in SPREAD}
    for task in sorted(free):
        tty = kind_of[task]
        rows[task] = {"v": 1, "tty": tty, "aty": 1, "need": SPREAD[tty][0][steps[tty]]}
        steps[tty] += 1
    for need, task in PINNED_54.items():
        if rows[task]["need"] != need:
            sys.exit(f"maintaskCfg: task {task} needs {rows[task]['need']}, pinned {need}")
    placeholders = []
    gold_left = GOLD_ROWS
    turn = 0
    for task in range(1, MAIN_TASKS + 1):
        if task in TELLING_REWARDS:
            reward = TELLING_REWARDS[task]
        elif task in SHIP_REWARDS:
            reward = SHIP_REWARDS[task]
        else:
            placeholders.append(f"/{task}/r")
            # Which rows pay gold is not given: every third row of the rest until 27 do.
            if gold_left and turn % 3 == 0:
                reward = GOLD_REWARD
                gold_left -= 1
            else:
                reward = PLACEHOLDER_REWARDS[turn % len(PLACEHOLDER_REWARDS)]
            turn += 1
        rows[task]["r"] = reward
        rows[task]["nextId"] = str(task + 1) if task < MAIN_TASKS else "0"
    if gold_left:
        sys.exit("maintaskCfg: too few rows left for the gold rewards")
    spread_rows = [task for task in free if task not in PINNED_54.values() and task != 100]
    placeholders = sorted(set(placeholders) | {f"/{task}/tty" for task in spread_rows} |
                          {f"/{task}/need" for task in spread_rows}, key=lambda p: (int(p.split("/")[1]), p))
    table = {
        "_note": "The main-task chain. Written by tools/gamedata/gen_taskTables.py: the kinds 13, 54, 57 and 59 are "
        "spread over the ids that no given kind holds, with their targets rising along each kind; those rows and "
        "the rewards not given are placeholders.",
        "_placeholders": placeholders,
    }
    order = ("v", "r", "tty", "aty", "need", "nextId")
    for task in range(1, MAIN_TASKS + 1):
        table[str(task)] = {field: rows[task][field] for field in order if field in rows[task]}
    return table


def text(table):
    return json.dumps(table, indent=2) + "\n"


def build():
    daily, chests = daily_tables()
    return {
        "dailytaskCfg.json": text({"_note": "The daily tasks by kind. Written by tools/gamedata/gen_taskTables.py.", **daily}),
        "dailytaskReward.json": text({"_note": "The day's three score chests. Written by tools/gamedata/gen_taskTables.py.", **chests}),
        "mainTaskLevelCfg.json": text({"_note": "The main task a player of each level enters the chain at. Written by "
                                       "tools/gamedata/gen_taskTables.py.", **level_table()}),
        "taskCfg.json": text({"_note": "The task chains; the chain of kind 04. Written by tools/gamedata/gen_taskTables.py.",
                              **task_table()}),
        "maintaskCfg.json": text(main_task_table()),
    }


def main():
    folder = pathlib.Path(__file__).resolve().parents[2] / "res/config/gameConfig"
    files = build()
    if "--check" in sys.argv[1:]:
        for name, content in files.items():
            path = folder / name
            if not path.exists() or path.read_text(encoding="utf-8") != content:
                sys.exit(f"{path} is not what tools/gamedata/gen_taskTables.py writes; run it again")
        return
    for name, content in files.items():
        (folder / name).write_text(content, encoding="utf-8")


if __name__ == "__main__":
    main()
