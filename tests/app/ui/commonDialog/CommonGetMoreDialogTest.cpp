// The get-more guide: banners and texts by click type, the screens its rows open by name, the level gates,
// and the arena request that the arena shop waits for.

#include <gtest/gtest.h>

#include <set>

#include "RewardDialogsFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/models/Player.h"
#include "app/ui/commonDialog/CommonGetMoreDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace shared_layouts_test {
namespace {

using nlohmann::json;

class CommonGetMoreDialogTest : public RewardDialogsTest {
  protected:
    void SetUp() override {
        RewardDialogsTest::SetUp();
        // Level 30 lies above both gates, 25 for the expedition and 12 for the arena, so only the
        // gate test has to lower it.
        Player::instance().update({{"level", 30}});
        // Each name gets a factory that logs the call and returns a plain dialog on a small
        // existing layout. The arguments are logged as JSON, so a call without any reads
        // "ChallengeDialog[]" and one with a tab reads "ShopNewUiDialog["shopButton"]".
        for (const char* name : {"ChallengeDialog", "LongMarchDialog", "ShipExchangeDialog",
                                 "ArenaExchangeDialog", "DefenseOilDialog", "ShopNewUiDialog", "PartsDialog"})
            engine::ClassRegistry::instance().add<BaseUi>(name, [this, name](const json& args) {
                opened.push_back(std::string(name) + args.dump());
                return std::static_pointer_cast<BaseUi>(
                    BaseUi::make<BaseDialog>(BaseUi::uiPath("commonDialog", "CommonItemTipDialog")));
            });
    }
    // The screens opened so far, in order. Tests that press more than once clear it between
    // presses.
    std::vector<std::string> opened;
    // The ship exchange is not written yet: the test stands in for its class and its opener.
    const DialogOpener shipExchange{"ShipExchangeDialog"};
};

// A row of the guide: its text and the banners level with it (the sprites of the text's panel at its
// height), with those shown.
struct Row {
    std::string text;
    // Counts the hidden banners too, so a test can tell "one of several is shown" from "there is
    // only one".
    int banners = 0;
    std::vector<std::string> shown;
};

// Finds a row's banners by position: the sprites that share the label's parent and have exactly
// its y. Moving a banner or its label in the layout, even slightly, drops it from the row.
Row rowOf(BaseUi& guide, const char* textLabel) {
    auto* label = guide.field<engine::Label>(textLabel);
    Row row{label->string(), 0, {}};
    for (const auto& child : label->parent()->children()) {
        if (!dynamic_cast<engine::Sprite*>(child.get()) || child->position().y != label->position().y)
            continue;
        ++row.banners;
        if (child->isVisible()) row.shown.push_back(child->name());
    }
    return row;
}

// Each click type names its two ways in its own texts, each row under one banner of its own, and its rows
// open their screens.
TEST_F(CommonGetMoreDialogTest, EachClickTypeShowsItsBannersTextsAndOpensItsScreens) {
    // A click type and the calls its two links should log, first the upper row's, then the lower
    // one's.
    struct Case {
        int type;
        std::string row1, row2;
    };
    // Type 4 is left out because its first link sends a request and opens the screen only on the
    // reply; the level gate test covers it.
    const Case cases[] = {
        {1, "ChallengeDialog[]", "ShopNewUiDialog[\"shopButton\"]"},
        {2, "LongMarchDialog[\"expeditionShowCfg\"]", "PartsDialog[]"},
        {3, "ShipExchangeDialog[]", "ShopNewUiDialog[]"},
        {5, "DefenseOilDialog[]", "ShopNewUiDialog[\"shopButton\"]"},
        {6, "ChallengeDialog[]", "ShopNewUiDialog[\"shopButton\"]"},
    };
    const std::string error = getlocal("error");
    // Collects the texts of all six types. An insert that finds its text already there means that
    // two rows read the same.
    std::set<std::string> texts;
    for (int type = 1; type <= 6; ++type) {
        SCOPED_TRACE(type);
        auto guide = open<CommonGetMoreDialog>(type);
        for (const char* label : {"battleLabel", "buyLabel"}) {
            const Row row = rowOf(*guide, label);
            EXPECT_NE(row.text, error) << label;
            EXPECT_TRUE(texts.insert(row.text).second) << label << " shows another type's text " << row.text;
            // There must be several banners to choose from, of which exactly one is visible; a row
            // with a single sprite would prove nothing.
            EXPECT_GT(row.banners, 1) << label;
            EXPECT_EQ(row.shown.size(), 1u) << label;
        }
        guide->close();
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        for (const char* row : {"jump3Button", "jump4LargeButton"}) {
            opened.clear();
            // A press closes the guide, so each row needs one opened afresh.
            auto guide = open<CommonGetMoreDialog>(c.type);
            ASSERT_TRUE(tap(*guide, row));
            const bool first = std::string(row) == "jump3Button";
            EXPECT_EQ(opened, std::vector<std::string>{first ? c.row1 : c.row2});
            EXPECT_FALSE(guide->isRunning());
        }
    }
    // A type outside 1 to 6 falls back to the error text, and no banner gets hidden.
    auto unknown = open<CommonGetMoreDialog>(9);
    for (const char* label : {"battleLabel", "buyLabel"}) {
        const Row row = rowOf(*unknown, label);
        EXPECT_EQ(row.text, error);
        EXPECT_EQ(row.shown.size(), static_cast<std::size_t>(row.banners)) << label << ": every banner shows";
    }
}

TEST_F(CommonGetMoreDialogTest, LinksAreSizedToTheirTitleAndABannerActsAsItsLink) {
    auto guide = open<CommonGetMoreDialog>(1);
    auto* link = guide->field<engine::Button>("jump3Button");
    EXPECT_EQ(link->titleText(), getlocal("into"));
    // The link is as large as its title, so its touch area follows the length of the text.
    EXPECT_EQ(link->contentSize(), link->titleLabel().contentSize());
    EXPECT_EQ(guide->field<engine::Label>("battleLabel")->string(), getlocal("getMoreParts_1"));
    // The large button over the banner leads to the same screen as the text link beside it.
    ASSERT_TRUE(tap(*guide, "jump3LargeButton"));
    EXPECT_EQ(opened, std::vector<std::string>{"ChallengeDialog[]"});
}

TEST_F(CommonGetMoreDialogTest, LevelGatesHoldTheRowsBack) {
    // One level below the gate of 25. The press only toasts, and the guide stays open.
    Player::instance().set("level", 24);
    auto expedition = open<CommonGetMoreDialog>(2);
    ASSERT_TRUE(tap(*expedition, "jump3Button"));
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("longMarch_unLockTick", {25})});
    EXPECT_TRUE(expedition->isRunning());
    expedition->close();

    CommonDialogTool::removeAllTips();
    Player::instance().set("level", 11);
    auto arena = open<CommonGetMoreDialog>(4);
    ASSERT_TRUE(tap(*arena, "jump3Button"));
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("arena_error")});
    // The arena gate is checked before anything is sent, so level 11 leaves the socket untouched.
    EXPECT_TRUE(socket->requests().empty());

    Player::instance().set("level", 12);
    // The same guide now lets the press through: the level is read on each press, not when the
    // dialog opens.
    ASSERT_TRUE(tap(*arena, "jump3Button"));
    EXPECT_EQ(sent().back(), (json{{"cmd", "arena.getranksection"}, {"params", json::object()}}));
    // A failed reply neither opens the shop nor closes the guide, so the player can press again.
    answer({}, 3);
    EXPECT_TRUE(arena->isRunning());
    EXPECT_TRUE(opened.empty());
    // Clears the wait so that the next press gets through. Only the successful reply then opens
    // the shop and closes the guide.
    base().cancleWait();
    ASSERT_TRUE(tap(*arena, "jump3Button"));
    answer({});
    EXPECT_EQ(opened, std::vector<std::string>{"ArenaExchangeDialog[]"});
    EXPECT_FALSE(arena->isRunning());
}

}  // namespace
}  // namespace shared_layouts_test
