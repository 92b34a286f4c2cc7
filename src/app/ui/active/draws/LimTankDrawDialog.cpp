/*
 * Runs the rules common to both limited-ship dialogs, with the state, the blueprint and the
 * display of the time supplied by the subclass. fastTick() derives the points, the free-draw
 * button and the end of the window from state() on each tick, so no copy of them is kept here. A
 * draw goes from a click handler through draw() to the server, and its reply refreshes the ranking
 * and opens the reveal. Prices and the blueprint's ship come from configuration.
 */
#include "app/ui/active/draws/LimTankDrawDialog.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/ui/active/rankings/LimtankInfoDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/handBook/HandBookInfoDialog.h"
#include "app/ui/shop/ShopPaperShowOneDialog.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"

namespace {

const nlohmann::json& config() {
    return ActivityCfg::instance().getCfgByKey(LimTankDrawDialog::kKey);
}

double now() {
    return static_cast<double>(base().serverTime);
}

}  // namespace

LimTankDrawDialog::LimTankDrawDialog(const std::string& layout) : BaseDialog(layout) {
    FLEET_HANDLERS(LimTankDrawDialog, freeButtonClick, diamondButtonClick, rewardInfoButtonClick,
                   tankinfoButtonClick);
}

// A state without gettime counts as 0, which makes the draw due. With gettime 1000, a server time
// of 999 gives -1 and is refused, while 1000 gives 0 and is accepted.
bool LimTankDrawDialog::freeDue(const nlohmann::json& state) {
    if (!state.is_object()) return false;
    return now() - engine::numberOr(engine::member(state, "gettime"), 0) >= 0;
}

std::string LimTankDrawDialog::shipOfPaper(const std::string& paperId) {
    if (paperId.empty()) return {};
    return engine::valueText(engine::member(paperCfg::get(paperId), "tankId"));
}

std::string LimTankDrawDialog::shipName() const {
    const std::string ship = featuredShip();
    return ship.empty() ? std::string() : getlocal("tank" + ship);
}

void LimTankDrawDialog::bindLocalString() {
    setLocalStringForButton("freeButton", "limtankfreedes");
    setLocalStringForButton("diamondButton", "limtankdiamonddes");
    setLocalStringForButton("rewardInfoButton", "limtankrewarddes");
    setLocalStringForLabel("timeLabledes", "limtanktimelab");
    setStringForLabel("priceLable", engine::valueText(engine::member(config(), "gem")));
}

void LimTankDrawDialog::fastTick(double) {
    const nlohmann::json& limtank = state();
    if (!limtank.is_object()) return;
    setStringForLabel(pointsLabel(), engine::valueText(engine::member(limtank, "point")));
    showFreeRule(freeDue(limtank), limtank);
    // With et 5000 and a server time of 4990 the subclass is given 10. At 5003 it is given -3
    // first, and the dialog closes right after, so showTimeLeft() has to cope with a negative
    // value. A state without et closes at once.
    const double left = engine::numberOr(engine::member(limtank, "et"), 0) - now();
    showTimeLeft(limtank, left);
    // A server time that moves on by replies can step past the end, so any time at or after it closes.
    if (left <= 0) close();
}

void LimTankDrawDialog::showFreeRule(bool due, const nlohmann::json& limtank) {
    setShown(findField("timeLable"), !due);
    setShown(findField("timeLabledes"), !due);
    if (!due)
        setStringForLabel("timeLable",
                          formatSecond(engine::numberOr(engine::member(limtank, "gettime"), 0) - now()));
    auto* button = field<engine::Button>("freeButton");
    // The button is touched only when its enabled state differs from the rule, which spares a
    // needless update on the other ticks.
    if (button && button->isEnabled() != due) setButtonDisable(button, !due);
}

// The hook runs before the request, so a subclass can clear old rows while the reply is on its
// way.
void LimTankDrawDialog::getRanking() {
    rankingAsked();
    requests().getLimTankRankingReward(onSuccess([this](const nlohmann::json& data) { showRanking(data); }));
}

void LimTankDrawDialog::showRanking(const nlohmann::json& data) {
    // A missing myrank reads as 0, and 0 means unranked, so both show the limtanknot text in place
    // of a number.
    const long long place = engine::wholeOr(engine::member(data, "myrank"), 0, "myrank");
    setStringForLabel("rankingnumLable", place == 0 ? getlocal("limtanknot") : std::to_string(place));
}

void LimTankDrawDialog::freeButtonClick() {
    // The rule is checked again at the click, so a button that is still enabled from an earlier
    // tick sends nothing once the draw is no longer due.
    if (!freeDue(state())) return;
    draw(true);
}

void LimTankDrawDialog::diamondButtonClick() {
    const double price = engine::numberOr(engine::member(config(), "gem"), 0);
    // Having exactly the price is enough: at a price of 50, 50 gems go on to the draw and 49 get
    // the tip.
    if (price > Player::instance().gem()) {
        CommonDialogTool::tips(getlocal("gem") + getlocal("not_enough"));
        return;
    }
    draw(false);
}

void LimTankDrawDialog::draw(bool free) {
    requests().getLimTankReward(free, onSuccess([this, free](const nlohmann::json& data) {
                                    // The ranking is asked for as soon as the draw is accepted and
                                    // once more through the callback given to the reveal, so
                                    // showRanking() must bear being called twice for one draw.
                                    getRanking();
                                    BaseUi::make<ShopPaperShowOneDialog>(
                                        engine::valueText(engine::member(data, "paperId")), kRevealShown,
                                        engine::valueText(engine::member(data, "paperpieceId")),
                                        guarded([this] { getRanking(); }))
                                        ->show();
                                    // This holds only until the next tick, when showFreeRule()
                                    // decides again from gettime in the state.
                                    if (free)
                                        if (auto* button = field<engine::Button>("freeButton"))
                                            setButtonDisable(button, true);
                                }));
}

void LimTankDrawDialog::rewardInfoButtonClick() {
    BaseUi::make<LimtankInfoDialog>()->show();
}

void LimTankDrawDialog::tankinfoButtonClick() {
    const std::string ship = featuredShip();
    if (ship.empty()) return;
    BaseUi::make<HandBookInfoDialog>(ship)->show();
}
