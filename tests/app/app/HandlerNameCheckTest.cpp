/*
 * Tests HandlerNameCheck, which compares the buttons in layout files with the click handlers found
 * in C++ source text. Each case writes a small source tree and layout tree into a temporary
 * folder, has the check read both and asks for the problems. The source is only read as text and
 * never compiled, so the snippets hold just what the check looks for. A case expects either no
 * problem or exactly one.
 */
#include "support/HandlerNameCheck.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDir.h"

namespace {

using testing_support::HandlerNameCheck;

// A case with a null problem expects silence; otherwise the text must occur within the single line
// reported.
struct Case {
    const char* what;
    // Files below a fresh folder: "src/..." is source text, "res/ccs/ui/..." layouts.
    std::vector<std::pair<std::string, std::string>> files;
    // The one fault expected (a part of its line), or none.
    const char* problem;
    // Entries have the form Class.button, as in TipDialog.shareButton. The empty default lets a
    // case leave the field out.
    std::set<std::string> unwired = {};
};

// Builds a layout whose panel rootPanel holds one button per name, in the order given. A comma
// goes before every button but the first. The names are inserted without escaping, so they must
// not contain quotes or backslashes.
std::string buttons(const std::vector<std::string>& names) {
    std::string children;
    for (const auto& name : names)
        children +=
            std::string(children.empty() ? "" : ", ") + R"({"kind": "button", "name": ")" + name + "\"}";
    return R"({"root": {"name": "Node", "children": [{"kind": "panel", "name": "rootPanel", "children": [)" +
           children + "]}]}}";
}

// Shared by the cases that need no special header. It names BaseDialog as the base, which is the
// link the check follows to accept a closeButtonClick bound there.
const char* const kTipHeader = "class TipDialog : public BaseDialog {\n  public:\n    TipDialog();\n};\n";

// A button asks for its name plus Click: okButton2 asks for okButton2Click. The prefix in
// XYN_okButton is left out, so okButtonClick answers it. A name put together around std::to_string
// covers digits only: "tab" + number + "ButtonClick" answers tab1Button and tab12Button, but
// tabWorldButton stays open.
TEST(HandlerNameCheck, ReportsTheButtonsThatNoClassBuildingTheLayoutAnswers) {
    // A layout belongs to the class of the same name, or to one that passes its name to uiPath;
    // with neither, as for StarRowUi, its buttons are not reported. A button also counts as
    // answered when the class mentions its name in a string. A handler set through another object,
    // as in frame->setHandler, or one inside a comment does not count. An unwired entry silences
    // its button, and is itself reported once the button is answered.
    const Case cases[] = {
        {"handlers bound by FLEET_HANDLERS",
         {{"res/ccs/ui/tip/TipDialog.json", buttons({"XYN_okButton", "shareButton"})},
          {"src/TipDialog.h", kTipHeader},
          {"src/TipDialog.cpp",
           "TipDialog::TipDialog() : BaseDialog(uiPath(\"tip\", \"TipDialog\")) {\n"
           "    FLEET_HANDLERS(TipDialog, okButtonClick, shareButtonClick);\n}\n"}},
         nullptr},
        {"a button renamed in the layout",
         {{"res/ccs/ui/tip/TipDialog.json", buttons({"okButton2"})},
          {"src/TipDialog.h", kTipHeader},
          {"src/TipDialog.cpp",
           "TipDialog::TipDialog() : BaseDialog(uiPath(\"tip\", \"TipDialog\")) {\n"
           "    FLEET_HANDLERS(TipDialog, okButtonClick);\n}\n"}},
         "res/ccs/ui/tip/TipDialog.json: the button okButton2 asks for okButton2Click, which TipDialog"},
        {"a lambda under a literal name, and names put together around a number",
         {{"res/ccs/ui/tip/TipDialog.json", buttons({"okButton", "tab1Button", "tab12Button"})},
          {"src/TipDialog.h", kTipHeader},
          {"src/TipDialog.cpp",
           "TipDialog::TipDialog() : BaseDialog(uiPath(\"tip\", \"TipDialog\")) {\n"
           "    setHandler(\"okButtonClick\", [this] { close(); });\n"
           "    for (int i = 1; i <= 12; ++i)\n"
           "        setHandler(\"tab\" + std::to_string(i) + \"ButtonClick\", [this, i] { show(i); "
           "});\n}\n"}},
         nullptr},
        {"a name put together around something else than a number",
         {{"res/ccs/ui/tip/TipDialog.json", buttons({"tabWorldButton"})},
          {"src/TipDialog.h", kTipHeader},
          {"src/TipDialog.cpp",
           "TipDialog::TipDialog() : BaseDialog(uiPath(\"tip\", \"TipDialog\")) {\n"
           "    setHandler(\"tab\" + name + \"ButtonClick\", [] {});\n}\n"}},
         "the button tabWorldButton asks for tabWorldButtonClick"},
        {"a handler set on another screen is not the class's own",
         {{"res/ccs/ui/tip/TipDialog.json", buttons({"okButton"})},
          {"src/TipDialog.h", kTipHeader},
          {"src/TipDialog.cpp",
           "TipDialog::TipDialog() : BaseDialog(uiPath(\"tip\", \"TipDialog\")) {\n"
           "    frame->setHandler(\"okButtonClick\", [] {});\n}\n"}},
         "the button okButton asks for okButtonClick"},
        {"a handler of a base class",
         {{"res/ccs/ui/tip/TipDialog.json", buttons({"closeButton"})},
          {"src/TipDialog.h", kTipHeader},
          {"src/BaseDialog.cpp",
           "BaseDialog::BaseDialog(std::string path) : BaseUi(std::move(path)) {\n"
           "    FLEET_HANDLERS(BaseDialog, closeButtonClick);\n}\n"}},
         nullptr},
        {"a button the class reaches by name, and one by a name and a number",
         {{"res/ccs/ui/tip/TipDialog.json", buttons({"worldTab", "bossButton3"})},
          {"src/TipDialog.h",
           "class TipDialog : public BaseDialog {\n"
           "    static constexpr const char* kWorldTab = \"worldTab\";\n};\n"},
          {"src/TipDialog.cpp",
           "std::string TipDialog::boss(int i) { return \"bossButton\" + std::to_string(i); }\n"}},
         nullptr},
        {"a layout that another class builds by path",
         {{"res/ccs/ui/tip/TipFrameUi.json", buttons({"helpButton"})},
          {"src/TipDialog.h", kTipHeader},
          {"src/TipDialog.cpp", "TipDialog::TipDialog() : BaseDialog(uiPath(\"tip\", \"TipFrameUi\")) {}\n"}},
         "TipFrameUi.json: the button helpButton asks for helpButtonClick, which TipDialog neither"},
        {"a layout that no class builds",
         {{"res/ccs/ui/tip/StarRowUi.json", buttons({"starButton"})}},
         nullptr},
        {"a button listed as unwired",
         {{"res/ccs/ui/tip/TipDialog.json", buttons({"shareButton"})}, {"src/TipDialog.h", kTipHeader}},
         nullptr,
         {"TipDialog.shareButton"}},
        {"a button listed as unwired that is answered by now",
         {{"res/ccs/ui/tip/TipDialog.json", buttons({"shareButton"})},
          {"src/TipDialog.h", kTipHeader},
          {"src/TipDialog.cpp",
           "TipDialog::TipDialog() {\n    FLEET_HANDLERS(TipDialog, shareButtonClick);\n}\n"}},
         "TipDialog.shareButton is listed as unwired, but",
         {"TipDialog.shareButton"}},
        {"names in comments",
         {{"res/ccs/ui/tip/TipDialog.json", buttons({"okButton"})},
          {"src/TipDialog.h", kTipHeader},
          {"src/TipDialog.cpp", "// FLEET_HANDLERS(TipDialog, okButtonClick);\n"}},
         "the button okButton asks for okButtonClick"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps the files of one from answering the buttons of another.
        testing_support::TempDir folder;
        // This gives the source tree a file even in the case that consists of a layout alone.
        folder.write("src/Empty.cpp", "");
        // A layout without children or buttons is read along in every case and must add no
        // problem.
        folder.write("res/ccs/ui/empty/EmptyUi.json", R"({"root": {"name": "Node"}})");
        for (const auto& [path, text] : c.files)
            folder.write(path, text);
        HandlerNameCheck check;
        check.addSourceTree(folder.path() / "src");
        // The second path is the folder that reported names start from, so problems read
        // "res/ccs/ui/tip/..." as the cases expect.
        check.addLayoutTree(folder.path() / "res/ccs/ui", folder.path());
        const auto problems = check.problems(c.unwired);
        if (!c.problem) {
            EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
            continue;
        }
        // Exactly one is required, so an extra report fails the case too; stopping here also keeps
        // problems[0] from being read when the list is empty.
        ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
}

}  // namespace
