/*
 * Looks up how an activity's tab appears, then handles its taps and its countdown. bindUiNode
 * applies the Look of the key, and a tap goes through select, which calls the hub's action before
 * the tab marks itself. That action in turn calls select(false) on the hub's tabs, so the order of
 * steps inside select matters. Each frame watchEnd compares the activity's `et` with the server
 * time and keeps the last difference in secondsLeft_ to notice the crossing.
 */
#include "app/ui/active/hub/ActiveBottonUi.h"

#include <map>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/redpoint/RedPoint.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/active/hub/ActiveDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

// Rows are filled by position, so `watch` must be spelled out wherever `otherTitle` follows it, as
// for treasure. A row that stops after the badge has its end watched.
struct Entry {
    const char* icon;  // the number of the icon, or a whole picture path
    const char* title;
    const char* badge;
    bool watch = true;
    const char* otherTitle = "";  // the title while the state's `code` is not 1
};

const std::map<std::string, Entry, std::less<>>& looks() {
    static const std::map<std::string, Entry, std::less<>> table = {
        {"monthSign", {"28", "monthsign_title", "REDPOINT_MONTHSIGN", false}},
        {"firstcharge", {"52", "firstRechargeTtile", "REDPOINT_ACTIVE_FIRSTCHARGE", false}},
        {"openservice", {"10", "TirtyDaysTitle", "REDPOINT_ACTIVE_OPENSERVER", false}},
        {"level", {"03", "activeLevelRewardTitle", "REDPOINT_ACTIVE_LEVELUP", false}},
        {"grow", {"45", "growthPlanTitle", "REDPOINT_ACTIVE_GROWTHPLAN", false}},
        {"acccharge", {"35", "limActivity_acccharge", "REDPOINT_ACTIVE_ACCCHARGE"}},
        {"everycharge", {"05", "limActivity_everycharge", "REDPOINT_ACTIVE_EVERYCHARGE"}},
        {"sevencharge", {"51", "limActivity_sevencharge", "REDPOINT_ACTIVE_SEVENCHARGE"}},
        {"accspend", {"52", "limActivity_accspend", "REDPOINT_ACTIVE_ACCSPEND"}},
        {"armydaycharge", {"26", "limActivity_armydaycharge", ""}},
        {"buycard", {"30", "limActivity_buycard", "REDPOINT_ACTIVE_BUYCARD"}},
        {"treasure", {"47", "limActivity_treasure", "", true, "limActivity_treasure_2"}},
        {"discount", {"07", "limActivity_discount", ""}},
        {"moneytree", {"49", "imActivity_moneytree", "", true, "imActivity_moneytree_2"}},
        {"buybox", {"12", "limActivity_buybox", ""}},
        {"openbox", {"14", "limActivity_openbox", ""}},
        {"buypaper", {"32", "limActivity_buypaper", ""}},
        {"warpoint", {"43", "limActivity_warpoint", ""}},
        {"luckycat", {"53", "limActivity_luckycat", ""}},
        {"newlimship",
         {"ccs/UiImages/newactivity/newactivity_icon_buyship.png", "limActivity_newlimship", ""}},
        {"limlevel", {"52", "limActivity_limlevel", "REDPOINT_ACTIVE_LIMLEVEL"}},
        {"limtank", {"54", "limActivity_limtank", "REDPOINT_ACTIVE_LIMTANK"}},
        {"resetcharge", {"55", "limActivity_resetcharge", ""}},
        {"secretlab", {"54", "limActivity_secretlab", "REDPOINT_ACTIVE_SECRETLAB"}},
        {"paintexchange", {"47", "limActivity_paintexchange", ""}},
        {"newsevencharge", {"51", "limActivity_sevencharge", "REDPOINT_ACTIVE_NEWSEVENCHARGE"}},
        {"onermbgift", {"51", "limActivity_onermbgift", ""}},
        {"luckyturn", {"56", "limActivity_luckyturn", "REDPOINT_ACTIVE_LUCKYTURN"}},
        {"turnover", {"55", "limActivity_turnover", ""}},
        {"wechat", {"57", "limActivity_wechat_title", "", false}},
        {"challengenpc", {"58", "limActivity_challengenpc", "REDPOINT_ACTIVE_CHALLENGENPC"}},
        {"festival", {"51", "limActivity_festival", "REDPOINT_ACTIVE_FESTIVAL"}},
        {"arenapoint", {"59", "limActivity_arenapoint", ""}},
        {"paintingslot", {"60", "limActivity_paintingslot", "REDPOINT_ACTIVE_PAINTINGSLOT"}},
        {"buyofficer", {"61", "limActivity_buyofficer", "REDPOINT_ACTIVE_BUYOFFICER"}},
        {"wishwell", {"63", "limActivity_wishwell", ""}},
        {"serverscore", {"62", "limActivity_serverscore", "REDPOINT_ACTIVE_SERVERSCORE"}},
        {"privilege", {"30", "limActivity_privilege", "REDPOINT_ACTIVE_VIPPRIVAGE", false}},
        {"twfirstcharge", {"52", "limActivity_twfirstcharge", "", false}},
    };
    return table;
}

}  // namespace

REGISTER_CLASS(BaseUi, ActiveBottonUi, int, std::string);
static const DevOpener devOpener{
    "ActiveBottonUi",
    {.arguments = {{"position", DevOpener::Kind::Number}, {"key", DevOpener::Kind::Text}},
     .sample = "1,acccharge"}};

// A bare icon number is built into a file name: "07" for discount gives
// ccs/UiImages/newactivity/newactivity_buthuodongtub_07.png, or the same name under
// languageRes/jp/newactivity/ for "jp". An unknown key gives empty texts and no watch.
ActiveBottonUi::Look ActiveBottonUi::lookOf(const std::string& key) {
    const auto found = looks().find(key);
    if (found == looks().end()) return {};
    const Entry& entry = found->second;
    std::string icon = entry.icon;
    // A slash marks a complete path, as for newlimship, which must not get the folder and prefix
    // added.
    if (icon.find('/') == std::string::npos) {
        const bool ownFolder =
            getPlatLanguage() == "jp" && (key == "discount" || key == "buybox" || key == "buypaper");
        const std::string folder = ownFolder ? "languageRes/" + getPlatLanguage() + "/newactivity/"
                                             : std::string("ccs/UiImages/newactivity/");
        icon = folder + "newactivity_buthuodongtub_" + icon + ".png";
    }
    std::string title = entry.title;
    if (*entry.otherTitle) {
        const auto code =
            engine::numberOrTextOf(engine::member(Activity::instance().getActivityDataByKey(key), "code"));
        // A missing or unreadable `code` is an empty optional, which also differs from 1: treasure
        // shows limActivity_treasure for code 1 and limActivity_treasure_2 for code 2 or none.
        if (code != 1) title = entry.otherTitle;
    }
    return {icon, title, entry.badge, entry.watch};
}

ActiveBottonUi::ActiveBottonUi(int positionIndex, std::string activeName, SelectAction selectAction)
    : BaseListViewCellUi(uiPath("active", "ActiveBottonUi")),
      positionIndex_(positionIndex),
      activeName_(std::move(activeName)),
      selectAction_(std::move(selectAction)) {
    setName("tab " + activeName_);
}

void ActiveBottonUi::bindUiNode() {
    const Look look = lookOf(activeName_);
    needTick_ = look.watch;
    if (!look.icon.empty()) loadTextureForSprite(field<engine::Sprite>("activeSprite"), look.icon);
    if (!look.title.empty()) setLocalStringForLabel("active1Label", look.title);
    setShown(field("timeLabel"), false);
    setShown(field("frameImage"), false);
    if (auto* badge = field("redpointSprite")) {
        badge->setVisible(false);
        if (!look.badge.empty()) RedPoint::extend(*badge, look.badge);
    }
    for (const char* name : {"active1Label", "timeLabel"})
        if (auto* label = field<engine::Label>(name)) label->enableShadow();
    setTouchEnabled(true);
    setSwallowTouches(true);
    addTouchEventListener([this](engine::Widget&, engine::TouchEventType type) {
        // Only a release selects, and not while buttonGlobalDisable is set. A release on the tab
        // already selected is stopped by the first check in select.
        if (type == engine::TouchEventType::Ended && !buttonGlobalDisable) select(true);
    });
}

// isBeenSelectc_ must still be false while selectAction_ runs. The hub's action calls
// select(false) on its tabs, this one included, and that call returns at once because the flag
// already equals false. Were the flag set first, the hub would unmark the tab just tapped.
// select(false) itself sends nothing and runs no action; it only drops the flag and the glow.
void ActiveBottonUi::select(bool isSelected) {
    if (isSelected == isBeenSelectc_) return;
    if (isSelected) {
        const nlohmann::json& state = Activity::instance().getActivityDataByKey(activeName_);
        // The month sign-in is an entry the hub adds to its own copy of the states, so no read
        // mark is sent for it. The reply handler captures nothing of the tab, which may be gone by
        // the time the handler runs.
        if (activeName_ != ActiveDialog::kMonthSign &&
            engine::numberOrTextOf(engine::member(state, "new")) == 1)
            GameRequests::unguarded().getactiveRead(
                activeName_, [](const engine::Reply& reply) { base().checkServerData(reply); });
        if (selectAction_) selectAction_(activeName_);
    }
    isBeenSelectc_ = isSelected;
    showSelected(isSelected);
}

void ActiveBottonUi::showSelected(bool selected) {
    setButtonDisable(field<engine::Button>("selectButton"), selected);
    setShown(field("frameImage"), selected);
}

void ActiveBottonUi::fastTick(double) {
    // Repeated every frame, so that a button enabled from elsewhere is disabled again at the next
    // tick.
    if (isBeenSelectc_) setButtonDisable(field<engine::Button>("selectButton"), true);
    if (needTick_) watchEnd();
}

void ActiveBottonUi::watchEnd() {
    const auto end =
        engine::numberOrTextOf(engine::member(Activity::instance().getActivityDataByKey(activeName_), "et"));
    if (!end) return;
    const double left = *end - static_cast<double>(base().serverTime);
    // The end is reached when the time left falls to zero or below between two frames, however many
    // seconds a frame skipped; a tab that first sees its activity already over waits for nothing.
    const bool reached = secondsLeft_ ? *secondsLeft_ > 0 && left <= 0 : left == 0;
    // Stored on each pass that has an end, so a crossing counts once: 3 then -2 is reached, but
    // the following -3 is not, because -2 was already past. A first reading of 0 is reached, a
    // first reading of -5 is not. If `et` later moves ahead, the difference turns positive and the
    // watch is armed again.
    secondsLeft_ = left;
    if (!reached) return;
    GameRequests::unguarded().userLogin([](const engine::Reply& reply) { base().checkServerData(reply); },
                                        Player::instance().uid());
}
