/*
 * Shows one alliance of the join list, with a button that applies to it or withdraws a pending
 * application. `init` draws the place art, badge and button state, while `fastTick` refreshes the
 * country and the other facts; both do nothing more when `record()` is null. The pending list in
 * the Alliance model decides which way a tap goes. `closedReason` serves both the button's
 * brightness and the refusal toast, so the two follow the same rules.
 */
#include "app/ui/alliance/AllianceJoinCardCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/allianceBaseCfg.h"
#include "app/models/Alliance.h"
#include "app/models/FeatureGate.h"
#include "app/models/Player.h"
#include "app/network/base.h"
#include "app/ui/alliance/AllianceCountry.h"
#include "app/ui/alliance/AllianceRowOpener.h"
#include "app/ui/alliance/controller/AllianceController.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, AllianceJoinCardCellUi, int, nlohmann::json);
// The second alliance of the search list.
static const DevOpener devOpener{"AllianceJoinCardCellUi", allianceRowOpener()};

namespace {

const AllianceListRowUi::PlaceArt kPlaceArt = {
    "Partition",
    {"ccs/UiImages/commonBg/battle_img_paihang01.png", "ccs/UiImages/commonBg/battle_img_paihang02.png",
     "ccs/UiImages/commonBg/battle_img_paihang03.png"},
    {"ccs/UiImages/common/battle_img_shuzi01.png", "ccs/UiImages/common/battle_img_shuzi02.png",
     "ccs/UiImages/common/battle_img_shuzi03.png"}};

void toast(const std::string& key, const std::vector<LocalValue>& values = {}) {
    CommonDialogTool::tips(getlocal(key, values));
}

const nlohmann::json& pendingApplications() {
    // Read from the model at each call, so a tap sees the current applications and not those from
    // when the row was built. An absent list counts as empty.
    return engine::arrayOr(
        engine::member(engine::member(Alliance::instance().getMyguildList(), "info"), "apply"));
}

double tableNumber(const char* key) {
    // A missing entry reads as 0, with opposite effects below: a `joinNeedTime` of 0 asks for no
    // wait, while an `applyLimit` of 0 stops every application, since 0 >= 0.
    return engine::numberOr(allianceBaseCfg::get(key), 0);
}

bool sameValue(const nlohmann::json& a, const nlohmann::json& b) {
    // Compares as text, so that the number 12 and the text "12" are the same id.
    return engine::valueText(a) == engine::valueText(b);
}

// Why the alliance takes no application of the player's (another country, join mode 3, no room), as
// the key of its toast; nullptr when it takes one.
const char* closedReason(const nlohmann::json& alliance) {
    // The first reason that holds wins: a full alliance of another country is refused for its
    // country.
    if (engine::wholeOrTextOf(engine::member(alliance, "country"), "country") != Player::instance().country())
        return "alliance_apply_limit_country";
    if (engine::numberOf(engine::member(alliance, "atype")) == 3.0) return "alliance_apply_limit_type";
    // An alliance with 30 of 30 members is closed and one with 29 is open. Missing counts give 0
    // >= 0 and close it too.
    if (engine::numberOr(engine::member(alliance, "mn"), 0) >=
        engine::numberOr(engine::member(alliance, "maxmn"), 0))
        return "alliance_apply_limit_num";
    return nullptr;
}

}  // namespace

AllianceJoinCardCellUi::AllianceJoinCardCellUi(int index, nlohmann::json id)
    : AllianceListRowUi(uiPath("alliance", "AllianceJoinCardCellUi"), index, std::move(id)) {
    FLEET_HANDLERS(AllianceJoinCardCellUi, allianceApplyButtonClick);
}

bool AllianceJoinCardCellUi::isPending(const nlohmann::json& id) {
    for (const nlohmann::json& pending : pendingApplications())
        if (sameValue(pending, id)) return true;
    return false;
}

void AllianceJoinCardCellUi::bindLocalString() {
    setStringForLabel("allianecContryTitleLabel", getlocal("country") + ":");
    setLocalStringForButton("allianceApplyButton", "applyFor");
    setStringForLabel("allianceMemberLabel", getlocal("alliance_member") + ":");
    setStringForLabel("allianceMbLabel", "");
}

void AllianceJoinCardCellUi::init() {
    AllianceListRowUi::init();
    showPlaceAndBadge(kPlaceArt);
    const nlohmann::json* alliance = record();
    if (!alliance) return;
    // Only the look changes; the button is not disabled here, so a tap can still bring the toast
    // that gives the reason.
    if (auto* button = field<engine::Button>("allianceApplyButton"))
        button->setBright(closedReason(*alliance) == nullptr);
    // Replaces the caption that `bindLocalString` sets, so it has to run after it.
    if (isPending(engine::member(*alliance, "id")))
        setLocalStringForButton("allianceApplyButton", "alliance_cancel_apply");
}

void AllianceJoinCardCellUi::fastTick(double) {
    const nlohmann::json* alliance = record();
    if (!alliance) return;
    const nlohmann::json& country = engine::member(*alliance, "country");
    setStringForLabel("allianecContryLabel", AllianceCountry::name(country));
    if (auto* label = field<engine::Label>("allianecContryLabel"))
        label->setColor(AllianceCountry::colour(country));
    refreshFacts(*alliance, "levnumLabel");
}

void AllianceJoinCardCellUi::allianceApplyButtonClick() {
    const nlohmann::json* alliance = record();
    if (!alliance) return;
    const nlohmann::json& allianceId = engine::member(*alliance, "id");
    AllianceController& controller = AllianceController::instance();
    // Comes before every check, so that a player can withdraw even when the alliance has since
    // filled up or the waiting time is still running.
    if (isPending(allianceId)) {
        controller.cancelApplyAlliance(allianceId, {});
        return;
    }
    if (!FeatureGate::enter(
            {.levelKey = "allianceNeedLevel", .absentLevel = 0, .levelRefusal = "buildingNotOpenTip3"}))
        return;
    if (const char* reason = closedReason(*alliance)) {
        toast(reason);
        return;
    }
    const double wait = tableNumber("joinNeedTime");
    // Time since `nextt`, in seconds. With a wait of 7200, `nextt` 10000 and server time 13600,
    // 3600 have passed, which is too few. The toast then says 2 hours, the whole wait and not what
    // is left of it. A missing `nextt` reads as 0, which makes the elapsed time the full server
    // time.
    const double since = static_cast<double>(base().serverTime) -
                         engine::numberOr(engine::member(Alliance::instance().getMyguildList(), "nextt"), 0);
    if (since < wait) {
        toast("alliance_apply_limit", {wait / 3600});
        return;
    }
    // The limit counts applications already pending: with a limit of 3, a player with 2 may send a
    // third, and one with 3 may not.
    if (static_cast<double>(pendingApplications().size()) >= tableNumber("applyLimit")) {
        toast("alliance_apply_count_limit");
        return;
    }
    // The callback captures nothing, so it does not depend on this row still being there when it
    // runs.
    controller.applyAlliance(id(), [] { AllianceController::instance().enterOwnAlliance(); });
}
