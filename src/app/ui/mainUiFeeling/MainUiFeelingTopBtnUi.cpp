#include "app/ui/mainUiFeeling/MainUiFeelingTopBtnUi.h"

#include <nlohmann/json.hpp>

#include "app/config/BuildConfig.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/FeatureGate.h"
#include "app/models/Formation.h"
#include "app/models/SwitchRecord.h"
#include "app/models/Tank.h"
#include "app/network/GameRequests.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/alliance/controller/AllianceController.h"
#include "app/ui/mainUi/MainUiClickCount.h"
#include "app/ui/mainUi/MainUiEntries.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Action.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Panel.h"

REGISTER_CLASS(BaseUi, MainUiFeelingTopBtnUi);

namespace {

constexpr const char* kDefaultShip = "ccs/BigImages/ship_main/4_dg_zl_bfly_zhu.webp";
constexpr const char* kFolder = "mainUiFeeling";

// A feature behind an unlock level whose refusal is the toast naming the level.
Gate levelGate(const char* levelKey, const char* refusal = "buildingOpenlevelUnlock") {
    Gate gate;
    gate.levelKey = levelKey;
    gate.levelRefusal = refusal;
    return gate;
}

std::shared_ptr<engine::Action> waves() {
    std::vector<std::string> frames;
    for (int i = 1; i <= MainUiFeelingTopBtnUi::kWaveFrames; ++i)
        frames.push_back("ccs/UiImages/mainUiShipWave1/mainUiWave" + std::to_string(i) + ".png");
    return std::make_shared<engine::RepeatForever>(
        std::make_shared<engine::Animate>(std::move(frames), MainUiFeelingTopBtnUi::kWaveFrameSeconds));
}

std::shared_ptr<engine::Action> bob() {
    using engine::MoveBy;
    const double s = MainUiFeelingTopBtnUi::kBobSeconds, h = MainUiFeelingTopBtnUi::kBobHeight;
    return std::make_shared<engine::RepeatForever>(std::make_shared<engine::Sequence>(engine::FiniteActions{
        std::make_shared<MoveBy>(s, engine::Vec2{0, h}), std::make_shared<MoveBy>(s, engine::Vec2{0, -h})}));
}

}  // namespace

MainUiFeelingTopBtnUi::MainUiFeelingTopBtnUi()
    : BaseUi(uiPath(kFolder, G_UI_B ? "MainUiFeelingTopBtnUiB" : "MainUiFeelingTopBtnUi")) {
    setHandler("shopButtonClick", &MainUiFeelingTopBtnUi::shopButtonClick);
    setHandler("officerButtonClick", &MainUiFeelingTopBtnUi::officerButtonClick);
    setHandler("paintingButtonClick", &MainUiFeelingTopBtnUi::paintingButtonClick);
    setHandler("medalButtonClick", &MainUiFeelingTopBtnUi::medalButtonClick);
    setHandler("allianceButtonClick", &MainUiFeelingTopBtnUi::allianceButtonClick);
    setHandler("countryBattleButtonClick", &MainUiFeelingTopBtnUi::countryBattleButtonClick);
    setHandler("competitiveButtonClick", &MainUiFeelingTopBtnUi::competitiveButtonClick);
    setHandler("funcButtonClick", &MainUiFeelingTopBtnUi::funcButtonClick);
    setHandler("funcshouButtonClick", &MainUiFeelingTopBtnUi::funcshouButtonClick);
    setHandler("challengeButtonClick", &MainUiFeelingTopBtnUi::challengeButtonClick);
    setHandler("technologyButtonClick", &MainUiFeelingTopBtnUi::technologyButtonClick);
    setHandler("paperButtonClick", &MainUiFeelingTopBtnUi::paperButtonClick);
    setHandler("partsButtonClick", &MainUiFeelingTopBtnUi::partsButtonClick);
    setHandler("campButtonClick", &MainUiFeelingTopBtnUi::campButtonClick);
    setHandler("storageButtonClick", &MainUiFeelingTopBtnUi::storageButtonClick);
}

void MainUiFeelingTopBtnUi::init() {
    BaseUi::init();
    // The framework starts every timeline looping; this one only plays a half at a time.
    if (auto* timeline = animation()) timeline->gotoFrameAndPause(0);
}

void MainUiFeelingTopBtnUi::bindUiNode() {
    setDrawerOpen(false);
    if (auto* touch = findField("touchPanel")) {
        if (auto* layer = dynamic_cast<engine::Widget*>(touch)) layer->setSwallowTouches(true);
    }
    setAway(false);
    showBackdrop();
}

void MainUiFeelingTopBtnUi::bindLocalString() {
    const std::pair<const char*, const char*> texts[] = {{"shop", "mainUi_shop"},
                                                         {"officerLabel", "mainUi_officer"},
                                                         {"paintingLabel", "mainUi_painting"},
                                                         {"medalLabel", "mainUi_medal"},
                                                         {"allianceLabel", "building_allianceCenter"},
                                                         {"countryBattleLabel", "building_countryBattle"}};
    for (const auto& [label, key] : texts) {
        // Layout B lays the country battle's caption out as a fixed text.
        if (G_UI_B && std::string_view(label) == "countryBattleLabel") continue;
        if (findField(label)) setLocalStringForLabel(label, key);
    }
}

void MainUiFeelingTopBtnUi::showBackdrop() {
    shipPicture_ = kDefaultShip;
    if (auto id = Formation::instance().getLeaderTankId()) {
        if (const nlohmann::json* ship = Tank::instance().getTankById(*id)) {
            const std::string type = engine::valueText(engine::member(*ship, "tanktype"));
            if (!type.empty()) shipPicture_ = Tank::getTankSImage(type);
        }
    }
    if (auto* ship = findField("shipSp")) {
        ship->showPicture(shipPicture_);
        ship->runAction(bob());
    }
    for (const char* wave : {"wave", "wave2"})
        if (auto* node = findField(wave)) node->runAction(waves());
}

void MainUiFeelingTopBtnUi::setDrawerOpen(bool open) {
    if (auto* button = findField("funcButton")) button->setVisible(!open);
    if (auto* button = findField("funcshouButton")) button->setVisible(open);
    if (auto* drawer = findField("funcPanel")) drawer->setVisible(open);
}

void MainUiFeelingTopBtnUi::setAway(bool away) {
    if (auto* layer = dynamic_cast<engine::Widget*>(findField("touchPanel"))) layer->setTouchEnabled(away);
}

void MainUiFeelingTopBtnUi::onEnter() {
    BaseUi::onEnter();
    // Leaving the scene (for a battle) ends the registration; every return renews it.
    addToGlobalShowingUi();
    if (state_ != BarState::Resting && BaseDialog::isAtMainUi()) onBackToMainUi();
}

void MainUiFeelingTopBtnUi::tick(double dt) {
    BaseUi::tick(dt);
    if (auto* officer = findField("officerButton"))
        officer->setVisible(engine::numberOr(SwitchRecord::instance().get("funOfficer"), 1) != -1);
    if (auto* dot = findField("paperButtonRedSprite"))
        dot->setVisible(RedPointCenter::instance().get("REDPOINT_PAPER_COMPOSE"));
}

void MainUiFeelingTopBtnUi::fastTick(double dt) {
    BaseUi::fastTick(dt);
    if (state_ == BarState::Resting && !BaseDialog::uiList("MainScene").empty()) hide();
    if (state_ == BarState::Showing && animation() && !animation()->isPlaying()) state_ = BarState::Resting;
}

void MainUiFeelingTopBtnUi::hide() {
    state_ = BarState::Hiding;
    playCCSAction(0, kHideEnd, false);
}

void MainUiFeelingTopBtnUi::onFrameEvent(const engine::FrameEvent& event) {
    if (event.name != "endtopUi" || state_ != BarState::Hiding) return;
    state_ = BarState::Away;
    setAway(true);
}

void MainUiFeelingTopBtnUi::onBackToMainUi() {
    if (state_ == BarState::Resting || state_ == BarState::Showing) return;
    setAway(false);
    if (!isGuideIdle()) {
        if (auto* timeline = animation()) timeline->gotoFrameAndPause(0);
        state_ = BarState::Resting;
        return;
    }
    // The show half retraces the hide half, so a hide cut short comes back from where it stands.
    const int from =
        state_ == BarState::Hiding && animation() ? kShowEnd - animation()->currentFrame() : kHideEnd;
    state_ = BarState::Showing;
    playCCSAction(from, kShowEnd, false);
}

void MainUiFeelingTopBtnUi::shopButtonClick() {
    SceneDialogs::open("ShopNewUiDialog");
    setNextUserLead();
}

void MainUiFeelingTopBtnUi::officerButtonClick() {
    Gate gate = levelGate("officerNeedLevel");
    gate.switchKey = "funOfficer";
    gate.switchRefusal = "unopened2";
    if (!FeatureGate::enter(gate)) return;
    SceneDialogs::open("OfficerInfoDialog");
    setNextUserLead();
}

void MainUiFeelingTopBtnUi::paintingButtonClick() {
    if (!FeatureGate::enter(levelGate("paintingNeedLevel", "painting_open_level_tip"))) return;
    SceneDialogs::open("PaintingDialog");
    setNextUserLead();
}

void MainUiFeelingTopBtnUi::medalButtonClick() {
    Gate gate = levelGate("medalNeedLevel");
    gate.switchKey = "funMedal";
    gate.absentSwitchIsOn = true;
    if (!FeatureGate::enter(gate)) return;
    SceneDialogs::open("MedalDialog");
    setNextUserLead();
}

void MainUiFeelingTopBtnUi::allianceButtonClick() {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    AllianceController::instance().initAlliance([weak] {
        if (!weak.lock()) return;
        MainUiEntries::openAlliance();
        setNextUserLead();
    });
}

void MainUiFeelingTopBtnUi::countryBattleButtonClick() {
    MainUiEntries::countryBattle(requests(), [] { setNextUserLead(); });
}

void MainUiFeelingTopBtnUi::competitiveButtonClick() {
    if (!FeatureGate::enter(levelGate("jingjiNeedLevel"))) return;
    MainUiEntries::arena(requests());
}

void MainUiFeelingTopBtnUi::funcButtonClick() {
    setDrawerOpen(true);
}

void MainUiFeelingTopBtnUi::funcshouButtonClick() {
    setDrawerOpen(false);
}

void MainUiFeelingTopBtnUi::challengeButtonClick() {
    SceneDialogs::open("ChallengeDialog");
}

void MainUiFeelingTopBtnUi::technologyButtonClick() {
    if (!FeatureGate::enter(levelGate("techNeedLevel"))) return;
    SceneDialogs::open("TechDialog");
}

void MainUiFeelingTopBtnUi::paperButtonClick() {
    SceneDialogs::open("PaperDialog");
    setNextUserLead();
}

void MainUiFeelingTopBtnUi::partsButtonClick() {
    SceneDialogs::open("PartsDialog");
    setNextUserLead();
    mainUiClickCount(12);
}

void MainUiFeelingTopBtnUi::campButtonClick() {
    SceneDialogs::open("CampDialog");
    setNextUserLead();
    mainUiClickCount(4);
}

void MainUiFeelingTopBtnUi::storageButtonClick() {
    SceneDialogs::open("StorageDialog");
    mainUiClickCount(7);
}
