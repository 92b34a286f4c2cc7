/*
 * Keeps the contest's entry screen in step with the ArenaPeak model and leads its buttons to
 * requests or other dialogs. fastTick gathers the values the screen depends on and runs refresh
 * when they change; refresh then sets the buttons and the leaders' heads. The enrol handler
 * changes no button itself, so the screen follows only once the model does. The rules text is put
 * together on demand from the model's times and the config tables.
 */
#include "app/ui/arenaPeak/ArenaPeakLoginDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/bigSwitchCfg.h"
#include "app/config/gameConfig/personalStruggleCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/models/ArenaPeak.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/arenaPeak/ArenaPeakRnakHeadUi.h"
#include "app/ui/arenaPeak/ArenaPeakWorshipDialog.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, ArenaPeakLoginDialog);

namespace {

constexpr int kExchangeShowType = 3;
constexpr int kRankType = 8;
constexpr int kRankSubType = 1;

std::string headField(int place) {
    return "no" + std::to_string(place) + "_ArenaPeakRnakHeadUi";
}

}  // namespace

ArenaPeakLoginDialog::ArenaPeakLoginDialog() : BaseDialog(uiPath("arenaPeak", "ArenaPeakLoginDialog")) {
    FLEET_HANDLERS(ArenaPeakLoginDialog, enrollButtonClick, worshipButtonClick, rewardExchangeButtonClick,
                   rewardPreviewButtonClick, rankButtonClick, infoButtonClick);
}

void ArenaPeakLoginDialog::bindUiNode() {
    // The heads stay hidden until refresh knows which places are taken.
    for (int place = 1; place <= kHeads; ++place)
        setShown(field(headField(place)), false);
}

void ArenaPeakLoginDialog::bindLocalString() {
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui")))
        frame->setTitle(getlocal("longMarch_arenaPeak"));
    setLocalStringForLabel("rankButtonTitleLabel", "arenaPeak_RankingName");
    setLocalStringForButton("rewardExchangeButton", "arenaPeak_Exchange");
    setLocalStringForButton("rewardPreviewButton", "arenaPeak_Preview");
    setLocalStringForButton("infoButton", "arenaPeak_Info");
    // Comes after the text is set, since the width is to fit it.
    buttonAutoWidth(field<engine::Button>("infoButton"));
    setLocalStringForButton("enrollButton", "arenaPeak_Enroll");
    setLocalStringForButton("worshipButton", "arenaPeak_worship");
    setLocalStringForLabel("labelNoInfo", "alliancebossnillab");
}

void ArenaPeakLoginDialog::fastTick(double) {
    const ArenaPeak& peak = ArenaPeak::instance();
    // Whatever refresh reads has to be represented here, or a change of it would go unnoticed. The
    // leaders are represented by their contest number alone, with -1 for no leaders or no number.
    const nlohmann::json watched = {peak.getShowState(), peak.getEnrollState(), peak.get("worship"),
                                    peak.topPlayers().empty() ? -1 : peak.contestNumber().value_or(-1)};
    onValueChange("peak", watched, [this] { refresh(); });
}

void ArenaPeakLoginDialog::refresh() {
    const ArenaPeak& peak = ArenaPeak::instance();
    const bool open = peak.getShowState() == 1;
    const long long enrol = peak.getEnrollState();
    // Worship needs the show state 1 and a worship value of exactly 0; a missing value reads as -1
    // and disables the button.
    setButtonDisable(field<engine::Button>("worshipButton"),
                     !(open && engine::numberOr(peak.get("worship"), -1) == 0));
    // Only the enrol state -1 offers enrolment. With any other the button is disabled and its text
    // says that the player has already enrolled.
    setButtonDisable(field<engine::Button>("enrollButton"), !(open && enrol == -1));
    setLocalStringForButton("enrollButton", enrol == -1 ? "arenaPeak_Enroll" : "arenaPeak_EnrollAlready");
    const nlohmann::json& players = peak.topPlayers();
    for (int place = 1; place <= kHeads; ++place) {
        auto* head = dynamic_cast<ArenaPeakRnakHeadUi*>(findField(headField(place)));
        // Places count from 1 and the array from 0: with two players, places 1 and 2 read entries
        // 0 and 1, and the later heads are hidden.
        const bool shown = static_cast<std::size_t>(place) <= players.size();
        setShown(head, shown);
        if (head && shown)
            head->setShow(place == 1, place == 1 ? kFirstScale : kOtherScale, place,
                          players[static_cast<std::size_t>(place - 1)]);
    }
    // Has to come after the worship check above, which may just have enabled the button although
    // there is nobody to worship.
    if (players.empty()) setButtonDisable(field<engine::Button>("worshipButton"), true);
    setShown(field("labelNoInfo"), players.empty());
}

// The values fill the rules text by position, so their order and number are fixed, and the unlock
// level and the first two days are given twice. A time that is missing gives an empty string in
// its place, which keeps the later values from moving up: with only four times, hourOf(4) and
// lastHour are empty and the list still has twelve entries.
std::vector<std::string> ArenaPeakLoginDialog::rulesValues(const std::vector<long long>& times) {
    const std::string unlock = engine::valueText(bigSwitchCfg::needLevel("extrarenaNeedLevel").value_or(0));
    const auto at = [&times](std::size_t i) {
        return i < times.size() ? std::optional(times[i]) : std::nullopt;
    };
    const auto day = [&](std::size_t i) {
        return at(i) ? weekdayText(static_cast<double>(*at(i)), "allianceAttack_Week") : std::string();
    };
    const auto hourOf = [&](std::size_t i) {
        return at(i) ? std::to_string(localHour(static_cast<double>(*at(i)))) : std::string();
    };
    // A closing time at midnight falls in local hour 0 and is written as 24, so that a period
    // starting at 20 reads as 20 to 24 and not 20 to 0.
    const std::string lastHour = hourOf(5) == "0" ? "24" : hourOf(5);
    return {unlock,
            day(0),
            day(1),
            day(2) + hourOf(2),
            day(3) + hourOf(3),
            hourOf(4),
            lastHour,
            engine::valueText(personalStruggleCfg::get("originalpoints")),
            engine::valueText(personalStruggleCfg::get("battleTimes")),
            day(0),
            day(1),
            unlock};
}

void ArenaPeakLoginDialog::enrollButtonClick() {
    // The tip appears only once the server has accepted the enrolment.
    requests().reqExtrarenaApply(onSuccess(
        [](const nlohmann::json&) { CommonDialogTool::tips(getlocal("arenaPeak_EnrollSuccess")); }));
}

void ArenaPeakLoginDialog::worshipButtonClick() {
    BaseUi::make<ArenaPeakWorshipDialog>()->show();
}

void ArenaPeakLoginDialog::rewardExchangeButtonClick() {
    SceneDialogs::open("ArenaExchangeDialog", nlohmann::json::array({kExchangeShowType}));
}

void ArenaPeakLoginDialog::rewardPreviewButtonClick() {
    SceneDialogs::open("ContestServerResDialog");
}

void ArenaPeakLoginDialog::rankButtonClick() {
    // The reply is checked here and not through onSuccess, because a refusal has to show its own
    // tip. On success the rank data travels to RankDialog as its third argument, after the two
    // type numbers. The handler captures nothing of this dialog, so it does not depend on the
    // dialog still being open.
    requests().getextraRank([](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) {
            CommonDialogTool::tips(getlocal("error_rank_noData"));
            return;
        }
        SceneDialogs::open(
            "RankDialog", nlohmann::json::array({kRankType, kRankSubType, engine::member(envelope, "data")}));
    });
}

void ArenaPeakLoginDialog::infoButtonClick() {
    // Copied one by one in the order that rulesValues gives, since the text takes them by
    // position.
    std::vector<LocalValue> values;
    for (const std::string& value : rulesValues(ArenaPeak::instance().getTimeData()))
        values.emplace_back(value);
    CommonDescDialog(getlocal("arenaPeak_InfoTitle"), getlocal("arenaPeak_InfoDesc", values));
}
