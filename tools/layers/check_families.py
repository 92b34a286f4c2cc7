#!/usr/bin/env python3
"""Fails when a row of a game data table the client ships lacks an English text that the client builds
from the row's id or from one of its fields.

Where the client builds a text key from a prefix and an id that one of its own tables gives ("arena_npc_"
+ the rival's number, "officer_desc_" + the officer's id), a player reads the missing-text mark "**" for
every row without a text. Each such family is declared once below with its table and how a row gives its
keys. The check reads, for every edition whose language is English, each table as that edition binds it
(the main table with the edition's channel copy merged over it, or replacing it when the copy says so) and
the language table the edition reads (its channel's own English file, else the shared one), and names the
family, table and id of every key without a text.

Families whose ids only the server gives (players, alliances, battle reports) have no table to check and
are not declared; docs/adding.md names them.

    tools/layers/check_families.py [--root DIR]

Prints each missing text with its family, table and id, and exits 1 when there is one.
"""
import pathlib
import sys
from dataclasses import dataclass
from typing import Callable, Iterable

TOOLS = pathlib.Path(__file__).resolve().parents[1]
sys.path[:0] = [str(TOOLS / "layers"), str(TOOLS / "gamedata")]
from check_casts import run_check  # noqa: E402
from tablefile import PLAIN, english_editions, read_record, table_in_force  # noqa: E402

CONFIG = "res/config"
TABLES = CONFIG + "/gameConfig"
LANGUAGE = CONFIG + "/language"
ENGLISH = "en"


@dataclass(frozen=True)
class Family:
    """Texts the client builds for each row of `table`: `form` says how the key is built, as a reader of
    the code would write it, and `keys` gives the keys of one row from its id and its record."""
    form: str
    table: str
    keys: Callable[[str, object], Iterable[str]]


def per_id(prefix, suffixes=("",), rows=lambda id, row: True):
    """The keys `prefix` + id + each of `suffixes` for every row that `rows` takes."""
    return lambda id, row: [prefix + id + suffix for suffix in suffixes] if rows(id, row) else []


def per_field(prefix, field, rows=lambda id, row: True):
    """The key `prefix` + the row's `field`, for every row that has the field and that `rows` takes."""
    return lambda id, row: ([prefix + str(row[field])]
                            if isinstance(row, dict) and field in row and rows(id, row) else [])


def per_fields(prefix, field):
    """The key `prefix` + each value of the row's list `field`."""
    return lambda id, row: [prefix + str(value) for value in row.get(field, [])] if isinstance(row, dict) else []


def quiz_answers(id, row):
    """A question shows its answers in turn up to the first without a text: it has at least two, and the
    right one among them."""
    return [f"answer_{id}_1", f"answer_{id}_2", f"answer_{id}_{row['answer']}"]


def crew_member(id, row):
    """The crew members a player can hire; the first ones stand for the player's own captain."""
    return id[1:].isdigit() and int(id[1:]) >= 100


def elite_stage(id, row):
    """The elite stages (1000NN) of the special stages table, whose page shows a description; the pirate
    stages beside them have none."""
    return id.startswith("1000")


FAMILIES = [
    Family('"arena_npc_" + number', "arenaNpcCfg", per_id("arena_npc_")),
    Family('"question_" + id', "questionAnswerCfg", per_id("question_")),
    Family('"answer_" + id + "_" + n', "questionAnswerCfg", quiz_answers),
    Family('"painting" + id', "paintingCfg", per_id("painting")),
    Family('"painting_link_" + linkdialog', "paintingCfg", per_fields("painting_link_", "linkdialog")),
    Family('"officer_name_" + id', "officerCfg", per_id("officer_name_")),
    Family('"officer_" + id', "officerCfg", per_id("officer_")),
    Family('"officer_Birth_" + id', "officerCfg", per_id("officer_Birth_")),
    Family('"officer_desc_" + id', "officerCfg", per_id("officer_desc_")),
    Family('"officer_name_" + id', "officerBookCfg", per_id("officer_name_")),
    Family('"quality_" + quality', "officerCfg", per_field("quality_", "quality")),
    Family('"country_" + country', "officerCfg", per_field("country_", "country")),
    Family('"tank" + id', "tankCfg", per_id("tank")),
    Family('"tank_desc_" + id', "tankCfg", per_id("tank_desc_")),
    Family('"tank_type_" + tankType', "tankCfg", per_field("tank_type_", "tankType")),
    Family('"camp_atk_type" + atkType', "tankCfg", per_field("camp_atk_type", "atkType")),
    Family('"quality_" + quality', "tankCfg", per_field("quality_", "quality")),
    Family('"country_" + country', "tankCfg", per_field("country_", "country")),
    Family('"tank" + ship', "npcCfg", lambda id, row: ["tank" + str(row[0])] if isinstance(row, list) and row else []),
    Family('"tank" + tankId', "paperCfg", per_field("tank", "tankId")),
    Family('"challenge_" + id', "challengeCfg", per_id("challenge_")),
    Family('"challenge_name_" + first four digits', "challengeCfg", lambda id, row: ["challenge_name_" + id[:4]]),
    Family('"challenge_" + id', "spechallengeCfg", per_id("challenge_")),
    Family('"challenge_desc_" + id', "spechallengeCfg", per_id("challenge_desc_", rows=elite_stage)),
    Family('"challenge_reward_chapter" + id', "spechallengeRewardCfg", per_id("challenge_reward_chapter")),
    Family('"item_" + id', "itemCfg", per_id("item_")),
    Family('"item_desc_" + id', "itemCfg", per_id("item_desc_")),
    Family('"crewName_" + id', "crewCfg", per_id("crewName_", rows=crew_member)),
    Family('"crewPoint_" + pos', "crewCfg", per_field("crewPoint_", "pos")),
    Family('"country_" + country', "crewCfg", per_field("country_", "country")),
    Family('"crewSkillName_" + id', "crewSkillCfg", per_id("crewSkillName_")),
    Family('"crewSkillDesc_" + id', "crewSkillCfg", per_id("crewSkillDesc_")),
    Family('"crew_Recruit_" + kind', "crewBonusCfg", per_id("crew_Recruit_")),
    Family('"error_code_" + code', "codeCfg", per_id("error_code_", rows=lambda id, row: id != "0" and bool(row))),
    Family('"medal_name" + id', "medalCfg", per_id("medal_name")),
    Family('"medal_name" + id', "medalBookCfg", per_id("medal_name")),
    Family('"medal_type_" + type', "medalCfg", per_field("medal_type_", "type")),
    # An experience medal (upgradeType 100, remouldType 0) has neither bonus, and the screens name none.
    Family('"tank_add_type_" + upgradeType', "medalCfg",
           per_field("tank_add_type_", "upgradeType", rows=lambda id, row: row["upgradeType"] != 100)),
    Family('"tank_add_type_" + remouldType', "medalCfg",
           per_field("tank_add_type_", "remouldType", rows=lambda id, row: row["remouldType"] != 0)),
    Family('"medal_desc_" + type', "medalCfg", per_field("medal_desc_", "type")),
    Family('"parts" + id', "partsCfg", per_id("parts")),
    Family('"parts_desc_" + id', "partsCfg", per_id("parts_desc_")),
    Family('"parts_type_" + type', "partsCfg", per_field("parts_type_", "type")),
    Family('"quality_" + quality', "partsCfg", per_field("quality_", "quality")),
    Family('"parts" + part_id', "partsPiecesCfg", per_field("parts", "part_id")),
    Family('"skill_" + baseSkill', "skillCfg", per_field("skill_", "baseSkill")),
    Family('"skill_desc_" + baseSkill', "skillCfg", per_field("skill_desc_", "baseSkill")),
    Family('"entanglementname" + id', "entanglementcfg", per_id("entanglementname")),
    Family('"alliance_BossName" + id', "allianceBossCfg", per_id("alliance_BossName")),
    Family('"alliance_Tech_PrivilegeName_" + id', "allianceScienceCfg", per_id("alliance_Tech_PrivilegeName_")),
    Family('"alliance_Tech_PrivilegeInfo_" + id', "allianceScienceCfg", per_id("alliance_Tech_PrivilegeInfo_")),
    Family('"militaryRank_Name" + rank', "militaryRankCfg", per_id("militaryRank_Name")),
    Family('"militaryRank_Name" + rank', "crewRankCfg", per_id("militaryRank_Name")),
    Family('"militaryRank_Privilege" + n', "miliSkillCfg", lambda id, row: ["militaryRank_Privilege" + id[1:]]),
    Family('"militaryRank_PrivilegeDesc" + n', "miliSkillCfg", lambda id, row: ["militaryRank_PrivilegeDesc" + id[1:]]),
    Family('"countryNpc_" + id', "mapNpcCfg", per_id("countryNpc_")),
    Family('"nowHonor_exchange_desc_" + id', "honourExchangeCfg", per_id("nowHonor_exchange_desc_")),
    Family('"maintask_achievement_" + step', "manualStarCfg", per_id("maintask_achievement_")),
    Family('"dailytask_name_" + dtype', "dailytaskCfg", per_field("dailytask_name_", "dtype")),
    Family('"dailytask_desc_" + dtype', "dailytaskCfg", per_field("dailytask_desc_", "dtype")),
    Family('"task_desc_" + tty', "taskCfg", per_field("task_desc_", "tty")),
    Family('"charge_" + product + "_cell_title"', "gemCfg",
           per_id("charge_", ("_cell_title",), rows=lambda id, row: id != "g0")),
    Family('"sailing_task_name_" + text_key', "offlinerewardbasecfg", per_field("sailing_task_name_", "text_key")),
    Family('"sailing_task_desc_" + text_key', "offlinerewardbasecfg", per_field("sailing_task_desc_", "text_key")),
    Family('"worldNpc_BuffTitle" + id', "worldBuffCfg", per_id("worldNpc_BuffTitle")),
    Family('"serverBattleBuff" + id', "globalCountryMapBuffCfg", per_id("serverBattleBuff")),
    Family('"defenseOil_clearRewTitle" + term', "defenceCfg", per_field("defenseOil_clearRewTitle", "term")),
]


@dataclass(frozen=True)
class Missing:
    family: Family
    edition: str
    id: str
    key: str

    def __str__(self):
        return (f'{self.family.form} ({self.family.table}, id {self.id}): "{self.key}" has no English text '
                f"(edition {self.edition})")


def language_of(root, channel):
    own = root / LANGUAGE / channel / f"{ENGLISH}.json"
    shared = root / LANGUAGE / f"{ENGLISH}.json"
    texts = read_record(own if PLAIN.fullmatch(channel) and own.exists() else shared)
    return texts if isinstance(texts, dict) else {}


class Unreadable:
    def __init__(self, family, edition):
        self.family = family
        self.edition = edition

    def __str__(self):
        return f"{self.family.form}: table {self.family.table} cannot be read (edition {self.edition})"


def check(root, families=FAMILIES):
    findings = []
    seen = set()
    for edition, channel in english_editions(root / CONFIG):
        texts = language_of(root, channel)
        for family in families:
            table = table_in_force(family.table, channel, root / TABLES)
            if table is None:
                findings.append(Unreadable(family, edition))
                continue
            for id, row in table.items():
                for key in family.keys(id, row):
                    if not isinstance(texts.get(key), str) and (family.form, key) not in seen:
                        seen.add((family.form, key))
                        findings.append(Missing(family, edition, id, key))
    return findings


def main():
    return run_check(__doc__.split("\n")[0], check,
                     lambda count: f"{count} texts that the client builds from its tables' rows are missing",
                     "every row of the shipped tables has the English texts the client builds from it")


if __name__ == "__main__":
    sys.exit(main())
