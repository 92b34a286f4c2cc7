// The two notices: the peak war's camp allotment and the camp battle's end with its refetched result,
// whose every way out closes all dialogs.

#include <gtest/gtest.h>

#include "ContestScreenTest.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/CountryBattle.h"
#include "app/ui/contest/ContestAllotCampDialog.h"
#include "app/ui/contest/ContestOverDialog.h"

namespace {

using nlohmann::json;
using testing_support::NamedDialog;

// Opens the two notices as real dialogs over models the tests fill, and reads their nodes back by
// name. The allotment notice takes its camp from the peak war's model when it is shown, so that
// model must be filled first. The end notice starts empty, asks for the camp battle's map on
// opening and writes its texts when answer() delivers the reply. Both models are singletons that
// outlive a dialog, so the table-driven cases clear them before filling.
class ContestNoticesTest : public testing_support::ContestScreenTest {
  protected:
    // The caller gets the owning pointer after 30 frames, so it can decide when the dialog may
    // die; the late-reply test relies on that.
    template <class T>
    std::shared_ptr<T> notice() {
        auto dialog = BaseUi::make<T>();
        dialog->show();
        runFrames(30);
        return dialog;
    }
    static std::string richText(engine::Node* node) {
        auto* rich = dynamic_cast<RichTextNode*>(node);
        return rich ? rich->text() : "<none>";
    }
};

TEST_F(ContestNoticesTest, TheAllotmentNamesTheCampInItsColour) {
    struct Case {
        json camp;
        // Camp 2 is wrapped in 1FA8FF, the second of the three colours passed below. An absent
        // camp and the unknown camp 7 both give the dashes without a colour tag.
        std::string name;
    } cases[] = {{2, "[color=1FA8FF]" + getlocal("country_name2") + "[/color]"},
                 {nullptr, "\u2014--"},
                 {7, "\u2014--"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camp.dump());
        // Without this the null case, which fills nothing, would still find camp 2 from the case
        // before.
        ServerBattle::instance().clear();
        if (!c.camp.is_null()) peakMap({{"myinfo", {{"country", c.camp}}}});
        auto dialog = notice<ContestAllotCampDialog>();
        const std::string expected =
            getlocal("loe_gameplayIntroduce", {"FF1F1F", "1FA8FF", "24FF1F", c.name});
        auto* panel = dialog->field("infoPanel");
        auto* text = panel->getChildByName("noticeText");
        EXPECT_EQ(richText(text), expected);
        EXPECT_EQ(text->position().x, ContestAllotCampDialog::kTextX);
        // Centres the text on half the panel's height and lifts it by 10. With a panel of 400 and
        // a text of 100 that is 200 - 50 + 10 = 160.
        EXPECT_DOUBLE_EQ(text->position().y, panel->contentSize().height / 2 -
                                                 dynamic_cast<RichTextNode*>(text)->pHeight() / 2 + 10);
        EXPECT_EQ(title(*dialog, "okButton"), getlocal("confirm"));
        ASSERT_TRUE(tap(*dialog, "okButton"));
        runFrames(30);
        EXPECT_EQ(BaseDialog::getDialogForName("ContestAllotCampDialog"), nullptr);
    }
}

TEST_F(ContestNoticesTest, TheEndNoticeShowsTheRefetchedResult) {
    struct Case {
        const char* what;
        json result;  // null: none in the map
        // Elements 1 and 2 of the result go into the first text. Element 3 picks the second: 1
        // gives rewardCountry2, 2 or 3 gives rewardCountry with the number. An empty first means
        // that no rich text may appear.
        std::string first, second;
    } cases[] = {
        {"first place",
         {1, 120, 3400, 1},
         getlocal("rewardSelf", {120, 3400}),
         getlocal("rewardCountry2", {1})},
        {"third place", {1, 80, 900, 3}, getlocal("rewardSelf", {80, 900}), getlocal("rewardCountry", {3})},
        {"marked values",
         {1, "[color=FF0000]x", 5, 2},
         getlocal("rewardSelf", {"\\[color=FF0000\\]x", 5}),
         getlocal("rewardCountry", {2})},
        {"too short", {1, 120, 3400}, "", ""},
        {"none", nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CountryBattle::instance().clear();
        // Counted before the notice opens, because opening it is what sends the request.
        const std::size_t before = commands().size();
        auto dialog = notice<ContestOverDialog>();
        EXPECT_EQ(text(*dialog, "descLable1"), "");
        EXPECT_EQ(text(*dialog, "descLable2"), "");
        EXPECT_EQ(title(*dialog, "gotoButton"), getlocal("update_yes"));
        ASSERT_EQ(commandsSince(before), std::vector<std::string>{"countrybattle.getmapinfo"});
        // A null result is answered with an empty object, so the model holds no activeReward at
        // all.
        answer(c.result.is_null() ? json::object() : json{{"countrybattle", {{"activeReward", c.result}}}});
        auto* body = dialog->field("dialogPanel");
        // Three elements are too few, since the place is read from the fourth; such a result is
        // treated like none and shows the plain end text.
        if (c.first.empty()) {
            EXPECT_EQ(body->getChildByName("descLable1Rich"), nullptr);
            EXPECT_EQ(text(*dialog, "descLable2"), getlocal("worldNpc_ActivityEnd"));
        } else {
            EXPECT_EQ(richText(body->getChildByName("descLable1Rich")), c.first);
            EXPECT_EQ(richText(body->getChildByName("descLable2Rich")), c.second);
        }
        dialog->close();
        runFrames(30);
    }
}

TEST_F(ContestNoticesTest, AReplyAfterTheNoticeClosedTouchesNothingAndADroppedOneLeavesItEmpty) {
    auto dialog = notice<ContestOverDialog>();
    std::weak_ptr<ContestOverDialog> weak = dialog;
    dialog->close();
    // Drops the test's own reference before the reply arrives, so whatever handles the reply has
    // to cope with a notice that is gone.
    dialog.reset();
    runFrames(30);
    answer({{"countrybattle", {{"activeReward", {1, 2, 3, 1}}}}});
    EXPECT_TRUE(weak.expired());

    auto unanswered = notice<ContestOverDialog>();
    runFor(2);
    // Silence differs from an empty reply: here even the end text stays away.
    EXPECT_EQ(text(*unanswered, "descLable1"), "");
    EXPECT_EQ(text(*unanswered, "descLable2"), "");
    EXPECT_EQ(unanswered->field("dialogPanel")->getChildByName("descLable1Rich"), nullptr);
}

TEST_F(ContestNoticesTest, EveryWayOutOfTheEndNoticeClosesAllDialogs) {
    for (const char* way : {"its button", "a tap beside it", "the back key"}) {
        SCOPED_TRACE(way);
        // A second dialog beneath the notice tells closing all dialogs apart from closing the
        // notice alone.
        auto map = BaseUi::make<NamedDialog>("CountryBattleDialog");
        map->show();
        auto dialog = notice<ContestOverDialog>();
        answer();
        EXPECT_FALSE(find(*dialog, "commonDialogFrame3Ui.closeButton")->isVisible()) << "no close bar";
        // Comparing the const char* directly would compare addresses, not characters.
        const std::string chosen = way;
        if (chosen == "its button")
            ASSERT_TRUE(tap(*dialog, "gotoButton"));
        else if (chosen == "a tap beside it")
            touch.tapAt({10, 10});
        else
            BaseDialog::androidKeyBack();
        runFrames(30);
        EXPECT_TRUE(BaseDialog::showingDialog().empty());
    }
}

}  // namespace
