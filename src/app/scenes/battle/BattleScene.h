#pragma once
// The scene in which one battle report is replayed ("BattleScene"). It is made from the reply text of a
// fight command and the battle param {type, bid, newBie, isAttackWave}, zooms onto the field, lays out
// both fleets, hands the fight to the shot replay and, at the end, opens the result: the win or lose
// dialog, or the boss reward box. The same scene replays another report in place (`clear`, then
// `replay`), which the result dialogs use to show a fight again.
//
// The field (`container`), bottom to top: the defender's part `r_container` (sea, trace, torpedo, ships,
// shell, bomb and bomb-stop layers), the attacker's part `l_container` (the same but the torpedoes),
// `topLayer` (damage figures, floating miss sprites, bombers), then the round plate and label; the weather
// layer lies above the field. On the scene above them: the controls, the replay mark and the opening panel,
// then a skill's cut-in, its name, the first-fight guide panel and, on top, the door.
//
// Its parts are written by concern: BattleScene.cpp builds, replays and leaves the fight and places the
// units' effects; BattleIntro.cpp plays the intro and runs the controls (speed, skip, names, the lead-skill
// and bought-buff panels, the first-fight guide panel); BattleEffects.cpp plays the skill cut-ins and
// builds the sea, the drifting ice and the weather.
//
// The result dialogs ("BattleResultDialog", "BattleChallengeLoseDialog") and the boss reward box
// ("WorldNpcGetRewardDialog") are made by name, with a factory that takes the JSON arguments and the scene:
//   static const engine::ClassRegistrar<BaseUi> registrar{"BattleResultDialog", &BattleResultDialog::create};
//   std::shared_ptr<BattleResultDialog> BattleResultDialog::create(const nlohmann::json& args, BattleScene&);
// The result dialogs get [report text, param]; the reward box gets [{title, types, reward, dps, PName}] and
// calls `closeBossReward` on the scene (held weakly) when it closes. While a name is not registered, the
// scene writes one line to the console instead.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/BaseUi.h"
#include "app/platform/PlatformManager.h"
#include "app/scenes/battle/BattleReport.h"
#include "app/scenes/battle/BattleTank.h"
#include "app/scenes/battle/ShotReplay.h"
#include "engine/scene/Scene.h"

namespace engine {
class Label;
class LayerColor;
class Sprite;
}  // namespace engine

class BattleScene : public engine::Scene,
                    public ClearableScene,
                    public ShotReplay::Host,
                    public BattleTank::Field {
  public:
    static constexpr const char* kName = "BattleScene";
    static constexpr int kHaloTag = 21;
    static constexpr int kHaloZ = 4;
    static constexpr double kZoomTime = 0.6;
    static constexpr double kZoomRate = 4;
    static constexpr double kSpeed2Scale = 2 * 0.7;
    static constexpr int kLeadLayerTag = 1001;
    static constexpr double kLeadLayerWait = 3;
    // A cut-in whose layout never closes still ends this long after its play's T.
    static constexpr double kCutInFallback = 0.5;

    // What the battle asks of the fight controllers above it, which the app connects (`connectLayers`):
    // the next wave of a wave defence, the campaign controller's reset when a boss fight is left, and the
    // wave chain's reset when a fight is skipped. Unconnected, each writes a line to the console.
    struct ControllerLinks {
        std::function<void()> attackWave;
        std::function<void()> disposeChallenge;
        std::function<void()> disposeWaves;
    };
    static void setControllerLinks(ControllerLinks links);

    BattleScene(const std::string& data, const nlohmann::json& param);
    ~BattleScene() override;

    // Replays another report (or the same again) in place; the caller has cleared the old one.
    void replay(const std::string& data, const nlohmann::json& param, std::function<void()> listener);
    // Stops the firing, drops both fleets and the cut-in, stops the scene's actions and removes the field.
    void clear() override;
    void onExit() override;

    // The intro, when the zoom has ended: the opening panel plays and leads to the fight's start.
    void start();
    // Ends the fight on screen and opens the result.
    void showResultDialog() override;
    // The boss reward box closed: the campaign controller and the replay index are reset and the battle
    // is left for the main scene.
    void closeBossReward();
    // Resets the wave chain (a skipped fight ends the defence it belongs to).
    void disposeWaves();

    // --- The intro's controls
    // Builds the skip button, the names button and the replay mark; once per fight, when the intro ends.
    void showButtons();
    // The first tutorial fight's guide panel; the caller adds it.
    std::shared_ptr<engine::Node> addLeadLayer();
    void speedButtonClick();
    // Ends the fight at once and opens the result (in the tutorial it reports the skip first).
    void skipButtonClick();
    void nameButtonClick();

    // --- The sea and the weather, built with the field
    // The sea of the fight (open or ice, the weather deciding where it must) into `r_grossLayer`, then the
    // drifting ice.
    void addBackGround(int weatherKind);
    void moveMap(int sea);
    // The sliding skill banner of a side (1 or 2), picture kind 1 or 2, stacked under the side's others.
    void showSkillBanner(int side, int kind);

    const std::string& getBattleType() const override { return battleType; }
    const std::string& getBattleBid() const { return bid; }
    double getBattleLand() const { return l_maptype; }
    double getBossBlood() const override { return maxWorldHp; }
    double getBossLv() const { return bossLv; }
    bool getKillFlag() const { return killFlag; }
    // `l_tankLayer` for "l", `r_tankLayer` for "r", else none.
    engine::Node* getTankLayer(const std::string& side) const override;
    void showShipName(bool visible);
    ShotReplay& shotReplay() { return replay_; }
    // The unit of slot 1 to 8 of a side; none for an empty slot.
    std::shared_ptr<BattleTank> tank(int side, int slot) const;

    // --- Placing of the units' effects (BattleTank::Field); positions are in the side's ship layer.
    void addDie(int side, engine::Vec2 pos, std::shared_ptr<engine::Node> sprite) override;
    void addMissSprite(int side, engine::Vec2 pos, std::shared_ptr<engine::Node> sprite) override;
    void addMissEffect(int side, engine::Vec2 pos, double scale, BattleTank* unit) override;
    void addDamageSprite(int side, engine::Vec2 pos, std::shared_ptr<engine::Node> sprite,
                         int critical) override;
    void mapShake(int side) override;
    void addDustEffect(int side, engine::Vec2 pos, std::shared_ptr<engine::Node> sprite) override;
    void addShellEffect(int side, engine::Vec2 pos, std::shared_ptr<engine::Node> sprite) override;
    void addLunziEffect(int side, engine::Vec2 pos, std::shared_ptr<engine::Node> sprite);
    void addDestoryTank(int side, engine::Vec2 pos, std::shared_ptr<engine::Node> sprite);
    engine::Node* shellLayer(int side) const override;
    engine::Node* bombLayer(int side) const;
    engine::Node* bombStopLayer(int side) const override;
    engine::Node* traceLayer(int side) const;
    engine::Node* torpedoLayer() const override { return torpedo_Layer.get(); }
    engine::Node* fieldTopLayer() const override { return topLayer.get(); }
    double maptype(int side) const override { return side == 1 ? r_maptype : l_maptype; }

    // --- ShotReplay::Host
    ReplayUnit* unit(int side, int slot) const override;
    void removeHalos() override;
    void showHalo(ReplayUnit& shooter, bool isSkill) override;
    void showRound(double shown) override;
    void playSkillAnimation(std::function<void()> apply, int side, long long skillId,
                            ReplayUnit& shooter) override;
    void placeField(double dy) override;
    void attackWave() override;

    // --- State
    nlohmann::json param;
    std::string battleType;
    std::string bid;
    bool newBie = false;
    bool isAttackWave = false;
    std::string battleReport;
    nlohmann::json worldnpcNeddData;
    double isWin = 0;
    double round = 1;
    nlohmann::json playerData;
    std::string battleReward;
    double resultStar = 0;
    std::optional<double> isSkip;
    double attSpd = 0;
    double defSpd = 0;
    std::pair<double, double> attSeq;
    int first = 0;
    nlohmann::json leadskill;
    double maxWorldHp = 0;
    double bossLv = 0;
    bool killFlag = false;
    // The defender's ships (side 1) and the attacker's (side 2) by slot; empty slots have no entry.
    std::map<int, std::shared_ptr<BattleTank>> allT1;
    std::map<int, std::shared_ptr<BattleTank>> allT2;
    double l_maptype = 1;
    double r_maptype = 1;
    int weather = 1;
    bool battleStart = false;
    std::string leftPName;
    std::string rightPName;
    std::string leftPLevel;
    std::string rightPLevel;

    std::shared_ptr<engine::Node> container;
    std::shared_ptr<engine::Node> weatherLayer;
    std::shared_ptr<engine::Node> r_container;
    std::shared_ptr<engine::Node> r_grossLayer;
    std::shared_ptr<engine::Node> r_traceLayer;
    std::shared_ptr<engine::Node> torpedo_Layer;
    std::shared_ptr<engine::Node> r_tankLayer;
    std::shared_ptr<engine::LayerColor> r_ColorLayer;
    std::shared_ptr<engine::Node> r_shellLayer;
    std::shared_ptr<engine::Node> r_bombLayer;
    std::shared_ptr<engine::Node> r_bombStopLayer;
    std::shared_ptr<engine::Node> l_container;
    std::shared_ptr<engine::Node> l_grossLayer;
    std::shared_ptr<engine::Node> l_traceLayer;
    std::shared_ptr<engine::Node> l_tankLayer;
    std::shared_ptr<engine::LayerColor> l_ColorLayer;
    std::shared_ptr<engine::Node> l_shellLayer;
    std::shared_ptr<engine::Node> l_bombLayer;
    std::shared_ptr<engine::Node> l_bombStopLayer;
    std::shared_ptr<engine::Node> topLayer;
    std::shared_ptr<engine::Sprite> hhBg;
    std::shared_ptr<engine::Label> hhNumLabel;
    // The storm's dark tint over the sea.
    std::vector<std::shared_ptr<engine::LayerColor>> stormTint;
    // The controls, the opening panel, the running cut-in and the skill name of the battle presentation;
    // none until it adds them, and the result removes them.
    std::shared_ptr<engine::Node> speedButton;
    std::shared_ptr<engine::Node> skipButton;
    std::shared_ptr<engine::Node> nameButton;
    std::shared_ptr<engine::Node> replay_Sp;
    std::shared_ptr<engine::Node> battleOpen;
    std::shared_ptr<engine::Node> skillEffect;
    std::shared_ptr<engine::Node> skill_text;
    std::shared_ptr<class BattleEnter> battleEnter;
    // The lead-skill panels of the attacker and the defender and the world boss's bought-buff panel;
    // hidden until the fight starts, none where the fight has none.
    std::shared_ptr<engine::Node> leftLeadSkill;
    std::shared_ptr<engine::Node> rightLeadSkill;
    std::shared_ptr<engine::Node> node_Buff;
    // The first tutorial fight's guide panel and whether it was dismissed.
    std::shared_ptr<engine::Node> leadLayer;
    bool clickLeadUi = false;
    // The sea type, 1 open sea or 2 ice sea, and the two strips of drifting ice.
    int seaType = 1;
    std::array<std::shared_ptr<engine::Node>, 2> iceStrips;
    // The storm's glow and its four bolts (additive, hidden between flashes).
    std::shared_ptr<engine::Sprite> lightningGlow;
    std::array<std::shared_ptr<engine::Sprite>, 4> lightningBolts;
    // The skill banners on screen, per side (1, 2).
    std::array<std::vector<std::weak_ptr<engine::Node>>, 2> skillBanners;

  private:
    void initData(const std::string& data, const nlohmann::json& param);
    void initBattleData(const std::string& text);
    void initUI();
    void initNames();
    void addSideLayers();
    void openTheField();
    void fillOpening(BaseUi& opening);
    // The title bar slides to the top once a fight, then the first-strike marker pops and the fight starts.
    void titleMove();
    void fightStart();
    void dropFleets();
    void stopCutIn();
    // --- The intro (BattleIntro.cpp)
    void buildSpeedButton();
    void showSpeedImage();
    void addLeadSkillPanels();
    void addWorldBossBuffPanel();
    void dismissLeadLayer();
    void startFiringAtSpeed();
    // --- The effects (BattleEffects.cpp)
    void addWeather();
    void addLightning();
    void flashLightning(int bolt);
    void fillIceStrip(engine::Node& strip);
    void driftIceStrip(engine::Node& strip, double time, engine::Vec2 by);
    void buildCutIn(int side, long long skillId, BattleTank& shooter);
    void playCutIn(int type);
    void endCutIn();
    // The campaign stage row of a "challenge" fight; null for other fights.
    const nlohmann::json& stageRow() const;
    engine::Vec2 centre() const;

    ShotReplay replay_{*this};
    // The battle speed, 1 or 2, read from the settings for each fight.
    int speed_ = 1;
    // The step that the running cut-in applies when it closes; empty once applied or dropped.
    std::function<void()> cutInApply_;
    bool resultShown_ = false;
};
