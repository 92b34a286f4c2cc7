/*
 * Draws the three places from standings the peak-war model already holds, so a redraw sends no
 * request. setRankDetail stores the mode, picks the matching list and hands one entry to drawPlace
 * for each place. The tick repeats that with the stored mode, which is how changed model data
 * reaches the screen.
 */
#include "app/ui/contest/ContestLegendCampRank.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/models/ServerBattle.h"
#include "app/network/GameRequests.h"
#include "app/ui/contest/ContestStandings.h"
#include "app/ui/contest/ContestTexts.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

// The constructor needs an owner, so the registry is given create as the factory for making the
// panel by name.
static const engine::ClassRegistrar<BaseUi, ContestLegendCampRank> registrar{"ContestLegendCampRank",
                                                                             &ContestLegendCampRank::create};
// A tab of the country war's hub, in the plain host dialog as its owner, after the camp map index.
static const DevOpener devOpener{
    "ContestLegendCampRank",
    {.request =
         [](const nlohmann::json&, DevOpener::Ready ready) {
             GameRequests::unguarded().getmapindex(DevOpener::whenAnswered(std::move(ready)));
         },
     .make = DevOpener::heldByHost([](BaseUi& owner) { return ContestLegendCampRank::create(owner); }),
     .host = DevHost::Dialog}};

namespace {
constexpr int kPlaces = 3;
constexpr int kEntryValues = 3;
}  // namespace

ContestLegendCampRank::ContestLegendCampRank(BaseUi& owner)
    : BaseUi(uiPath("contest", "ContestLegendCampRank")), fatherobj_(&owner) {}

std::shared_ptr<ContestLegendCampRank> ContestLegendCampRank::create(BaseUi& owner) {
    return BaseUi::make<ContestLegendCampRank>(owner);
}

void ContestLegendCampRank::bindLocalString() {
    setStringForLabel("txtRankReward", ContestTexts::campRewardLine());
}

// Places count from 1, and so does listAt: place 1 reads the first entry. A list with two entries
// leaves place 3 in its empty form.
void ContestLegendCampRank::setRankDetail(int mode) {
    showCurrentRank_ = mode;
    const ServerBattle& model = ServerBattle::instance();
    const nlohmann::json& standings = mode == 1 ? model.getActive() : model.getLastActive();
    for (int place = 1; place <= kPlaces; ++place)
        drawPlace(place, listAt(standings, place));
}

// An entry holds score, nodes held and camp, in that order. For example [1200, 5, 3] at place 1
// shows the icon of camp 3, 5 nodes and a score of 1200. Without a full entry the icon is that of
// the camp whose number equals the place, and the three texts show the no-place mark.
void ContestLegendCampRank::drawPlace(int place, const nlohmann::json& entry) {
    const std::string n = std::to_string(place);
    auto* icon = field<engine::Sprite>("spLegion" + n);
    if (!entry.is_array() || entry.size() < kEntryValues) {
        if (icon) loadTextureForSprite(icon, Player::instance().getCampIcon(place));
        for (const char* label : {"txtRank", "txtStronghold", "txtMoney"})
            setStringForLabel(label + n, ContestStandings::kNoPlace);
        return;
    }
    // A camp outside 1 to 3 is only logged: the icon keeps the picture it had, while the texts
    // below are still filled in.
    const auto camp = engine::wholeOf(listAt(entry, 3));
    if (camp && *camp >= 1 && *camp <= kPlaces) {
        if (icon) loadTextureForSprite(icon, Player::instance().getCampIcon(*camp));
    } else {
        engine::log("ContestLegendCampRank: the standings entry of place ", place,
                    " names no camp of 1 to 3");
    }
    setStringForLabel("txtRank" + n, getlocal("lucktoturnrankingnum", {getlocal("allianceAttack_Week" + n)}));
    setStringForLabel("txtStronghold" + n,
                      getlocal("countryNumber_font", {engine::valueText(listAt(entry, 2))}));
    setStringForLabel("txtMoney" + n, engine::valueText(listAt(entry, 1)));
}

// The counter starts at 30, so the first tick draws and sets it to 0. Ticks 2 to 31 raise it back
// to 30 and tick 32 draws again. It counts calls, not dt, and a mode change from outside does not
// reset it.
void ContestLegendCampRank::tick(double dt) {
    BaseUi::tick(dt);
    if (refreshRankdDelay_ >= kRefreshRank) {
        refreshRankdDelay_ = 0;
        setRankDetail(showCurrentRank_);
    } else {
        ++refreshRankdDelay_;
    }
}
