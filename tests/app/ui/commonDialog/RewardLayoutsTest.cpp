// The reward dialogs' two layouts and the get-more dialog's rows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "SharedLayoutsTestSupport.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace shared_layouts_test {
namespace {

// Opens the two reward dialogs and the get-more dialog through the fixture, then compares the
// built nodes with expected values. The first two tests loop over one table of layouts, so the
// same checks run on both reward dialogs. Nodes are looked up by field name, and each reward
// dialog is closed before the next one opens. The last test also sends taps and reads which
// handler the dialog recorded, so it covers touch order as well as geometry.
struct RewardLayout {
    const char* name;
    // The background goes by a different field name in each layout, yet in both it must be a
    // direct child of dialogPanel.
    const char* backdrop;
    engine::Size body;
    engine::Size rewardArea;
    // Expected font size of numLabel: 20 in the smaller layout and 24 in the big one.
    int smallType;
};

const RewardLayout kRewardLayouts[] = {
    {"CommonGetRewardDialog", "bgImage", {640, 550}, {450, 150}, 20},
    {"CommonGetRewardBigDialog", "Image_19", {526, 500}, {450, 280}, 24},
};

TEST_F(SharedLayoutsTest, BothRewardLayoutsOfferEveryNodeTheButtonModesShow) {
    struct Field {
        const char* name;
        // A reference is enough here, because the object that typeid yields lives until the
        // program ends.
        const std::type_info& kind;
        // Picks the expected parent: robPanel when true, the dialog's body when false.
        bool inRobGroup;
    };
    const Field fields[] = {
        {"floorPanel", typeid(engine::Panel), false},   {"rewardPanel", typeid(engine::Panel), false},
        {"Title", typeid(engine::Sprite), false},       {"titleLabel", typeid(engine::Label), false},
        {"okButton", typeid(engine::Button), false},    {"leftButton", typeid(engine::Button), false},
        {"rightButton", typeid(engine::Button), false}, {"vipDescLabel", typeid(engine::Label), false},
        {"shareButton", typeid(engine::Button), false}, {"robPanel", typeid(engine::Panel), false},
        {"goldLable", typeid(engine::Label), true},     {"topEndDescLabel", typeid(engine::Label), true},
        {"topEndLabel", typeid(engine::Label), true},   {"item_1128", typeid(engine::Sprite), true},
        {"numLabel", typeid(engine::Label), true},
    };
    for (const RewardLayout& layout : kRewardLayouts) {
        SCOPED_TRACE(layout.name);
        auto dialog = openDialog(layout.name);
        engine::Node* body = dialog->findField("dialogPanel");
        // A failed ASSERT leaves the whole test, not just this pass, so the later layouts go
        // unchecked; the checks below dereference body.
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->contentSize(), layout.body);
        EXPECT_EQ(dialog->findField(layout.backdrop)->parent(), body);
        EXPECT_EQ(dialog->findField("rewardPanel")->contentSize(), layout.rewardArea);
        for (const Field& field : fields) {
            SCOPED_TRACE(field.name);
            engine::Node* node = dialog->findField(field.name);
            ASSERT_NE(node, nullptr);
            // Compares the node's exact dynamic type, so a class derived from the expected one
            // would fail too.
            EXPECT_EQ(typeid(*node), field.kind);
            EXPECT_EQ(node->parent(), field.inRobGroup ? dialog->findField("robPanel") : body);
        }
        EXPECT_EQ(dialog->field<engine::Label>("numLabel")->fontSize(), layout.smallType);
        // Left and right of the single button by the same distance, on its line.
        const double centre = dialog->findField("okButton")->position().x;
        EXPECT_DOUBLE_EQ(centre - dialog->findField("leftButton")->position().x,
                         dialog->findField("rightButton")->position().x - centre);
        EXPECT_EQ(dialog->findField("leftButton")->position().y, dialog->findField("okButton")->position().y);
        dialog->closeNoLead();
    }
}

TEST_F(SharedLayoutsTest, TheShareButtonIsHiddenBeyondTheBodyAndTheSummaryCarriesItsYellow) {
    for (const RewardLayout& layout : kRewardLayouts) {
        SCOPED_TRACE(layout.name);
        auto dialog = openDialog(layout.name);
        engine::Node* share = dialog->findField("shareButton");
        ASSERT_NE(share, nullptr);
        EXPECT_FALSE(share->isVisible());
        // Both boxes are taken on the scene because the button's own position is relative to its
        // parent. The comparison is strict: the button's left edge must lie past the body's right
        // edge.
        EXPECT_GT(boxOnScene(*share).minX(), boxOnScene(*dialog->findField("dialogPanel")).maxX());
        const engine::Color4B yellow{255, 220, 0, 255};
        EXPECT_EQ(dialog->field<engine::Label>("topEndDescLabel")->textColor(), yellow);
        EXPECT_EQ(dialog->field<engine::Label>("vipDescLabel")->textColor(), yellow);
        // The two halves of the summary line meet where the first ends.
        auto* first = dialog->findField("topEndDescLabel");
        auto* second = dialog->findField("topEndLabel");
        // With anchor x 1 the position marks the first label's right end, and with anchor x 0 the
        // second label's left end. The second position being further right therefore keeps the
        // texts apart whatever their length.
        EXPECT_EQ(first->anchorPoint(), (engine::Vec2{1, 0.5}));
        EXPECT_EQ(second->anchorPoint(), (engine::Vec2{0, 0.5}));
        EXPECT_GT(second->position().x, first->position().x);
        EXPECT_EQ(second->position().y, first->position().y);
        dialog->closeNoLead();
    }
}

TEST_F(SharedLayoutsTest,
       TheGetMoreDialogHasFourUpperAndThreeLowerStripsAndALinkTapLandsOnItsRowsLargeButton) {
    // Handlers are set for the links as well as the large buttons, so a tap that reached a link
    // would be recorded under the link's name and fail the comparison below.
    auto dialog = openDialog("CommonGetMoreDialog", {"jump3ButtonClick", "jump4ButtonClick",
                                                     "jump3LargeButtonClick", "jump4LargeButtonClick"});
    struct Row {
        std::vector<std::string> strips;
        const char* link;
        const char* large;
    };
    const Row rows[] = {
        {{"DekaronBOSS", "CollectionMap", "PartakeExpedition", "ArenaIntegralExchange"},
         "jump3Button",
         "jump3LargeButton"},
        {{"BuyChest", "CollectionMap_R", "medalSp"}, "jump4Button", "jump4LargeButton"},
    };
    // Starts above any real position, so the first row passes and the second must then lie below
    // it.
    double previousRow = 1e9;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.link);
        engine::Node* large = dialog->findField(row.large);
        ASSERT_NE(large, nullptr);
        const double y = large->position().y;
        EXPECT_LT(y, previousRow);
        previousRow = y;
        for (const auto& name : row.strips) {
            SCOPED_TRACE(name);
            // The cast gives null both for a missing field and for a node that is no sprite, so
            // one assertion covers both.
            auto* strip = dynamic_cast<engine::Sprite*>(dialog->findField(name));
            ASSERT_NE(strip, nullptr);
            EXPECT_EQ(strip->position().y, y);
            EXPECT_EQ(strip->pictureName(), dialog->field<engine::Sprite>("DekaronBOSS")->pictureName());
            EXPECT_EQ(strip->contentSize(), (engine::Size{456, 116}));
            // The large button covers the whole strip.
            const engine::Rect stripBox = boxOnScene(*strip);
            const engine::Rect largeBox = boxOnScene(*large);
            EXPECT_LE(largeBox.minX(), stripBox.minX());
            EXPECT_GE(largeBox.maxX(), stripBox.maxX());
        }
        // Drops the previous row's tap; the list must hold exactly one name, such as
        // "jump4LargeButtonClick" for the second row.
        dialog->taps.clear();
        ASSERT_TRUE(tap(*dialog, row.link));
        EXPECT_EQ(dialog->taps, (std::vector<std::string>{std::string(row.large) + "Click"}));
    }
    EXPECT_EQ(dialog->field<engine::Button>("jump3Button")->color(), (engine::Color3B{0, 183, 238}));
}

}  // namespace
}  // namespace shared_layouts_test
