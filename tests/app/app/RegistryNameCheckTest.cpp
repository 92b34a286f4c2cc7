/*
 * Tests the checker that compares class names used in source text, layouts and data with the names
 * in a class registry. Each case writes small files into a fresh folder, lets the checker read the
 * source and layout trees, and then asks for its problems. A registry made for the test takes the
 * place of the shared one, so the results do not depend on the classes the application registers.
 */
#include "support/RegistryNameCheck.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "support/TempDir.h"

namespace {

using testing_support::RegistryNameCheck;

// One row of the table. The two sets at the end have defaults, so rows that need neither a class
// to come nor an opener can stop after the problem.
struct Case {
    const char* what;
    // Files below a fresh folder: "src/..." is source text, "res/ccs/ui/..." layouts.
    std::vector<std::pair<std::string, std::string>> files;
    // The one fault expected (a part of its line), or none.
    const char* problem;
    // Names that may be missing from the registry for now. A listed name is itself a problem once
    // it is registered or once nothing asks for it.
    std::set<std::string> toCome = {};
    std::set<std::string> openers = {};
};

// Builds a layout whose nested screen lies two levels below the root, so the checker has to walk
// down the children to find it. Folder and class are pasted into the JSON unescaped and must be
// plain names.
std::string nested(const std::string& folder, const std::string& className) {
    return R"({"root": {"name": "Node", "children": [{"kind": "panel", "name": "rootPanel", "children": [
             {"kind": "nested", "name": "frameUi", "folder": ")" +
           folder + R"(", "class": ")" + className + R"("}]}]}})";
}

TEST(RegistryNameCheck, FindsEveryNameAskedForAndReportsTheOnesNothingRegisters) {
    engine::ClassRegistry registry;
    // A name is registered together with its base, and the check compares both. LoginScene asked
    // for as a LeadLayer is therefore a fault although the name exists.
    registry.add<engine::Scene>("LoginScene", engine::ClassRegistry::factory<engine::Scene, engine::Scene>());
    registry.add<BaseUi>("CommonDialogFrame1Ui", engine::ClassRegistry::factory<BaseUi, BaseUi>());

    // The misspelt rows differ from a registered name only in letter case, such as LogInScene for
    // LoginScene, so the comparison has to be exact. A nested screen with no registered class is
    // accepted if it has a layout of its own, but not once a class of that name is written in the
    // sources.
    const Case cases[] = {
        {"a scene switch by a registered name",
         {{"src/A.cpp", "void f() { app().enterScene(\"LoginScene\"); }"}},
         nullptr},
        {"a misspelt scene switch",
         {{"src/A.cpp", "void f() {\n    app().enterScene(\"LogInScene\");\n}"}},
         "src/A.cpp:2: nothing registers LogInScene (engine::Scene)"},
        {"a create call broken over two lines",
         {{"src/A.cpp", "auto ui = registry.create<BaseUi>(\n    \"CommonDialogFrame1Ui\", args);"}},
         nullptr},
        {"a misspelt create",
         {{"src/A.cpp", "auto ui = registry.create<BaseUi>(\"CommonDialogFrame1UI\");"}},
         "nothing registers CommonDialogFrame1UI (BaseUi)"},
        {"a class made from arguments of template types",
         {{"src/A.cpp",
           "registry.createWith<BaseUi, std::optional<int>, std::function<void()>>(\"CommonDialogFrame1UI\", "
           "a, f);"}},
         "nothing registers CommonDialogFrame1UI (BaseUi)"},
        {"a name asked for with the wrong base",
         {{"src/A.cpp", "registry.create<LeadLayer>(\"LoginScene\");"}},
         "LoginScene is registered for engine::Scene, not LeadLayer"},
        {"names in comments and texts",
         {{"src/A.cpp",
           "// app().enterScene(\"Nope\");\n/* SceneDialogs::open(\"Nope\"); */\n"
           "log(\"enterScene(\\\"Nope\\\")\", \"http://x\"); app().enterScene(\"LoginScene\");"}},
         nullptr},
        {"a class's name constant",
         {{"src/LoginScene.h",
           "class LoginScene : public engine::Scene {\n"
           "    static constexpr const char* kName = \"LoginScene\";\n};"},
          {"src/A.cpp", "app().enterScene(LoginScene::kName);"}},
         nullptr},
        {"a constant of no class's file",
         {{"src/A.cpp", "app().enterScene(Elsewhere::kName);"}},
         "Elsewhere::kName is no constant of a class's file"},
        {"an opener off the openers table",
         {{"src/A.cpp", "BaseDialog::openDialogUi(\"CommonDialogFrame1Ui\");"}},
         "CommonDialogFrame1Ui is not on the openers table"},
        {"an opener on it",
         {{"src/A.cpp", "BaseDialog::openDialogUi(\"CommonDialogFrame1Ui\");"}},
         nullptr,
         {},
         {"CommonDialogFrame1Ui"}},
        {"a nested screen of a registered class",
         {{"res/ccs/ui/common/TipUi.json", nested("commonDialogFrame", "CommonDialogFrame1Ui")}},
         nullptr},
        {"a misspelt nested screen",
         {{"res/ccs/ui/common/TipUi.json", nested("commonDialogFrame", "CommonDialogFrame1UI")}},
         "res/ccs/ui/common/TipUi.json: node frameUi: nothing registers CommonDialogFrame1UI (BaseUi)"},
        {"a nested plain screen of its own layout",
         {{"res/ccs/ui/common/TipUi.json", nested("parts", "StarRowUi")},
          {"res/ccs/ui/parts/StarRowUi.json", R"({"root": {"name": "Node"}})"}},
         nullptr},
        {"a nested screen whose class is written but not registered",
         {{"res/ccs/ui/common/TipUi.json", nested("parts", "StarRowUi")},
          {"res/ccs/ui/parts/StarRowUi.json", R"({"root": {"name": "Node"}})"},
          {"src/StarRowUi.h", "class StarRowUi : public BaseUi {\n};"}},
         "the class is written: give it its registration line"},
        {"a layout that is not JSON", {{"res/ccs/ui/common/TipUi.json", "{"}}, "TipUi.json: not JSON"},
        {"a class to come", {{"src/A.cpp", "SceneDialogs::open(\"CampDialog\");"}}, nullptr, {"CampDialog"}},
        {"a class to come that is registered now",
         {{"src/A.cpp", "app().enterScene(\"LoginScene\");"}},
         "LoginScene is registered now",
         {"LoginScene"}},
        {"a class to come that nothing asks for",
         {},
         "CampDialog is a class to come that nothing asks for",
         {"CampDialog"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir folder;
        // This file and the layout below make sure that both trees exist, even for a row without
        // files. They name no class, so they add no problem of their own.
        folder.write("src/Empty.cpp", "");
        folder.write("res/ccs/ui/empty/EmptyUi.json", R"({"root": {"name": "Node"}})");
        for (const auto& [path, text] : c.files)
            folder.write(path, text);
        RegistryNameCheck check;
        // The second argument is the folder that reported paths are relative to. This is why a row
        // can expect "src/A.cpp:2" whatever the temporary folder is called.
        check.addSourceTree(folder.path() / "src", folder.path());
        check.addLayoutTree(folder.path() / "res/ccs/ui", folder.path());
        // Empty for most rows; the same openDialogUi call is a fault with an empty table and
        // passes when the table holds its name.
        check.setOpeners(c.openers);
        const auto problems = check.problems(registry, c.toCome);
        // A null problem means the row must give no report at all. The continue keeps the null
        // pointer away from the find below.
        if (!c.problem) {
            EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
            continue;
        }
        // Exactly one report is allowed, so a fault that is also reported a second way fails the
        // row. Stopping here also protects the access to element 0.
        ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
        // Only a part of the line is compared, which lets a row leave out the path or position
        // when these are not its point.
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
}

// The key "scene" appears once directly in a row and once inside a further object. Only the deeper
// value is misspelt, so the single report proves that the search goes below the first level and
// that the correct name passes.
TEST(RegistryNameCheck, ReadsClassNamesFromDataKeysAtAnyDepth) {
    engine::ClassRegistry registry;
    registry.add<engine::Scene>("LoginScene", engine::ClassRegistry::factory<engine::Scene, engine::Scene>());
    RegistryNameCheck check;
    const auto rows =
        nlohmann::json::parse(R"({"rows": [{"scene": "LoginScene"}, {"more": {"scene": "LogniScene"}}]})");
    // The caller gives the key to look for, the base its values must be registered under, and the
    // label that reports start with. JSON data has no line numbers, so a report names the label
    // and the key instead.
    check.addDataValues(rows, "scene", "engine::Scene", "platCfg.json");
    // Without a second argument no class counts as still to come.
    const auto problems = check.problems(registry);
    ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
    // Compared as a whole, unlike the table above, so this line also fixes the wording and the
    // order of label, key, name and base.
    EXPECT_EQ(problems[0], "platCfg.json: scene: nothing registers LogniScene (engine::Scene)");
}

}  // namespace
