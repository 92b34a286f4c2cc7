/*
 * Builds a fight from a reply text, plays it and opens the dialog for its result. The constructor
 * and replay() share one path: initData reads the parameters, initBattleData the report, initUI
 * makes the layers, then the ships are made and replay_ gets the steps; openTheField zooms the
 * field in and calls start(). During the firing, units and effects reach the scene through its
 * layer getters and add methods. Defenders are side 1, in allT1 on the right layers; attackers are
 * side 2, in allT2 on the left ones. Ships hold a plain pointer back to the scene, so dropFleets
 * has to cut it before the scene goes.
 */
#include "app/scenes/battle/BattleScene.h"

#include "app/scenes/battle/BattleEnter.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/arenaNpcCfg.h"
#include "app/config/gameConfig/challengeCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/worldBaseCfg.h"
#include "app/config/resCfg.h"
#include "app/core/ui/FrameAnimation.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/managers/AudioManger.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/models/Setting.h"
#include "app/network/base.h"
#include "app/scenes/BattleEntry.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/EaseAction.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayerColor.h"

REGISTER_CLASS(engine::Scene, BattleScene, std::string, nlohmann::json);

namespace {

// These numbers are passed around as `side`. The lookups below compare with kDefender alone, so
// any other value is treated as the attacker.
constexpr int kDefender = 1;
constexpr int kAttacker = 2;
constexpr double kHaloFrameTime = 0.08;
constexpr double kHaloPop = 1.5;
constexpr double kHaloPopTime = 0.2;
constexpr double kMissRise = 30;
constexpr double kMissFade = 1;
constexpr double kMissFrameTime = 0.08;
constexpr double kFigureGrow = 0.1;
constexpr double kFigureStay = 0.5;
constexpr int kColorLayerZ = 10;
constexpr int kColorLayerOpacity = 180;
constexpr int kTintMargin = 50;
constexpr int kStorm = 4;
constexpr int kDoorZ = 100;
constexpr const char* kHaloFrames = "ccs/UiImages/battleResources/battle_xuanzhong";

std::string maxRoundText() {
    return engine::valueText(gameCfg::get("maxBattleRound"));
}

std::string ownName() {
    return Player::instance().nickname();
}

std::string ownLevel() {
    return std::to_string(Player::instance().level());
}

std::shared_ptr<engine::Node> layerOfScreen() {
    auto layer = std::make_shared<engine::Node>();
    layer->setContentSize(engine::Director::instance().winSize());
    return layer;
}

// Makes a dialog that the battle opens by name, with the scene beside its arguments, and shows it.
void showByName(std::shared_ptr<BaseUi> made, const char* name) {
    // The cast gives null both when nothing was made and when the object is no BaseDialog, so one
    // check covers both.
    auto dialog = std::dynamic_pointer_cast<BaseDialog>(made);
    if (!dialog) {
        engine::log("battle: no dialog ", name, " could be made; the fight's end shows nothing");
        return;
    }
    dialog->show();
}

}  // namespace

BattleScene::BattleScene(const std::string& data, const nlohmann::json& fightParam) {
    // Has to come first: it sets battleType, which the door is made with, and builds the field
    // that openTheField moves.
    initData(data, fightParam);
    battleEnter = BaseUi::make<BattleEnter>(battleType);
    addChild(battleEnter, kDoorZ);
    battleEnter->openTheDoor();
    openTheField();
}

BattleScene::~BattleScene() {
    // A ship is held by shared pointer and may outlive the scene; this clears its pointer back to
    // it.
    dropFleets();
}

engine::Vec2 BattleScene::centre() const {
    const auto win = engine::Director::instance().winSize();
    return {win.width / 2, win.height / 2};
}

const nlohmann::json& BattleScene::stageRow() const {
    static const nlohmann::json none;
    // Outside the campaign the row is a null JSON value, so lookups in it end in the caller's
    // default: weather 1 and land 1.
    return battleType == "challenge" ? challengeCfg::campaignStage(bid) : none;
}

// --- Building the fight

void BattleScene::initData(const std::string& data, const nlohmann::json& fightParam) {
    param = fightParam;
    battleType = engine::textOr(engine::member(param, "type"));
    bid = engine::valueText(engine::member(param, "bid"));
    newBie = engine::boolOr(engine::member(param, "newBie"), false);
    isAttackWave = engine::boolOr(engine::member(param, "isAttackWave"), false);
    // The former fight's ships go before initBattleData fills the maps again. On the first call
    // the maps are empty and this does nothing.
    dropFleets();
    battleStart = false;
    resultShown_ = false;
    first = 0;
    round = 1;

    // The saved setting is reduced to two speeds: 2 and above give 2, all else gives 1.
    speed_ = Setting::instance().getBattlespd() >= 2 ? 2 : 1;

    weather = 1;
    // stageRow() depends on battleType and bid, so this has to follow their assignment. The draw
    // must also come before initBattleData, because initUI picks the background and the storm tint
    // by `weather`.
    const auto& weathers = engine::member(stageRow(), "weather");
    if (weathers.is_array() && !weathers.empty()) {
        // With three weathers the draw is 1, 2 or 3, which fits listAt's count from 1. An entry
        // that is no whole number falls back to 1.
        const auto drawn = getRandomInt(1, static_cast<double>(weathers.size()));
        weather = static_cast<int>(engine::wholeOr(listAt(weathers, drawn), 1, "challenge weather"));
    }

    initBattleData(data);

    // Possible from here on, since initUI has made the container. This is the start of the zoom:
    // double size and a quarter of the screen height above the centre, so on a screen 800 high the
    // field starts at y 600 and openTheField brings it to 400 at scale 1.
    container->setScale(2);
    const auto win = engine::Director::instance().winSize();
    container->setPosition(centre().x, centre().y + win.height / 4);
}

// Copies the report into the scene's fields before initUI runs, because the names and levels shown
// there are taken from playerData and bossLv. The layers are made before the ships, and the ships
// before replay_ is given the steps that refer to them.
void BattleScene::initBattleData(const std::string& text) {
    const auto report = BattleReport::read(text);
    battleReport = report.text;
    worldnpcNeddData = report.data;
    isWin = report.success;
    round = report.round;
    playerData = report.player;
    battleReward = report.r;
    resultStar = report.star;
    isSkip = report.isSkip;
    attSpd = report.attSpd;
    defSpd = report.defSpd;
    leadskill = report.leadskill;
    maxWorldHp = report.maxWorldHp;
    bossLv = report.bossLv;
    killFlag = report.killFlag;

    // The stage gives one land type, used for both halves of the map.
    const double land = engine::numberOr(engine::member(stageRow(), "land"), 1);
    l_maptype = land;
    r_maptype = land;

    // Equal speeds count for the attacker: 120 against 120 gives 0, 120 against 121 gives 1.
    // attSeq keeps the attacker's speed in front whoever is first.
    first = attSpd >= defSpd ? 0 : 1;
    attSeq = {attSpd, defSpd};

    initUI();
    for (int k = 1; k <= BattleReport::kSlots; ++k) {
        // An empty slot adds no entry, so the maps hold just the manned slots, keyed 1 to 8, and
        // loops over them can use each unit without a null check.
        if (const auto& slot = BattleReport::slot(report.definfo, k)) {
            auto unit = std::make_shared<BattleTank>(*slot, k, kDefender, false, this);
            unit->init();
            allT1[k] = unit;
        }
        if (const auto& slot = BattleReport::slot(report.attinfo, k)) {
            auto unit = std::make_shared<BattleTank>(*slot, k, kAttacker, false, this);
            unit->init();
            allT2[k] = unit;
        }
    }

    base().isShowTips = false;
    // Takes the values as they stand now, so round, first, speed_ and isAttackWave must be set by
    // this point.
    replay_.reset({report.report, round, first, speed_, isAttackWave});
}

// Makes every layer anew for each fight and puts the tree together. The members end up pointing to
// the new nodes, so plain pointers taken earlier from the layer getters don't refer to the current
// field.
void BattleScene::initUI() {
    const auto win = engine::Director::instance().winSize();
    // With the size of the screen and the anchor in the middle, a layer placed at the centre
    // covers the screen exactly, and the opening zoom scales it about that centre.
    for (auto* layer : {&container, &weatherLayer}) {
        *layer = layerOfScreen();
        (*layer)->setAnchorPoint({0.5, 0.5});
        (*layer)->setPosition(centre());
    }
    container->setName("container");
    weatherLayer->setName("weatherLayer");

    hhBg = PlatformManager::instance().createSprite("#ccs/UiImages/battle/combat_img_ditiao.png");
    hhBg->setScale(1.5);
    hhBg->setPosition(win.width / 2, win.height - 100);
    hhBg->setVisible(false);
    hhNumLabel = engine::Label::create(getlocal("battle_hh", {1}) + "/" + maxRoundText(), getFont(), 25);
    // Without the loaded configuration, or without this colour in it, the label keeps its default
    // colour.
    if (commonCfg::isLoaded())
        if (auto yellow = commonCfg::instance().colour("colorYellow"))
            hhNumLabel->setTextColor({yellow->r, yellow->g, yellow->b, 255});
    hhNumLabel->setPosition(hhBg->position());
    hhNumLabel->setVisible(false);

    // Must precede the call below, which picks one of the two names set here.
    initNames();
    // The result dialogs name the opponent; a player who defended a replayed fight sees the attacker.
    Player::instance().setComponentName(battleType == "arenaReplace" && rightPName == ownName() ? leftPName
                                                                                                : rightPName);
    addSideLayers();
    addBackGround(weather);
    addWeather();
    buildSpeedButton();
    // Added after the two halves, so the miss and damage figures in it lie above both fleets.
    container->addChild(topLayer);
    container->addChild(hhBg);
    container->addChild(hhNumLabel);
    addChild(container);
    addChild(weatherLayer);
}

// Sets fallbacks first and then lets the fight type replace them. A type without a branch keeps
// the player's own name on the left, "**" and the bid on the right, and no level for the opponent.
void BattleScene::initNames() {
    leftPName = ownName();
    rightPName = "**" + bid;
    leftPLevel = "Lv." + ownLevel();
    rightPLevel.clear();
    const auto& attacker = listAt(playerData, 1);
    const auto& defender = listAt(playerData, 2);
    const auto name = engine::textOf(engine::member(defender, "name"));
    const std::string npc = engine::valueText(engine::member(defender, "id"));
    // A name in the reply wins over the text looked up by key. The key is built from the
    // defender's id in most branches, so it matters for opponents that come without a name.
    auto nameOr = [&](const std::string& key) { return name ? *name : getlocal(key); };
    const auto& type = battleType;

    if (type == "challenge") {
        // Normal stages share a name by the first four characters of the bid: a bid of "10052"
        // looks up "challenge_name_1005". Other stages use the whole bid.
        rightPName = challengeCfg::isNormalStage(bid) ? getlocal("challenge_name_" + bid.substr(0, 4))
                                                      : getlocal("challenge_" + bid);
    } else if (type == "arena" || type == "arenaReplace" || type == "robPiece1" || type == "robPiece2") {
        rightPName = nameOr("arena_npc_" + npc);
        const auto& level = engine::member(defender, "lv");
        // The level comes from the first source that applies: the reply's own `lv`, for an arena
        // fight the configured row of the rival, and for the other types here the player's level.
        // A rival without a row shows no level, while a row without a level shows "Lv.0".
        if (!level.is_null()) {
            rightPLevel = "Lv." + engine::valueText(level);
        } else if (type == "arena") {
            const auto rival = engine::wholeOr(engine::member(defender, "id"), 0, "arena rival id");
            rightPLevel = arenaNpcCfg::row(rival).is_object()
                              ? "Lv." + std::to_string(arenaNpcCfg::level(rival).value_or(0))
                              : "";
        } else {
            rightPLevel = "Lv." + ownLevel();
        }
        // In these types the attacker may be someone else, as when the player watches a fight in
        // which they defended, so the name in the reply replaces the player's own.
        if (auto attackerName = engine::textOf(engine::member(attacker, "name"))) leftPName = *attackerName;
    } else if (type == "pirate") {
        rightPName = nameOr("challenge_name_" + npc);
    } else if (type == "defenseOil") {
        rightPName = nameOr("defense_oil_name_" + npc);
    } else if (type == "worldnpc") {
        rightPName = nameOr("worldboss_name");
        rightPLevel = "Lv." + engine::numberText(bossLv);
    } else if (type == "allianceBoss") {
        // The level becomes part of the name here, and rightPLevel stays empty.
        rightPName = nameOr("alliance_BossName" + npc) + getlocal("battle_level", {bossLv});
    } else if (type == "countryBattle") {
        rightPName = nameOr("countryNpc_" + npc);
    } else if (type == "goldmine" || type == "allianceBattle" || type == "allianceContest" ||
               type == "craft" || type == "steel") {
        // These types have no text to fall back on, so a missing name is shown as empty. Their
        // level is read from `level`, not from `lv` as in the arena types.
        rightPName = name.value_or("");
        const auto& level = engine::member(defender, "level");
        if (!level.is_null()) rightPLevel = "Lv." + engine::valueText(level);
    }
}

void BattleScene::addSideLayers() {
    // Takes the addresses of the members so that it can fill them. The order of the list is the
    // order in which the layers are added: tracks before ships, ships before shells and
    // explosions.
    auto build = [](std::shared_ptr<engine::Node>& part, const char* name,
                    std::initializer_list<std::shared_ptr<engine::Node>*> layers) {
        part = layerOfScreen();
        part->setName(name);
        for (auto* layer : layers) {
            *layer = layerOfScreen();
            part->addChild(*layer);
        }
    };
    // torpedo_Layer is made for the right half alone; the left list has no counterpart.
    build(r_container, "r_container",
          {&r_grossLayer, &r_traceLayer, &torpedo_Layer, &r_tankLayer, &r_shellLayer, &r_bombLayer,
           &r_bombStopLayer});
    build(l_container, "l_container",
          {&l_grossLayer, &l_traceLayer, &l_tankLayer, &l_shellLayer, &l_bombLayer, &l_bombStopLayer});
    topLayer = layerOfScreen();
    topLayer->setName("topLayer");
    for (auto* dim : {&r_ColorLayer, &l_ColorLayer}) {
        *dim = engine::LayerColor::create({0, 0, 0, kColorLayerOpacity});
        (*dim)->setVisible(false);
    }
    // Placed inside the ship layer at height 10, each dark layer covers what stands lower in its
    // own fleet and leaves the other half as it is. Both start hidden.
    r_tankLayer->addChild(r_ColorLayer, kColorLayerZ);
    l_tankLayer->addChild(l_ColorLayer, kColorLayerZ);

    const auto win = engine::Director::instance().winSize();
    // The list is filled again for each fight; without the clear it would still hold the former
    // fight's tints.
    stormTint.clear();
    // Two tints lie over each other, at 76 and 51 of 255, about 30% and 20%. Together they cover
    // about 44%, since 0.70 times 0.80 leaves 56% of what is beneath.
    for (std::uint8_t opacity : {std::uint8_t{76}, std::uint8_t{51}}) {
        auto tint = engine::LayerColor::create({1, 17, 2, opacity},
                                               {win.width + kTintMargin, win.height + kTintMargin});
        // The tint is 50 larger than the screen in both directions and moved back by 25, so it
        // reaches 25 past every edge and the field can shift that far without baring one.
        tint->setPosition(-kTintMargin / 2.0, -kTintMargin / 2.0);
        tint->setVisible(weather == kStorm);
        r_traceLayer->addChild(tint);
        stormTint.push_back(tint);
    }
    container->addChild(r_container);
    container->addChild(l_container);
}

void BattleScene::openTheField() {
    // Moving and scaling run side by side for kZoomTime under one easing. start() follows in the
    // sequence, so the firing waits until the field is at rest.
    auto zoom = engine::eased(engine::spawn(std::make_shared<engine::MoveTo>(kZoomTime, centre()),
                                            std::make_shared<engine::ScaleTo>(kZoomTime, 1)),
                              engine::Easing::In, kZoomRate);
    // The action belongs to the field, which the scene owns, so it never runs past the scene.
    container->runAction(engine::sequence(zoom, std::make_shared<engine::CallFunc>([this] { start(); })));
}

void BattleScene::replay(const std::string& data, const nlohmann::json& fightParam,
                         std::function<void()> listener) {
    // The door's callback belongs to the door, a child of the scene, so it never runs past the scene.
    battleEnter->closeTheDoor([this, data, fightParam, listener = std::move(listener)] {
        initData(data, fightParam);
        if (listener) listener();
        battleEnter->openTheDoor();
        openTheField();
    });
}

// --- Leaving

void BattleScene::dropFleets() {
    for (auto* fleet : {&allT1, &allT2}) {
        for (auto& [slot, unit] : *fleet) {
            unit->dispose();
            unit->parentScene = nullptr;
        }
        fleet->clear();
    }
}

void BattleScene::stopCutIn() {
    // Emptied before the effect is taken away, so anything that the removal sets off finds nothing
    // left to apply.
    cutInApply_ = nullptr;
    if (skillEffect) skillEffect->removeFromParent();
    skillEffect.reset();
}

// Takes the fight apart but keeps the door, which is not in the list below and which replay()
// needs. The firing stops before the ships are dropped, because unit() hands it plain pointers to
// them.
void BattleScene::clear() {
    replay_.stop();
    // The time scale belongs to the Director, not to the scene, so a changed value would carry
    // over to whatever is shown next.
    engine::Director::instance().setTimeScale(1);
    dropFleets();
    stopCutIn();
    stopAllActions();
    for (auto* layer : {&container, &weatherLayer, &battleOpen, &speedButton, &skipButton, &nameButton,
                        &replay_Sp, &skill_text, &leadLayer}) {
        if (*layer) (*layer)->removeFromParent();
        // The emptied pointers make later calls harmless: showRound and placeField test theirs
        // before use.
        layer->reset();
    }
}

void BattleScene::onExit() {
    replay_.stop();
    engine::Director::instance().setTimeScale(1);
}

void BattleScene::showResultDialog() {
    // Lets the result through once per fight; initData clears the flag for the next one.
    if (resultShown_) return;
    resultShown_ = true;
    engine::Director::instance().setTimeScale(1);

    for (auto* control : {&replay_Sp, &nameButton, &speedButton, &skipButton, &battleOpen, &skill_text}) {
        if (*control) (*control)->removeFromParent();
        control->reset();
    }
    stopCutIn();

    AudioManger::instance().stopMusic();
    // The ships are stopped but stay in the maps, so they remain in place behind the dialog.
    for (const auto* fleet : {&allT1, &allT2})
        for (const auto& [slot, unit] : *fleet)
            unit->stopSchedu();

    auto& registry = engine::ClassRegistry::instance();
    if (battleType == "worldnpc" || battleType == "allianceBoss") {
        nlohmann::json box;
        // Only a sinking sets the flag; a fight that leaves the boss afloat leaves it as it was.
        if (battleType == "allianceBoss" || killFlag) Misc::instance().setkilWorldBoss(true);
        // An alliance boss gets the first box whatever killFlag says; for the world boss the flag
        // chooses between the other two. `types` tells the dialog which case it has.
        if (battleType == "allianceBoss") {
            box = {{"title", getlocal("allianceBossBeKill")},
                   {"types", 2},
                   {"reward", battleReward},
                   {"dps", engine::member(engine::member(worldnpcNeddData, "battle"), "dps")},
                   {"PName", rightPName}};
        } else if (killFlag) {
            box = {
                {"title", getlocal("worldBossBeKill")}, {"types", 1}, {"reward", worldBaseCfg::killgift()}};
        } else {
            // The box names the reward the sinking pays; it heads it as that reward (type 4).
            box = {{"title", getlocal("worldboss_battletitle")},
                   {"types", 4},
                   {"reward", worldBaseCfg::killgift()},
                   {"dps", engine::member(engine::member(worldnpcNeddData, "battle"), "dps")},
                   {"PName", bossLv}};
        }
        // The dialog is made by its registered name. Its arguments travel as a JSON list, here
        // with the box as the single entry, and the scene is handed over beside them by reference.
        showByName(registry.createWith<BaseUi, const nlohmann::json&, BattleScene&>(
                       "WorldNpcGetRewardDialog", nlohmann::json::array({box}), *this),
                   "WorldNpcGetRewardDialog");
    } else {
        // The untouched reply text and the parameters are the same pair that replay() takes, so
        // they are enough to show the fight again.
        const auto args = nlohmann::json::array({battleReport, param});
        // A loss is exactly -1. Any other value goes to the win dialog, including the 0 that
        // stands for an absent result.
        if (isWin == -1) {
            AudioManger::instance().playSound("lose");
            showByName(registry.createWith<BaseUi, const nlohmann::json&, BattleScene&>(
                           "BattleChallengeLoseDialog", args, *this),
                       "BattleChallengeLoseDialog");
        } else {
            AudioManger::instance().playSound("win");
            showByName(registry.createWith<BaseUi, const nlohmann::json&, BattleScene&>("BattleResultDialog",
                                                                                        args, *this),
                       "BattleResultDialog");
        }
    }

    if (resCfg::isLoaded()) {
        resCfg::instance().removeTankRes();
        resCfg::instance().removeTankXRes();
    }
}

namespace {
// One set of links serves all battle scenes. It is made on first use, so it exists whenever it is
// first asked for.
BattleScene::ControllerLinks& controllerLinks() {
    static BattleScene::ControllerLinks links;
    return links;
}
}  // namespace

void BattleScene::setControllerLinks(ControllerLinks links) {
    // Replaces the whole set: a link left empty in the new one is no longer connected, even if it
    // was before.
    controllerLinks() = std::move(links);
}

void BattleScene::closeBossReward() {
    // A missing link is logged and doesn't stop the rest: the replay index is still set to 0 and
    // the battle is still left.
    if (const auto& dispose = controllerLinks().disposeChallenge)
        dispose();
    else
        engine::log("battle: no campaign controller is connected; it is not reset");
    Misc::instance().setReplayIndex(0);
    exitBattleAndCleanUp(true);
}

void BattleScene::disposeWaves() {
    if (const auto& dispose = controllerLinks().disposeWaves)
        dispose();
    else
        engine::log("battle: no wave controller is connected; it is not reset");
}

void BattleScene::attackWave() {
    if (const auto& next = controllerLinks().attackWave)
        next();
    else
        engine::log(
            "battle: the wave defence's fight ended; no wave controller is connected for the next wave");
}

// --- Accessors

engine::Node* BattleScene::getTankLayer(const std::string& side) const {
    // Sides are letters here, unlike in the numbered getters below, and an unknown letter gives
    // null. The pointer is borrowed; the scene keeps the layer.
    if (side == "l") return l_tankLayer.get();
    if (side == "r") return r_tankLayer.get();
    return nullptr;
}

engine::Node* BattleScene::shellLayer(int side) const {
    return (side == kDefender ? r_shellLayer : l_shellLayer).get();
}

engine::Node* BattleScene::bombLayer(int side) const {
    return (side == kDefender ? r_bombLayer : l_bombLayer).get();
}

engine::Node* BattleScene::bombStopLayer(int side) const {
    return (side == kDefender ? r_bombStopLayer : l_bombStopLayer).get();
}

engine::Node* BattleScene::traceLayer(int side) const {
    return (side == kDefender ? r_traceLayer : l_traceLayer).get();
}

void BattleScene::showShipName(bool visible) {
    for (const auto* fleet : {&allT1, &allT2})
        for (const auto& [slot, unit] : *fleet)
            unit->showTankName(visible);
}

std::shared_ptr<BattleTank> BattleScene::tank(int side, int slot) const {
    const auto& fleet = side == kDefender ? allT1 : allT2;
    // Looks up without inserting. The [] operator would add a null ship for an empty slot, and the
    // loops over the fleets use each entry unchecked.
    auto it = fleet.find(slot);
    return it == fleet.end() ? nullptr : it->second;
}

// --- Placing the units' effects

namespace {

// `pos` in the side's ship layer, in the space of `layer`.
engine::Vec2 placed(const BattleScene& scene, int side, engine::Vec2 pos, const engine::Node& layer) {
    // The position is taken to world space and back into `layer`, so it also fits when the target
    // has another parent, as topLayer does. Without a ship layer it is returned unchanged.
    const auto* ships = scene.getTankLayer(side == kDefender ? "r" : "l");
    return ships ? layer.convertToNodeSpace(ships->convertToWorldSpace(pos)) : pos;
}

}  // namespace

// Places an effect in the side's explosion layer; shell and wheel effects come through here too. A
// missing layer or sprite is ignored.
void BattleScene::addDie(int side, engine::Vec2 pos, std::shared_ptr<engine::Node> sprite) {
    auto* layer = bombLayer(side);
    if (!layer || !sprite) return;
    sprite->setPosition(placed(*this, side, pos, *layer));
    layer->addChild(std::move(sprite));
}

void BattleScene::addMissSprite(int side, engine::Vec2 pos, std::shared_ptr<engine::Node> sprite) {
    if (!topLayer || !sprite) return;
    sprite->setPosition(placed(*this, side, pos, *topLayer));
    AudioManger::instance().playSound("fire_miss");
    // Fades while it rises by 30 over one second, then removes itself, so nobody has to keep track
    // of it. The rise is relative, hence the position is set first.
    sprite->runAction(engine::sequence(
        engine::spawn(std::make_shared<engine::FadeOut>(kMissFade),
                      std::make_shared<engine::MoveBy>(kMissFade, engine::Vec2{0, kMissRise})),
        std::make_shared<engine::RemoveSelf>()));
    topLayer->addChild(std::move(sprite));
}

void BattleScene::addMissEffect(int side, engine::Vec2 pos, double, BattleTank* unit) {
    auto* layer = bombLayer(side);
    if (!layer) return;
    const std::string prefix = "ccs/UiImages/battleResources/miss";
    auto splash = PlatformManager::instance().createSprite("#" + prefix + "001.png");
    splash->setPosition(placed(*this, side, pos, *layer));
    auto names = FrameAnimation::frameNames(prefix + "%03d.png", 1, 20);
    // The splash runs for 20 frames of 0.08, or 1.6 seconds, in which the ship may be dropped. The
    // weak pointer lets the callback notice that and leave the name alone.
    std::weak_ptr<BattleTank> owner = unit ? unit->weak_from_this() : std::weak_ptr<BattleTank>();
    splash->runAction(engine::sequence(std::make_shared<engine::Animate>(std::move(names), kMissFrameTime),
                                       std::make_shared<engine::CallFunc>([owner] {
                                           if (auto tank = owner.lock())
                                               tank->showTankName(Misc::instance().getNameVisible());
                                       }),
                                       std::make_shared<engine::RemoveSelf>()));
    layer->addChild(splash);
}

void BattleScene::addDamageSprite(int side, engine::Vec2 pos, std::shared_ptr<engine::Node> sprite,
                                  int critical) {
    if (!topLayer || !sprite) return;
    // Read before the scale is set to 0 below; the later sizes are multiples of it and would
    // otherwise all be 0. A sprite at 0.4 grows to 1.2 for a critical hit or 1.0 for a plain one,
    // then settles at 0.6. It is gone after 0.7 seconds.
    const double scale = sprite->scaleX();
    sprite->setPosition(placed(*this, side, pos, *topLayer) + engine::Vec2{50, 25});
    sprite->setOpacity(0);
    sprite->setScale(0);
    sprite->runAction(engine::sequence(
        engine::spawn(std::make_shared<engine::FadeIn>(kFigureGrow),
                      std::make_shared<engine::ScaleTo>(kFigureGrow, (critical == 1 ? 3 : 2.5) * scale)),
        std::make_shared<engine::ScaleTo>(kFigureGrow, 1.5 * scale),
        std::make_shared<engine::DelayTime>(kFigureStay), std::make_shared<engine::RemoveSelf>()));
    topLayer->addChild(std::move(sprite));
}

void BattleScene::mapShake(int side) {
    replay_.mapShake(side);
}

void BattleScene::addDustEffect(int side, engine::Vec2 pos, std::shared_ptr<engine::Node> sprite) {
    addDestoryTank(side, pos, std::move(sprite));
}

void BattleScene::addDestoryTank(int side, engine::Vec2 pos, std::shared_ptr<engine::Node> sprite) {
    // Uses the track layer, which lies beneath the ships, while addDie uses the one above them.
    // Dust takes this way as well.
    auto* layer = traceLayer(side);
    if (!layer || !sprite) return;
    sprite->setPosition(placed(*this, side, pos, *layer));
    layer->addChild(std::move(sprite));
}

void BattleScene::addShellEffect(int side, engine::Vec2 pos, std::shared_ptr<engine::Node> sprite) {
    addDie(side, pos, std::move(sprite));
}

void BattleScene::addLunziEffect(int side, engine::Vec2 pos, std::shared_ptr<engine::Node> sprite) {
    addDie(side, pos, std::move(sprite));
}

// --- The firing's host

ReplayUnit* BattleScene::unit(int side, int slot) const {
    // The plain pointer stays valid after the temporary shared one is gone, because the fleet map
    // still holds the ship. It ends with dropFleets.
    return tank(side, slot).get();
}

void BattleScene::removeHalos() {
    for (const auto* fleet : {&allT1, &allT2}) {
        for (const auto& [slot, unit] : *fleet) {
            // Ships without a halo are skipped, so the name display is set again just for those
            // that wore one, according to the player's setting.
            if (!unit->container || !unit->container->getChildByTag(kHaloTag)) continue;
            unit->showTankName(Misc::instance().getNameVisible());
            unit->container->removeChildByTag(kHaloTag);
        }
    }
}

void BattleScene::showHalo(ReplayUnit& shooter, bool isSkill) {
    // The firing knows ships by their ReplayUnit interface; the halo needs the container of the
    // real BattleTank, and any other unit is passed over.
    auto* unit = dynamic_cast<BattleTank*>(&shooter);
    if (!unit || !unit->container) return;
    auto halo = PlatformManager::instance().createSprite(std::string("#") + kHaloFrames + "1.png");
    auto names = FrameAnimation::frameNames(std::string(kHaloFrames) + "%s.png", 1, 4);
    // The four frames loop every 0.32 seconds without end, so the halo stays until removeHalos
    // finds it by kHaloTag.
    halo->runAction(std::make_shared<engine::RepeatForever>(
        std::make_shared<engine::Animate>(std::move(names), kHaloFrameTime)));
    // For a skill the halo starts at one and a half times its size and shrinks to normal in 0.2
    // seconds, while the frames go on.
    if (isSkill) {
        halo->setScale(kHaloPop);
        halo->runAction(std::make_shared<engine::ScaleTo>(kHaloPopTime, 1));
    }
    unit->container->addChild(halo, kHaloZ, kHaloTag);
}

void BattleScene::showRound(double shown) {
    // showResultDialog and clear take the button away, so it may be null by the time a round is
    // announced.
    if (skipButton) skipButton->setVisible(true);
    if (hhNumLabel) hhNumLabel->setString(getlocal("battle_hh", {shown}) + "/" + maxRoundText());
}

void BattleScene::placeField(double dy) {
    // The offset counts from the centre, not from the present position, so repeated shakes don't
    // add up and a dy of 0 puts the field back.
    if (container) container->setPosition(centre().x, centre().y + dy);
}
