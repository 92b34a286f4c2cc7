/*
 * Adds timing to the shared list card: one delayed first load of the rows, and a countdown worked
 * out anew each frame until the wait ends. init makes the list, without which loadListView does
 * nothing, and each row the list asks for comes from makeRow.
 */
#include "app/ui/alliance/AllianceJoinCardUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/allianceBaseCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Alliance.h"
#include "app/network/base.h"
#include "app/ui/alliance/AllianceJoinCardCellUi.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, AllianceJoinCardUi);

AllianceJoinCardUi::AllianceJoinCardUi()
    : AllianceListCardUi(uiPath("alliance", "AllianceJoinCardUi"), {340, 35}) {}

void AllianceJoinCardUi::bindLocalString() {
    AllianceListCardUi::bindLocalString();
    setLocalStringForLabel("allianceApplyLabel", "alliance_apply_CountDown");
}

void AllianceJoinCardUi::init() {
    AllianceListCardUi::init();
    addToGlobalShowingUi();
    createList("AllianceJoinCardCellUi", uiPath("alliance", "AllianceJoinCardCellUi"));
}

void AllianceJoinCardUi::onEnter() {
    AllianceListCardUi::onEnter();
    // The flag outlives a single entry, so entering the scene again queues no second load.
    if (firstLoadAsked_) return;
    firstLoadAsked_ = true;
    after(kFirstLoadDelay, [this] { loadListView(); });
}

std::shared_ptr<BaseUi> AllianceJoinCardUi::makeRow(int index, const nlohmann::json& id) const {
    return BaseUi::make<AllianceJoinCardCellUi>(index, id);
}

void AllianceJoinCardUi::fastTick(double) {
    if (waitOver_) return;
    const double wait = engine::numberOr(allianceBaseCfg::get("joinNeedTime"), 0);
    // With a wait of 3600, a nextt of 9000 and a server time of 10000, 1000 have passed and the
    // label shows 2600.
    const double since = static_cast<double>(base().serverTime) -
                         engine::numberOr(engine::member(Alliance::instance().getMyguildList(), "nextt"), 0);
    if (since < wait) {
        setStringForLabel("allianceApplyTimeLabel", formatSecond(wait - since));
        return;
    }
    // Ends the polling: later frames return at the top, so a newer nextt does not bring the
    // countdown back.
    waitOver_ = true;
    setShown(field("allianceApplyLabel"), false);
    setShown(field("allianceApplyTimeLabel"), false);
}
