/*
 * Runs a row of five digits that rolls and lands on a gem amount, with lights and locks that
 * follow the stake now due. Opening the page writes the stored amount and starts a chase of
 * lights. A click that passes its checks stops the lights and asks the server; the reply rolls the
 * digits, then lands them, opens locks and starts the lamps. Position 1 is the units digit
 * throughout. Progress is read from Activity and prices from ActivityCfg at each use. Four timer
 * ids carry the phases, and onExit stops them all.
 */
#include "app/ui/active/draws/LuckycatUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, LuckycatUi);

namespace {

constexpr engine::Size kRuleBox{380, 200};
constexpr int kRuleFontSize = 37;
constexpr double kRuleLift = 10;
constexpr int kLockedFrom = 4;
constexpr int kFewestDigits = 3;

const nlohmann::json& state() {
    return Activity::instance().getActivityDataByKey(LuckycatUi::kKey);
}

const nlohmann::json& config() {
    return ActivityCfg::instance().getCfgByKey(LuckycatUi::kKey);
}

// Rows are keyed by the stake's number as text, so stake 3 is found under "3".
const nlohmann::json& stakeRow(int stake) {
    return engine::member(config(), std::to_string(stake));
}

// The VIP level staking needs: entry 1 of the game setting `luckcatvip`.
const nlohmann::json& vipNeeded() {
    const nlohmann::json& entries = engine::arrayOr(gameCfg::get("luckcatvip"));
    // With no entries the empty array itself is returned, which avoids front() on an empty array;
    // the click then reads it as level 0.
    return entries.empty() ? entries : engine::member(entries.front(), "vip");
}

long long addGemOf(const nlohmann::json& record) {
    return engine::wholeOr(engine::member(record, "addGem"), 0, "addGem");
}

// The position a stake's `unlock` opens, 1 to 5; 0 for none.
int unlockOf(int stake) {
    const long long position = engine::wholeOr(engine::member(stakeRow(stake), "unlock"), 0, "unlock");
    return position >= 1 && position <= LuckycatUi::kPositions ? static_cast<int>(position) : 0;
}

// The sign is dropped before counting, so only digits are counted; 0 has one digit.
int digitCount(long long amount) {
    return static_cast<int>(std::to_string(amount < 0 ? -amount : amount).size());
}

// Three to five digits, the lengths that the row can show.
bool writable(long long amount) {
    return amount >= 100 && amount <= 99999;
}

// The highest position lit for an amount of `digits` digits at stake `used`: the digits themselves, one
// more while the next lock is about to open, positions 1 to 3 for a length the row cannot show.
int litTop(int digits, int used) {
    // These two cases light one position more than the amount has digits: a three-digit amount at
    // stake 3 lights 4, and a four-digit one at stake 6 lights 5. They must come before the
    // general rule, which would return 3 and 4.
    if (digits == 3 && used == 3) return 4;
    if (digits == 4 && used == 6) return 5;
    return digits >= kFewestDigits && digits <= LuckycatUi::kPositions ? digits : kFewestDigits;
}

std::string frameField(int position) {
    // The layout numbers its frames the other way round: position 1, the units, is lightSprite5,
    // and position 5 is lightSprite1.
    return "lightSprite" + std::to_string(LuckycatUi::kPositions + 1 - position);
}

}  // namespace

LuckycatUi::LuckycatUi() : BaseUi(uiPath("active", "LuckycatUi")) {
    FLEET_HANDLERS(LuckycatUi, diamondButtonClick, gotoChargeButtonClick);
}

// Gives one string per character. Anything but an ASCII letter or digit makes the whole result
// empty rather than partial.
std::vector<std::string> LuckycatUi::gsplit(const std::string& text) {
    std::vector<std::string> characters;
    for (char c : text) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!plain) return {};
        characters.emplace_back(1, c);
    }
    return characters;
}

int LuckycatUi::usedNum() {
    const long long used = engine::wholeOr(engine::member(state(), "usedNum"), 1, "usedNum");
    // Missing data counts as stake 1. The clamp works on the wide type, so a huge value is limited
    // before it is narrowed to int.
    return static_cast<int>(std::clamp<long long>(used, 1, kFinished));
}

double LuckycatUi::consume(int stake) {
    // The stake is clamped, so 0 reads the price of the first stake and a number past the end that
    // of the last. A missing price is 0.
    return engine::numberOr(engine::member(stakeRow(std::clamp(stake, 1, kStakes)), "consume"), 0);
}

void LuckycatUi::bindLocalString() {
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForButton("diamondButton", "luckycatget");
    setLocalStringForButton("gotoChargeButton", "GrowthPlanGoToChage");
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("numTitle", "challenge_leftNum2");
    setLocalStringForLabel("active_content", "active_info");
    setStringForLabel("vipGradeLabel", getlocal("limActivity_vip_restrict", {vipNeeded()}));
}

void LuckycatUi::bindUiNode() {
    // initLoading comes first because it reads the frames; they are then hidden, and light()
    // brings them back as the chase reaches them.
    initLoading();
    for (int position = 1; position <= kPositions; ++position)
        setShown(findField(frameField(position)), false);
}

// Hides the layout label and puts a rich text line in its place under the same parent. The line
// hangs from its top left corner, 10 above the label's position.
void LuckycatUi::addRuleLine(const std::string& labelField, int first, int second) {
    auto* label = field(labelField);
    if (!label || !label->parent()) return;
    label->setVisible(false);
    auto line = RichTextNode::create(kRuleBox, getlocal("limActivity_rule_frequency", {first, second}), "",
                                     kRuleFontSize, 0, engine::Color3B{255, 255, 255});
    line->setName(labelField + "Rich");
    line->setAnchorPoint({0, 1});
    line->setPosition(label->position().x, label->position().y + kRuleLift);
    label->parent()->addChild(line);
}

void LuckycatUi::initLoading() {
    const nlohmann::json& cat = state();
    if (cat.is_object()) setStringForLabel("active_time", activityPage::windowText(cat));
    setStringForLabel("activityDescLabel", getlocal("luckycatDes"));
    changeLabel2Rich(field<engine::Label>("activityDescLabel"));
    addRuleLine("infolab1", 3, 4);
    addRuleLine("infolab2", 6, 5);
    for (int position = 1; position <= kPositions; ++position) {
        auto* frame = field(frameField(position));
        if (!frame || !frame->parent()) continue;
        auto label =
            activityPage::addActivityFontLabel(*frame->parent(), frame->position(), "0", kDigitScale);
        label->setName("diamondNum" + std::to_string(position));
        // Labels are stored at position - 1. A missing frame leaves its slot null, which is why
        // users of digit() test the result.
        diamondNum_[static_cast<std::size_t>(position - 1)] = label;
    }
    activityPage::titleInPlaceOf(*this, "alltimeTitleLabel", "limActivity_luckycat");
    // Locks start from the default, shown from position 4 up, and applyLocks then hides those
    // already opened. In the other order the default would cover opened positions again.
    for (int position = 1; position <= kPositions; ++position)
        setShown(findField("lockSprite" + std::to_string(position)), position >= kLockedFrom);
    applyLocks();
    const int used = usedNum();
    const long long addGem = addGemOf(cat);
    // The row stays at zeros until there is a stored gain. With `addGem` 50 and a previous stake
    // of 200, it shows 250 as "00250".
    if (addGem != 0) writeAmount(addGem + engine::wholeNumber(consume(used - 1), "consume").value_or(0));
    startChase(addGem + engine::wholeNumber(consume(std::max(1, used - 1)), "consume").value_or(0));
}

void LuckycatUi::startChase(long long amount) {
    const int digits = digitCount(amount);
    const int top = litTop(digits, usedNum());
    // A length the row cannot show first runs over all five frames.
    const bool odd = digits < kFewestDigits || digits > kPositions;
    // The cursor is shared by the ticks and runs down from the top to 1, then starts again at the
    // top. For a two-digit amount the first pass is 5, 4, 3, 2, 1 and later passes are 3, 2, 1.
    auto cursor = std::make_shared<int>(odd ? kPositions : top);
    lightnums_ = schedule(
        [this, cursor, top](double) {
            light(*cursor);
            if (--*cursor < 1) *cursor = top;
        },
        kChaseSeconds);
}

void LuckycatUi::applyLocks() {
    // The stake now due counts too: at stake 3 the `unlock` entries of rows 1, 2 and 3 are
    // applied. The bound keeps a finished player within the rows. Locks are only hidden here, so
    // repeated calls do no harm.
    for (int stake = 1, last = std::min(usedNum(), kStakes); stake <= last; ++stake)
        if (const int position = unlockOf(stake))
            setShown(findField("lockSprite" + std::to_string(position)), false);
}

void LuckycatUi::writeAmount(long long amount) {
    // Amounts outside the range leave the digits as they are.
    if (!writable(amount)) return;
    const std::vector<std::string> characters = gsplit(std::to_string(amount));
    for (int position = 1; position <= kPositions; ++position) {
        // Counts from the end of the text: for 1234, positions 1 to 4 get 4, 3, 2 and 1, and
        // position 5 gets "0".
        const auto from = static_cast<int>(characters.size()) - position;
        if (auto* label = digit(position))
            label->setString(from >= 0 ? characters[static_cast<std::size_t>(from)] : "0");
    }
}

void LuckycatUi::light(int position) {
    auto* frame = field<engine::Sprite>(frameField(position));
    if (!frame) return;
    frame->setVisible(true);
    loadTextureForSprite(frame, kLitFrame);
}

engine::Label* LuckycatUi::digit(int position) const {
    if (position < 1 || position > kPositions) return nullptr;
    return diamondNum_[static_cast<std::size_t>(position - 1)].get();
}

std::string LuckycatUi::digitsShown() const {
    std::string shown;
    // Goes from the highest position down, so the text reads as the row does on screen.
    for (int position = kPositions; position >= 1; --position)
        if (auto* label = digit(position)) shown += label->string();
    return shown;
}

void LuckycatUi::fastTick(double) {
    const nlohmann::json& cat = state();
    if (!cat.is_object()) return;
    activityPage::refreshCountdown(*this, cat, true);
    const auto stakes = static_cast<int>(config().is_object() ? config().size() : 0);
    // The stake now due is still left to play, hence the + 1: with 7 rows, stake 1 shows 7 and
    // stake 8 shows 0.
    setStringForLabel("numLable", engine::numberText(std::max(0, stakes - usedNum() + 1)));
    setStringForLabel("priceLable", engine::numberText(consume(usedNum())));
}

void LuckycatUi::diamondButtonClick() {
    if (!state().is_object()) return;
    const double needed = engine::numberOr(vipNeeded(), 0);
    if (Player::instance().vip() < needed) {
        CommonDialogTool::tips(getlocal("limActivity_vip_no"));
        return;
    }
    const int stake = usedNum();
    // Must come before the price check, since consume() clamps and would still give a price for a
    // finished player.
    if (stake >= kFinished) {
        CommonDialogTool::tips(getlocal("luckycaterro"));
        return;
    }
    if (rolling()) return;
    if (consume(stake) > Player::instance().gem()) {
        CommonDialogTool::tips(getlocal("gem") + getlocal("not_enough"));
        return;
    }
    // Both light timers stop before the request, so neither the chase nor the lamps run into the
    // roll.
    stopTimer(lightnums_);
    stopTimer(showlight_);
    // The stake is captured at the click, so the amount adds the price that was checked even if
    // usedNum() has moved on by the time of the reply.
    requests().getLuckyCatReward(onSuccess([this, stake](const nlohmann::json& data) {
        showEffectByNum(addGemOf(data) + engine::wholeNumber(consume(stake), "consume").value_or(0));
    }));
}

void LuckycatUi::showEffectByNum(long long amount) {
    const int digits = digitCount(amount);
    const int top = digits >= kFewestDigits && digits <= kPositions ? digits : kFewestDigits;
    // The positions for the amount's length are lit at once, without the extra position that
    // litTop can add.
    for (int position = 1; position <= top; ++position)
        light(position);
    const int rolled = std::min(digits, kPositions);
    auto counter = std::make_shared<int>(0);
    stopTimer(schenums_);
    // All rolling positions show the same figure, which runs 1 to 9 and starts again at 1, so 0
    // does not appear during the roll.
    schenums_ = schedule(
        [this, counter, rolled](double) {
            *counter = *counter % 9 + 1;
            for (int position = 1; position <= rolled; ++position)
                if (auto* label = digit(position)) label->setString(std::to_string(*counter));
        },
        kRollSeconds);
    stopTimer(schecallback_);
    schecallback_ = scheduleOnce(
        [this, amount](double) {
            // This one-shot has fired, so its id is cleared directly and a later stopTimer has
            // nothing to unschedule.
            schecallback_ = 0;
            // The roll must end before the amount is written, or its next tick would overwrite the
            // landed digits.
            stopTimer(schenums_);
            showLightings();
            CommonDialogTool::tips(getlocal("luckycatdiamond", {amount}));
            writeAmount(amount);
            // Run again because the stake may have advanced since the page was built, which can
            // open another position.
            applyLocks();
        },
        kLandingSeconds);
}

void LuckycatUi::showLightings() {
    const int used = usedNum();
    // Works from the stored state, not from the amount just landed, and falls back to the first
    // stake's price while stake 1 is due.
    const long long amount =
        addGemOf(state()) + engine::wholeNumber(consume(std::max(1, used - 1)), "consume").value_or(0);
    const int top = litTop(digitCount(amount), used);
    auto ticks = std::make_shared<int>(0);
    stopTimer(showlight_);
    showlight_ = schedule(
        [this, ticks, top](double) {
            // Acts on every second tick, so the frames are set at half the timer's rate, first on
            // tick 2.
            if (++*ticks % 2 != 0) return;
            for (int position = 1; position <= top; ++position)
                light(position);
        },
        kLampSeconds);
}

// An id of 0 means no timer. The reference resets the member itself, so stopping twice is
// harmless.
void LuckycatUi::stopTimer(engine::Scheduler::TimerId& timer) {
    if (timer != 0) unschedule(timer);
    timer = 0;
}

void LuckycatUi::gotoChargeButtonClick() {
    activityPage::openRecharge();
}

void LuckycatUi::onExit() {
    // The callbacks hold a plain pointer to this page, so all four timers end before the base
    // class takes the page down.
    stopTimer(schenums_);
    stopTimer(schecallback_);
    stopTimer(lightnums_);
    stopTimer(showlight_);
    BaseUi::onExit();
}
