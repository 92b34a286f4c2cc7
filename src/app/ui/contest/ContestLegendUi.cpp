/*
 * Drives a tab that keeps two rankings in one panel. bindLocalString builds both rankings, hides
 * one and fills the texts that stay fixed; tick then derives the mode from the peak war's next
 * start and hands it to both rankings when it changes. The two ranking buttons only swap
 * visibility, so a ranking brought into view has already been given the latest mode. The fight
 * button requests the map first and opens the map dialog from the reply.
 */
#include "app/ui/contest/ContestLegendUi.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/globalCountryMapActiveCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/contest/ContestLegendCampRank.h"
#include "app/ui/contest/ContestLegendLeaderboard.h"
#include "app/ui/contest/ContestTexts.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"

static const engine::ClassRegistrar<BaseUi, ContestLegendUi> registrar{"ContestLegendUi",
                                                                       &ContestLegendUi::create};
// A tab of the country war's hub, in the plain host dialog as its owner, after the camp map index.
static const DevOpener devOpener{
    "ContestLegendUi",
    {.request =
         [](const nlohmann::json&, DevOpener::Ready ready) {
             GameRequests::unguarded().getmapindex(DevOpener::whenAnswered(std::move(ready)));
         },
     .make = DevOpener::heldByHost([](BaseUi& owner) { return ContestLegendUi::create(owner); }),
     .host = DevHost::Dialog}};

namespace {
// Selects the peak war in the CountryBattleUtil calls, in the map request and in the arguments of
// CountryBattleDialog, so all of them have to use the same value.
constexpr int kPeakWar = 2;
// The showType under which ContestRewardUi pages through the peak war's level brackets.
constexpr int kPeakRewards = 4;
}  // namespace

ContestLegendUi::ContestLegendUi(BaseUi& owner)
    : BaseUi(uiPath("contest", "ContestLegendUi")), fatherobj_(&owner) {
    FLEET_HANDLERS(ContestLegendUi, btnCampRankClick, btnPersonRankClick, btnRankRewardClick, btnFightClick);
}

std::shared_ptr<ContestLegendUi> ContestLegendUi::create(BaseUi& owner) {
    return BaseUi::make<ContestLegendUi>(owner);
}

void ContestLegendUi::bindLocalString() {
    setLocalStringForButton("btnCampRank", "ServerRankButtonFont");
    setLocalStringForButton("btnPersonRank", "allianceAttack_Tab4");
    setLocalStringForButton("btnRankReward", "limtankrewardtitle");
    setLocalStringForButton("btnFight", "gotoMenu");
    // The leaderboard is the ranking in view at the start, so the button leading to it is hidden.
    // Hiding campRank_ further down is the other half of this starting state; change both
    // together.
    setShown(findField("btnPersonRank"), false);

    leaderboard_ = BaseUi::make<ContestLegendLeaderboard>();
    campRank_ = ContestLegendCampRank::create(*this);
    if (engine::Node* rankPanel = findField("rankPanel")) {
        rankPanel->addChild(leaderboard_);
        rankPanel->addChild(campRank_);
    }
    campRank_->setVisible(false);

    // An id without a node name gives an empty name here, and the prize text is still set.
    const std::string node =
        CountryBattleUtil::getNodeNameByID(kPeakWar, globalCountryMapActiveCfg::get("mapid")).value_or("");
    setStringForLabel("taskInfoLable", ContestTexts::peakPrize("loe_RewardInfo", node));
    const std::vector<double> starts =
        CountryBattleUtil::getActiveStart(kPeakWar).value_or(std::vector<double>{});
    setStringForLabel("openLable", ContestTexts::peakSchedule(starts));
}

void ContestLegendUi::tick(double dt) {
    BaseUi::tick(dt);
    const std::optional<double> next = CountryBattleUtil::getNextActiveOpenTime(kPeakWar);
    // A next start of exactly 0 stands for a war in progress. An empty optional does not equal
    // 0.0, so a missing start time counts as not running.
    const bool running = next == 0.0;
    if (auto* fight = field<engine::Button>("btnFight")) {
        fight->setEnabled(running);
        fight->setBright(running);
    }
    showCurrentRank_ = running ? 1 : 2;
    // The next start is a point on the server's clock, not a duration: a start of 5090 at server
    // time 5000 passes 90 to formatSecond.
    if (running)
        setLocalStringForLabel("txtCountDown", "countryBattleActiveStart");
    else
        setStringForLabel("txtCountDown", next ? formatSecond(*next - static_cast<double>(base().serverTime))
                                               : ContestTexts::kNoTime);
    // tickedMode_ is empty before the first tick, so that tick gets past this check and loads both
    // rankings. Later ticks end here while the mode is unchanged; without this the rankings would
    // reload on every tick.
    if (tickedMode_ == showCurrentRank_) return;
    tickedMode_ = showCurrentRank_;
    if (leaderboard_) leaderboard_->setRankDetail(showCurrentRank_);
    if (campRank_) campRank_->setRankDetail(showCurrentRank_);
}

// Swaps the button and the ranking as pairs, so that the button in view is the one for the ranking
// that is hidden. btnPersonRankClick is the exact reverse.
void ContestLegendUi::btnCampRankClick() {
    setShown(findField("btnCampRank"), false);
    setShown(leaderboard_.get(), false);
    setShown(findField("btnPersonRank"), true);
    setShown(campRank_.get(), true);
}

void ContestLegendUi::btnPersonRankClick() {
    setShown(findField("btnPersonRank"), false);
    setShown(campRank_.get(), false);
    setShown(findField("btnCampRank"), true);
    setShown(leaderboard_.get(), true);
}

void ContestLegendUi::btnRankRewardClick() {
    SceneDialogs::open("ContestRewardUi", nlohmann::json::array({kPeakRewards}));
}

void ContestLegendUi::btnFightClick() {
    // With the map dialog already open, the tap neither requests the map again nor opens a second
    // dialog.
    if (BaseDialog::getDialogForName("CountryBattleDialog")) return;
    CountryBattleController::instance().getMapInfo(kPeakWar, guarded([this] {
                                                       // The hub closed meanwhile: the map is not wanted any
                                                       // more.
                                                       if (!parent()) return;
                                                       SceneDialogs::open("CountryBattleDialog",
                                                                          nlohmann::json::array({kPeakWar}));
                                                   }));
}
