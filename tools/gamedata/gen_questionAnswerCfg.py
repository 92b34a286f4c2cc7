#!/usr/bin/env python3
"""Writes res/config/gameConfig/questionAnswerCfg.json: the right answer (1 to 4) of each of the quiz's 340
questions, and the English texts of the placeholder rows into the language table. The designer's rows 1 to 5 and
340 stand as given, with their texts kept by hand; the other rows are placeholders (listed in `_placeholders`)
that keep the designer's totals: 144 questions answered by 1, 95 by 2, 61 by 3 and 40 by 4. They are dealt in a
fixed interleaving so that each answer recurs through the whole table.

Each placeholder row gets a question and four answers with the right one at the row's answer. The wording is in
quiz_texts.py; the questions on the game's data take their values and names from the tables as the English
editions read them and from the language table, so a change there shows here as a --check failure until the
script runs again. The ship questions fill the rows that the others leave.

    tools/gamedata/gen_questionAnswerCfg.py           rewrite the file and the texts
    tools/gamedata/gen_questionAnswerCfg.py --check   fail when the checked-in file or texts differ
"""
import re

import quiz_texts
import ships
from tablefile import (check, english_editions, english_texts, table_in_force, text_of, write_or_check,
                       write_or_check_texts)

QUESTIONS = 340
KNOWN = {1: 4, 2: 1, 3: 3, 4: 1, 5: 3, 340: 1}
TOTALS = {1: 144, 2: 95, 3: 61, 4: 40}
ANSWERS = 4
# What the quiz screen has room for: the question label is 560 wide, four lines of 26-point text; an answer is
# one line of 24-point text on a 520-wide button, after its number and a full stop.
QUESTION_ROOM = 100
ANSWER_ROOM = 30
OWNED = re.compile(r"(?:question_(\d+)|answer_(\d+)_\d+)")


def answers():
    left = dict(TOTALS)
    for answer in KNOWN.values():
        left[answer] -= 1
    dealt = {answer: 0 for answer in left}
    rows = {}
    for question in range(1, QUESTIONS + 1):
        if question in KNOWN:
            rows[question] = KNOWN[question]
            continue
        # The answer furthest behind its share so far is dealt next.
        answer = min(left, key=lambda a: (dealt[a] / left[a] if left[a] else 2, a))
        dealt[answer] += 1
        rows[question] = answer
    for answer, total in TOTALS.items():
        check(sum(1 for value in rows.values() if value == answer) == total, f"answer {answer} count")
    return rows


def placeholders():
    return [question for question in range(1, QUESTIONS + 1) if question not in KNOWN]


def build():
    rows = {str(question): {"answer": answer} for question, answer in answers().items()}
    return text_of("The quiz's right answers. Written by tools/gamedata/gen_questionAnswerCfg.py.",
                   ["/" + str(question) for question in placeholders()], rows)


# --- The tables as an English edition reads them -------------------------------------------------------------

def at(value, pointer):
    for step in pointer.split("/")[1:]:
        value = value[int(step)] if isinstance(value, list) else value[step]
    return value


class Data:
    """The tables of one English edition and the language table, read once."""

    def __init__(self, channel):
        self.channel = channel
        self.texts = english_texts()
        self.tables = {}

    def table(self, name):
        if name not in self.tables:
            table = table_in_force(name, self.channel)
            check(table is not None, f"the quiz reads {name}, which cannot be read")
            self.tables[name] = table
        return self.tables[name]

    def text(self, key):
        check(key in self.texts and self.texts[key].strip(), f"the quiz names {key}, which has no English text")
        return self.texts[key].strip()


# --- Composing the questions ---------------------------------------------------------------------------------

def nearest(values, index, count):
    """`count` entries of `values` nearest to `values[index]`, after it first, each distinct from it and from
    each other."""
    chosen = []
    for step in range(1, len(values)):
        for other in (index + step, index - step):
            if 0 <= other < len(values) and values[other] != values[index] and values[other] not in chosen:
                chosen.append(values[other])
    check(len(chosen) >= count, f"fewer than {count} other values beside {values[index]!r}")
    return chosen[:count]


def rotated(values, start, count):
    return [values[(start + offset) % len(values)] for offset in range(count)]


def article(word):
    return ("an " if word[0].lower() in "aeiou" else "a ") + word


def number(value):
    return f"{value:,}"


def fact_answer(data, form, value):
    if form == "item":
        return data.text("item_" + str(value))
    if form == "span":
        return str(value).replace("--", " to ")
    minutes, hours = value / 60, value / 3600
    text = form.format(n=value, min=int(minutes) if minutes == int(minutes) else minutes,
                       h=int(hours) if hours == int(hours) else hours)
    return re.sub(r"\b1 (minute|hour)s\b", r"1 \1", text)


def facts(data):
    for question, table, pointer, form, wrong in quiz_texts.FACTS:
        value = pointer if table is None else at(data.table(table), pointer)
        yield (question, fact_answer(data, form, value), *(fact_answer(data, form, w) for w in wrong))


def ship_rows(data):
    """The ships a player can hold, by id in table order, whose names no other ship shares."""
    rows = {ship: row for ship, row in data.table("tankCfg").items() if ship not in ships.BOSSES}
    names = {ship: data.text("tank" + ship) for ship in rows}
    shared = {name for name in names.values() if list(names.values()).count(name) > 1}
    return {ship: row for ship, row in rows.items() if names[ship] not in shared}, names


def nations(data):
    found = sorted({row["country"] for row in data.table("tankCfg").values()})
    return {nation: data.text(f"country_{nation}") for nation in found}


def types(data):
    found = sorted({row["tankType"] for row in data.table("tankCfg").values()})
    return {kind: data.text(f"tank_type_{kind}") for kind in found}


def qualities(data):
    return {quality: data.text(f"quality_{quality}") for quality in range(1, 7)}


def ship_questions(data, count):
    rows, names = ship_rows(data)
    nation, kind, quality = nations(data), types(data), qualities(data)
    check(len(rows) >= count, f"{count} ship questions asked for, {len(rows)} ships to ask about")
    out = []
    for index, (ship, row) in enumerate(list(rows.items())[:count]):
        name = names[ship]
        if index % 3 == 0:
            right = nation[row["country"]]
            out.append((quiz_texts.SHIP_NATION.format(ship=name), right,
                        *[text for text in nation.values() if text != right][:3]))
        elif index % 3 == 1:
            right = kind[row["tankType"]]
            others = [text for text in kind.values() if text != right]
            out.append((quiz_texts.SHIP_TYPE.format(ship=name), right, *rotated(others, index, 3)))
        else:
            levels = list(quality.values())
            out.append((quiz_texts.SHIP_QUALITY.format(ship=name), quality[row["quality"]],
                        *nearest(levels, row["quality"] - 1, 3)))
    return out


def ship_choice_questions(data):
    rows, names = ship_rows(data)
    nation, kind = nations(data), types(data)
    for tank_type, type_name in kind.items():
        of_type = [ship for ship, row in rows.items() if row["tankType"] == tank_type]
        for turn, (country, nation_name) in enumerate(nation.items()):
            own = [ship for ship in of_type if rows[ship]["country"] == country]
            # One rival of each other nation where there is one, so that only the nation tells the answer; each
            # question takes other ships of the type than the one before.
            picked = []
            for other in nation:
                theirs = [ship for ship in of_type if rows[ship]["country"] == other and other != country]
                picked += rotated(theirs, turn, 1) if theirs else []
            picked += [ship for ship in of_type if rows[ship]["country"] != country and ship not in picked]
            if own and len(picked) >= 3:
                yield (quiz_texts.NATION_OF_TYPE.format(types=type_name.lower() + "s", nation=nation_name),
                       names[rotated(own, turn, 1)[0]], *(names[ship] for ship in picked[:3]))
    for index, (tank_type, type_name) in enumerate(kind.items()):
        own = [ship for ship, row in rows.items() if row["tankType"] == tank_type]
        others = [ship for ship, row in rows.items() if row["tankType"] != tank_type]
        if own:
            yield (quiz_texts.SHIP_OF_TYPE.format(a_type=article(type_name.lower())), names[own[-1]],
                   *(names[ship] for ship in rotated(others, index * 7, 3)))


def rank_questions(data):
    table = data.table("militaryRankCfg")
    ranks = sorted(int(rank) for rank in table)
    top = len(ranks)
    names = [data.text(f"militaryRank_Name{rank}") for rank in ranks]
    all_names = []
    for rank in range(1, 100):
        if f"militaryRank_Name{rank}" not in data.texts:
            break
        all_names.append(data.text(f"militaryRank_Name{rank}"))
    for index in range(top - 1):
        wrong = [name for name in nearest(all_names, index + 1, 4) if name != names[index]][:3]
        yield (quiz_texts.RANK_AFTER.format(rank=names[index]), names[index + 1], *wrong)
    for field, pattern in (("military", quiz_texts.RANK_HONOUR), ("gold", quiz_texts.RANK_GOLD)):
        values = [table[str(rank)][field] for rank in ranks]
        for index in range(1, top):
            yield (pattern.format(rank=names[index]), number(values[index]),
                   *(number(value) for value in nearest(values, index, 3)))
    gems = [table[str(rank)]["gem"] for rank in ranks]
    for index in range(1, top):
        if gems[index] != gems[index - 1]:
            yield (quiz_texts.RANK_GEMS.format(rank=names[index]), number(gems[index]),
                   *(number(value) for value in nearest(gems, index, 3)))
    for index, rank in enumerate(ranks):
        liberty = table[str(rank)]["liberty"]
        if liberty:
            privilege = data.text("militaryRank_Privilege" + liberty[1:])
            yield (quiz_texts.RANK_PRIVILEGE.format(privilege=privilege), names[index],
                   *nearest(names, index, 3))


def level_questions(data):
    table = data.table("levelCfg")
    levels = sorted(int(level) for level in table)
    positions = [table[str(level)]["pos"] for level in levels]
    opened = {}
    for level, count in zip(levels, positions):
        for position in range(2, count + 1):
            opened.setdefault(position, level)
    steps = sorted(opened)[1:]
    at_step = [opened[position] for position in steps]
    for index, position in enumerate(steps):
        wrong = nearest(at_step + [at_step[-1] + 5, at_step[-1] + 10], index, 3)
        yield (quiz_texts.POSITION_LEVEL.format(ordinal=quiz_texts.ORDINALS[position]),
               quiz_texts.LEVEL.format(n=opened[position]), *(quiz_texts.LEVEL.format(n=w) for w in wrong))
    first, most = positions[0], max(positions)
    yield (quiz_texts.FIRST_POSITIONS, str(first), *(str(n) for n in (first + 1, first + 2, first - 1 or 4)))
    yield (quiz_texts.MOST_POSITIONS, str(most), *(str(n) for n in (most - 2, most + 2, most + 4)))


def technology_questions(data):
    fields = list(next(iter(data.table("techCfg").values())))
    names = [data.text("tech_name_" + field) for field in fields]
    for index, field in enumerate(fields):
        target = data.text("tech_target_" + field)
        # "Gun attack" reads "gun attack" inside the question; "HP" stays as it is.
        if target[1:2].islower():
            target = target[0].lower() + target[1:]
        yield (quiz_texts.TECH_TARGET.format(target=target), names[index],
               *nearest(names, index, 3))


def pirate_questions(data):
    table = data.table("pirateCfg")
    rows = sorted(table, key=int)
    levels = [table[row]["lv"] for row in rows]
    ordered = sorted(set(levels))
    for row, level in zip(rows, levels):
        yield (quiz_texts.PIRATE_LEVEL.format(stage=data.text("longMarch_sub" + row)), quiz_texts.LEVEL.format(n=level),
               *(quiz_texts.LEVEL.format(n=w) for w in nearest(ordered, ordered.index(level), 3)))


def officer_questions(data):
    pieces = {}
    for row in data.table("officerCfg").values():
        pieces.setdefault(row["quality"], set()).add(row["pieceNum"])
    check(all(len(counts) == 1 for counts in pieces.values()), "officers of one quality need different pieces")
    qualities_found = sorted(pieces)
    counts = [pieces[quality].pop() for quality in qualities_found]
    for index, quality in enumerate(qualities_found):
        colour = data.text(f"quality_{quality}").lower()
        yield (quiz_texts.OFFICER_PIECES.format(a_quality=article(colour)), number(counts[index]),
               *(number(n) for n in nearest(counts, index, 3)))


def part_questions(data):
    kinds = {kind: data.text(f"parts_type_{kind}") for kind in range(1, 6)}
    seen = set()
    for part, row in data.table("partsCfg").items():
        name = data.text("parts" + part)
        stem = re.sub(r" Mk [IVX]+$", "", name)
        # Kinds whose parts carry the kind's own word in their names, or whose word does not name what the
        # parts are (shells and torpedoes under missiles), would tell nothing or mislead.
        if row["type"] not in (3, 4) or stem in seen or any(k.lower() in name.lower() for k in kinds.values()):
            continue
        seen.add(stem)
        right = kinds[row["type"]]
        others = [text for kind, text in kinds.items() if kind != row["type"]]
        yield (quiz_texts.PART_KIND.format(part=name), right, *others[:3])


def quiz_prize_questions(data):
    table = data.table("answerRewardCfg")
    counts = sorted(int(count) for count in table)
    gold = []
    for count in counts:
        parts = [part.split("_") for part in table[str(count)].split("|")]
        gold.append(sum(int(part[1]) for part in parts if part[0] == "3"))
    for index, count in enumerate(counts):
        if count % 2:
            continue
        question = quiz_texts.QUIZ_GOLD.format(count=count) if count else quiz_texts.QUIZ_GOLD_NONE
        yield (question, number(gold[index]), *(number(n) for n in nearest(gold, index, 3)))
    first = {}
    for count in counts:
        for part in table[str(count)].split("|"):
            fields = part.split("_")
            if fields[0] == "1":
                first.setdefault(fields[2], count)
    for item, count in first.items():
        yield (quiz_texts.QUIZ_ITEM.format(item=data.text("item_" + item)), str(count),
               *(str(n) for n in nearest(counts, counts.index(count), 3)))


def interleaved(families):
    """One question of each family in turn, so that every stretch of rows mixes the subjects."""
    families = [list(family) for family in families]
    out = []
    while any(families):
        for family in families:
            if family:
                out.append(family.pop(0))
    return out


def questions(data, rows):
    written = list(quiz_texts.WRITTEN)
    # The first rows keep the questions that they were first given.
    kept, written = written[:5], written[5:]
    families = [written, list(facts(data)), list(rank_questions(data)), list(level_questions(data)),
                list(technology_questions(data)), list(pirate_questions(data)), list(officer_questions(data)),
                list(part_questions(data)), list(quiz_prize_questions(data)), list(ship_choice_questions(data))]
    ship_count = rows - len(kept) - sum(len(family) for family in families)
    check(ship_count >= 0, f"{-ship_count} questions more than the quiz's rows")
    families.append(ship_questions(data, ship_count))
    return kept + interleaved(families)


# --- The texts ---------------------------------------------------------------------------------------------

def designer_questions(texts):
    return {texts[f"question_{question}"] for question in KNOWN if f"question_{question}" in texts}


def texts_for(data):
    dealt = answers()
    rows = placeholders()
    asked = questions(data, len(rows))
    check(len(asked) == len(rows), f"{len(asked)} questions for {len(rows)} placeholder rows")
    seen = designer_questions(data.texts)
    texts = {}
    for question, (text, right, *wrong) in zip(rows, asked):
        check(text not in seen, f"question {question} asks again: {text}")
        seen.add(text)
        check(len(wrong) == ANSWERS - 1 and len({right, *wrong}) == ANSWERS,
              f"question {question} needs four different answers: {text}")
        check(len(text) <= QUESTION_ROOM, f"question {question} is longer than its label: {text}")
        shown = list(wrong)
        shown.insert(dealt[question] - 1, right)
        texts[f"question_{question}"] = text
        for number_, answer in enumerate(shown, 1):
            check(answer and len(answer) <= ANSWER_ROOM, f"answer {number_} of question {question}: {answer!r}")
            texts[f"answer_{question}_{number_}"] = answer
    return texts


def owned_by(rows):
    def owns(key):
        match = OWNED.fullmatch(key)
        return bool(match) and int(match.group(1) or match.group(2)) in rows
    return owns


def english_texts_of_quiz():
    channels = sorted({channel for _, channel in english_editions()})
    check(bool(channels), "no English edition in platCfg.json")
    texts = [texts_for(Data(channel)) for channel in channels]
    check(all(other == texts[0] for other in texts), "the English editions' tables ask different quizzes")
    return texts[0]


if __name__ == "__main__":
    write_or_check("questionAnswerCfg.json", build(), "gen_questionAnswerCfg.py")
    write_or_check_texts(english_texts_of_quiz(), owned_by(set(placeholders())), "gen_questionAnswerCfg.py")
