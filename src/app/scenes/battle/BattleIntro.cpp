// The battle scene's intro and controls: the opening panel with the commanders' names, levels and speeds,
// the lead-skill and bought-buff panels, the first-strike marker, the start of the firing, the speed, skip
// and names buttons, the replay mark and the first tutorial fight's guide panel.

#include "app/models/FeatureGate.h"
#include "app/scenes/battle/BattleScene.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/buffCfg.h"
#include "app/config/gameConfig/challengeCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/skillCfg.h"
#include "app/config/gameConfig/worldBuffCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/managers/AudioManger.h"
#include "app/models/Challenge.h"
#include "app/models/Expendition.h"
#include "app/models/Misc.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/StatsHelper.h"
#include "app/network/base.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Panel.h"

namespace {

constexpr int kControlsZ = 20;
constexpr int kOpeningZ = 20;
// The guide panel lies over the opening and the controls, so its full-window touch area comes
// before the buttons.
constexpr int kLeadLayerZ = 40;
constexpr int kPanelZ = 1;
// Seconds after which the title moves even if the timeline is absent or sends no startPlayMove
// event.
constexpr double kOpeningFallback = 2;
constexpr double kTitleWait = 0.1;
constexpr double kTitleMove = 0.5;
constexpr double kMarkerPop = 0.5;
constexpr double kNameGap = 5;
constexpr double kEdge = 12;
constexpr double kNameButtonGap = 45;
constexpr double kNameButtonBottom = 25;
constexpr double kReplayMarkGap = 45;
constexpr int kPanelFontSize = 20;
constexpr double kPanelLineGap = 8;
constexpr double kPlateScale = 1.2;
constexpr double kPanelMargin = 10;
constexpr double kPanelBottom = 130;
constexpr int kSpeedTitleSize = 24;
constexpr int kLeadTextSize = 26;
constexpr std::uint8_t kLeadShade = 100;
constexpr double kContinueBob = 11;
constexpr double kContinueBobTime = 0.6;
// The tutorial's fights, whose skips the server counts by their place here.
constexpr std::array<std::string_view, 6> kTutorialStages{"100101", "100102", "100103",
                                                          "100104", "100105", "100106"};

// Builds the path of a picture that differs by language: for "jp" and
// "battle/combat_img_huifang.png" it gives "languageRes/jp/battle/combat_img_huifang.png".
std::string languagePicture(const std::string& rest) {
    return "languageRes/" + getPlatLanguage() + "/" + rest;
}

bool inTutorial() {
    return Player::instance().tutorial().inCompulsoryGuide();
}

// Lines stacked from the top, 8 px apart, in a node whose size they fill; the widest sets the width.
std::shared_ptr<engine::Node> stackedPanel(const std::vector<std::shared_ptr<engine::Node>>& lines,
                                           double anchorX) {
    double width = 0;
    double height = 0;
    for (const auto& line : lines) {
        const auto size = line->contentSize();
        width = std::max(width, size.width * line->scaleX());
        height += size.height * line->scaleY();
    }
    // The test matters for an empty list: size() is unsigned, so 0 - 1 would wrap round to a huge
    // height.
    if (lines.size() > 1) height += kPanelLineGap * static_cast<double>(lines.size() - 1);
    auto panel = std::make_shared<engine::Node>();
    panel->setContentSize({width, height});
    // Works downwards, with top as the upper edge of the next line. Heights 20 and 30 give a panel
    // 58 high: the first centre is at 48, top then falls to 30, and the second centre is at 15,
    // which ends at the panel's bottom.
    double top = height;
    for (const auto& line : lines) {
        const double h = line->contentSize().height * line->scaleY();
        // The same factor serves as anchor and as share of the width, so 0 lines the rows up on
        // the left and 0.5 centres them.
        line->setAnchorPoint({anchorX, 0.5});
        line->setPosition(width * anchorX, top - h / 2);
        top -= h + kPanelLineGap;
        panel->addChild(line);
    }
    return panel;
}

}  // namespace

// --- The intro

void BattleScene::start() {
    // Sets up the opening and the hidden side panels. Control then passes to titleMove, through
    // the timeline's event or the fallback timer, and from there to fightStart, which shows the
    // panels and starts the replay.
    if (battleOpen) battleOpen->removeFromParent();
    auto opening = BaseUi::make<BaseUi>(BaseUi::uiPath("battle", "BattleOpen"));
    battleOpen = opening;
    addChild(opening, kOpeningZ);
    fillOpening(*opening);
    addLeadSkillPanels();
    // This comes after the lead-skill panels because it lifts the left one, which must already
    // exist.
    if (battleType == "worldnpc") addWorldBossBuffPanel();

    if (auto* timeline = opening->animation()) {
        timeline->setTimeSpeed(1);
        timeline->play(0, timeline->duration(), false);
        timeline->setFrameEventCallback([this](const engine::FrameEvent& event) {
            if (event.name == "startPlaySound") AudioManger::instance().playSound("fight_vs");
            if (event.name == "startPlayMove") titleMove();
        });
    }
    // The opening's own timer: it goes with the panel, so it never runs past the scene.
    opening->scheduleOnce(
        [this](double) {
            // The first of the event and this timer wins through battleStart. A replay that has
            // already ended must not be started by a late title move.
            if (!battleStart && !replay_.isBattleEnd) titleMove();
        },
        kOpeningFallback);

    if (inTutorial()) {
        if (bid == "100102") StatsHelper::newGuild(26);
        if (bid == "100103") StatsHelper::newGuild(44);
    }
}

void BattleScene::fillOpening(BaseUi& opening) {
    const auto speedText = [](double speed) {
        return getlocal("speed") + getlocal("symbol_Colon") + engine::numberText(speed);
    };
    // listAt counts from 1, so this is the first player entry; leftPName stands in when it holds
    // no name.
    const auto& attacker = listAt(playerData, 1);
    opening.setStringForLabel("leftNameLabel",
                              engine::textOf(engine::member(attacker, "name")).value_or(leftPName));
    opening.setStringForLabel("leftSpeedLabel", speedText(attSpd));
    opening.setStringForLabel("rightNameLabel", rightPName);
    opening.setStringForLabel("rightSpeedLabel", speedText(defSpd));
    opening.setStringForLabel("leftLevel", leftPLevel);
    opening.setStringForLabel("rightLevel", rightPLevel);
    const std::string marker = languagePicture("battle/combat_img_xianshou.png");
    for (const char* name : {"leftFirst", "rightFirst"}) {
        // Both markers get their picture here but stay hidden until titleMove picks the faster
        // side.
        if (auto* image = opening.field<engine::ImageView>(name)) {
            image->loadTexture(marker);
            image->setVisible(false);
        }
    }
    // The left name follows the left level; the right name ends before the right level, or takes its place.
    auto* leftLevel = opening.field<engine::Label>("leftLevel");
    // The labels' texts are set above because the edges are worked out from the content size,
    // which depends on the text.
    auto* leftName = opening.field<engine::Label>("leftNameLabel");
    if (leftLevel && leftName) {
        // The share of the width to the right of the anchor leads to the level's right edge. A
        // level at x 100, 40 wide and anchored at 0.5, ends at 120, so the name starts at 125.
        const double levelRight =
            leftLevel->position().x + leftLevel->contentSize().width * (1 - leftLevel->anchorPoint().x);
        leftName->setAnchorPoint({0, 0.5});
        leftName->setPosition(levelRight + kNameGap, leftName->position().y);
    }
    auto* rightLevel = opening.field<engine::Label>("rightLevel");
    auto* rightName = opening.field<engine::Label>("rightNameLabel");
    if (rightLevel && rightName) {
        // Mirrors the left side. A level at x 400, 40 wide and anchored at 0.5, starts at 380, and
        // the name, anchored at its right end, stops at 375.
        const double levelLeft =
            rightLevel->position().x - rightLevel->contentSize().width * rightLevel->anchorPoint().x;
        const double levelRight = levelLeft + rightLevel->contentSize().width;
        rightName->setAnchorPoint({1, 0.5});
        rightName->setPosition(rightPLevel.empty() ? levelRight : levelLeft - kNameGap,
                               rightName->position().y);
    }
}

void BattleScene::addLeadSkillPanels() {
    // The old panels go before the early return, so a fight without lead skills doesn't keep the
    // panels of an earlier call.
    for (auto* panel : {&leftLeadSkill, &rightLeadSkill}) {
        if (*panel) (*panel)->removeFromParent();
        panel->reset();
    }
    if (!leadskill.is_array() || !container) return;
    const std::string plate = "#ccs/UiImages/battle/combat_img_ditiao.png";
    const std::string title = languagePicture("battle/combat_img_jineng.png");
    auto build = [&](const nlohmann::json& skill, double anchorX) -> std::shared_ptr<engine::Node> {
        // A null or boolean entry means that side has no lead skill, so no panel is made and its
        // member stays empty.
        if (skill.is_null() || skill.is_boolean()) return nullptr;
        // The skill id leads to the skill's row, whose buff id leads to the buff's row. Lists 1
        // and 2 of that row hold types and values, matched by position.
        const auto& buff =
            buffCfg::get(engine::valueText(engine::member(skillCfg::get(engine::valueText(skill)), "buff")));
        std::vector<std::shared_ptr<engine::Node>> lines;
        auto head = PlatformManager::instance().createSprite(plate);
        head->setScale(kPlateScale);
        auto titleImage = PlatformManager::instance().createSprite(title);
        titleImage->setPosition(head->contentSize().width / 2, head->contentSize().height / 2);
        head->addChild(titleImage);
        lines.push_back(head);
        const auto& types = listAt(buff, 1);
        const auto& values = listAt(buff, 2);
        // k runs from 1 to size() inclusive because listAt counts from 1. A type without a
        // matching value is shown with 0.
        for (std::size_t k = 1; types.is_array() && k <= types.size(); ++k) {
            const int type = static_cast<int>(engine::wholeOr(listAt(types, k), 0, "lead skill buff type"));
            const double value = engine::numberOr(listAt(values, k), 0);
            lines.push_back(engine::Label::create("+" + gameCfg::attributeValueText(type, value) +
                                                      getlocal("tank_add_type_" + std::to_string(type)),
                                                  getFont(), kPanelFontSize));
        }
        auto panel = stackedPanel(lines, 0.5);
        // Stays hidden through the opening; fightStart shows it.
        panel->setVisible(false);
        container->addChild(panel, kPanelZ);
        return panel;
    };
    const auto win = engine::Director::instance().winSize();
    leftLeadSkill = build(listAt(leadskill, 1), 0.5);
    if (leftLeadSkill) leftLeadSkill->setPosition(kPanelMargin, kPanelBottom);
    rightLeadSkill = build(listAt(leadskill, 2), 0.5);
    if (rightLeadSkill)
        rightLeadSkill->setPosition(win.width - kPanelMargin - rightLeadSkill->contentSize().width,
                                    kPanelBottom);
}

// Shows the world boss buffs that were bought, one line for each of the two kinds with a count
// above 0. With neither bought, no panel is made and the left lead-skill panel keeps its place.
void BattleScene::addWorldBossBuffPanel() {
    if (node_Buff) node_Buff->removeFromParent();
    node_Buff.reset();
    if (!container) return;
    const auto& bought = engine::member(Expendition::instance().getWorldNpcData(), "buybuff");
    const std::array<double, 2> counts{engine::numberOr(listAt(bought, 1), 0),
                                       engine::numberOr(listAt(bought, 2), 0)};
    if (counts[0] <= 0 && counts[1] <= 0) return;
    std::vector<std::shared_ptr<engine::Node>> lines;
    lines.push_back(engine::Label::create(getlocal("worldNpc_BuffTitle"), getFont(), kPanelFontSize));
    for (int i = 1; i <= 2; ++i) {
        // i runs over 1 and 2 because it also picks the text key and the strength; only the array
        // index starts from 0.
        const double count = counts[static_cast<std::size_t>(i - 1)];
        if (count <= 0) continue;
        lines.push_back(engine::Label::create(
            getlocal("worldNpc_BuffTitle" + std::to_string(i), {worldBuffCfg::shownStrength(i, count)}),
            getFont(), kPanelFontSize));
    }
    node_Buff = stackedPanel(lines, 0);
    node_Buff->setVisible(false);
    node_Buff->setPosition(kPanelMargin, kPanelBottom);
    container->addChild(node_Buff, kPanelZ);
    // Both panels start at the same corner, so the lead-skill panel moves up by the buff panel's
    // height: one 58 high takes it from 130 to 188.
    if (leftLeadSkill)
        leftLeadSkill->setPosition(leftLeadSkill->position() +
                                   engine::Vec2{0, node_Buff->contentSize().height});
}

// Moves the title up to the window's top, pops the first-strike marker and then starts the fight.
// With the marker, fightStart comes after about 0.1 + 0.5 + 0.5 = 1.1 s, without it after 0.6 s.
void BattleScene::titleMove() {
    if (battleStart || !battleOpen) return;
    // Set before any action runs, so the second of the two triggers returns above and the fight
    // cannot start twice.
    battleStart = true;
    auto* opening = static_cast<BaseUi*>(battleOpen.get());
    auto* movePanel = opening->findField("movePanel");
    auto* bar = opening->findField("CombatBlue");
    // An opening without these nodes skips the movement, but the fight must still begin.
    if (!movePanel || !bar || !bar->parent()) {
        fightStart();
        return;
    }
    const auto win = engine::Director::instance().winSize();
    // The share of the scaled height above the anchor gives the bar's top edge. Both points are
    // turned into world coordinates so they can be compared with the window's size.
    const auto barTop = bar->parent()->convertToWorldSpace(
        bar->position() +
        engine::Vec2{0, bar->contentSize().height * bar->scaleY() * (1 - bar->anchorPoint().y)});
    const auto barCentre = bar->parent()->convertToWorldSpace(bar->position());
    // Centres the bar's x and brings its top to the window's top. In a 640 by 960 window, a bar at
    // x 300 with its top at 700 moves by 20 and 260.
    const engine::Vec2 offset{win.width / 2 - barCentre.x, win.height - barTop.y};
    // Equal speeds mark the left side, the attacker, as first.
    auto* marker = opening->findField(attSpd >= defSpd ? "leftFirst" : "rightFirst");
    movePanel->runAction(engine::sequence(
        std::make_shared<engine::DelayTime>(kTitleWait), std::make_shared<engine::MoveBy>(kTitleMove, offset),
        std::make_shared<engine::CallFunc>([this, marker] {
            if (!marker) {
                fightStart();
                return;
            }
            marker->setVisible(true);
            // Starts at double size and fully clear, then shrinks to normal size while it fades
            // in.
            marker->setScale(2);
            marker->setOpacity(0);
            marker->runAction(engine::sequence(engine::spawn(std::make_shared<engine::ScaleTo>(kMarkerPop, 1),
                                                             std::make_shared<engine::FadeIn>(kMarkerPop)),
                                               std::make_shared<engine::CallFunc>([this] { fightStart(); })));
        })));
}

// Ends the intro: the controls and side panels appear and the replay starts. In the tutorial's
// fight 100101 the guide panel comes first, and dismissLeadLayer starts the replay in its place.
void BattleScene::fightStart() {
    hhBg->setVisible(true);
    hhNumLabel->setVisible(true);
    if (speedButton) speedButton->setVisible(true);
    showButtons();
    if (auto* skip = dynamic_cast<engine::Widget*>(skipButton.get())) skip->setEnabled(true);
    for (const auto* panel : {&leftLeadSkill, &rightLeadSkill, &node_Buff})
        if (*panel) (*panel)->setVisible(true);
    // The opening stays on the scene, so its root must stop swallowing touches or the controls
    // beneath it could not be pressed.
    if (auto* opening = dynamic_cast<BaseUi*>(battleOpen.get()))
        if (auto* root = dynamic_cast<engine::Widget*>(opening->findField("rootPanel")))
            root->setSwallowTouches(false);
    replay_.startFire = true;
    if (Misc::instance().takeIsPieceRobed()) ModelServices::tips(getlocal("robPiece_beRobed"));
    if (inTutorial() && bid == "100101") {
        if (leadLayer) leadLayer->removeFromParent();
        leadLayer = addLeadLayer();
        // The layer is added by the caller, as addLeadLayer only builds it. The member keeps a
        // reference that dismissLeadLayer needs later.
        addChild(leadLayer, kLeadLayerZ, kLeadLayerTag);
        return;
    }
    startFiringAtSpeed();
}

// The time scale belongs to the shared Director and so affects the whole game, not just this
// scene. It is written for both speeds, so a leftover value from before is replaced.
void BattleScene::startFiringAtSpeed() {
    replay_.start();
    engine::Director::instance().setTimeScale(speed_ == 2 ? kSpeed2Scale : 1);
}

// --- The controls

void BattleScene::buildSpeedButton() {
    if (speedButton) speedButton->removeFromParent();
    auto button = engine::Button::create();
    button->setAnchorPoint({0, 0});
    button->setPosition(kEdge, kEdge);
    button->setTitleFontSize(kSpeedTitleSize);
    button->addClickEventListener([this](engine::Widget&) { speedButtonClick(); });
    // Hidden until fightStart, so the speed cannot be changed by a tap during the opening.
    button->setVisible(false);
    // The member must be set first, because showSpeedImage finds the button through it.
    speedButton = button;
    showSpeedImage();
    addChild(button, kControlsZ);
}

void BattleScene::showSpeedImage() {
    // The cast also gives null when no button has been built, so this can be called at any time.
    auto* button = dynamic_cast<engine::Button*>(speedButton.get());
    if (!button) return;
    const std::string picture = "ccs/UiImages/battle/combat_btn_jiasu0" + std::to_string(speed_) + ".png";
    button->loadTextures(picture, picture, picture, engine::TextureType::Frame);
}

void BattleScene::speedButtonClick() {
    const GateResult fast = FeatureGate::check({.levelKey = "battleSpd2NeedLevel", .absentLevel = 7});
    // The level is asked for only on the way up; going back from 2 to 1 is open to every player.
    if (speed_ == 1 && !fast.open()) {
        ModelServices::tips(getlocal("battle_speedUp", {fast.needLevel, 2}));
        return;
    }
    // Switches between the two speeds: 1 % 2 + 1 = 2 and 2 % 2 + 1 = 1.
    speed_ = speed_ % 2 + 1;
    engine::Director::instance().setTimeScale(speed_ == 2 ? kSpeed2Scale : 1);
    replay_.showFireTickInterval = speed_;
    // speed_ counts from 1 and the table from 0. The replay's intervals change together with the
    // time scale so that both follow the same speed.
    replay_.fireTickInterval = ShotReplay::fireTickIntervalConfig[static_cast<std::size_t>(speed_ - 1)];
    GameRequests::unguarded().setBattleSpeed(
        [](const engine::Reply& reply) { base().checkServerData(reply, false); }, speed_);
    showSpeedImage();
}

// Builds the buttons and the replay mark on the first call. Later calls, as from nameButtonClick,
// only refresh the names picture, the ships' names and the mark, so the skip rules below are
// worked out once per button.
void BattleScene::showButtons() {
    const auto win = engine::Director::instance().winSize();
    if (!skipButton) {
        const std::string picture = languagePicture("battle/combat_btn_tiaoguo.webp");
        auto skip = engine::Button::create(picture, picture, picture);
        skip->setAnchorPoint({1, 0});
        skip->setPosition(win.width - kEdge, kEdge);
        skip->setTitleFontName(getFont());
        skip->addClickEventListener([this](engine::Widget&) { skipButtonClick(); });
        skipButton = skip;
        addChild(skip, kControlsZ);

        // Later rules override earlier ones: the type of battle may hide the button, but a replay
        // or the tutorial shows it again.
        bool visible = true;
        auto& misc = Misc::instance();
        if (battleType == "pirate") visible = false;
        // The star count stored before this fight decides: 2 hides the button, 3 leaves it. The
        // store then takes the stage's own count from Challenge, and that doesn't change this
        // button any more.
        if (battleType == "challenge" && misc.getStar() < 3) {
            visible = false;
            misc.setStar(Challenge::instance().getStar(bid, !challengeCfg::isNormalStage(bid)));
        }
        // An absent isSkip leaves the button shown; only a present value of 0 hides it.
        if (battleType == "defenseOil" && isSkip && *isSkip == 0) visible = false;
        if (misc.getIsReplay()) visible = true;
        if (inTutorial()) {
            visible = true;
            if (Player::instance().tutorial().value() == 1) addButtonEffect(skip.get(), 1);
        }
        skip->setVisible(visible);
    }

    if (!nameButton) {
        auto names = engine::Button::create();
        names->setAnchorPoint({0, 0});
        // The speed button is anchored at its left edge, so position plus width gives its right
        // edge. With a width of 80 the names button starts at 12 + 80 + 45 = 137, and without a
        // speed button at 12 + 45 = 57.
        const double speedRight =
            speedButton ? speedButton->position().x + speedButton->contentSize().width : kEdge;
        names->setPosition(speedRight + kNameButtonGap, kNameButtonBottom);
        names->addClickEventListener([this](engine::Widget&) { nameButtonClick(); });
        nameButton = names;
        addChild(names, kControlsZ);
    }
    const bool shown = Misc::instance().getNameVisible();
    // The picture shows the current state: 01 while names are shown, 02 while they are hidden.
    const std::string picture =
        languagePicture(std::string("battle/combat_btn_jianming_0") + (shown ? "1" : "2") + ".webp");
    static_cast<engine::Button&>(*nameButton).loadTextures(picture, picture, picture);
    showShipName(shown);

    if (!replay_Sp) {
        auto mark =
            PlatformManager::instance().createSprite(languagePicture("battle/combat_img_huifang.png"));
        mark->setAnchorPoint({1, 0});
        // Needs the skip button, which is why this block comes after it. That button is anchored
        // at its right edge, so in a window 640 wide and with a button of 100 the mark ends at 628
        // - 100 - 45 = 483.
        mark->setPosition(skipButton->position().x - skipButton->contentSize().width - kReplayMarkGap, kEdge);
        replay_Sp = mark;
        addChild(mark, kControlsZ);
    }
    replay_Sp->setVisible(Misc::instance().getIsReplay());
}

void BattleScene::nameButtonClick() {
    // The choice is kept in Misc and not in the scene; showButtons reads it back for the picture
    // and the ships' names.
    Misc::instance().setNameVisible(!Misc::instance().getNameVisible());
    showButtons();
}

void BattleScene::skipButtonClick() {
    if (inTutorial()) {
        const auto stage = std::find(kTutorialStages.begin(), kTutorialStages.end(), bid);
        // Places count from 1, so "100103" sends 3, and 0 is sent for a stage outside the list.
        const long long seq = stage == kTutorialStages.end() ? 0 : stage - kTutorialStages.begin() + 1;
        GameRequests::unguarded().skipStats(
            seq, [](const engine::Reply& reply) { base().checkServerData(reply); });
    }
    // A skipped fight ends any wave chain: its result closes the defence.
    disposeWaves();
    // The result is shown from here only if endAtOnce reports true; otherwise this click opens no
    // dialog.
    if (replay_.endAtOnce()) showResultDialog();
}

// --- The first tutorial fight's guide panel

std::shared_ptr<engine::Node> BattleScene::addLeadLayer() {
    const auto win = engine::Director::instance().winSize();
    // Reset for the new panel, since dismissLeadLayer does nothing while the flag is set.
    clickLeadUi = false;
    auto layer = engine::Panel::create(win);
    layer->setTouchEnabled(true);
    layer->setSwallowTouches(true);
    layer->addTouchEventListener([this](engine::Widget&, engine::TouchEventType type) {
        // Acts when the touch ends, anywhere in the window, because the panel covers all of it.
        if (type == engine::TouchEventType::Ended) dismissLeadLayer();
    });
    layer->addChild(engine::LayerColor::create({0, 0, 0, kLeadShade}, win));

    auto box =
        PlatformManager::instance().createSprite("#ccs/UiImages/common/commonPanelParts_img_duihua.png");
    const auto size = box->contentSize();
    box->setAnchorPoint({1, 0});
    // The right edge of a strip 640 wide, centred in the window: at a width of 768 that is 64 +
    // 640 = 704. The box is anchored there by its right side.
    box->setPosition((win.width - 640) / 2 + 640, 2 * size.height);
    layer->addChild(box);

    const std::string head = getPlatLanguage() == "jp" ? languagePicture("common/leaderHead_img_1.webp")
                                                       : "ccs/BigImages/userHead/leaderHead_img_1.webp";
    auto face = PlatformManager::instance().createSprite(head);
    face->setAnchorPoint({0, 0});
    // A third of the portrait sticks out past the box's left edge, which leaves more room for the
    // text.
    face->setPosition(-face->contentSize().width / 3, 0);
    box->addChild(face);

    auto more =
        PlatformManager::instance().createSprite(languagePicture("common/commonPanelParts_img_continue.png"));
    more->setPosition(size.width * 0.9, size.height * 0.2);
    // The two moves cancel out, so the mark returns to its place every 1.2 s and doesn't wander.
    more->runAction(std::make_shared<engine::RepeatForever>(
        engine::sequence(std::make_shared<engine::MoveBy>(kContinueBobTime, engine::Vec2{0, -kContinueBob}),
                         std::make_shared<engine::MoveBy>(kContinueBobTime, engine::Vec2{0, kContinueBob}))));
    box->addChild(more);

    // Starting at 0.3 of the width and 0.7 wide, the text area ends at the box's right edge; hung
    // from 0.9 of the height, it reaches down to the bottom.
    auto text = RichTextNode::create(engine::Size{size.width * 0.7, size.height * 0.9},
                                     getlocal("LeadTank_0"), "", kLeadTextSize);
    text->setAnchorPoint({0, 1});
    text->setPosition(size.width * 0.3, size.height * 0.9);
    box->addChild(text);

    // Its own timer: it goes with the panel, so it never runs once the panel or the scene left.
    layer->scheduleOnce([this](double) { dismissLeadLayer(); }, kLeadLayerWait);
    return layer;
}

// Reached by a touch or by the wait timer, whichever comes first. It starts the replay that
// fightStart held back.
void BattleScene::dismissLeadLayer() {
    // leadLayer is not cleared after removal, so the flag and not the pointer keeps a second call
    // from starting the replay again.
    if (clickLeadUi || !leadLayer) return;
    clickLeadUi = true;
    if (auto* panel = dynamic_cast<engine::Widget*>(leadLayer.get())) panel->setTouchEnabled(false);
    StatsHelper::newGuild(7);
    replay_.startFire = true;
    replay_.start();
    // The member keeps the panel alive through the touch that may be dismissing it.
    leadLayer->removeFromParent();
    if (auto* skip = dynamic_cast<engine::Widget*>(skipButton.get())) skip->setEnabled(true);
}
