/*
 * Drives text fields through simulated taps and keys and checks their text, what they display, the
 * events they report and what reaches the dump and the log. The fixture puts boxes in the scene
 * and gathers their events in one list, while keys go through the shared KeyDispatcher to the box
 * being edited. A test therefore has to start the editing, by a tap or openKeyboard(), before it
 * types.
 */
#include "engine/ui/EditBox.h"

#include "engine/scene/SceneDump.h"
#include "engine/ui/UiTestSupport.h"
#include "support/Throwing.h"

using namespace engine;

namespace {

class EditBoxTest : public ui_test::UiTest {
  protected:
    // The scene owns the box, so the returned pointer is good until the box is removed. All boxes
    // made here report into the same list, which a test clears when it wants just the later
    // events.
    EditBox* box(Vec2 at = {320, 480}) {
        auto b = EditBox::create({300, 50});
        b->setPosition(at);
        b->addEventListener([this](EditBox&, EditBox::EventType e) { events.push_back(e); });
        return add(std::move(b));
    }
    static KeyDispatcher& keys() { return KeyDispatcher::instance(); }

    std::vector<EditBox::EventType> events;
};

using E = EditBox::EventType;

TEST_F(EditBoxTest, PasswordNeverAppearsInTheDumpOrTheLog) {
    EditBox* b = box();
    b->setPasswordEnabled(true);
    b->setPlaceHolder("password");
    b->setMaxLength(20);
    touch.tap(b);
    keys().textInput("s3cr3t");
    keys().textInput("密码");
    // Backspace takes a whole character, not a byte: the second of the two Chinese characters goes
    // with its three UTF-8 bytes.
    keys().keyPressed(KeyCode::Backspace);
    const std::string dump = dumpScene(*scene);
    EXPECT_EQ(b->text(), "s3cr3t密");
    EXPECT_EQ(dump.find("s3cr3t"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("密"), std::string::npos) << dump;
    EXPECT_NE(dump.find("EditBox"), std::string::npos);
    // One star for each character, not each byte: six letters and one Chinese character give
    // seven.
    EXPECT_EQ(b->displayLabel().string(), "*******");
    b->setText("another secret");
    // Text set by code is masked like typed text; "another secret" has 14 characters.
    EXPECT_EQ(b->displayLabel().string(), std::string(14, '*'));
    EXPECT_EQ(dumpScene(*scene).find("another"), std::string::npos);
    // Ends the editing before the log is searched, so that lines written on return and at the end
    // are covered too.
    keys().keyPressed(KeyCode::Enter);
    for (const auto& line : logs) {
        EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
        EXPECT_EQ(line.find("another"), std::string::npos) << line;
    }
    // A plain box shows its text in the dump; a box of private text shows it on screen only.
    EditBox* name = box({320, 200});
    name->setText("Admiral");
    EXPECT_NE(dumpScene(*scene).find("text=\"Admiral\""), std::string::npos);
    EditBox* proposal = box({320, 100});
    proposal->setPrivateText(true);
    proposal->setText("482913");
    EXPECT_EQ(proposal->displayLabel().string(), "482913");
    EXPECT_EQ(dumpScene(*scene).find("482913"), std::string::npos);
    // The dump marks the box as private in place of its text.
    EXPECT_NE(dumpScene(*scene).find(" private"), std::string::npos);
}

TEST_F(EditBoxTest, TypingKeepsToTheMaximumLengthAndOneLine) {
    // The strings in `typed` arrive as separate inputs, so a limit applies to the text so far plus
    // the new piece. A maximum of 0 means no limit.
    struct Case {
        const char* what;
        int maxLength;
        bool singleLine;
        std::vector<std::string> typed;
        std::string text;
    } cases[] = {
        {"no limit", 0, false, {"ab", "c\nd"}, "abc\nd"},
        {"limit in characters, not bytes", 4, false, {"舰队", "舰队长"}, "舰队舰队"},
        {"limit reached: more is dropped", 3, false, {"abc", "d"}, "abc"},
        {"single line drops breaks", 0, true, {"one\ntwo\r\n"}, "onetwo"},
    };
    for (const auto& c : cases) {
        // Each case has a box of its own, with the text starting empty.
        EditBox* b = box();
        b->setMaxLength(c.maxLength);
        b->setInputMode(c.singleLine ? EditBox::InputMode::SingleLine : EditBox::InputMode::Any);
        b->openKeyboard();
        for (const auto& t : c.typed)
            keys().textInput(t);
        EXPECT_EQ(b->text(), c.text) << c.what;
        // Ends the editing and takes the box away, so the next case's keys reach its own box.
        b->endEditing();
        b->removeFromParent();
    }
}

TEST_F(EditBoxTest, ReturnBackAndOutsideTapsEndTheEditing) {
    EditBox* b = box();
    b->setPlaceHolder("name");
    // The placeholder is displayed while the text is empty and gives way to the first typed text.
    EXPECT_TRUE(b->isShowingPlaceholder());
    EXPECT_EQ(b->displayLabel().string(), "name");
    touch.tap(b);
    EXPECT_TRUE(b->isEditing());
    keys().textInput("Ann");
    EXPECT_EQ(b->displayLabel().string(), "Ann");
    keys().keyPressed(KeyCode::Enter);
    EXPECT_FALSE(b->isEditing());
    // "Ann" came as one input, so it makes one TextChanged. Return is reported while the box is
    // still being edited, before EditingDidEnd.
    EXPECT_EQ(events, (std::vector<E>{E::EditingDidBegin, E::TextChanged, E::Return, E::EditingDidEnd}));
    // Keys reach no box while none is edited.
    keys().textInput("x");
    EXPECT_EQ(b->text(), "Ann");

    // The back key ends the editing and goes no further.
    int backs = 0;
    // Stands for a screen that listens for the back key behind the box; it counts how often the
    // key gets through.
    auto layer = std::make_shared<Node>();
    auto listener = std::make_shared<KeyListener>();
    listener->onKeyReleased = [&backs](KeyCode) {
        ++backs;
        return true;
    };
    keys().attach(*layer, listener);
    add(std::move(layer));
    // From here the list covers two rounds, one ended by the back key and one by a touch outside.
    // Neither reports Return.
    events.clear();
    touch.tap(b);
    // The box being edited takes this press, so the count stays at 0. The next press finds no box
    // being edited and reaches the layer.
    keys().pressBack();
    EXPECT_FALSE(b->isEditing());
    EXPECT_EQ(backs, 0);
    keys().pressBack();
    EXPECT_EQ(backs, 1);

    // A touch elsewhere ends it too.
    touch.tap(b);
    touch.tapAt({10, 10});
    EXPECT_FALSE(b->isEditing());
    EXPECT_EQ(events,
              (std::vector<E>{E::EditingDidBegin, E::EditingDidEnd, E::EditingDidBegin, E::EditingDidEnd}));
}

TEST_F(EditBoxTest, AnotherBoxTakesTheFocus) {
    EditBox* first = box({320, 600});
    EditBox* second = box({320, 300});
    touch.tap(first);
    // One tap does both: it ends the editing of the first box and starts that of the second.
    touch.tap(second);
    EXPECT_FALSE(first->isEditing());
    EXPECT_TRUE(second->isEditing());
    keys().textInput("to the second");
    EXPECT_EQ(first->text(), "");
    EXPECT_EQ(second->text(), "to the second");
    // A box that leaves the scene stops taking keys, quietly.
    events.clear();
    // The box is removed while it is being edited. It must report no end of editing and no text
    // change for the keys that follow.
    second->removeFromParent();
    keys().textInput("lost");
    EXPECT_TRUE(events.empty());
}

// A box's callback that throws as a key reaches it is logged and dropped: what was typed stays, the keys
// after it are heard, and the back key still ends the editing.
TEST_F(EditBoxTest, AThrowingCallbackIsLoggedAndTheKeysGoOn) {
    for (const auto& c : testing_support::throwCases()) {
        SCOPED_TRACE(c.name);
        // The count at the end is for one case, so lines of the case before must not remain.
        logs.clear();
        EditBox* b = box();
        b->addEventListener([&](EditBox&, E e) {
            // The start of editing is spared, so the tap works normally and the failures come from
            // the keys alone.
            if (e != E::EditingDidBegin) c.raise();
        });
        touch.tap(b);
        keys().textInput("Ann");
        keys().keyPressed(KeyCode::Backspace);
        keys().keyPressed(KeyCode::Enter);
        EXPECT_EQ(b->text(), "An");
        // Return is reported before the editing ends, so a callback that throws there cuts the
        // key's handling short and the box stays in editing.
        EXPECT_TRUE(b->isEditing()) << "the return key's callback failed before the editing ended";
        keys().pressBack();
        EXPECT_FALSE(b->isEditing());
        // One line each for the two text changes, Return and EditingDidEnd.
        EXPECT_EQ(logsMentioning("a text field: " + c.logged), 4) << "typing, deleting, return and the end";
        b->removeFromParent();
    }
}

}  // namespace
