// The get-more guide: banners and texts by click type, the screens its rows open by name, the level gates,
// and the arena request that the arena shop waits for.

#include <gtest/gtest.h>

#include "RewardDialogsFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/models/Player.h"
#include "app/ui/commonDialog/CommonGetMoreDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace shared_layouts_test {
namespace {

using nlohmann::json;

class CommonGetMoreDialogTest : public RewardDialogsTest {
  protected:
    void SetUp() override {
        RewardDialogsTest::SetUp();
        Player::instance().update({{"level", 30}});
        for (const char* name : {"ChallengeDialog", "LongMarchDialog", "ShipExchangeDialog",
                                 "ArenaExchangeDialog", "DefenseOilDialog", "ShopNewUiDialog", "PartsDialog"})
            engine::ClassRegistry::instance().add<BaseUi>(name, [this, name](const json& args) {
                opened.push_back(std::string(name) + args.dump());
                return std::static_pointer_cast<BaseUi>(
                    BaseUi::make<BaseDialog>(BaseUi::uiPath("commonDialog", "CommonItemTipDialog")));
            });
    }
    std::vector<std::string> opened;
};

TEST_F(CommonGetMoreDialogTest, EachClickTypeShowsItsBannersTextsAndOpensItsScreens) {
    struct Case {
        int type;
        const char* banner1;
        const char* banner2;
        const char* text2;
        std::string row1, row2;
    };
    const Case cases[] = {
        {1, "DekaronBOSS", "BuyChest", "getMoreParts_2", "ChallengeDialog[]",
         "ShopNewUiDialog[\"shopButton\"]"},
        {2, "PartakeExpedition", "BuyChest", "getMoreTech_2", "LongMarchDialog[\"expeditionShowCfg\"]",
         "PartsDialog[]"},
        {3, "DekaronBOSS", "CollectionMap_R", "getMoreShip_2", "ShipExchangeDialog[]", "ShopNewUiDialog[]"},
        {5, "DekaronBOSS", "medalSp", "getMoreSkill_2", "DefenseOilDialog[]",
         "ShopNewUiDialog[\"shopButton\"]"},
        {6, "PartakeExpedition", "BuyChest", "getMoreTechPaper_2", "ChallengeDialog[]",
         "ShopNewUiDialog[\"shopButton\"]"},
    };
    const std::vector<std::string> banners = {
        "DekaronBOSS",     "CollectionMap", "PartakeExpedition", "ArenaIntegralExchange", "BuyChest",
        "CollectionMap_R", "medalSp"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        for (const char* row : {"jump3Button", "jump4LargeButton"}) {
            opened.clear();
            auto guide = open<CommonGetMoreDialog>(c.type);
            for (const auto& banner : banners)
                EXPECT_EQ(guide->field(banner)->isVisible(), banner == c.banner1 || banner == c.banner2)
                    << banner;
            EXPECT_EQ(guide->field<engine::Label>("buyLabel")->string(), getlocal(c.text2));
            ASSERT_TRUE(tap(*guide, row));
            const bool first = std::string(row) == "jump3Button";
            EXPECT_EQ(opened, std::vector<std::string>{first ? c.row1 : c.row2});
            EXPECT_FALSE(guide->isRunning());
        }
    }
    auto unknown = open<CommonGetMoreDialog>(9);
    EXPECT_EQ(unknown->field<engine::Label>("battleLabel")->string(), getlocal("error"));
    for (const auto& banner : banners)
        EXPECT_TRUE(unknown->field(banner)->isVisible()) << banner;
}

TEST_F(CommonGetMoreDialogTest, LinksAreSizedToTheirTitleAndABannerActsAsItsLink) {
    auto guide = open<CommonGetMoreDialog>(1);
    auto* link = guide->field<engine::Button>("jump3Button");
    EXPECT_EQ(link->titleText(), getlocal("into"));
    EXPECT_EQ(link->contentSize(), link->titleLabel().contentSize());
    EXPECT_EQ(guide->field<engine::Label>("battleLabel")->string(), getlocal("getMoreParts_1"));
    ASSERT_TRUE(tap(*guide, "jump3LargeButton"));
    EXPECT_EQ(opened, std::vector<std::string>{"ChallengeDialog[]"});
}

TEST_F(CommonGetMoreDialogTest, LevelGatesHoldTheRowsBack) {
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
    EXPECT_TRUE(socket->requests().empty());

    Player::instance().set("level", 12);
    ASSERT_TRUE(tap(*arena, "jump3Button"));
    EXPECT_EQ(sent().back(), (json{{"cmd", "arena.getranksection"}, {"params", json::object()}}));
    answer({}, 3);
    EXPECT_TRUE(arena->isRunning());
    EXPECT_TRUE(opened.empty());
    base().cancleWait();
    ASSERT_TRUE(tap(*arena, "jump3Button"));
    answer({});
    EXPECT_EQ(opened, std::vector<std::string>{"ArenaExchangeDialog[]"});
    EXPECT_FALSE(arena->isRunning());
}

}  // namespace
}  // namespace shared_layouts_test
