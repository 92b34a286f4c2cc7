/*
 * Drives a single expedition card from a type, an index and an id. Binding loads the card's row
 * into `data_` and fills the labels; after that each `tick` refreshes a mode card through
 * `LsCallFun` or a stage card through `tickStage`. Those updates also leave behind what a tap is
 * judged by: `needLevel_`, `funOpen_` and `atkCount_`. `btnCellClick` reads these members as the
 * last tick left them and hands the tap to the owner's callback. When a list owns the touch,
 * `onListTouch` first decides whether a release was a tap or a scroll.
 */
#include "app/ui/longMarch/LongMarchCellUi.h"

#include <cmath>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/bigSwitchCfg.h"
#include "app/config/gameConfig/pirateCfg.h"
#include "app/config/gameConfig/spechallengeCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/Arena.h"
#include "app/models/Expendition.h"
#include "app/models/FeatureGate.h"
#include "app/models/GoldMine.h"
#include "app/models/Player.h"
#include "app/models/SwitchRecord.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Clock.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

REGISTER_CLASS(BaseUi, LongMarchCellUi, int, int, int);
static const DevOpener devOpener{"LongMarchCellUi",
                                 {.arguments = {{"type", DevOpener::Kind::Number},
                                                {"index", DevOpener::Kind::Number},
                                                {"id", DevOpener::Kind::Number}},
                                  .sample = "2,1,1"}};

// Looked up by mode id on every tick. Modes 1 and 2 share one update, which tells them apart by
// `index_`. A mode without an entry is never gated here, so it keeps the counter text that
// `fillMode` wrote.
const std::map<int, LongMarchCellUi::Update> LongMarchCellUi::LsCallFun = {
    {1, &LongMarchCellUi::supportLineCallFunc}, {2, &LongMarchCellUi::supportLineCallFunc},
    {3, &LongMarchCellUi::defenseCallFunc},     {4, &LongMarchCellUi::robCallFunc},
    {5, &LongMarchCellUi::arenaCallFunc},       {7, &LongMarchCellUi::worldNpcCallFunc},
    {10, &LongMarchCellUi::goldMineCallFunc},   {11, &LongMarchCellUi::campHegemonyCallFunc},
    {12, &LongMarchCellUi::sailingCallFunc},
};

LongMarchCellUi::LongMarchCellUi(int type, int index, int id, Callback callback)
    : BaseListViewCellUi(uiPath("longMarch", "LongMarchCellUi")),
      type_(type),
      index_(index),
      id_(id),
      callback_(std::move(callback)) {
    FLEET_HANDLERS(LongMarchCellUi, btnCellClick);
}

// A negative count is shown as 0, so -1 gives the same text as 0.
std::string LongMarchCellUi::leftText(long long count) {
    return getlocal("arena_leftNum") + std::to_string(count < 0 ? 0 : count);
}

void LongMarchCellUi::bindUiNode() {
    // Must come before the fill: it hides `ndNotOpen` and shows the mode labels, and `fillMode`
    // reverses both for a placeholder card.
    checkType();
    if (type_ == kStage) {
        data_ = pirateCfg::row(index_);
        refreshPirate();
        return;
    }
    // Without an entry `data_` stays null, and that null is what `isNotOpen` tests.
    if (auto entry = commonCfg::instance().expeditionEntry(index_))
        data_ = {{"name", entry->name}, {"image", entry->image}};
    fillMode();
}

void LongMarchCellUi::checkType() {
    const bool stage = type_ == kStage;
    for (const char* name : {"flagSprite", "lbCost", "oilIcon"})
        setShown(field(name), stage);
    for (const char* name : {"lbDesc", "lbCount"})
        setShown(field(name), !stage);
    setShown(field("ndNotOpen"), false);
}

// The placeholder branch returns before any read of `data_`, so the lines below can rely on a real
// entry with a name and an image.
void LongMarchCellUi::fillMode() {
    if (isNotOpen()) {
        setStringForLabel("lbTitle", getlocal("notopen_title"));
        setStringForLabel("lbDesc", "");
        setShown(field("ndNotOpen"), true);
        for (const char* name : {"flagSprite", "lbCost", "oilIcon", "lbCount"})
            setShown(field(name), false);
        return;
    }
    const std::string name = engine::textOr(data_["name"]);
    loadTextureForSprite(field<engine::Sprite>("imageTitle"),
                         kPictureFolder + engine::textOr(data_["image"]));
    setStringForLabel("lbTitle", getlocal("longMarch_" + name));
    setStringForLabel("lbDesc", getlocal("longMarch_" + name + "_desc"));
    changeLabel2UiRich(field<engine::Label>("lbDesc"), std::nullopt, 20);
    // A starting text with 10 tries, shown until the mode's first update replaces or hides it.
    setStringForLabel("lbCount", getlocal("longMarch_dailyRest", {kStartCount}));
}

// The title comes from the first stage of the pirate row, the picture from the row number itself.
// A missing, non-array or empty `stageID` falls back to stage row 0, and without a configured
// picture the sprite keeps the one from the layout.
void LongMarchCellUi::refreshPirate() {
    const auto& stages = engine::member(data_, "stageID");
    const auto first =
        stages.is_array() && !stages.empty() ? engine::wholeOrTextOf(stages[0], "stageID") : std::nullopt;
    const auto& stage = spechallengeCfg::row(first.value_or(0));
    setStringForLabel("lbTitle", getlocal(engine::textOr(engine::member(stage, "name_l"))));
    if (auto picture = commonCfg::instance().expeditionSubImage(index_))
        loadTextureForSprite(field<engine::Sprite>("imageTitle"), kPictureFolder + *picture);
}

// The file is chosen by mode half: rows 2 and 3 take the first picture, rows 5 and 6 the second.
// The sprite is hidden for any other row, so no texture is loaded for it.
void LongMarchCellUi::setFlagImage(int row) {
    auto* flag = field<engine::Sprite>("flagSprite");
    const bool shown = row == 2 || row == 3 || row == 5 || row == 6;
    setShown(flag, shown);
    if (shown)
        loadTextureForSprite(flag,
                             "languageRes/" + getPlatLanguage() +
                                 (row <= 3 ? "/common/country_huopao.png" : "/common/country_baopo.png"));
}

// `grey_` is recorded along with the look because the mode updates read it to avoid greying a card
// again on each tick.
void LongMarchCellUi::greyCell(bool on) {
    grey_ = on;
    for (const char* name : {"imageTitle", "imgTitleBg"})
        on ? greyOn(field(name)) : greyOff(field(name));
}

void LongMarchCellUi::tick(double dt) {
    BaseListViewCellUi::tick(dt);
    if (type_ == kStage) {
        tickStage();
        return;
    }
    // A placeholder has no mode to gate. Running an update on it could bring back the counter that
    // `fillMode` hid.
    if (isNotOpen()) return;
    if (auto update = LsCallFun.find(index_); update != LsCallFun.end()) (this->*update->second)();
}

void LongMarchCellUi::tickStage() {
    atkCount_ = Expendition::instance().pirateLeft(index_);
    // `shownTries_` starts empty, and an empty optional equals no number, so the first tick always
    // gets past this line and draws the cost line, even at 0 tries.
    if (shownTries_ == atkCount_) return;
    shownTries_ = atkCount_;
    const long long level = pirateCfg::level(index_).value_or(0);
    // The level only decides the look here. `needLevel_` stays 0 on a stage card, so a tap passes
    // the card's own level test and the level is left to the code behind the callback.
    if (!FeatureGate::check({.level = level}).open()) {
        greyCell(true);
        setStringForLabel("lbCost", getlocal("levelUnlock", {level}));
        setShown(field("oilIcon"), false);
        return;
    }
    setStringForLabel("lbCost", getlocal("longMarch_dailyRest", {atkCount_}) + "  " + getlocal("cost") + ":" +
                                    std::to_string(pirateCfg::costOil(index_).value_or(0)));
}

// Shared by the mode updates. An empty `unlocked` means the mode has no counter, so the label is
// hidden once the level is reached. The label is shown or hidden explicitly on every call because
// an earlier call may have left it the other way.
void LongMarchCellUi::gate(std::optional<double> level, const std::optional<std::string>& unlocked) {
    // Fractional levels round up, so 12.5 asks for level 13; a missing setting becomes level 0.
    needLevel_ = static_cast<long long>(std::ceil(level.value_or(0)));
    if (FeatureGate::check({.level = needLevel_}).open()) {
        setShown(field("lbCount"), unlocked.has_value());
        if (unlocked) setStringForLabel("lbCount", *unlocked);
        return;
    }
    setShown(field("lbCount"), true);
    setStringForLabel("lbCount", getlocal("levelUnlock", {needLevel_}));
    greyCell(true);
}

void LongMarchCellUi::supportLineCallFunc() {
    // The mode opens with its first stage: pirate row 1 for mode 1, row 4 for mode 2.
    const int first = index_ == 1 ? 1 : 4;
    // Of the mode updates, only this one stores the tries in `atkCount_`, so at 0 the tap is
    // refused by the card. The defence, rob, arena and gold mine counters are display only:
    // `atkCount_` stays at 10 there and the tap goes through to the owner.
    atkCount_ = Expendition::instance().getLeftNum(index_);
    const auto level = pirateCfg::level(first);
    gate(level ? std::optional<double>(static_cast<double>(*level)) : std::nullopt,
         getlocal("longMarch_dailyRest", {atkCount_}));
}

void LongMarchCellUi::defenseCallFunc() {
    gate(bigSwitchCfg::needLevel("defenseNeedLevel"),
         leftText(Expendition::instance().getDefenseCanChallengeNum()));
}

void LongMarchCellUi::robCallFunc() {
    gate(bigSwitchCfg::needLevel("robNeedLevel"), leftText(Player::instance().getRobCount()));
}

void LongMarchCellUi::arenaCallFunc() {
    // If `num` is missing from the arena data, the counter reads 0 tries.
    const auto& info = engine::member(Arena::instance().getArenaData(), "info");
    gate(bigSwitchCfg::needLevel("jingjiNeedLevel"),
         leftText(engine::wholeOr(engine::member(info, "num"), 0)));
}

void LongMarchCellUi::worldNpcCallFunc() {
    gate(bigSwitchCfg::needLevel("worldNpcNeedLevel"), std::nullopt);
}

void LongMarchCellUi::goldMineCallFunc() {
    gate(bigSwitchCfg::needLevel("minegoldNeedLevel"), leftText(GoldMine::instance().triesLeft()));
}

void LongMarchCellUi::campHegemonyCallFunc() {
    gate(bigSwitchCfg::needLevel("countryBattleNeedLevel"), std::nullopt);
    if (!SwitchRecord::instance().isOn("funCountry", false) && !grey_) {
        setShown(field("lbCount"), true);
        setStringForLabel("lbCount", getlocal("levelUnlock", {needLevel_}));
        greyCell(true);
    }
}

// Shows no counter at all, locked or not. `funOpen_` is read again on each tick, so a switch
// turned on later lets taps through, subject to the level.
void LongMarchCellUi::sailingCallFunc() {
    needLevel_ =
        static_cast<long long>(std::ceil(bigSwitchCfg::needLevel("offlinerewardNeedLevel").value_or(0)));
    funOpen_ = SwitchRecord::instance().isOn("funOfflineTask", false);
    setShown(field("lbCount"), false);
    if ((!funOpen_ || !FeatureGate::check({.level = needLevel_}).open()) && !grey_) greyCell(true);
}

void LongMarchCellUi::btnCellClick() {
    const auto now = static_cast<long long>(std::floor(engine::Clock::current().now()));
    // Both times are whole seconds: after a tap at 100.2, one at 101.9 is dropped (101 - 100 = 1)
    // and one at 102.0 is taken. The time is stored before the gates, so a refused tap also starts
    // the wait.
    if (now - lastClickTime_ <= 1) return;
    lastClickTime_ = now;
    // An index of 0 marks a placeholder, which never reaches the callback.
    if (callback_ && index_ > 0) {
        if (!funOpen_) {
            CommonDialogTool::tips(getlocal("unopened"));
        } else if (FeatureGate::enter({.level = needLevel_, .levelRefusal = "longMarch_level_error"})) {
            if (atkCount_ > 0)
                callback_(index_, id_);
            else
                CommonDialogTool::tips(getlocal("error_arena_notime"));
        }
    }
    // Runs for refused taps too; only a tap dropped by the time check above leaves the tutorial
    // where it is.
    setNextUserLead();
}

void LongMarchCellUi::useListTouch(engine::ScrollView& list, double pressScale) {
    list_ = list.weak_from_this();
    pressScale_ = pressScale;
    auto* button = field<engine::Button>("btnCell");
    if (!button) return;
    // The click listener is emptied because it knows nothing of scrolling: a release after a drag
    // could otherwise still count as a tap.
    button->addClickEventListener({});
    button->addTouchEventListener(
        guarded([this](engine::Widget&, engine::TouchEventType type) { onListTouch(type); }));
}

void LongMarchCellUi::onListTouch(engine::TouchEventType type) {
    // The card holds the list weakly, so it does not keep its owner alive; once the list is gone,
    // touches are ignored.
    auto list = std::static_pointer_cast<engine::ScrollView>(list_.lock());
    if (!list) return;
    switch (type) {
        case engine::TouchEventType::Began: {
            setScale(pressScale_);
            // The position of the list's content, not of the finger, is remembered, since
            // scrolling is what has to be told from a tap.
            const engine::Vec2 at = list->innerContainerPosition();
            pressX_ = at.x;
            pressY_ = at.y;
            break;
        }
        case engine::TouchEventType::Moved:
            setScale(pressScale_);
            break;
        case engine::TouchEventType::Ended: {
            setScale(1);
            const engine::Vec2 at = list->innerContainerPosition();
            // Each axis is measured alone and the limit is included: content that went from -200
            // to -190 is still a tap, to -189 is a scroll.
            if (std::abs(at.x - pressX_) <= kTapSlop && std::abs(at.y - pressY_) <= kTapSlop) btnCellClick();
            break;
        }
        case engine::TouchEventType::Canceled:
            setScale(1);
            break;
    }
}
