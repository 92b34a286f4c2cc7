// The gift-code and text-input dialog: its two modes' texts and limits, what the text-input caller gets
// back, and how a gift code's reply closes or keeps it.

#include "../mainUi/MainUiFixture.h"
#include "app/ui/activationCode/ActivationCodeDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/KeyDispatcher.h"
#include "engine/ui/Label.h"

using nlohmann::json;

namespace main_ui_test {
namespace {

// Drives the dialog as a player would, by typing through the shared key dispatcher and tapping its
// buttons, then checks the input, the toasts, the sent requests and the pairs that the callback
// left in `returned`. The number given to open() picks the mode: 1 asks for a gift code and sends
// it to the server, 3 edits a text and hands it to the callback. The callback writes into the
// fixture, so a dialog must not call it once the test is over.
class ActivationCodeDialogTest : public MainUiTest {
  protected:
    // The caller's index is 5 in each dialog made here, so a returned 5 is that index handed back
    // and a returned 0 is the dialog's own mark for a changed text.
    std::shared_ptr<ActivationCodeDialog> open(int type, const std::string& content = "") {
        auto dialog = BaseUi::make<ActivationCodeDialog>(
            5, type, [this](int index, const std::string& text) { returned.emplace_back(index, text); },
            content);
        dialog->show();
        runFrames(1);
        return dialog;
    }
    // The dispatcher is not told which box the text is for, so the keyboard of this input has to
    // be opened first. The text is added to what the box holds: "!" after "Well fought" gives
    // "Well fought!".
    static void type(ActivationCodeDialog& dialog, const std::string& text) {
        dialog.input()->openKeyboard();
        engine::KeyDispatcher::instance().textInput(text);
    }
    static void clear(ActivationCodeDialog& dialog) { dialog.input()->setText(""); }
    bool isOpen(const std::shared_ptr<ActivationCodeDialog>& dialog) const { return dialog->isRunning(); }

    // Collects across all dialogs of a test, so it is cleared before each one whose result is
    // compared as a whole.
    std::vector<std::pair<int, std::string>> returned;
};

TEST_F(ActivationCodeDialogTest, EachModeHasItsTextsPlaceholderAndLength) {
    auto code = open(1);
    EXPECT_EQ(code->field<engine::Label>("titleLabel")->string(), "Enter your gift code");
    EXPECT_EQ(code->field<BaseUi>("commonDialogFrame5Ui")->field<engine::Label>("dialogTitleLabel")->string(),
              "Gift code");
    EXPECT_EQ(code->field<engine::Button>("okButton")->titleText(), "Confirm");
    EXPECT_EQ(code->input()->placeHolder(), "Gift code");
    EXPECT_EQ(code->input()->text(), "");
    EXPECT_EQ(code->input()->contentSize(), code->findField("inputBGImage")->contentSize());
    // A to Q is 17 letters against a limit of 16: the Q is dropped and the rest stays, so an
    // overlong input is cut and not refused.
    type(*code, "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(code->input()->text(), "ABCDEFGHIJKLMNOP") << "17 characters do not go in";
    code->close();

    auto text = open(3, "Well fought");
    EXPECT_EQ(text->field<engine::Label>("titleLabel")->string(),
              "Write the message that goes with your fight");
    EXPECT_EQ(text->input()->placeHolder(), "Tap to type");
    EXPECT_EQ(text->input()->text(), "Well fought");
    // The starting text would use up 11 of the 20 characters, so it goes before the limit is
    // measured.
    clear(*text);
    type(*text, "123456789012345678901");
    EXPECT_EQ(text->input()->text(), "12345678901234567890") << "21 characters do not go in";
}

TEST_F(ActivationCodeDialogTest, TheTextInputGivesTheCallersOwnIndexBackUnchangedAndZeroForAnEdit) {
    // `back` is the one pair the callback must give. The last two rows both end with an empty
    // text, yet one gives 0 and the other 5: what counts is the difference from the starting
    // content, not whether the text is empty.
    struct Case {
        const char* name;
        const char* content;
        bool clearFirst;
        const char* typed;
        std::pair<int, std::string> back;
    } cases[] = {
        {"unchanged", "Well fought", false, "", {5, "Well fought"}},
        {"edited", "Well fought", false, "!", {0, "Well fought!"}},
        {"cleared", "Well fought", true, "", {0, ""}},
        {"an empty text left empty", "", false, "", {5, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        returned.clear();
        auto dialog = open(3, c.content);
        if (c.clearFirst) clear(*dialog);
        if (*c.typed) type(*dialog, c.typed);
        ASSERT_TRUE(tap(*dialog, "okButton"));
        // Comparing the whole list also catches a callback that runs twice.
        EXPECT_EQ(returned, (std::vector<std::pair<int, std::string>>{c.back}));
        EXPECT_FALSE(isOpen(dialog));
    }
    // A blocked word keeps the dialog open and gives nothing back; cancel gives nothing back either.
    returned.clear();
    auto dialog = open(3, "");
    type(*dialog, "you bastard");
    ASSERT_TRUE(tap(*dialog, "okButton"));
    EXPECT_TRUE(returned.empty());
    EXPECT_TRUE(isOpen(dialog));
    EXPECT_EQ(toasts(), std::vector<std::string>{"That text contains a word that is not allowed."});
    // The typed text is still in the box here, so this also shows that cancel drops it.
    ASSERT_TRUE(tap(*dialog, "cancelButton"));
    EXPECT_TRUE(returned.empty());
    EXPECT_FALSE(isOpen(dialog));
}

TEST_F(ActivationCodeDialogTest, AGiftCodeGoesAsTypedAndTheReplysFlagClosesOrKeepsTheDialog) {
    auto dialog = open(1);
    ASSERT_TRUE(tap(*dialog, "okButton"));
    EXPECT_TRUE(socket->requests().empty()) << "an empty code sends nothing";
    EXPECT_EQ(toasts(), std::vector<std::string>{"The gift code was refused."});

    // The flag is json so that it can hold what a server should not send. 3 has a text of its own
    // and 9 gets the general text with its number added, while a fraction, a string and a number
    // too large for an integer get the general text alone.
    struct Case {
        json flag;
        const char* toast;
    } refusals[] = {
        {3, "This gift code has expired."},    {9, "The gift code was refused. 9"},
        {2.5, "The gift code was refused."},   {"soon", "The gift code was refused."},
        {1e300, "The gift code was refused."},
    };
    // Typed once for all rounds: each refusal must leave the code in the box, or the next round
    // would send something else.
    type(*dialog, "SPRING2024");
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.flag.dump());
        // Without this the toasts of earlier rounds would still be in the list compared below.
        CommonDialogTool::removeAllTips();
        ASSERT_TRUE(tap(*dialog, "okButton"));
        EXPECT_EQ(lastRequest()["cmd"], "setting.getcard");
        EXPECT_EQ(lastRequest()["params"], (json{{"id", "SPRING2024"}}));
        answer({{"flag", c.flag}});
        EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
        EXPECT_TRUE(isOpen(dialog));
        EXPECT_EQ(dialog->input()->text(), "SPRING2024");
    }
    // A refused reply keeps it open too; flag 0 closes it.
    ASSERT_TRUE(tap(*dialog, "okButton"));
    answer(json::object(), -4);
    EXPECT_TRUE(isOpen(dialog));
    // Removes the toast of the refused reply, so that only the success text is left to compare.
    CommonDialogTool::removeAllTips();
    ASSERT_TRUE(tap(*dialog, "okButton"));
    answer({{"flag", 0}});
    EXPECT_EQ(toasts(), std::vector<std::string>{"The gift is yours. Check your rewards."});
    EXPECT_FALSE(isOpen(dialog));

    // A reply after the dialog closed does nothing.
    auto again = open(1);
    type(*again, "LATE");
    ASSERT_TRUE(tap(*again, "okButton"));
    // The request is already out when the dialog closes, and the test then lets go of its own
    // pointer, so the reply arrives with nothing here keeping the dialog alive.
    again->close();
    again.reset();
    CommonDialogTool::removeAllTips();
    answer({{"flag", 0}});
    EXPECT_TRUE(toasts().empty());
}

TEST_F(ActivationCodeDialogTest, MadeByNameItIsAGiftCodeDialogWithoutACallback) {
    // The arguments are the index and the mode, with the starting text as an optional third; a
    // callback cannot be given in json.
    auto made = engine::ClassRegistry::instance().create<BaseUi>("ActivationCodeDialog", json::array({0, 1}));
    auto* dialog = dynamic_cast<ActivationCodeDialog*>(made.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->input()->maxLength(), ActivationCodeDialog::kCodeLength);
    // The assignment lets go of the first dialog, so `dialog` must not be used from here on.
    made =
        engine::ClassRegistry::instance().create<BaseUi>("ActivationCodeDialog", json::array({2, 3, "gg"}));
    EXPECT_EQ(dynamic_cast<ActivationCodeDialog*>(made.get())->input()->text(), "gg");
}

}  // namespace
}  // namespace main_ui_test
