/*
 * Shows the card of one expedition mode and keeps its lock state and counter current. `bindUiNode`
 * fetches the mode's name and picture and fills the fixed parts; `showCounter` then runs there and
 * again on each `fastTick`, so unlocking, remaining tries and countdowns appear without rebuilding
 * the card. The mode number selects the level rule and counter style, while the configured name
 * selects the texts and the dialog a tap opens.
 */
#include "app/ui/longMarch/LongMarchCell.h"

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/bigSwitchCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/pirateCfg.h"
#include "app/config/gameConfig/worldBaseCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/redpoint/RedPoint.h"
#include "app/dev/DevOpener.h"
#include "app/models/Expendition.h"
#include "app/models/FeatureGate.h"
#include "app/models/Misc.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, LongMarchCell, int);
// Nothing in the game makes this card; the driver shows one mode's card in the plain host.
static const DevOpener devOpener{"LongMarchCell",
                                 {.arguments = {{"mode", DevOpener::Kind::Number}}, .sample = "1"}};

namespace {
constexpr engine::Color4B kRed{255, 0, 0, 255};
constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr engine::Vec2 kRobBadgeAt{-25, 160};

using Handler = void (LongMarchCell::*)();
}  // namespace

LongMarchCell::LongMarchCell(int mode, Callback callback)
    : BaseListViewCellUi(uiPath("longMarch", "LongMarchCell")), mode_(mode), callback_(std::move(callback)) {
    FLEET_HANDLERS(LongMarchCell, cellButtonClick);
}

// A missing pirate or switch level counts as 0, as does any mode outside 1 to 7.
long long LongMarchCell::getRequiredLevByIndex(int mode) {
    const auto gameLevel = [](const char* key) { return engine::wholeOr(gameCfg::get(key), 0, key); };
    switch (mode) {
        case 1:
            return pirateCfg::level(1).value_or(0);
        case 2:
            return pirateCfg::level(4).value_or(0);
        case 3:
            return gameLevel("defenseNeedLevel");
        case 4:
            return gameLevel("robNeedLevel");
        case 5:
            return gameLevel("jingjiNeedLevel");
        case 6:
            return gameLevel("answerNeedLevel");
        case 7:
            return static_cast<long long>(bigSwitchCfg::needLevel("worldNpcNeedLevel").value_or(0));
        default:
            return 0;
    }
}

// Negative input shows as 00:00:00 and 3725 as 01:02:05. Hours are not wrapped at a day, so 360000
// seconds give 100:00:00; even the largest `long long` fits the buffer.
std::string LongMarchCell::clockText(long long seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

void LongMarchCell::bindUiNode() {
    if (auto entry = commonCfg::instance().expeditionEntry(mode_)) {
        // The name is also the stem of the text keys below and of the handler looked up in
        // `cellButtonClick`, so changing it in the configuration affects all of them.
        name_ = entry->name;
        loadTextureForSprite(field<engine::Sprite>("backSprite"), kPictureFolder + entry->image);
    }
    setStringForLabel("nameLabel", getlocal("longMarch_" + name_));
    setStringForLabel("descLabel", getlocal("longMarch_" + name_ + "_desc"));
    setShown(field("openTimeLabel"), false);
    auto* tip = field("spriteTipRedPoint");
    if (mode_ == 7 && tip) {
        const std::string key = commonCfg::instance().text("expeditionWorldNpcTipName");
        RedPoint::extend(*tip, key);
    } else {
        setShown(tip, false);
    }
    if (mode_ == 3) {
        auto badge = RedPoint::create(kRobBadgeKey);
        badge->setPosition(kRobBadgeAt.x, kRobBadgeAt.y);
        if (auto* root = field("rootPanel")) root->addChild(badge);
    }
    // Fills the counter at once instead of leaving the layout's own text until the first tick.
    showCounter();
}

void LongMarchCell::setGrey(bool on) {
    // `showCounter` calls this on every tick, so the sprite is touched only when the state
    // changes.
    if (grey_ == on) return;
    grey_ = on;
    on ? greyOn(field("backSprite")) : greyOff(field("backSprite"));
}

void LongMarchCell::fastTick(double dt) {
    BaseListViewCellUi::fastTick(dt);
    showCounter();
}

void LongMarchCell::showCounter() {
    auto* counter = field<engine::Label>("resttimesLabel");
    // These two modes have no counter and stay grey whatever the player's level.
    if (mode_ == 8 || mode_ == 9) {
        setShown(counter, false);
        setGrey(true);
        return;
    }
    const long long level = getRequiredLevByIndex(mode_);
    const bool locked = !FeatureGate::check({.level = level}).open();
    // Done before the test for a missing label, so the picture is greyed correctly even in a
    // layout without a counter.
    setGrey(locked);
    if (!counter) return;
    setShown(counter, true);
    if (locked) {
        counter->setString(getlocal("longMarch_unLockTick", {level}));
        counter->setTextColor(kRed);
        return;
    }
    // Clears the red that an earlier tick may have left from the locked state or the countdown;
    // `showWorldNpc` may set it again afterwards.
    counter->setTextColor(kWhite);
    if (mode_ == 7) {
        showWorldNpc();
    } else if (mode_ == 6) {
        // The number is part of the text key here, not an argument: 2 left looks up
        // "longMarch_answer2", so each possible count needs its own text.
        counter->setString(
            getlocal("longMarch_answer" + std::to_string(Expendition::instance().getLeftNum(6))));
    } else {
        counter->setString(getlocal("longMarch_dailyRest", {Expendition::instance().getLeftNum(mode_)}));
    }
}

// Relies on `showCounter` having found the label, since it uses the label without a null test of
// its own.
void LongMarchCell::showWorldNpc() {
    auto* counter = field<engine::Label>("resttimesLabel");
    const auto& record = Expendition::instance().getWorldNpcData();
    const long long st = engine::wholeOr(engine::member(record, "st"), 0, "worldnpc st");
    const long long et = engine::wholeOr(engine::member(record, "et"), 0, "worldnpc et");
    const long long now = base().serverTime;
    // Both ends belong to the event: it counts as open at exactly `st` and at exactly `et`.
    if (st <= now && now <= et) {
        counter->setString(getlocal("worldNpc_OpenActivity"));
        return;
    }
    // Reached on every tick outside the event, before it as well as after it, so neither flag
    // carries over into the next opening.
    Misc::instance().setkilWorldBoss(false);
    Misc::instance().setIsWorldNpcDead(false);
    if (now > et) {
        counter->setString(getlocal("worldNpc_ActivityEnd"));
        return;
    }
    // At least 1 here, because the open and ended cases have returned. With `st` 1000 and `now`
    // 940 the left time is 60, shown as 00:01:00.
    const long long left = st - now;
    counter->setString(getlocal("longMarch_bossCountdownLableTitle") + "\n" + clockText(left));
    // Red once the time left is within the configured lead time. Without that setting the limit is
    // 0, which the time left never reaches here, so the text stays white.
    counter->setTextColor(left <= worldBaseCfg::showadvance().value_or(0) ? kRed : kWhite);
}

void LongMarchCell::cellButtonClick() {
    // The owner's callback runs for every mode and before any dialog is opened by the name lookup
    // below.
    if (callback_) callback_(mode_);
    static const std::map<std::string, Handler> handlers = {
        {"defenseButtonClick", &LongMarchCell::defenseButtonClick},
        {"supportLineButtonClick", &LongMarchCell::supportLineButtonClick},
        {"thiefButtonClick", &LongMarchCell::thiefButtonClick},
        {"arenaButtonClick", &LongMarchCell::arenaButtonClick},
    };
    // The name "arena" gives "arenaButtonClick" and opens the arena dialog; a name without an
    // entry in the map leaves the tap to the callback alone.
    if (auto handler = handlers.find(name_ + "ButtonClick"); handler != handlers.end())
        (this->*handler->second)();
}

void LongMarchCell::defenseButtonClick() {
    SceneDialogs::open("DefenseOilDialog");
}

void LongMarchCell::supportLineButtonClick() {
    SceneDialogs::open("LongMarchCommonModel1Dialog");
}

void LongMarchCell::thiefButtonClick() {
    SceneDialogs::open("LongMarchCommonModel2Dialog");
}

void LongMarchCell::arenaButtonClick() {
    SceneDialogs::open("ArenaDialog");
}
