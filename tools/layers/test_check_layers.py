#!/usr/bin/env python3
"""Shows that the layer check fails on each kind of include that breaks a layer, and passes a clean tree."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_layers  # noqa: E402

# A small tree that keeps every rule: the framework uses the engine and the generic platform code, a
# feature and the app use the framework.
CLEAN = {
    "engine/scene/Node.h": "#include <string>\n",
    "engine/ui/Widget.h": '#include "engine/scene/Node.h"\n',
    "src/app/platform/PlatformHelper.h": "",
    "src/app/platform/android/AndroidHelper.h": '#include "app/platform/PlatformHelper.h"\n',
    "src/app/core/ui/BaseUi.h": '#include "engine/ui/Widget.h"\n#include "app/platform/PlatformHelper.h"\n',
    "src/app/core/ui/dialogs/BaseDialog.h": '#include "app/core/ui/BaseUi.h"\n',
    "src/app/ui/commonDialog/CommonEscDialog.h": '#include "app/core/ui/dialogs/BaseDialog.h"\n',
    "src/app/app/MyApp.cpp": '#include "app/ui/commonDialog/CommonEscDialog.h"\n'
                             '#include "app/platform/android/AndroidHelper.h"\n',
}


def tree_with(root, files):
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


class LayerCheckTest(unittest.TestCase):
    def check(self, extra, known=(), one_way=()):
        with tempfile.TemporaryDirectory() as top:
            root = pathlib.Path(top)
            tree_with(root, {**CLEAN, **extra})
            return check_layers.check(root, [sorted(circle) for circle in known], one_way)

    def test_a_clean_tree_passes(self):
        self.assertEqual(self.check({}), ([], []))

    def test_each_broken_layer_is_named_with_its_include_line(self):
        cases = [
            ("engine includes the game", "engine/ui/Bad.cpp", '#include "app/core/ui/BaseUi.h"',
             "engine/ includes the game"),
            ("framework includes a feature", "src/app/core/ui/dialogs/BaseDialog.cpp",
             '#include "app/ui/commonDialog/CommonEscDialog.h"', "includes a feature folder"),
            ("framework includes android code", "src/app/core/ui/NodeUtils.h",
             '#include "app/platform/android/AndroidHelper.h"', "platform-specific code (src/app/platform/android)"),
        ]
        for label, source, include, reason in cases:
            with self.subTest(label):
                failures, _ = self.check({source: "// why\n" + include + "\n"})
                self.assertIn(f"{source}:2: {include}: ", "\n".join(failures))
                self.assertIn(reason, "\n".join(failures))

    def test_a_circle_of_folders_names_its_files_and_lines(self):
        failures, _ = self.check({"src/app/platform/PlatformHelper.h": '#include "app/core/ui/BaseUi.h"\n'})
        report = "\n".join(failures)
        self.assertIn("circle of folders: src/app/core/ui, src/app/platform", report)
        self.assertIn('src/app/core/ui/BaseUi.h:2: #include "app/platform/PlatformHelper.h"', report)
        self.assertIn('src/app/platform/PlatformHelper.h:1: #include "app/core/ui/BaseUi.h"', report)

    def test_a_known_circle_is_reported_without_failing_until_it_is_gone(self):
        circle = {"src/app/platform/PlatformHelper.h": '#include "app/core/ui/BaseUi.h"\n'}
        known = [("src/app/platform", "src/app/core/ui")]
        failures, notes = self.check(circle, known)
        self.assertEqual(failures, [])
        self.assertIn("known, still to mend: circle of folders: src/app/core/ui, src/app/platform", notes[0])
        failures, _ = self.check({}, known)
        self.assertIn("no longer stands as listed", "\n".join(failures))

    def test_a_lower_unit_of_a_one_way_pair_includes_nothing_of_the_upper(self):
        pair = [("src/app/ui/commonDialog/CommonEscDialog", "src/app/core/ui/dialogs/BaseDialog")]
        self.assertEqual(self.check({}, one_way=pair), ([], []))
        for label, source in [("its header", "src/app/core/ui/dialogs/BaseDialog.h"),
                              ("its source", "src/app/core/ui/dialogs/BaseDialog.cpp")]:
            with self.subTest(label):
                failures, _ = self.check({source: '#include "app/ui/commonDialog/CommonEscDialog.h"\n'},
                                         one_way=pair)
                self.assertIn(f'{source}:1: #include "app/ui/commonDialog/CommonEscDialog.h": '
                              "src/app/core/ui/dialogs/BaseDialog stands below "
                              "src/app/ui/commonDialog/CommonEscDialog", "\n".join(failures))
        failures, _ = self.check({}, one_way=[("src/app/ui/Gone", "src/app/core/ui/BaseUi")])
        self.assertIn("src/app/ui/Gone, listed in one_way.txt, has no file", "\n".join(failures))

    def test_includes_that_name_no_file_of_the_tree_are_not_followed(self):
        failures, _ = self.check({"engine/core/Json.h": "#include <nlohmann/json.hpp>\n#include \"app/Missing.h\"\n"})
        self.assertEqual(failures, [])


if __name__ == "__main__":
    unittest.main()
