/*
 * Works from one blueprint id, from which the tables give the ship, its building price and the
 * break-up reward. The red button passes the reward text to the shared confirmation and leaves the
 * rest to it, while the blue button sends its own request and handles the reply. That reply goes
 * through `checkServerData` whether or not the window is still running; what differs is whether
 * anything is shown afterwards.
 */
#include "app/ui/paper/PaperRewardUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/paperBreakCfg.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/paper/PaperGetShipDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, PaperRewardUi, std::string);
static const DevOpener devOpener{"PaperRewardUi",
                                 {.arguments = {{"paperId", DevOpener::Kind::Text}}, .sample = "1"}};

namespace {

// The reward cell's size, used to centre it: in a panel 350 wide the cell starts at (350 - 150) /
// 2 = 100.
constexpr double kCellWidth = 150;
constexpr double kCellHeight = 130;

std::string shipOf(const std::string& paperId) {
    return engine::valueText(engine::member(paperCfg::get(paperId), "tankId"));
}

}  // namespace

PaperRewardUi::PaperRewardUi(std::string paperId)
    : BaseDialog(uiPath("paper", "PaperRewardUi")), paperId_(std::move(paperId)) {
    FLEET_HANDLERS(PaperRewardUi, redButtonClick, blueButtonClick);
}

// Goes from the blueprint to its quality and from there to the break-up row. With type 1 and num
// 20 the result is "13_20"; with any other type it is "14_20".
std::string PaperRewardUi::breakUpRewards(const std::string& paperId) {
    const auto quality = engine::wholeOr(engine::member(paperCfg::get(paperId), "quality"), 0, "quality");
    const nlohmann::json& row = paperBreakCfg::row(quality);
    const auto num = engine::wholeOr(engine::member(row, "num"), 0, "num");
    // A count of zero or less gives an empty text, which `redButtonClick` takes as nothing to
    // break up for.
    if (num <= 0) return {};
    const bool low = engine::wholeOr(engine::member(row, "type"), 1, "type") == 1;
    return std::string(low ? "13_" : "14_") + std::to_string(num);
}

void PaperRewardUi::init() {
    BaseDialog::init();
    setStringForLabel("titleLabel", getlocal("paper_get_title"));
    // The id becomes part of a reward string: only a plain id may.
    if (auto* panel = field("rewardListPanel"); panel && isPlainId(paperId_)) {
        auto cell = BaseUi::make<CommonItemCellUi>("6_1_" + paperId_);
        cell->setPosition(
            {(panel->contentSize().width - kCellWidth) / 2, (panel->contentSize().height - kCellHeight) / 2});
        panel->addChild(cell);
    }
}

void PaperRewardUi::bindLocalString() {
    setLocalStringForButton("redButton", "shop_fenjie");
    // The price belongs to the ship, not the blueprint, so it is read from `tankCfg` by way of
    // `shipOf`.
    const double gold = tankCfg::number(shipOf(paperId_), "produceGold");
    setStringForButton("blueButton", getlocal("paper_build", {engine::numberText(gold)}));
}

void PaperRewardUi::redButtonClick() {
    const std::string rewards = breakUpRewards(paperId_);
    // Stops before the confirmation opens, so the player is not asked to agree to an empty reward.
    if (rewards.empty()) {
        engine::log("PaperRewardUi: blueprint ", paperId_, " has no break-up value");
        return;
    }
    // The confirmation is given a weak pointer, so it can reach this window to close it without
    // that pointer keeping the window alive.
    std::weak_ptr<BaseDialog> self = std::static_pointer_cast<BaseDialog>(shared_from_this());
    BaseUi::make<CommonGetRewardDialog>(getlocal("paper_breakup_title"), rewards, 6,
                                        CommonGetRewardDialog::CallBack(self), nlohmann::json(paperId_))
        ->show();
}

void PaperRewardUi::blueButtonClick() {
    requests().paperTankProduce(paperId_, [this](const engine::Reply& reply) {
        // A window closed meanwhile shows nothing; the models still take the reply.
        if (!isRunning()) {
            base().checkServerData(reply, false);
            return;
        }
        // A refused build returns here with the window still open and no ship revealed.
        if (!base().checkServerData(reply).first) return;
        // The ship id is taken into a local before `close()`, since `paperId_` belongs to the
        // window being closed.
        const std::string ship = shipOf(paperId_);
        close();
        BaseUi::make<PaperGetShipDialog>(ship)->show();
    });
}
