/*
 * Shows the camp battle tab and drives everything that depends on time from tick. bindLocalString
 * sets the fixed texts and ends with a first tick, so the standings, go button, countdown and auto
 * toggle are filled at once. Each tick works out whether a battle is running and hands that result
 * to the standings and the toggle, which keeps them in step. The click handlers then rely on
 * activeGoing_ and autoStatus_, the state cached by the latest tick that could determine it.
 */
#include "app/ui/contest/ContestWorldUi.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/countryMapActiveCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/CountryBattle.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/contest/ContestStandings.h"
#include "app/ui/contest/ContestTexts.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

static const engine::ClassRegistrar<BaseUi, ContestWorldUi> registrar{"ContestWorldUi",
                                                                      &ContestWorldUi::create};
// A tab of the country war's hub, in the plain host dialog as its owner, after the camp map index.
static const DevOpener devOpener{
    "ContestWorldUi",
    {.request =
         [](const nlohmann::json&, DevOpener::Ready ready) {
             GameRequests::unguarded().getmapindex(DevOpener::whenAnswered(std::move(ready)));
         },
     .make = DevOpener::heldByHost([](BaseUi& owner) { return ContestWorldUi::create(owner); }),
     .host = DevHost::Dialog}};

namespace {

constexpr double kBuffGap = 17;
constexpr double kAutoPadding = 30;

double now() {
    return static_cast<double>(base().serverTime);
}

// The own auto-battle setting: the time it was switched on, or nothing when off. Nothing at all without
// the own info.
std::optional<std::optional<double>> ownAuto() {
    const nlohmann::json& info =
        engine::member(engine::member(CountryBattle::instance().getMapInfo(), "myinfo"), "info");
    if (!info.is_object()) return std::nullopt;
    // Wraps the number even when it is empty, so that a setting that is off stays distinct from
    // missing info; updateAutoToggle leaves the button's state alone in the second case.
    return std::optional<std::optional<double>>(engine::numberOf(engine::member(info, "auto")));
}

}  // namespace

ContestWorldUi::ContestWorldUi(BaseUi& host) : BaseUi(uiPath("contest", "ContestWorldUi")), host_(&host) {
    FLEET_HANDLERS(ContestWorldUi, gotoButtonClick, setAutoButtonClick, rankButtonClick,
                   millitaryShopButtonClick);
}

std::shared_ptr<ContestWorldUi> ContestWorldUi::create(BaseUi& host) {
    return BaseUi::make<ContestWorldUi>(host);
}

void ContestWorldUi::bindLocalString() {
    setLocalStringForButton("millitaryShopButton", "nowHonor_title");
    setLocalStringForButton("rankButton", "worldNpc_RankingRewardTitle");
    setLocalStringForButton("gotoButton", "gotoMenu");
    const std::string node =
        CountryBattleUtil::getNodeNameByID(1, countryMapActiveCfg::get("mapid")).value_or(std::string());
    setStringForLabel("taskInfoLable", getlocal("taskInfoLable_font", {node}));
    auto* task = field("taskInfoLable");
    auto* buff = field<engine::Label>("buffInfoLable");
    // Places the buff line below the task line, whose text has to be set first because its height
    // is used. With the task at y 200 and 40 high, the buff line goes to 200 - 20 - 17 = 163.
    if (task && buff)
        buff->setPosition(
            {buff->position().x, task->position().y - task->contentSize().height / 2 - kBuffGap});
    setStringForLabel("rankInfoLable", getPlatLanguage() == "kr" ? "" : getlocal("contestScore"));
    const std::vector<double> starts = CountryBattleUtil::getActiveStart(1).value_or(std::vector<double>{});
    setStringForLabel(
        "openLable",
        getlocal("openLable_font", {weekdaysText(starts), ContestTexts::firstClockOutsideMidnight(starts)}));
    setStringForLabel("buffInfoLable", ContestTexts::buffLine());
    if (buff) changeLabel2UiRich(buff, std::nullopt, 20);
    tick(0);
}

void ContestWorldUi::tick(double dt) {
    BaseUi::tick(dt);
    const std::optional<double> next = CountryBattleUtil::getNextActiveOpenTime(1);
    // The next time is 0 while a battle runs. A missing time is not equal to 0, so it leaves go
    // disabled and shows the no-time text.
    const bool running = next == 0.0;
    setRankDetail(running);
    auto* go = field<engine::Button>("gotoButton");
    if (go) {
        go->setEnabled(running);
        go->setBright(running);
    }
    if (running)
        setLocalStringForLabel("timeOutLable", "countryBattleActiveStart");
    else
        setStringForLabel("timeOutLable", next ? formatSecond(*next - now()) : ContestTexts::kNoTime);
    updateAutoToggle(running, next);
}

// Shows the toggle during a battle or on the day of the next one, comparing days by their midnight
// timestamps. When it hides the toggle, both cached values stay as they were.
void ContestWorldUi::updateAutoToggle(bool running, std::optional<double> nextStart) {
    auto* toggle = field<engine::Button>("setAutoButton");
    if (!toggle) return;
    if (!running && (!nextStart || get0ClockTs(now()) != get0ClockTs(*nextStart))) {
        toggle->setVisible(false);
        return;
    }
    activeGoing_ = running;
    toggle->setVisible(true);
    const auto own = ownAuto();
    if (!own) return;
    const auto lastStart = CountryBattle::instance().getLastActiveStartTime();
    // A setting made at or after the last start counts as on; an older one has been used up. With
    // a last start of 1000, a setting from 1200 is on and one from 900 is off. Without a known
    // last start, any setting counts as on.
    const bool on = own->has_value() && (!lastStart || **own >= *lastStart);
    autoStatus_ = on;
    setLocalStringForButton("setAutoButton", on ? "countryBattle_cancelAuto" : "countryBattle_setAuto");
    // Dimmed only while a battle runs with auto off, the case that setAutoButtonClick refuses. The
    // button is not disabled here, so a tap can still bring up the explanation.
    toggle->setBright(on || !running);
    buttonAutoWidth(toggle, kAutoPadding, true);
}

void ContestWorldUi::setRankDetail(bool showCurrent) {
    setLocalStringForLabel("lastLable", showCurrent ? "currentLable_font" : "lastLable_font");
    const CountryBattle& model = CountryBattle::instance();
    ContestStandings::fill(*this, showCurrent ? model.getActive() : model.getLastActive());
}

// Going to the map by hand is refused while auto-battle is on, and a battle dialog that is already
// open is not requested a second time.
void ContestWorldUi::gotoButtonClick() {
    if (autoStatus_ == true) {
        CommonDialogTool::tips(getlocal("countryBattle_annotFightInAuto"));
        return;
    }
    if (BaseDialog::getDialogForName("CountryBattleDialog")) return;
    CountryBattleController::instance().getMapInfo(
        1, [] { SceneDialogs::open("CountryBattleDialog", nlohmann::json::array({1})); });
}

// During a battle auto can be cancelled but not switched on. An unknown status counts as off, so
// the request then asks to switch it on.
void ContestWorldUi::setAutoButtonClick() {
    if (activeGoing_ == true && autoStatus_ != true) {
        CommonDialogTool::tips(getlocal("countryBattle_activeGoingCannotAuto"));
        return;
    }
    requests().countryBattleSetAuto(!autoStatus_.value_or(false), [](const engine::Reply& reply) {
        if (!base().checkServerData(reply).first) {
            CommonDialogTool::tips(getlocal("fail"));
            return;
        }
        // The tip reports the setting as the model now holds it, not the value that was sent. The
        // button's caption follows with the next tick.
        const auto own = ownAuto();
        const bool on = own && own->has_value();
        CommonDialogTool::tips(
            getlocal(on ? "countryBattle_setAutoSuccess" : "countryBattle_cancelAutoSuccess"));
    });
}

void ContestWorldUi::rankButtonClick() {
    SceneDialogs::open("ContestRewardUi", nlohmann::json::array({2}));
}

void ContestWorldUi::millitaryShopButtonClick() {
    SceneDialogs::open("ArenaExchangeDialog", nlohmann::json::array({2}));
}
