/*
 * Sets up a ring of three buttons for one map node and answers their taps. init reads the war
 * model once to choose the look of each button, and isLook_ carries its choice between looking and
 * spying over to spyButtonClick. The go and event handlers ask the model again at the tap, because
 * the troop, the cooldowns and the event can change while the ring is open. What goes through ends
 * in close().
 */
#include "app/ui/countryBattle/CountryBattlePopSelectDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/countryMapBaseCfg.h"
#include "app/dev/DevOpener.h"
#include "app/models/Storage.h"
#include "app/models/WarMap.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/countryBattle/CountryBattleMapLook.h"
#include "app/ui/countryBattle/CountryBattleSpyPurchase.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CountryBattlePopSelectDialog, std::string);
static const DevOpener devOpener{"CountryBattlePopSelectDialog",
                                 {.arguments = {{"nodeId", DevOpener::Kind::Text}},
                                  .sample = "9",
                                  .request = [](const nlohmann::json&, DevOpener::Ready ready) {
                                      // The ring reads the node's owner while it is being built,
                                      // so the map is asked for first and readiness is reported
                                      // from the answer.
                                      CountryBattleController::instance().getMapInfo(
                                          1, [ready] { ready(true); });
                                  }}};

namespace {

constexpr const char* kPictures = "ccs/UiImages/countryBattle/";

void tips(const std::string& key) {
    CommonDialogTool::tips(getlocal(key));
}

// Gives the button one frame for all three of its textures, so its picture is the same in each
// state. A layout without the button is passed over.
void setPicture(engine::Button* button, const std::string& picture) {
    if (!button) return;
    const std::string path = kPictures + picture;
    button->loadTextures(path, path, path, engine::TextureType::Frame);
}

}  // namespace

// countryType_ has to be initialised before the model and the table, which are both looked up with
// it. The header declares the members in that order, and the order there decides.
CountryBattlePopSelectDialog::CountryBattlePopSelectDialog(std::string nodeId)
    : BaseDialog(uiPath("countryBattle", "CountryBattlePopSelectDialog")),
      nodeId_(std::move(nodeId)),
      countryType_(CountryBattleController::instance().countryType),
      countryBattleModel_(CountryBattleController::getCountryBattleModel(countryType_)),
      mapBaseCfg_(CountryBattleController::getMapBaseCfg(countryType_)) {
    FLEET_HANDLERS(CountryBattlePopSelectDialog, spyButtonClick, goButtonClick, eventButtonClick);
}

bool CountryBattlePopSelectDialog::troopIsHere() const {
    return countryBattleModel_.getMyPosition(1) == nodeId_;
}

void CountryBattlePopSelectDialog::init() {
    BaseDialog::init();
    setDialogOuterOpacityEnabled(false);
    // The chart beneath hears the touch that closes the ring, so a tap on another node opens its ring.
    if (auto* root = dynamic_cast<engine::Widget*>(findField("rootPanel"))) root->setSwallowTouches(false);
    setTouchBeganClose(true);

    auto* eventButton = field<engine::Button>("eventButton");
    auto* goButton = field<engine::Button>("goButton");
    if (countryBattleModel_.getEventById(nodeId_)) {
        if (eventButton) eventButton->setBright(true);
        setLocalStringForLabel("eventLabel", "countryBattle_event");
        if (auto* num = findField("numLabel")) num->setVisible(false);
    } else {
        if (eventButton) eventButton->setVisible(false);
        // With no event its button disappears, and the go button moves to the spot that
        // goButtonBottomNode marks in the layout. If that marker is absent, the button stays where
        // it was.
        if (auto* bottom = findField("goButtonBottomNode"); bottom && goButton)
            goButton->setPosition(bottom->position());
    }
    setLocalStringForLabel("goLabel", "countryBattle_move");
    // This changes only the look of the button. goButtonClick tests the position itself and
    // answers with a toast.
    if (goButton) goButton->setBright(!troopIsHere());

    const nlohmann::json& state =
        engine::member(engine::member(countryBattleModel_.getMapInfo(), "map"), nodeId_);
    // An owner that cannot be read as a whole number counts as -1.
    const long long owner = countryBattleLook::whole(engine::member(state, "c"), -1);
    const char* label = "countryBattle_spy";
    const char* picture = "countrybattle_btn_zhencha.png";
    // Ownership is tested before the troop's position, so a troop standing on its own country's
    // node gets look, not attack. With own country 1 and a node of country 2, the button reads
    // attack if the troop is there and spy if it is elsewhere. Look and attack both set isLook_,
    // as neither needs the spy item.
    if (owner == countryBattleLook::myCountry(countryType_)) {
        label = "countryBattle_look";
        picture = "countrybattle_btn_chakan.png";
        isLook_ = true;
    } else if (troopIsHere()) {
        label = "countryBattle_attack";
        picture = "countrybattle_btn_gongji.png";
        isLook_ = true;
    }
    setLocalStringForLabel("spyLabel", label);
    auto* spyButton = field<engine::Button>("spyButton");
    setPicture(spyButton, picture);
    // Dimmed for a capital whichever of the three labels was chosen, to match the first check in
    // spyButtonClick.
    if (spyButton) spyButton->setBright(!isCapitalNode(mapBaseCfg_, nodeId_));
}

void CountryBattlePopSelectDialog::spyButtonClick() {
    // This comes before the isLook_ branch, so a capital refuses look and attack as well as
    // spying, and the ring stays open.
    if (isCapitalNode(mapBaseCfg_, nodeId_)) {
        tips("countryBattle_baseNode_cant_spy");
        return;
    }
    if (isLook_) {
        openNodeDialog(false);
    } else {
        const std::string item = engine::valueText(mapBaseCfg_.get("spyitem"));
        // One item is enough to go on. Nothing is deducted here; the spying is passed on as a flag
        // to the node's dialog. With no item the purchase opens instead, and the ring closes in
        // that case too.
        if (Storage::instance().getItemNumById(item) >= 1) {
            tips("countryBattle_spy_cost");
            openNodeDialog(true);
        } else {
            tips("countryBattle_spy_not_enough");
            CountryBattleSpyPurchase::open(mapBaseCfg_);
        }
    }
    close();
}

// The second argument is present only for spying: node 9 gives ["9"] for a look or an attack and
// ["9", true] for a spy.
void CountryBattlePopSelectDialog::openNodeDialog(bool spy) {
    nlohmann::json args = nlohmann::json::array({nodeId_});
    if (spy) args.push_back(true);
    SceneDialogs::open("CountryBattleBattleInfoDialog", args);
}

// The checks run from walk cooldown to death cooldown to position, and the first that applies
// gives the only toast. A troop that is cooling down on this very node is therefore told about the
// cooldown.
void CountryBattlePopSelectDialog::goButtonClick() {
    if (countryBattleModel_.getWalkCdTime(1) > 0) {
        tips("countryBattle_cannot_move_for_cd");
        return;
    }
    if (countryBattleModel_.getDeathCdTime(1) > 0) {
        tips("countryBattle_cannot_move_for_deathCd");
        return;
    }
    if (troopIsHere()) {
        tips("countryBattle_cannot_move_to_myposition");
        return;
    }
    CountryBattleController::instance().walkMap(countryType_, nodeId_);
    close();
}

// A claim needs a live event and the troop on the node. The event is looked up again because it
// may have ended since init showed the button.
void CountryBattlePopSelectDialog::eventButtonClick() {
    if (!countryBattleModel_.getEventById(nodeId_)) {
        tips("countryBattle_node_no_event");
        return;
    }
    if (!troopIsHere()) {
        tips("countryBattle_please_move_to_this");
        return;
    }
    CountryBattleController::instance().getEventReward(countryType_, nodeId_);
    close();
}
