/*
 * Runs the defence screen, where a player fights wave after wave or lets a timed sweep clear waves
 * already passed. Every tick derives the sweep's state from the defence record and the server
 * time, stores it in `currentWave_`, `saodanging_` and `isMaxWave_`, and redraws only the values
 * that changed. The button handlers decide from those fields and the same record, then send a
 * request. Their replies go through `leftBeforeReply` and then `checkServerData`, and the screen
 * picks up the result from the model on a later tick. While a fight is being started, `isAttack_`
 * halts the refresh.
 */
#include "app/ui/defenseOil/DefenseOilDialog.h"

#include <algorithm>
#include <cstdio>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/defenceCfg.h"
#include "app/config/gameConfig/defenceRewardCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/dialogs/CommonDialogFrameCloseUiBase.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Expendition.h"
#include "app/models/FeatureGate.h"
#include "app/models/Player.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/battle/controller/AttackController.h"
#include "app/ui/camp/CampTankBigUi.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/commonDialog/RechargeOffer.h"
#include "app/ui/defenseOil/DefenseOilRewardDialog.h"
#include "app/ui/defenseOil/DefenseOilSelectWaveDialog.h"
#include "app/ui/mainUi/MainUiClickCount.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

REGISTER_CLASS(BaseUi, DefenseOilDialog);

static const DialogOpener dialogOpener{"DefenseOilDialog"};

namespace {

constexpr int kWaveFontSize = 30;
constexpr int kFightsFontSize = 24;
constexpr int kFightsCountFontSize = 20;
constexpr double kLinkWidthMargin = 10;
constexpr double kLinkHeightMargin = 5;
constexpr double kItemDrop = 5;
// This sets both the spacing of the reward cells and how many are drawn at most.
constexpr int kItemColumns = 3;
constexpr engine::Color3B kWhite{255, 255, 255};

// A missing or unreadable field reads as 0. For the defence record that means no sweep under way
// and nothing used or bought yet.
long long whole(const nlohmann::json& record, const char* key) {
    return engine::wholeOr(engine::member(record, key), 0, key);
}

// A limit missing from the game configuration also reads as 0, and the handlers then treat it as
// already used up.
long long gameCount(const char* key) {
    return engine::wholeOr(gameCfg::get(key), 0, key);
}

long long vipLevel() {
    return Player::instance().vip();
}

long long gems() {
    return Player::instance().gem();
}

// The label's alpha is dropped, because rich text runs take a colour without it. Without a label
// the run is white.
engine::Color3B colourOf(const engine::Label* label) {
    if (!label) return kWhite;
    const engine::Color4B colour = label->textColor();
    return {colour.r, colour.g, colour.b};
}

std::string fontOf(const engine::Label* label) {
    return label && !label->fontName().empty() ? label->fontName() : getFont();
}

void addRun(engine::RichText& line, const std::string& text, engine::Color3B colour, const std::string& font,
            int size) {
    line.pushBackElement({.color = colour, .text = text, .fontName = font, .fontSize = size});
}

// A rich line standing where the label stood; the label itself is emptied.
engine::RichText* lineAt(engine::Node* place, const char* name) {
    // Null comes back when the place is no label or has no parent, and the drawing code skips such
    // a line. The returned pointer does not own the line: the parent node does, and the pointer is
    // good only as long as the line stays there.
    auto* label = dynamic_cast<engine::Label*>(place);
    if (!label || !label->parent()) return nullptr;
    // The emptied label stays in the layout, since `colourOf` and `fontOf` still read its colour
    // and font at each redraw.
    label->setString("");
    auto line = engine::RichText::create();
    line->setName(name);
    line->setAnchorPoint(label->anchorPoint());
    line->setPosition(label->position());
    label->parent()->addChild(line);
    return line.get();
}

// Sizes a link button to its caption: a title of 80 by 24 gives 90 by 29. The caption has to be
// set before the call, as the size is measured once and does not follow later texts.
void fitLink(engine::Button* button) {
    if (!button) return;
    const engine::Size title = button->titleLabel().contentSize();
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({title.width + kLinkWidthMargin, title.height + kLinkHeightMargin});
}

}  // namespace

// Works out the sweep from the record alone, keeping nothing between calls. The result holds the
// current wave, whether a sweep is running, and the seconds left; a start of 0 means that none was
// begun, and the wave is the one after the last cleared.
DefenseOilDialog::Sweep DefenseOilDialog::sweepAt(const nlohmann::json& defense, long long serverTime) {
    const long long cleared = whole(defense, "cdn");
    const long long start = whole(defense, "st");
    if (start == 0) return {cleared + 1, false, 0};
    // A clock behind the start counts as no time passed.
    const long long elapsed = std::max(serverTime - start, 0LL);
    const long long last = whole(defense, "edn");
    // The division drops the unfinished part, so the wave changes only when a full
    // `kSecondsPerWave` has passed. With 10 cleared, a last wave of 15 and two and a half wave
    // times elapsed, the wave is 10 + 1 + 2 = 13, and two and a half wave times remain.
    const long long wave = cleared + 1 + elapsed / kSecondsPerWave;
    // In that example five full wave times give wave 16, past the last one, so the sweep is over.
    // This test also keeps the remaining time of a running sweep above zero.
    if (wave > last) return {last + 1, false, 0};
    return {wave, true, (last - cleared) * kSecondsPerWave - elapsed};
}

std::string DefenseOilDialog::clockText(long long seconds) {
    // Minutes are not turned into hours: 125 seconds give "02:05" and 3725 give "62:05". A
    // negative time shows as "00:00".
    seconds = std::max(seconds, 0LL);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60, seconds % 60);
    return text;
}

DefenseOilDialog::DefenseOilDialog() : BaseDialog(uiPath("defenseOil", "DefenseOilDialog")) {
    FLEET_HANDLERS(DefenseOilDialog, cancelButtonClick, endButtonClick, resetButtonClick, actionButtonClick,
                   campButtonClick, rewardButtonClick, rankButtonClick, infoButtonClick);
}

void DefenseOilDialog::init() {
    BaseDialog::init();
    // Needed before the first tick at the end of `init`, which compares the current wave with it.
    maxWareNum_ = defenceCfg::waveCount();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("longMarch_defense"));
    // The dialogs' base finds the close bar only under its lower-case name.
    if (auto* bar = dynamic_cast<CommonDialogFrameCloseUiBase*>(findField("CommonDialogFrame1CloseUi"))) {
        // The bar's close callback and its main button handler both get the same action, so either
        // way closes this dialog; the main button itself is hidden.
        auto closeMe = guarded([this] { close(); });
        bar->setCloseCallback(closeMe);
        bar->setHandler("mainButtonClick", closeMe);
        setShown(bar->findField("mainButton"), false);
    }
    setLocalStringForButton("cancelButton", "defenseOil_btn_saodang");
    setLocalStringForButton("endButton", "defenseOil_btn_saodang_over");
    setLocalStringForButton("resetButton", "reset");
    setLocalStringForButton("actionButton", "defenseOil_btn_saodang_fight");
    setLocalStringForButton("rewardButton", "defenseOilRewardBtn");
    setLocalStringForLabel("rewardTitleLabel", "defenseOil_clearReward");
    setLocalStringForButton("campButton", "battle_strong3");
    setLocalStringForButton("infoButton", "description");
    setStringForButton("rankButton", getlocal("arena_view") + getlocal("ranktitle"));
    // Runs after the captions above are set, because `fitLink` measures them.
    for (const char* link : {"rewardButton", "infoButton", "rankButton"})
        fitLink(field<engine::Button>(link));
    // The rich lines have to exist before the first tick. That tick hands its values to the change
    // checks, and a line created later would stay empty until its value changed again.
    buildRichTexts();
    fastTick(0);
}

void DefenseOilDialog::buildRichTexts() {
    waveLine_ = lineAt(findField("curRoundLabel"), kWaveLine);
    fightsLine_ = lineAt(findField("leftTimesLabel"), kFightsLine);
    auto* place = findField("rewardDescLabel");
    if (!place || !place->parent()) return;
    if (auto* label = dynamic_cast<engine::Label*>(place)) label->setString("");
    // The text wraps at the reward panel's width, as it takes the place of the item cells when a
    // wave has none. Without the panel the old label's width serves.
    auto* panel = findField("rewardListViewPanel");
    const double width = panel ? panel->contentSize().width : place->contentSize().width;
    auto text = RichTextNode::create({width, 0}, getlocal("defenseOilTeward_Title"));
    text->setName(kRewardText);
    text->setAnchorPoint({0.5, 0.5});
    text->setPosition(place->position());
    place->parent()->addChild(text);
    // Only a plain pointer is kept; the parent node holds the text after this function returns.
    rewardText_ = text.get();
}

bool DefenseOilDialog::leftBeforeReply(const engine::Reply& reply) const {
    // Each reply handler calls this first and stops when it returns true. The reply has then
    // already been passed to `checkServerData`, and going on would process it a second time.
    if (isRunning()) return false;
    // The models still take what the server applied; the screen that asked shows nothing.
    base().checkServerData(reply, false);
    return true;
}

void DefenseOilDialog::onEnter() {
    BaseDialog::onEnter();
    // Coming back to the screen, for instance after a fight, starts the refresh again.
    isAttack_ = false;
}

void DefenseOilDialog::setButtonShown(const char* name, bool shown, bool enabled) {
    auto* button = findField(name);
    setShown(button, shown);
    // `setButtonDisable` takes the opposite sense, hence the negation.
    setButtonDisable(dynamic_cast<engine::Button*>(button), !enabled);
}

void DefenseOilDialog::fastTick(double dt) {
    BaseDialog::fastTick(dt);
    // The base has had its tick by now; only this screen's own values stand still while a fight is
    // being started.
    if (isAttack_) return;
    const nlohmann::json& defense = Expendition::instance().getDefenseData();
    const Sweep sweep = sweepAt(defense, base().serverTime);
    std::string timeText;
    long long gemCost = 0;
    currentWave_ = sweep.wave;
    if (sweep.running) {
        saodanging_ = true;
        timeText = clockText(sweep.remaining);
        // Finishing early costs one gem for each wave not yet swept, the current one included:
        // with a last wave of 15 and wave 13 running that is 15 - 13 + 1 = 3. The price falls as
        // the sweep goes on.
        gemCost = whole(defense, "edn") - currentWave_ + 1;
        setButtonShown("endButton", true, true);
        setShown(findField("cancelButton"), false);
    } else {
        // Only a screen that saw the sweep running tells that it ran out.
        if (saodanging_ && whole(defense, "st") != 0)
            CommonDialogTool::tips(getlocal("defenseOil_saodangOver_success"));
        // Cleared after the test above, so the tip appears once and not at every later tick. If
        // the start was set to 0 in the meantime, the flag is cleared without a tip.
        saodanging_ = false;
        setButtonShown("endButton", false, false);
        setShown(findField("cancelButton"), true);
        setLocalStringForButton("cancelButton", "defenseOil_btn_saodang");
    }
    // `currentWave_` may stand one past the table, as when all waves are cleared. It is kept as it
    // is for the comparisons in the handlers, and only the drawing is held to the last wave.
    isMaxWave_ = currentWave_ > maxWareNum_;
    updateShowUI(timeText, gemCost, defense);
}

void DefenseOilDialog::updateShowUI(const std::string& timeText, long long gemCost,
                                    const nlohmann::json& defense) {
    const long long fights = gameCount("defencefailcnt");
    // Held at 0, so a record with more fights used than the limit does not show a negative count.
    const long long left = std::max(fights - whole(defense, "challengeNum"), 0LL);
    onValueChange("fightsLeft", left, [this, left, fights] {
        engine::RichText* line = fightsLine_;
        if (!line) return;
        const auto* label = dynamic_cast<engine::Label*>(findField("leftTimesLabel"));
        const engine::Color3B colour = colourOf(label);
        const std::string font = fontOf(label);
        // The old runs are removed first, because `addRun` only appends and the line would
        // otherwise grow with every change.
        while (!line->elements().empty())
            line->removeElement(0);
        addRun(*line, getlocal("defenseOilLast_Title"), kWhite, font, kFightsFontSize);
        addRun(*line, std::to_string(left) + "/" + std::to_string(fights), colour, font,
               kFightsCountFontSize);
        addRun(*line, getlocal("once"), colour, font, kFightsFontSize);
        line->formatText();
    });
    const long long resetsLeft = std::max(gameCount("defenceresetcnt") - whole(defense, "reset"), 0LL);
    onValueChange("resetsLeft", resetsLeft, [this, resetsLeft] {
        setStringForLabel("leftResetTimesLabel", getlocal("defenseOil_resetSurplusDesc", {resetsLeft}));
    });
    onValueChange("time", timeText, [this, &timeText] {
        // An empty time stands for no sweep, as a running one always gives a clock text. During a
        // sweep the clock takes over, and the fights line and the fight button are hidden.
        const bool sweeping = !timeText.empty();
        setStringForLabel("leftTimeLabel", sweeping ? getlocal("defenseOil_surplusText") + timeText : "");
        setShown(fightsLine_, !sweeping);
        setShown(findField("actionButton"), !sweeping);
    });
    onValueChange("gemCost", gemCost,
                  [this, gemCost] { setStringForLabel("diamondNumLabel", std::to_string(gemCost)); });
    // The check uses the true wave while the drawing gets the limited one: with 100 waves in the
    // table, wave 101 is drawn as 100.
    onValueChange("wave", currentWave_,
                  [this] { drawWave(static_cast<int>(isMaxWave_ ? maxWareNum_ : currentWave_)); });
}

void DefenseOilDialog::drawWave(int wave) {
    if (engine::RichText* line = waveLine_) {
        const auto* label = dynamic_cast<engine::Label*>(findField("curRoundLabel"));
        const std::string font = fontOf(label);
        const std::string title = getlocal("defenseOilWave_Title");
        // The first underscore in the title marks where the number goes. A title such as "Wave _
        // now" becomes "Wave ", the number in the label's colour, and " now", with both texts in
        // white.
        const auto cut = title.find('_');
        // A title without its mark shows the number after the text.
        const std::string before = cut == std::string::npos ? title : title.substr(0, cut);
        const std::string after = cut == std::string::npos ? "" : title.substr(cut + 1);
        while (!line->elements().empty())
            line->removeElement(0);
        addRun(*line, before, kWhite, font, kWaveFontSize);
        addRun(*line, std::to_string(wave), colourOf(label), font, kWaveFontSize);
        if (!after.empty()) addRun(*line, after, kWhite, font, kWaveFontSize);
        line->formatText();
    }
    setLocalStringForLabel("conditionTitleLabel", "defenseOil_clearRewTitle");
    setStringForLabel("conditionDescLabel", defenceCfg::conditionText(wave));
    setStringForLabel("goldLabel", std::to_string(defenceRewardCfg::gold(wave)));
    drawItems(wave);
    // The camp's card is used here with its ship type, and shows the model the wave table names.
    if (auto* card = dynamic_cast<CampTankBigUi*>(findField("campTankBigUi"))) {
        card->setShowType(CampTankBigUi::kShipType);
        card->setTankType(defenceCfg::modelId(wave));
    }
}

void DefenseOilDialog::drawItems(int wave) {
    auto* row = findField("rewardListViewPanel");
    if (!row) return;
    row->removeAllChildren();
    const std::vector<std::string> items = defenceRewardCfg::items(wave);
    // The item row and the reward text exclude each other: a wave with items shows the row, one
    // without shows the text.
    setShown(row, !items.empty());
    setShown(rewardText_, items.empty());
    const engine::Size panel = row->contentSize();
    // Each cell is centred in its column. A panel 300 wide has columns of 100, so the centres lie
    // at 50, 150 and 250, and items beyond the third are not drawn.
    const double column = panel.width / kItemColumns;
    for (std::size_t i = 0; i < items.size() && i < static_cast<std::size_t>(kItemColumns); ++i) {
        auto cell = BaseUi::make<CommonItemCellUi>(items[i], std::nullopt, true, true);
        cell->setAnchorPoint({0.5, 0.5});
        cell->setName("item" + std::to_string(i + 1));
        cell->setPosition(column * (static_cast<double>(i) + 0.5), panel.height / 2 - kItemDrop);
        row->addChild(cell);
    }
}

bool DefenseOilDialog::checkOpenState() const {
    // The refusal text is passed along to the gate, so the callers simply return on false and add
    // no message.
    return FeatureGate::enter(
        {.levelKey = "defenseNeedLevel", .absentLevel = 0, .levelRefusal = "longMarch_unLockTick"});
}

void DefenseOilDialog::cancelButtonClick() {
    if (!checkOpenState()) return;
    // Only waves up to the record's `maxDefense` can be swept. With 20 there and wave 21 current,
    // nothing is left to sweep, and the player gets a tip instead of the choice.
    if (currentWave_ > whole(Expendition::instance().getDefenseData(), "maxDefense")) {
        CommonDialogTool::tips(getlocal("defenseOilWave_MaxStage"));
        return;
    }
    auto skip = guarded([this](DefenseOilSelectWaveDialog& choice, long long wave) {
        // The choice dialog may be closed before the server answers. The weak pointer does not
        // keep it alive, and the reply closes it only if it still exists; after a refusal it stays
        // open for another try.
        std::weak_ptr<engine::Node> weakChoice = choice.shared_from_this();
        requests().expeditionDefenseSkip(wave, [this, weakChoice](const engine::Reply& reply) {
            if (leftBeforeReply(reply)) return;
            auto [ok, envelope] = base().checkServerData(reply);
            if (!ok) {
                CommonDialogTool::tips(getlocal("defenseOil_saodang_fail"));
                return;
            }
            if (auto open = std::static_pointer_cast<BaseDialog>(weakChoice.lock())) open->close();
        });
    });
    BaseUi::make<DefenseOilSelectWaveDialog>(std::move(skip))->show();
}

void DefenseOilDialog::endButtonClick() {
    if (!checkOpenState()) return;
    const long long last = whole(Expendition::instance().getDefenseData(), "edn");
    // This cost is only for the question. `confirmFinish` works it out again, since the sweep goes
    // on while the box is open.
    const long long cost = last - currentWave_ + 1;
    CommonDialogTool::dialog(
        getlocal("defenseOilWave_OverTitle"), getlocal("defenseOilWave_OverDesc", {cost, last}),
        guarded([this](CommonDialog& box) { confirmFinish(box); }, [](CommonDialog& box) { box.close(); }));
}

void DefenseOilDialog::confirmFinish(CommonDialog& box) {
    // The sweep may have run out while the question was showing. The box then closes with the
    // success tip, and no request is sent.
    if (!saodanging_) {
        box.close();
        CommonDialogTool::tips(getlocal("defenseOil_saodangOver_success"));
        return;
    }
    // Taken from the wave at this moment: a question asked at wave 13 of 15 named 3 gems, but
    // confirmed at wave 14 it needs only 2.
    const long long cost = whole(Expendition::instance().getDefenseData(), "edn") - currentWave_ + 1;
    if (gems() < cost) {
        box.close();
        RechargeOffer::show();
        return;
    }
    // The box stays open until the server agrees, so a refusal leaves it there for another
    // attempt. It is held weakly because the player may close it first.
    std::weak_ptr<engine::Node> weakBox = box.shared_from_this();
    requests().expeditionDefenseOilOver([this, weakBox](const engine::Reply& reply) {
        if (leftBeforeReply(reply)) return;
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) {
            CommonDialogTool::tips(getlocal("defenseOil_saodangOver_fail"));
            return;
        }
        if (auto open = std::static_pointer_cast<BaseDialog>(weakBox.lock())) open->close();
        CommonDialogTool::tips(getlocal("defenseOil_saodangOver_success"));
    });
}

// Shared by the purchases of resets and of fights, which differ in price, texts and the request
// made by `send`. The price is fixed when the question is asked, so the amount checked at
// confirmation is the amount shown.
void DefenseOilDialog::buyWithGems(long long price, const std::string& askKey, Send send,
                                   const std::string& successKey, const std::string& failKey) {
    CommonDialogTool::dialog(
        getlocal("defenseOilWave_OverTitle"), getlocal(askKey, {price}),
        guarded(
            [this, price, send = std::move(send), successKey, failKey](CommonDialog& box) {
                // The gems are checked on confirming rather than on asking, as the balance can
                // change while the box is open. Too few lead to the recharge offer, and no request
                // goes out.
                if (gems() < price) {
                    box.close();
                    RechargeOffer::show();
                    return;
                }
                std::weak_ptr<engine::Node> weakBox = box.shared_from_this();
                // `send` takes the requests by reference, so they need a named object. The
                // `this->` is needed because the local variable has the same name as the method.
                GameRequests requests = this->requests();
                send(requests, [this, weakBox, successKey, failKey](const engine::Reply& reply) {
                    if (leftBeforeReply(reply)) return;
                    auto [ok, envelope] = base().checkServerData(reply);
                    if (!ok) {
                        CommonDialogTool::tips(getlocal(failKey));
                        return;
                    }
                    if (auto open = std::static_pointer_cast<BaseDialog>(weakBox.lock())) open->close();
                    CommonDialogTool::tips(getlocal(successKey));
                });
            },
            [](CommonDialog& box) { box.close(); }));
}

void DefenseOilDialog::resetButtonClick() {
    if (!checkOpenState()) return;
    // Checked before anything is bought or asked, so a reset cannot be started from here while a
    // sweep is running.
    if (saodanging_) {
        CommonDialogTool::tips(getlocal("defenseOil_please_over_saodang_first"));
        return;
    }
    const nlohmann::json& defense = Expendition::instance().getDefenseData();
    // With the resets used up, the tap turns into an offer to buy one, as long as the VIP level
    // still allows a purchase. Buying does not reset by itself: success only shows a tip, and the
    // player has to tap again.
    if (whole(defense, "reset") >= gameCount("defenceresetcnt")) {
        const long long bought = whole(defense, "brt");
        if (vipCfg::countLeft("dayDefenceresetBuyCnt", vipLevel(), bought) == 0) {
            CommonDialogTool::tips(getlocal("defenseOil_buy_reset_use_over"));
            return;
        }
        // Each purchase costs one step more than the one before: with none bought the price is one
        // step, with two bought it is three.
        buyWithGems((bought + 1) * kResetPriceStep, "defenseOil_buy_reset_ask",
                    [](GameRequests& requests, GameRequests::Callback callback) {
                        requests.expeditionDefenseOilBuyResetNumber(std::move(callback));
                    },
                    "defenseOil_buy_reset_success", "defenseOil_buy_reset_fail");
        return;
    }
    CommonDialogTool::dialog(getlocal("defenseOilWave_OverTitle"), getlocal("defenseOilReset"),
                             guarded(
                                 [this](CommonDialog& box) {
                                     // The box closes before the request goes out, so the same box
                                     // cannot send a second reset, and the reply has no box to
                                     // look after.
                                     box.close();
                                     requests().expeditionDefenseReset([this](const engine::Reply& reply) {
                                         if (leftBeforeReply(reply)) return;
                                         auto [ok, envelope] = base().checkServerData(reply);
                                         CommonDialogTool::tips(getlocal(ok ? "defenseOil_reset_success"
                                                                            : "defenseOil_reset_fail"));
                                     });
                                 },
                                 [](CommonDialog& box) { box.close(); }));
}

void DefenseOilDialog::actionButtonClick() {
    if (!checkOpenState()) return;
    const nlohmann::json& defense = Expendition::instance().getDefenseData();
    // Used-up fights are looked at before the last wave, so a player with none left is offered
    // more, or told that the purchases are spent, even when all waves are cleared.
    if (whole(defense, "challengeNum") >= gameCount("defencefailcnt")) {
        const long long bought = whole(defense, "bdt");
        if (vipCfg::countLeft("dayDefencefailBuyCnt", vipLevel(), bought) == 0) {
            CommonDialogTool::tips(getlocal("defenseOil_buy_fight_use_over"));
        } else {
            // Priced like the resets but with its own step: the first purchase costs one
            // `kFightPriceStep`, the second costs two.
            buyWithGems((bought + 1) * kFightPriceStep, "defenseOil_buy_fight_ask",
                        [](GameRequests& requests, GameRequests::Callback callback) {
                            requests.expeditionDefenseOilBuyFightNumber(std::move(callback));
                        },
                        "defenseOil_buy_fight_success", "defenseOil_buy_fight_fail");
        }
    } else if (isMaxWave_) {
        CommonDialogTool::tips(getlocal("defenseOilArriveMaxLv"));
    } else {
        // Set before the call, since the refusal callback may run within it. Set afterwards, the
        // flag would undo that callback, and the screen would stop refreshing.
        isAttack_ = true;
        // A refused fight leaves the screen where it stands: it takes up its refresh again at once.
        AttackController::instance().attackDefenseOil(guarded([this] { isAttack_ = false; }));
    }
    // Reached after every outcome above, tips and offers included; only a closed feature gate
    // returns before it.
    setNextUserLead();
}

void DefenseOilDialog::campButtonClick() {
    SceneDialogs::open("CampDialog");
    setNextUserLead();
    mainUiClickCount(4);
}

void DefenseOilDialog::rewardButtonClick() {
    BaseUi::make<DefenseOilRewardDialog>()->show();
}

void DefenseOilDialog::rankButtonClick() {
    // The ranking dialog is opened from the reply and not from the click, because it is given the
    // board's data as an argument.
    requests().defenseOilRanking([this](const engine::Reply& reply) {
        if (leftBeforeReply(reply)) return;
        auto [ok, envelope] = base().checkServerData(reply);
        // A refused reply carries no board to show.
        if (!ok) return;
        SceneDialogs::open("RankDialog",
                           nlohmann::json::array({4, nullptr, engine::member(envelope, "data")}));
    });
}

void DefenseOilDialog::infoButtonClick() {
    CommonDescDialog(getlocal("explainTitle_Defend"), getlocal("explainDesc_Defend"));
}
