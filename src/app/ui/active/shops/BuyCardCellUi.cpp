/*
 * Shows one goal of the card purchase activity and lets the player claim its rewards. The row's
 * key selects both the goal in the configuration and the claimed mark in the server state. Binding
 * draws the title and rewards once, while each tick works out the mark state again and passes it
 * to the claim button, so a new count or a finished claim shows without rebuilding the row.
 */
#include "app/ui/active/shops/BuyCardCellUi.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/network/GameRequests.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

REGISTER_CLASS(BaseUi, BuyCardCellUi, std::string);
static const DevOpener devOpener{"BuyCardCellUi",
                                 {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "1"}};

namespace {

constexpr int kRewardsInPanel = 3;

}  // namespace

std::string BuyCardCellUi::filePath() {
    return uiPath("active", "BuyCardCellUi");
}

BuyCardCellUi::BuyCardCellUi(std::string key, Callback callback)
    : BaseListViewCellUi(filePath()), key_(std::move(key)), callback_(std::move(callback)) {
    FLEET_HANDLERS(BuyCardCellUi, getButtonClick);
    setName("row " + key_);
}

double BuyCardCellUi::cardsBought(const nlohmann::json& state, const std::string& kind) {
    // The count may be a number or numeric text; when neither is found the result is 0.
    return engine::numberOrTextOf(engine::member(engine::member(state, "buyinfo"), kind)).value_or(0);
}

const nlohmann::json& BuyCardCellUi::goal() const {
    return engine::member(ActivityCfg::instance().getCfgByKey("buycard"), key_);
}

activityPage::MarkState BuyCardCellUi::markState() const {
    using activityPage::MarkState;
    const nlohmann::json& state = Activity::instance().getBuyCard();
    const double need = engine::numberOrTextOf(engine::member(goal(), "num")).value_or(0);
    const std::string kind = engine::valueText(engine::member(goal(), "ntype"));
    // The count is tested before the claimed mark. With a goal of 5, 4 cards give NotReached
    // whatever the mark says, and from 5 cards on the mark decides.
    if (cardsBought(state, kind) < need) return MarkState::NotReached;
    // An empty optional never equals 1.0, so a goal without a claimed entry counts as claimable,
    // as does one marked with another number.
    const auto claimed = engine::numberOrTextOf(engine::member(engine::member(state, "hadget"), key_));
    return claimed == 1.0 ? MarkState::Claimed : MarkState::Claimable;
}

void BuyCardCellUi::bindLocalString() {
    setLocalStringForButton("getButton", "GrowthPlanCellGet");
}

void BuyCardCellUi::bindUiNode() {
    initLoading();
}

void BuyCardCellUi::initLoading() {
    setStringForLabel(
        "acctitle1",
        getlocal("buycard_cell_title", {getlocal("spy_" + engine::valueText(engine::member(goal(), "ntype"))),
                                        engine::member(goal(), "num")}));
    // This row uses just the first of the layout's three title labels.
    for (const char* hidden : {"acctitle2", "acctitle3"})
        if (auto* label = field(hidden)) label->setVisible(false);
    auto* panel = field("rewardListView");
    if (!panel) return;
    const std::string rewards = engine::textOr(engine::member(goal(), "r"));
    // A panel 300 wide gives slots of 100, so the rewards stand at x 0, 100 and 200. The slot
    // width sets the spacing and does not limit how many rewards are added.
    const double slot = panel->contentSize().width / kRewardsInPanel;
    std::size_t start = 0;
    // Cuts the reward text at each bar. For "a|b" the first pass takes "a" and moves the start to
    // 2; the second finds no further bar, takes "b" and stops. An empty text adds no cells.
    for (int i = 0; start <= rewards.size() && !rewards.empty(); ++i) {
        const std::size_t bar = rewards.find('|', start);
        const std::string item =
            rewards.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        auto cell = BaseUi::make<CommonItemCellUi>(item, std::nullopt, std::nullopt, true);
        cell->setPosition(i * slot, 0);
        panel->addChild(cell);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
}

void BuyCardCellUi::fastTick(double) {
    activityPage::showMarkButton(*this, "getButton", markState());
}

void BuyCardCellUi::getButtonClick() {
    // The shared claim routine gets the reward text, a sender that names the goal by its key, and
    // a step to run after sending.
    activityPage::claimRow(
        *this, "getButton", engine::textOr(engine::member(goal(), "r")),
        [this](engine::ReplyCallback done) { requests().activeBuyCardCharge(key_, std::move(done)); },
        [this] {
            // Calling an empty std::function throws, and the callback is optional, hence the test.
            if (callback_) callback_(key_);
        });
}
