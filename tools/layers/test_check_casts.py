#!/usr/bin/env python3
"""Shows that the cast check fails on each form of a float reading turned into an integer, and passes the
bounded readers, clamped operands and casts of values that are no reading."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_casts  # noqa: E402


def findings(body):
    return check_casts.check_text("src/app/ui/x/X.cpp", "void f(const nlohmann::json& v) {\n" + body + "\n}\n")


class CastCheckTest(unittest.TestCase):
    def test_each_form_of_a_reading_made_an_integer_is_found(self):
        cases = [
            "int a = static_cast<int>(engine::numberOr(engine::member(v, \"star\"), 0));",
            "long long a = static_cast<long long>(engine::numberOrTextOf(v).value_or(0));",
            "auto a = static_cast<std::size_t>(v.get<double>());",
            "int a = (int)engine::numberOr(v, 0);",
            "int a = (int)(engine::numberOr(v, 0) * 100);",
            "int a = int(engine::numberOr(v, 0));",
            "long long a = std::llround(engine::numberOr(v, 0));",
            "int a = engine::numberOr(v, 0);",
            "const int a = engine::numberOf(v).value_or(0);",
            "const double d = engine::numberOr(v, 0);\n    long long a = static_cast<long long>(d * 2);",
            "const auto n = engine::numberOf(v);\n    if (!n) return;\n    int a = static_cast<int>(*n);",
            "const double d = engine::numberOr(v, 0);\n    int a = d;",
            "unsigned a = static_cast<unsigned>(std::stod(\"12\"));",
        ]
        for body in cases:
            with self.subTest(body=body):
                self.assertEqual(len(findings(body)), 1, findings(body))

    def test_a_returned_reading_of_an_integer_function_is_found(self):
        text = "int day(const nlohmann::json& v) {\n    return engine::numberOr(v, 0);\n}\n"
        found = check_casts.check_text("src/app/ui/x/X.cpp", text)
        self.assertEqual([(f.line, f.what) for f in found], [(2, "an integer returned from a float reading")])

    def test_bounded_readers_clamps_and_other_values_pass(self):
        cases = [
            "int a = static_cast<int>(engine::wholeOr(v, 0, \"star\"));",
            "long long a = engine::wholeOrTextOf(v, \"mark\").value_or(0);",
            "const auto n = engine::numberOf(v);\n    int a = static_cast<int>(engine::wholeNumber(*n).value_or(0));",
            "int a = static_cast<int>(std::clamp(engine::numberOr(v, 0), 0.0, 9.0));",
            "int a = static_cast<int>(children.size());",
            "double d = 2.5;\n    int a = static_cast<int>(d);",
            "bool big = engine::numberOr(v, 0) > 1;\n    int a = big ? 3 : 1;",
            "int a = engine::numberOr(v, 0) == 1 ? 13 : 14;",
            "// static_cast<int>(engine::numberOr(v, 0)) in a comment\n    int a = 0;",
            "std::string a = \"static_cast<int>(engine::numberOr(v, 0))\";",
        ]
        for body in cases:
            with self.subTest(body=body):
                self.assertEqual(findings(body), [])

    def test_a_files_own_function_that_answers_a_reading_reads_too(self):
        text = ("double cfgNumber(const char* key, double fallback) {\n"
                "    return engine::numberOr(gameCfg::get(key), fallback);\n}\n"
                "void f() {\n    label->setFontSize(static_cast<int>(cfgNumber(\"size\", 22)));\n"
                "    label->setFontSize(static_cast<int>(engine::wholeNumber(cfgNumber(\"size\", 22)).value_or(22)));\n}\n")
        found = check_casts.check_text("src/app/ui/x/X.cpp", text)
        self.assertEqual([f.line for f in found], [5])

    def test_a_variable_counts_only_in_its_own_block(self):
        text = ("void f(const nlohmann::json& v) {\n    {\n        const double d = engine::numberOr(v, 0);\n    }\n"
                "    int d = 3;\n    long long a = static_cast<long long>(d);\n}\n")
        self.assertEqual(check_casts.check_text("src/app/ui/x/X.cpp", text), [])

    def test_the_tree_check_names_file_and_line_and_fails(self):
        with tempfile.TemporaryDirectory() as top:
            root = pathlib.Path(top)
            source = root / "src/app/ui/battle/BattleResultDialog.cpp"
            source.parent.mkdir(parents=True)
            source.write_text("void setUp() {\n    star_ = static_cast<long long>(engine::numberOr(star, 0));\n}\n")
            (root / "src/app/ui/battle/Clean.cpp").write_text("int x = static_cast<int>(n.size());\n")
            found = check_casts.check(root)
            self.assertEqual([str(f) for f in found],
                             ["src/app/ui/battle/BattleResultDialog.cpp:2: a float reading cast to an integer: "
                              "star_ = static_cast<long long>(engine::numberOr(star, 0));"])


if __name__ == "__main__":
    unittest.main()
