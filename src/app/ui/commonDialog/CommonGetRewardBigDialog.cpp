/*
 * Lays out the rewards of the large dialog and leaves buttons, requests and closing to the base
 * class. init makes the scrolling list and then runs the base init, which calls back into
 * showReward and, in mode 2, can call the two plunder hooks. The list therefore has to exist
 * before the base init starts. makeNext keeps a chain of repeated actions in this class.
 */
#include "app/ui/commonDialog/CommonGetRewardBigDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CommonGetRewardBigDialog, std::string, std::string, int);
static const DevOpener devOpener{"CommonGetRewardBigDialog",
                                 {.arguments = {{"title", DevOpener::Kind::Text},
                                                {"rewards", DevOpener::Kind::Text},
                                                {"type", DevOpener::Kind::Number}},
                                  .sample = "Rewards,1_2_1012|3_5000|4_20,1"}};

CommonGetRewardBigDialog::CommonGetRewardBigDialog(std::string title, std::string rewards, int type,
                                                   CallBack callBack, nlohmann::json data, double goldNum,
                                                   double getRankNum)
    : CommonGetRewardDialog(uiPath("commonDialog", "CommonGetRewardBigDialog"), std::move(title),
                            std::move(rewards), type, std::move(callBack), std::move(data), goldNum,
                            getRankNum) {}

void CommonGetRewardBigDialog::init() {
    // The rows of three are made here; the base's one-row list is not.
    if (auto* panel = findField("rewardPanel")) {
        auto list = ListView::create(*panel, kCellSize, kCellSize, 1, kRowCells);
        // The base init makes its own list only while listView_ is null, so setting it here first
        // is what keeps the grid.
        listView_ = list.get();
    }
    CommonGetRewardDialog::init();
}

void CommonGetRewardBigDialog::showReward() {
    auto* panel = field("rewardPanel");
    if (!panel || !listView_) return;
    std::vector<std::string> items;
    // Empty parts are dropped before the count, so a trailing "|" does not turn three rewards into
    // four and switch to the list.
    for (const std::string& item : Split(rewards(), "|"))
        if (!item.empty()) items.push_back(item);
    listView_->clear();
    if (items.size() > static_cast<std::size_t>(kRowCells)) {
        listView_->setVisible(true);
        for (const std::string& item : items)
            listView_->addCell(BaseUi::make<CommonItemCellUi>(item));
        return;
    }
    listView_->setVisible(false);
    const engine::Size area = panel->contentSize();
    const double middle = area.width / 2;
    // Cells are placed by their centres. In an area 500 wide with cells 150 wide, one stands at
    // 250, two at 160 and 340, three at 75, 250 and 425.
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto cell = BaseUi::make<CommonItemCellUi>(items[i]);
        cell->setAnchorPoint({0.5, 0.5});
        const double half = cell->contentSize().width / 2;
        double x = middle;
        if (items.size() == 2) x = i == 0 ? middle - kPairOffset : middle + kPairOffset;
        if (items.size() == 3) x = i == 0 ? half : i == 1 ? middle : area.width - half;
        cell->setPosition(x, area.height / 2);
        panel->addChild(cell);
    }
}

// The number of plunder results is ignored here: a player with 3 tokens and a maximum of 10 sees
// "3/10".
void CommonGetRewardBigDialog::showRobTokens(engine::Label& numLabel, long long) {
    const nlohmann::json& most = engine::member(gameCfg::get("rob"), "maxrob");
    numLabel.setString(std::to_string(Player::instance().getRobCount()) + "/" + engine::valueText(most));
}

void CommonGetRewardBigDialog::showRobbedPiece(engine::Label& topEndLabel, const RewardRecord& piece) {
    CommonGetRewardDialog::showRobbedPiece(topEndLabel, piece);
    const engine::Color3B colour = getQualityColor(piece.quality);
    topEndLabel.setTextColor({colour.r, colour.g, colour.b, 255});
}

std::shared_ptr<CommonGetRewardDialog> CommonGetRewardBigDialog::makeNext(const std::string& rewards,
                                                                          nlohmann::json data, double goldNum,
                                                                          double getRankNum) const {
    // Mode and callback go on unchanged, so the next dialog can repeat the action in its turn.
    return BaseUi::make<CommonGetRewardBigDialog>(getlocal("storage_getreward_title"), rewards, type(),
                                                  callBack(), std::move(data), goldNum, getRankNum);
}
