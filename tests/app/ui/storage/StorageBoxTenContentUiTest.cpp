// The item detail panel: the record's name in its quality colour, the count line, the description kept
// within its box, a fixed height, and the message box that hosts it.

#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "app/config/gameConfig/Reward.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/storage/StorageBoxTenContentUi.h"
#include "engine/core/ClassRegistry.h"

namespace storage_test {
namespace {

using nlohmann::json;

class StorageBoxTenContentUiTest : public StorageTest {
  protected:
    // Only the first record of the reward string reaches the panel. front() needs a non-empty
    // list, so the string passed in must parse to at least one record.
    std::shared_ptr<StorageBoxTenContentUi> panelFor(const std::string& reward) {
        return show<StorageBoxTenContentUi>(parseReward(reward).front());
    }
};

TEST_F(StorageBoxTenContentUiTest, ShowsNameInItsQualityColourCountAndDescriptionWithinTheBox) {
    const std::string longText(600, 'w');
    for (const char* reward : {"1_12_1101", "3_20000", "1_1_1005"}) {
        SCOPED_TRACE(reward);
        const RewardRecord record = parseReward(reward).front();
        // The label is compared with the record parsed separately from the same string, so the
        // expected name follows the game data instead of being written out here.
        auto panel = panelFor(reward);
        EXPECT_EQ(text(*panel, "rewardNamelab"), record.title);
        const engine::Color3B colour = getQualityColor(record.quality);
        // The quality colour has no alpha, while the label's text colour has one, so the expected
        // value adds a full 255.
        EXPECT_EQ(panel->field<engine::Label>("rewardNamelab")->textColor(),
                  (engine::Color4B{colour.r, colour.g, colour.b, 255}));
        // count is optional and is read without a check, so a string added to this loop must carry
        // a count; 1_12_1101 gives "num: 12".
        EXPECT_EQ(text(*panel, "rewardNumberlab"), "num: " + std::to_string(*record.count));
        EXPECT_EQ(panel->contentSize().height, 160) << "the box keeps its size for every record";
    }
    EXPECT_EQ(parseReward("1_12_1101").front().quality, 5);

    RewardRecord wordy = parseReward("1_1_1101").front();
    // The text is set on the parsed record to get a length the game data need not offer: 600
    // letters without a space, so wrapping finds no word break to use.
    wordy.desc = longText;
    auto panel = show<StorageBoxTenContentUi>(wordy);
    auto* desc = panel->field<engine::Label>("rewardDescribelab");
    EXPECT_EQ(desc->string(), longText);
    // The label still returns the whole string, so what is held to 297 by 72 is its drawn size,
    // not its text.
    EXPECT_LE(desc->contentSize().width, 297);
    EXPECT_LE(desc->contentSize().height, 72);
    EXPECT_EQ(panel->contentSize().height, 160);
}

TEST_F(StorageBoxTenContentUiTest, TheDetailBoxHasOneConfirmThatOnlyCloses) {
    StorageBoxTenContentUi::showDetail(parseReward("1_3_1101").front());
    runFor(0.5);
    auto box = top<CommonMsgBoxDialog>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(text(*box, "dialogTitleLabel"), getlocal("storage_prop_information"));
    engine::Button* confirm = box->getButtonByIndex(1);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->titleText(), getlocal("confirm"));
    // Buttons are counted from 1, so a null second button shows that the confirm stands alone; the
    // check below then expects it at half the panel's width.
    EXPECT_EQ(box->getButtonByIndex(2), nullptr);
    EXPECT_EQ(confirm->position().x, box->field("buttonPanel")->contentSize().width * 0.5);
    ASSERT_TRUE(touch.tap(confirm));
    runFor(0.5);
    // With no dialog left on top, the tap has closed the box and opened nothing in its place.
    EXPECT_EQ(BaseDialog::topDialog(), nullptr);
}

TEST_F(StorageBoxTenContentUiTest, MadeByNameFromTheFirstRecordOfARewardString) {
    // The registry hands constructor arguments over as a JSON array. Of the two records in this
    // string the panel keeps the first, hence the id 1101.
    auto made = engine::ClassRegistry::instance().create<BaseUi>("StorageBoxTenContentUi",
                                                                 json::array({"1_4_1101|3_100"}));
    auto* panel = dynamic_cast<StorageBoxTenContentUi*>(made.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->record().rewardId, std::optional<std::string>("1101"));
    EXPECT_EQ(engine::ClassRegistry::instance().create<BaseUi>("StorageBoxTenContentUi", json::array({""})),
              nullptr);
}

}  // namespace
}  // namespace storage_test
