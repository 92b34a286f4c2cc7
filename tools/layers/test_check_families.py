#!/usr/bin/env python3
"""Shows that the family check reads each table as the English editions bind it, with their channel's copy
and language file, and names the family, table and id of each missing text."""
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_families  # noqa: E402
from check_families import Family, per_field, per_id  # noqa: E402

PLATFORMS = {
    "en_plain": {"language": "en", "pf": "plain"},
    "en_own": {"language": "en", "pf": "own"},
    "cn_only": {"language": "cn", "pf": "far"},
}

# Rivals 1 and 2 are named by the shared table; the channel "own" adds rival 3, named only in its own
# language file. Ship 9 has a number where its name should be. The channel "far" is not English: its rival 4
# needs no text. Stage 1002 is a gate and takes none.
FILES = {
    "res/config/platCfg.json": PLATFORMS,
    "res/config/gameConfig/rivals.json": {"_note": "x", "1": {"ship": 7}, "2": {"ship": 9}},
    "res/config/gameConfig/own/rivals.json": {"3": {"ship": 7}},
    "res/config/gameConfig/far/rivals.json": {"4": {"ship": 7}},
    "res/config/gameConfig/stages.json": {"1001": {"kind": 1}, "1002": {"kind": 2}},
    "res/config/gameConfig/replaced.json": {"1": {}, "2": {}},
    "res/config/gameConfig/own/replaced.json": {"_replaceWhole": True, "5": {}},
    "res/config/language/en.json": {"rival_1": "Gale", "rival_2": "Squall", "rival_desc_1": "A", "ship7": "Skua",
                                    "stage_1001": "Reef", "room_1": "One", "room_2": "Two", "ship9": 9},
    "res/config/language/own/en.json": {"rival_1": "Gale", "rival_2": "Squall", "rival_3": "Spray",
                                        "ship7": "Skua", "stage_1001": "Reef"},
}

FAMILIES = [
    Family('"rival_" + number', "rivals", per_id("rival_")),
    Family('"rival_desc_" + number', "rivals", per_id("rival_desc_")),
    Family('"ship" + ship', "rivals", per_field("ship", "ship")),
    Family('"stage_" + id', "stages", per_id("stage_", rows=lambda id, row: row["kind"] == 1)),
    Family('"room_" + id', "replaced", per_id("room_")),
    Family('"gone_" + id', "absent", per_id("gone_")),
]


class FamilyCheckTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.scratch.name)
        for name, content in FILES.items():
            path = self.root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(json.dumps(content), encoding="utf-8")

    def tearDown(self):
        self.scratch.cleanup()

    def test_each_missing_text_is_named_with_its_family_table_and_id(self):
        found = {(finding.family.form, finding.edition, finding.id, finding.key)
                 for finding in check_families.check(self.root, FAMILIES)
                 if isinstance(finding, check_families.Missing)}
        self.assertEqual(found, {
            ('"rival_desc_" + number', "en_plain", "2", "rival_desc_2"),
            ('"rival_desc_" + number', "en_own", "1", "rival_desc_1"),
            ('"rival_desc_" + number', "en_own", "3", "rival_desc_3"),
            ('"ship" + ship', "en_plain", "2", "ship9"),
            ('"room_" + id', "en_own", "5", "room_5"),
        }, "the own channel's copy is merged (rival 3) or replaces its table (room 5) and its language file "
           "answers for it (rival_desc_1 is missing only there; a gap of both files is reported once); a "
           "key whose value is not a text is missing; the row filter and a non-English edition add nothing")
        first = next(finding for finding in check_families.check(self.root, FAMILIES) if finding.id == "2")
        self.assertEqual(str(first), '"rival_desc_" + number (rivals, id 2): "rival_desc_2" has no English text '
                                     '(edition en_plain)')

    def test_a_table_that_cannot_be_read_is_a_finding(self):
        unreadable = [str(finding) for finding in check_families.check(self.root, FAMILIES)
                      if isinstance(finding, check_families.Unreadable)]
        self.assertEqual(len(unreadable), 2, unreadable)
        self.assertIn("absent", unreadable[0])

    def test_the_command_prints_each_finding_and_fails(self):
        script = str(pathlib.Path(check_families.__file__))
        broken = subprocess.run([sys.executable, script, "--root", str(self.root)], capture_output=True, text=True)
        self.assertEqual(broken.returncode, 1)
        self.assertIn("arenaNpcCfg cannot be read", broken.stdout)


if __name__ == "__main__":
    unittest.main()
