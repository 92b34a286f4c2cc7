#!/usr/bin/env python3
"""Shows that the text check finds a key without a text in each form the client names one whole, follows
the helpers that hand a key on, and leaves alone families, empty texts, plain words and variables."""
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_texts  # noqa: E402

TABLE = {"present": "Present", "title": "Title", "not_a_text": 5}

# A small client: a header with a constant and a member helper, and sources that name keys through
# each form. Keys named "missing_..." have no text; every other key has one.
FILES = {
    "src/app/ui/x/Frame.h": """
#pragma once
constexpr const char* kShared = "missing_included";
class Frame {
  public:
    static constexpr const char* kText = "missing_qualified";
    // Sets the title to the text of key.
    void setAutoTitle(const char* key);
};
""",
    "src/app/ui/x/Frame.cpp": """
#include "app/ui/x/Frame.h"
void Frame::setAutoTitle(const char* key) {
    setLocalStringForLabel("title", key);
}
""",
    "src/app/ui/x/Forms.cpp": """
#include <array>
#include "app/ui/x/Frame.h"
namespace {
constexpr const char* kLocal = "missing_constant";
constexpr std::array<const char*, 2> kTitles{"present", "missing_array"};
void toast(const std::string& key) {
    CommonDialogTool::tips(getlocal(key));
}
void warn(const std::string& key, int times) {
    toast(key);
}
}  // namespace
void Forms::show(bool done, int i, Frame& frame) {
    getlocal("missing_literal");
    getlocal(done ? "present" : "missing_conditional", {1, 2});
    getlocal(kLocal);
    getlocal(kShared);
    getlocal(Frame::kText);
    getlocal(kTitles[i]);
    static const char* const keys[] = {"missing_local_array", "title"};
    getlocal(keys[i + 1]);
    setLocalStringForLabel("caption", "missing_label");
    setLocalStringForButton("missing_field_name");
    toast("missing_toast");
    warn("missing_handed_twice", 2);
    frame.setAutoTitle("missing_member");
    getlocal("not_a_text");
}
""",
    "src/app/ui/y/Left.cpp": """
namespace {
void toast(const std::string& text) {
    CommonDialogTool::tips(text);
}
}  // namespace
void Left::show(const std::string& id) {
    toast("Plain words for the developer");
    getlocal("tank" + id);
    getlocal("");
    // getlocal("missing_in_a_comment");
    const char* shown = "/* getlocal(\\"missing_in_a_literal\\") */";
    std::string word = "missing_variable";
    getlocal(word);
    getlocal(kLocal);
    if (getIsExist("missing_probe")) getlocal("present");
    getlocal(R"(present)");
}
""",
}

FOUND = ["missing_literal", "missing_conditional", "missing_constant", "missing_included", "missing_qualified",
         "missing_array", "missing_local_array", "missing_label", "missing_field_name", "missing_toast",
         "missing_handed_twice", "missing_member", "not_a_text"]


def write_tree(root, files, table):
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    language = root / check_texts.TABLE
    language.parent.mkdir(parents=True, exist_ok=True)
    language.write_text(json.dumps(table))


def run_command(root):
    return subprocess.run([sys.executable, check_texts.__file__, "--root", str(root)], capture_output=True,
                          text=True, timeout=60)


class TextCheckTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def test_each_form_of_a_key_named_whole_is_found_once_with_its_line(self):
        write_tree(self.root, FILES, TABLE)
        findings = check_texts.check(self.root)
        self.assertCountEqual([f.key for f in findings], FOUND)
        by_key = {f.key: f for f in findings}
        self.assertEqual(str(by_key["missing_literal"]),
                         'src/app/ui/x/Forms.cpp:15: "missing_literal" has no English text')
        # A key handed through helpers is reported where the caller names it.
        self.assertEqual((by_key["missing_member"].path, by_key["missing_member"].line),
                         ("src/app/ui/x/Forms.cpp", 27))

    def test_a_table_with_every_key_passes_and_the_command_says_so(self):
        write_tree(self.root, FILES, {**TABLE, **{key: "Text" for key in FOUND}})
        self.assertEqual(check_texts.check(self.root), [])
        run = run_command(self.root)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)

    def test_the_command_fails_naming_each_missing_key(self):
        write_tree(self.root, FILES, TABLE)
        run = run_command(self.root)
        self.assertEqual(run.returncode, 1)
        for key in FOUND:
            self.assertIn(f'"{key}" has no English text', run.stdout)


if __name__ == "__main__":
    unittest.main()
