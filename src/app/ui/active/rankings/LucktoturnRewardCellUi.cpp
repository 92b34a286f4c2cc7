/*
 * Shows one row of the lucky-turn rewards, either a ranking tier or the closing participation row.
 * `bindUiNode` only hides the button; the texts are read from the configuration and written again
 * on each `fastTick`. For the leading rows that tick also stores the whole gift in `gift_`, which
 * the button's handler passes to a dialog.
 */
#include "app/ui/active/rankings/LucktoturnRewardCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/commonDialog/CommonItemTipDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, LucktoturnRewardCellUi, int);
static const DevOpener devOpener{"LucktoturnRewardCellUi",
                                 {.arguments = {{"row", DevOpener::Kind::Number}}, .sample = "1"}};

namespace {

// Title, "X" and count: "Gold" with 5 gives "GoldX5", and a record without a count ends at the
// "X".
std::string itemText(const RewardRecord& record) {
    return record.title + "X" + (record.count ? std::to_string(*record.count) : "");
}

}  // namespace

std::string LucktoturnRewardCellUi::filePath() {
    return uiPath("active", "LucktoturnRewardCellUi");
}

LucktoturnRewardCellUi::LucktoturnRewardCellUi(int row) : BaseListViewCellUi(filePath()), row_(row) {
    FLEET_HANDLERS(LucktoturnRewardCellUi, cellButtonClick);
}

void LucktoturnRewardCellUi::bindUiNode() {
    // Hidden at first, since only rows up to `kRowsWithDetail` turn it on in `fastTick`.
    setShown(findField("cellButton"), false);
}

void LucktoturnRewardCellUi::fastTick(double) {
    const nlohmann::json& config = ActivityCfg::instance().getCfgByKey("luckyturn");
    // The last row is the participation reward. It reads `gift` from the root of the configuration
    // and lists every record, whereas a tier row names only its first.
    if (row_ == kRows) {
        setStringForLabel("rankinglab", getlocal("lucktoturnparticipate"));
        std::string text;
        for (const RewardRecord& record : parseReward(engine::textOr(engine::member(config, "gift"))))
            text += itemText(record) + " ";
        setStringForLabel("rewardlab", text);
        return;
    }
    // A row number outside the table leaves the labels as the layout has them.
    if (row_ < 1 || row_ > kRows) return;
    const nlohmann::json& tier = engine::member(engine::member(config, "pointsReward"), std::to_string(row_));
    const nlohmann::json& up = engine::member(tier, "rankUp");
    const std::string range =
        row_ <= kRowsWithDetail
            ? engine::valueText(up)
            : engine::valueText(up) + "-" + engine::valueText(engine::member(tier, "rankDown"));
    setStringForLabel("rankinglab", getlocal("lucktoturnrankingnum", {range}));
    const std::string gift = engine::textOr(engine::member(tier, "gift"));
    const RewardList records = parseReward(gift);
    // Only the first reward is named, and a gift without records clears the label instead of
    // reading a missing front element.
    setStringForLabel("rewardlab", records.empty() ? "" : itemText(records.front()));
    if (row_ > kRowsWithDetail) return;
    // Kept as the unparsed string because the dialog opened by the button takes the full gift.
    gift_ = gift;
    if (auto* button = field<engine::Button>("cellButton")) {
        button->setVisible(true);
        // The colour waits until the common configuration is loaded; until then the button keeps
        // its own, and a later tick tries again.
        if (commonCfg::isLoaded())
            if (auto rgb = commonCfg::instance().colour("colorOrange"))
                button->setColor({rgb->r, rgb->g, rgb->b});
    }
}

void LucktoturnRewardCellUi::cellButtonClick() {
    // Empty until a tick has stored a gift, and permanently so on rows without the button, so a
    // click then opens nothing.
    if (gift_.empty()) return;
    BaseUi::make<CommonItemTipDialog>(gift_)->show();
}
