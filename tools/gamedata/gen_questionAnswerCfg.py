#!/usr/bin/env python3
"""Writes res/config/gameConfig/questionAnswerCfg.json: the right answer (1 to 4) of each of the quiz's 340
questions. The designer's rows 1 to 5 and 340 stand as given; the other rows are placeholders (listed in
`_placeholders`) that keep the designer's totals: 144 questions answered by 1, 95 by 2, 61 by 3 and 40 by 4.
They are dealt in a fixed interleaving so that each answer recurs through the whole table. The language
table's question texts agree with these answers.

    tools/gamedata/gen_questionAnswerCfg.py           rewrite the file
    tools/gamedata/gen_questionAnswerCfg.py --check   fail when the checked-in file differs
"""
from tablefile import check, text_of, write_or_check

QUESTIONS = 340
KNOWN = {1: 4, 2: 1, 3: 3, 4: 1, 5: 3, 340: 1}
TOTALS = {1: 144, 2: 95, 3: 61, 4: 40}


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


def build():
    rows = {str(question): {"answer": answer} for question, answer in answers().items()}
    placeholders = ["/" + str(question) for question in range(1, QUESTIONS + 1) if question not in KNOWN]
    return text_of("The quiz's right answers. Written by tools/gamedata/gen_questionAnswerCfg.py.", placeholders,
                   rows)


if __name__ == "__main__":
    write_or_check("questionAnswerCfg.json", build(), "gen_questionAnswerCfg.py")
