/*
 * Gives activity pages their common parts: header dates and countdown, labels swapped for styled
 * text, header placement by game config, reward strips, claim handling and the order of milestone
 * rows. The functions are free and keep no state of their own; the page or row, the activity's
 * JSON state and any remembered count come from the caller. Layout fields are looked up by name,
 * and a missing one is mostly skipped quietly. Placement reads the measured width of labels, so
 * their texts must be set first. A claim runs through the caller's `send`, which is handed the
 * reply handler that disables the button and shows the rewards.
 */
#include "app/ui/active/ActivityPage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/FeatureGate.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "app/ui/countryBattle/CountryBattleDialog.h"
#include "app/ui/mainUi/MainBottomUi.h"
#include "app/ui/storage/StorageBoxTenContentUi.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace activityPage {

namespace {

// Uses the device's time zone. A number that does not convert to a whole one is read as 0, the
// start of the epoch. tm_mon counts from 0, so callers add 1 to show a month.
std::tm localDate(double seconds) {
    const auto t = static_cast<std::time_t>(engine::wholeNumber(seconds).value_or(0));
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

}  // namespace

// The end time is exclusive, so the last day shown is that of the second before it: an activity
// ending on 8 May at 00:00 local time shows 7 May as its last day.
std::string windowText(const nlohmann::json& state) {
    const std::tm start = localDate(engine::numberOr(engine::member(state, "st"), 0));
    const std::tm last = localDate(engine::numberOr(engine::member(state, "et"), 0) - 1);
    return getlocal("limtanktimeinfo", {start.tm_mon + 1, start.tm_mday, last.tm_mon + 1, last.tm_mday});
}

MonthDay localMonthDay(double seconds) {
    const std::tm date = localDate(seconds);
    return {date.tm_mon + 1, date.tm_mday};
}

// Measured against the server's time, not the device clock. The result is negative once the
// activity has ended, and it is not clamped here.
double secondsLeft(const nlohmann::json& state) {
    return engine::numberOr(engine::member(state, "et"), 0) - static_cast<double>(base().serverTime);
}

// Sets both header texts. The date window depends on the state alone, so a page that only needs
// the time to move on can call refreshCountdown() by itself. A state that is no object leaves the
// shown texts as they are.
void refreshHeader(BaseUi& page, const nlohmann::json& state, bool redLastDay) {
    if (!state.is_object()) return;
    page.setStringForLabel("active_time", windowText(state));
    refreshCountdown(page, state, redLastDay);
}

void refreshCountdown(BaseUi& page, const nlohmann::json& state, bool redLastDay) {
    if (!state.is_object()) return;
    const double left = secondsLeft(state);
    page.setStringForLabel("alltimeLable", activityTime(left));
    // The test has no lower bound, so the last-day colour also applies after the end, when `left`
    // is negative.
    if (redLastDay && left <= kLastDaySeconds)
        if (auto* label = page.field<engine::Label>("alltimeLable"))
            label->setTextColor({kLastDayColour.r, kLastDayColour.g, kLastDayColour.b, 255});
}

// `at` is the centre of the text, whatever its length. The label is created at the default font
// size and `scale` sets how large it appears, in the bitmap font and in the fallback alike.
std::shared_ptr<engine::Label> addActivityFontLabel(engine::Node& parent, engine::Vec2 at,
                                                    const std::string& text, double scale,
                                                    const std::string& fontFile) {
    const std::string font = "languageRes/" + getPlatLanguage() + "/" + fontFile;
    // Editions that ship no activity font set these texts in their own font.
    const bool bitmap = engine::FileUtils::instance().isFileExist(font);
    auto label = engine::Label::create(text, bitmap ? font : getFont(), engine::Label::kDefaultFontSize);
    label->setAnchorPoint({0.5, 0.5});
    label->setPosition(at);
    label->setScale(scale);
    parent.addChild(label);
    return label;
}

std::shared_ptr<engine::Label> addTitle(engine::Node& parent, engine::Vec2 at, const std::string& key,
                                        double scale) {
    auto title = addActivityFontLabel(parent, at, getlocal(key), scale);
    // The fixed name lets the title be found again among the parent's children, so one parent
    // should hold just one such title.
    title->setName("fntTitle");
    return title;
}

// The layout's label is hidden and not removed, so its field can still be looked up and goes on
// giving the place. The new title is centred on the label's position, which matches the old text's
// middle only if the label was centre-anchored. Returns null when there is no label or it has no
// parent.
std::shared_ptr<engine::Label> titleInPlaceOf(BaseUi& page, const std::string& labelField,
                                              const std::string& key, double scale) {
    auto* label = page.field(labelField);
    if (!label || !label->parent()) return nullptr;
    label->setVisible(false);
    return addTitle(*label->parent(), label->position(), key, scale);
}

// Works like fontLabelInPlaceOf() with its own font file, a free scale and centred lines, which
// matters for texts of several lines. The new label is named after the field: "descLabel" gives
// "descLabelArt".
std::shared_ptr<engine::Label> artTextInPlaceOf(BaseUi& page, const std::string& labelField,
                                                const std::string& text, double scale) {
    auto* label = page.field(labelField);
    if (!label || !label->parent()) return nullptr;
    label->setVisible(false);
    const std::string font = "languageRes/" + getPlatLanguage() + "/arttext.fnt";
    const bool bitmap = engine::FileUtils::instance().isFileExist(font);
    auto art = engine::Label::create(text, bitmap ? font : getFont(), engine::Label::kDefaultFontSize);
    art->setName(labelField + "Art");
    art->setHorizontalAlignment(engine::TextAlignH::Center);
    art->setAnchorPoint({0.5, 0.5});
    art->setPosition(label->position());
    art->setScale(scale);
    label->parent()->addChild(art);
    return art;
}

// Takes a text that is ready to show, where titleInPlaceOf() takes a key to look up. The suffix
// "Fnt" keeps its name apart from the "Art" and "Rich" replacements of the same field.
std::shared_ptr<engine::Label> fontLabelInPlaceOf(BaseUi& page, const std::string& labelField,
                                                  const std::string& text, const std::string& fontFile) {
    auto* label = page.field(labelField);
    if (!label || !label->parent()) return nullptr;
    label->setVisible(false);
    auto shown = addActivityFontLabel(*label->parent(), label->position(), text, 1, fontFile);
    shown->setName(labelField + "Fnt");
    return shown;
}

std::shared_ptr<RichTextNode> richTextInPlaceOf(BaseUi& page, const std::string& labelField,
                                                const std::string& key, engine::Size box, int fontSize) {
    return richTextOfTextInPlaceOf(page, labelField, getlocal(key), box, fontSize);
}

std::shared_ptr<RichTextNode> richTextOfTextInPlaceOf(BaseUi& page, const std::string& labelField,
                                                      const std::string& shown, engine::Size box,
                                                      int fontSize) {
    auto* label = page.field(labelField);
    if (!label || !label->parent()) return nullptr;
    label->setVisible(false);
    auto text = RichTextNode::create(box, shown, "", fontSize);
    text->setName(labelField + "Rich");
    text->setAnchorPoint({0, label->anchorPoint().y});
    // The rich text is anchored at its left edge, so the label's left edge is worked out first: a
    // label at x 100 with anchor 0.5 and width 60 starts at 100 - 30 = 70. The vertical anchor is
    // carried over unchanged.
    text->setPosition(label->position().x - label->anchorPoint().x * label->contentSize().width,
                      label->position().y);
    label->parent()->addChild(text);
    return text;
}

// Limits a text box that starts at `x` so that it ends `margin` before the panel's right edge. In
// a panel 600 wide, x 200, width 500 and margin 20 give 380. When x is already past that edge the
// result is 0, never negative.
double wrapWidthWithin(const engine::Node& panel, double x, double width, double margin) {
    return std::max(0.0, std::min(width, panel.contentSize().width - x - margin));
}

// The first label found stays where it is and each later one starts `gap` after the right edge of
// the one before. With a left-anchored label at x 10, 50 wide, and a gap of 5, the next starts at
// 65. A missing field leaves no hole, since `before` stays on the last label found. Heights are
// kept.
void labelsInARow(BaseUi& owner, const std::vector<std::string>& labelFields, double gap) {
    engine::Node* before = nullptr;
    for (const auto& name : labelFields) {
        auto* label = owner.field(name);
        if (!label) continue;
        if (before) {
            label->setAnchorPoint({0, label->anchorPoint().y});
            label->setPosition(
                before->position().x + (1 - before->anchorPoint().x) * before->contentSize().width + gap,
                label->position().y);
        }
        before = label;
    }
}

namespace {

double cfgNumber(const char* key, double fallback) {
    return engine::numberOr(gameCfg::get(key), fallback);
}

// A title and its text on one line: the title left-aligned at `x` (at `y` when given), the text `gap`
// after it.
void placeLine(BaseUi& page, const char* titleField, const char* textField, double x, std::optional<double> y,
               double gap) {
    // Without the title nothing is placed, not even the text, because the text's position is
    // derived from the title's.
    auto* title = page.field<engine::Label>(titleField);
    if (!title) return;
    title->setAnchorPoint({0, 0.5});
    title->setPosition(x, y.value_or(title->position().y));
    title->setFontSize(static_cast<int>(
        engine::wholeNumber(cfgNumber("activity_fontSize", 22), "activity_fontSize").value_or(22)));
    // The title has its final font size by now; its width is read here, so setting the size later
    // would leave the text at the wrong distance.
    if (auto* text = page.field<engine::Label>(textField)) {
        text->setAnchorPoint({0, 0.5});
        text->setPosition(x + title->contentSize().width + gap, title->position().y);
        text->setFontSize(static_cast<int>(
            engine::wholeNumber(cfgNumber("activity_fontSize_small", 18), "activity_fontSize_small")
                .value_or(18)));
    }
}

}  // namespace

// Call this after the title is placed and left-anchored: the plate's centre is taken as the
// title's x plus half its width. The scale is absolute, so calling again after a text change does
// not add up.
void stretchPlate(BaseUi& page, const std::string& plateField, const std::string& titleField) {
    auto* plate = page.field(plateField);
    auto* title = page.field(titleField);
    if (!plate || !title) return;
    // The sprite is made only to learn the picture's unscaled width. The plate is to be 1.3 times
    // as wide as the title: a title of 100 over a picture 260 wide gives 130 / 260 = 0.5.
    const engine::Size frame = engine::Sprite::create("#ccs/UiImages/camp/TankTip.png")->contentSize();
    const engine::Size text = title->contentSize();
    plate->setAnchorPoint({0.5, 0.5});
    plate->setPosition(title->position().x + text.width / 2, title->position().y);
    if (frame.width > 0) plate->setScaleX(1.3 * text.width / frame.width);
}

// The countdown keeps the height its layout gave it; the window and content lines take theirs from
// the config. With a base y of 500 and a title spacing of 30 they sit at 500 and 470. An empty
// plate name means that the page has no plate for that line.
void placeHeaderByGameCfg(BaseUi& page, const HeaderPlates& plates) {
    const double x = cfgNumber("activity_base_x", 0);
    const double y = cfgNumber("activity_base_y", 0);
    const double gap = cfgNumber("activity_spaceTitleAndContent", 0);
    placeLine(page, "alltimeLableTitle", "alltimeLable", x, std::nullopt, 0);
    placeLine(page, "active_timeTitle", "active_time", x, y, gap);
    placeLine(page, "active_content", "activityDescLabel", x, y - cfgNumber("activity_spaceTitleAndTitle", 0),
              gap);
    // The plates come last because they are measured from titles that placeLine() has just moved
    // and resized.
    if (!plates.countdown.empty()) stretchPlate(page, plates.countdown, "alltimeLableTitle");
    if (!plates.window.empty()) stretchPlate(page, plates.window, "active_timeTitle");
    if (!plates.content.empty()) stretchPlate(page, plates.content, "active_content");
}

// Moves the line only when both labels exist. The height stays as in the layout, and the text
// follows its title without a gap.
void placeEndlessTimeLine(BaseUi& page) {
    auto* title = page.field<engine::Label>("leftTimeTitleLabel");
    auto* text = page.field<engine::Label>("leftTimeLabel");
    if (!title || !text) return;
    title->setAnchorPoint({0, 0.5});
    title->setPosition(engine::numberOr(gameCfg::get("activity_base_x"), 0), title->position().y);
    title->setFontSize(
        static_cast<int>(engine::wholeOr(gameCfg::get("activity_fontSize"), 22, "activity_fontSize")));
    text->setAnchorPoint({0, 0.5});
    text->setPosition(title->position().x + title->contentSize().width, title->position().y);
    text->setFontSize(static_cast<int>(
        engine::wholeOr(gameCfg::get("activity_fontSize_small"), 18, "activity_fontSize_small")));
}

// Gives ten times the rate, rounded to two decimals: 0.85 becomes 8.5, and 0.8888 goes through
// 888.8 and 889 to 8.89.
std::string rateFigure(double rate) {
    return engine::numberText(std::round(rate * 10 * 100) / 100);
}

void openRecharge() {
    BaseDialog::openDialogUi("ChargeDialog");
}

// `rewards` holds the items joined by "|". Empty pieces are skipped, so a trailing "|" adds no
// blank cell.
std::shared_ptr<ListView> rewardStrip(engine::Node& panel, const std::string& rewards, engine::Size cell,
                                      bool detailTap) {
    auto strip = ListView::create(panel, cell.width, cell.height, 2);
    for (const std::string& item : Split(rewards, "|"))
        if (!item.empty()) strip->addCell(BaseUi::make<CommonItemCellUi>(item, false, false, detailTap));
    return strip;
}

// Shows parsed rewards as bare icons, each centred in a slot of the size of a cell so that the
// list spaces them evenly.
std::shared_ptr<ListView> rewardIconStrip(engine::Node& panel, const std::string& rewards, engine::Size cell,
                                          std::size_t fixedUpTo, bool detailTap) {
    auto strip = ListView::create(panel, cell.width, cell.height, 2);
    const RewardList records = parseReward(rewards);
    for (const RewardRecord& record : records) {
        auto slot = std::make_shared<engine::Node>();
        slot->setContentSize(cell);
        auto icon = BaseUi::make<CommonItemCellIconUi>();
        icon->setFromRewardData(record);
        icon->setAnchorPoint({0.5, 0.5});
        icon->setPosition(cell.width / 2, cell.height / 2);
        // The record is captured by value, because the parsed list is gone when a tap comes later.
        if (detailTap) icon->setItemClick([record] { StorageBoxTenContentUi::showDetail(record); });
        slot->addChild(icon);
        strip->addCell(slot);
    }
    // A strip of few rewards is held still: with `fixedUpTo` 4, four records cannot be dragged and
    // five can.
    if (records.size() <= fixedUpTo) strip->setTouchEnabled(false);
    return strip;
}

// Judges the first record only, so pass one item and not a whole joined list. Types 2, 4 and 6
// count whatever their id; type 1 counts only with id "1009". A text that yields no record is not
// precious.
bool isPreciousReward(const std::string& item) {
    const RewardList records = parseReward(item);
    if (records.empty()) return false;
    const RewardRecord& reward = records.front();
    return reward.rewardType == 4 || reward.rewardType == 6 || reward.rewardType == 2 ||
           (reward.rewardType == 1 && reward.rewardId == "1009");
}

// The sprite starts on picture 1, which is also the first frame of the endless loop. The caller
// has to place it, scale it and add it to a parent.
std::shared_ptr<engine::Sprite> selectionGlow() {
    auto glow = engine::Sprite::create("#ccs/UiImages/activity/huodong1.png");
    std::vector<std::string> frames;
    for (int i = 1; i <= kHighlightFrames; ++i)
        frames.push_back("ccs/UiImages/activity/huodong" + std::to_string(i) + ".png");
    glow->runAction(std::make_shared<engine::RepeatForever>(
        std::make_shared<engine::Animate>(std::move(frames), kHighlightFrameSeconds)));
    return glow;
}

std::shared_ptr<engine::Sprite> addPreciousHighlight(engine::Node& frame, engine::Size iconSize) {
    auto glow = selectionGlow();
    glow->setName("preciousHighlight");
    glow->setAnchorPoint({0.5, 0.5});
    glow->setPosition(frame.contentSize().width / 2, frame.contentSize().height / 2);
    const engine::Size own = glow->contentSize();
    // Width and height are scaled separately, so the glow follows an icon that is not square. A
    // picture without a size is left unscaled, which avoids a division by zero.
    if (own.width > 0 && own.height > 0) {
        glow->setScaleX(kHighlightScale * iconSize.width / own.width);
        glow->setScaleY(kHighlightScale * iconSize.height / own.height);
    }
    // Behind the picture, which the frame draws above its own children of order 0.
    frame.addChild(glow, -1);
    return glow;
}

namespace {

// `rewards` null: the reply's `data.rewards`.
void claimWith(BaseUi& row, const std::string& buttonField, std::optional<std::string> rewards,
               const std::function<void(engine::ReplyCallback)>& send, const std::function<void()>& sent,
               bool nextLead) {
    // This is the only part of the reply handler that touches the row, and it goes through
    // guarded(). The handler below captures just this function and plain values, so keep direct
    // uses of `row` out of it.
    auto disableButton =
        row.guarded([&row, buttonField] { setButtonDisable(row.field<engine::Button>(buttonField), true); });
    send([disableButton, rewards, nextLead](const engine::Reply& reply) {
        const auto [ok, envelope] = base().checkServerData(reply);
        // A refused claim returns before the button is disabled, so the player can try again.
        if (!ok) {
            CommonDialogTool::tips(getlocal("GetFail"));
            return;
        }
        disableButton();
        const std::string shown =
            rewards ? *rewards
                    : engine::valueText(engine::member(engine::member(envelope, "data"), "rewards"));
        BaseUi::make<CommonRewardNewUi>(shown)->show();
        CommonDialogTool::tips(getlocal("GetSuccess"));
        if (nextLead) setNextUserLead();
    });
    // Runs as soon as `send` returns and does not wait for the reply, so it must not assume that
    // the claim succeeded.
    if (sent) sent();
}

}  // namespace

// For rows that know their rewards beforehand: the given text is shown, not the one in the reply.
// A successful claim also moves the user lead on.
void claimRow(BaseUi& row, const std::string& buttonField, const std::string& rewards,
              const std::function<void(engine::ReplyCallback)>& send, const std::function<void()>& sent) {
    claimWith(row, buttonField, rewards, send, sent, true);
}

// For claims whose rewards are known only from the reply. Here the caller decides whether success
// moves the user lead on.
void claimRowRewardsOfReply(BaseUi& row, const std::string& buttonField,
                            const std::function<void(engine::ReplyCallback)>& send,
                            const std::function<void()>& sent, bool nextLead) {
    claimWith(row, buttonField, std::nullopt, send, sent, nextLead);
}

// Lays the cells out from the left at a fixed stride: `firstLeft` 10 and `stride` 90 give x 10,
// 100 and 190. `topGap` is kept above each cell, so a cell 80 high in a panel of 120 with a gap of
// 10 gets y 30.
void placeRewardIcons(engine::Node& panel, const std::string& rewards, double firstLeft, double stride,
                      double topGap) {
    int n = 0;
    for (const std::string& item : Split(rewards, "|")) {
        if (item.empty()) continue;
        auto cell = BaseUi::make<CommonItemCellUi>(item, true, std::nullopt, true);
        const double height = cell->contentSize().height;
        cell->setPosition(firstLeft + n * stride, panel.contentSize().height - topGap - height);
        panel.addChild(cell);
        // The glow is hung on the quality frame but sized by the item picture, or by the frame
        // itself when the cell has no such picture.
        if (isPreciousReward(item))
            if (auto* frame = cell->field("qualityImage"))
                addPreciousHighlight(*frame, cell->field("itemImage")
                                                 ? cell->field("itemImage")->contentSize()
                                                 : frame->contentSize());
        // Counted only for cells really added, so an empty piece in the list leaves no space in
        // the row.
        ++n;
    }
}

// Differs from claimRow() in that `rewardsOf` picks the reward text out of the whole reply
// envelope, the rewards appear in a titled dialog, and the checking of the reply is left to
// onSuccess().
void claimMilestone(BaseUi& row, const std::string& buttonField,
                    const std::function<std::string(const nlohmann::json& reply)>& rewardsOf,
                    const std::function<void(engine::ReplyCallback)>& send, bool leadOn) {
    auto disableButton =
        row.guarded([&row, buttonField] { setButtonDisable(row.field<engine::Button>(buttonField), true); });
    send(onSuccess([disableButton, rewardsOf, leadOn](const nlohmann::json&, const nlohmann::json& envelope) {
        disableButton();
        BaseUi::make<CommonGetRewardDialog>(getlocal("storage_getreward_title"), rewardsOf(envelope), 1)
            ->show();
        CommonDialogTool::tips(getlocal("GetSuccess"));
        if (leadOn) setNextUserLead();
    }));
}

// Orders the marks by value, since as text "1000" would come before "200". Keys that are not
// numbers follow after all numbers, in text order: "vip", "10", "9" come out as "9", "10", "vip".
std::vector<std::string> sortedMarks(const nlohmann::json& rows) {
    const auto number = [](const std::string& key) -> std::optional<long long> {
        long long value = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
        // The whole key has to be digits with at most a leading minus. "10a", an empty key or a
        // number too large for long long is treated as text.
        if (error != std::errc() || end != key.data() + key.size() || key.empty()) return std::nullopt;
        return value;
    };
    std::vector<std::string> keys;
    if (rows.is_object())
        for (const auto& [key, row] : rows.items())
            keys.push_back(key);
    std::stable_sort(keys.begin(), keys.end(), [&](const std::string& a, const std::string& b) {
        const auto na = number(a), nb = number(b);
        if (na && nb) return *na < *nb;
        // Putting numbers before texts keeps the order consistent for mixed keys, which the sort
        // requires of its comparison.
        if (na || nb) return na.has_value();
        return a < b;
    });
    return keys;
}

// Keeps the keys whose value is an object, so plain settings stored beside the rows drop out:
// {"200": {}, "100": {}, "n": 3} gives "100", "200". The values are stored as null because the
// sorting reads only the keys.
std::vector<std::string> stepKeys(const nlohmann::json& rows) {
    nlohmann::json records = nlohmann::json::object();
    if (rows.is_object())
        for (const auto& [key, row] : rows.items())
            if (row.is_object()) records[key] = nullptr;
    return sortedMarks(records);
}

// Tells whether the number of claimed entries differs from the last call and remembers it in
// `seen`. An empty `seen` equals no count, so the first call returns true even with nothing
// claimed. Anything but an object counts as 0. Only the number is compared, not which entries they
// are.
bool claimedCountMoved(const nlohmann::json& claimed, std::optional<std::size_t>& seen) {
    const std::size_t count = claimed.is_object() ? claimed.size() : 0;
    if (count == seen) return false;
    seen = count;
    return true;
}

// The button can be pressed in the Claimable state alone. Its text is changed only for Claimed; in
// the other states it keeps the one it has.
void showMarkButton(BaseUi& owner, const std::string& buttonField, MarkState state) {
    auto* button = owner.field<engine::Button>(buttonField);
    setButtonDisable(button, state != MarkState::Claimable);
    if (state == MarkState::Claimed) owner.setLocalStringForButton(buttonField, "GrowthPlanCellGet2");
}

// Continues the two config-placed lines of placeHeaderByGameCfg() with a third: a base y of 500
// and a spacing of 30 give 440, less kThirdLineGap. The plate is centred behind the title but,
// unlike with stretchPlate(), keeps its scale.
void placeThirdHeaderRow(BaseUi& page, const std::string& titleField, const std::string& textField,
                         const std::string& plate) {
    auto* title = page.field<engine::Label>(titleField);
    if (!title) return;
    const auto number = [](const char* key) { return engine::numberOr(gameCfg::get(key), 0); };
    const double x = number("activity_base_x");
    const double y = number("activity_base_y") - 2 * number("activity_spaceTitleAndTitle") - kThirdLineGap;
    title->setAnchorPoint({0, 0.5});
    title->setPosition(x, y);
    title->setFontSize(
        static_cast<int>(engine::wholeOr(gameCfg::get("activity_fontSize"), 22, "activity_fontSize")));
    if (auto* text = page.field<engine::Label>(textField)) {
        text->setAnchorPoint({0, 0.5});
        text->setPosition(x + title->contentSize().width + number("activity_spaceTitleAndContent"), y);
        text->setFontSize(static_cast<int>(
            engine::wholeOr(gameCfg::get("activity_fontSize_small"), 18, "activity_fontSize_small")));
    }
    if (auto* back = page.field(plate)) {
        back->setAnchorPoint({0.5, 0.5});
        back->setPosition(x + title->contentSize().width / 2, y);
    }
}

// The gate is asked on each call, so a change in the player's level or the switch takes effect
// without rebuilding the page. A closed feature and one switched off look the same to the player,
// while too low a level gets a dialog of its own.
void openCountryBattle() {
    switch (FeatureGate::check(MainBottomUi::countryBattleGate(true)).outcome) {
        case GateResult::Outcome::Closed:
        case GateResult::Outcome::SwitchOff:
            CommonDialogTool::tips(getlocal("unopened"));
            return;
        case GateResult::Outcome::BelowLevel:
            SceneDialogs::open("CountryBattleNotOpenDialog");
            return;
        case GateResult::Outcome::Open:
            BaseUi::make<CountryBattleDialog>(kOwnServerMap)->show();
            return;
    }
}

}  // namespace activityPage
