/*
 * Turns one positional unit record into a fighter's row. The constructor settles whose side the
 * fighter is on, whether it is the player and whether the player's troop stands on the node;
 * bindLocalString then fills the texts, ship and drop from those facts. After that only the
 * cool-down changes, read from the war model on each tick. A tap on the fight button runs the
 * callback given at construction, so the row itself knows nothing of how an attack is sent.
 */
#include "app/ui/countryBattle/CountryBattleBattleInfoCellUi.h"

#include <cmath>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/mapNpcCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Formation.h"
#include "app/models/Player.h"
#include "app/models/Tank.h"
#include "app/models/WarMap.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "app/ui/countryBattle/CountryBattleMapLook.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

// Made by name from [unit record, node id], without an attack.
static const engine::ClassRegistrar<BaseUi, CountryBattleBattleInfoCellUi> registrar{
    "CountryBattleBattleInfoCellUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        return BaseUi::make<CountryBattleBattleInfoCellUi>(
            args.is_array() && !args.empty() ? args[0] : nlohmann::json(),
            CountryBattleBattleInfoCellUi::AttackCallback{},
            engine::valueText(args.is_array() && args.size() > 1 ? args[1] : nlohmann::json()));
    }};
// An NPC squadron of the war map's node 5, as the node's dialog lists it, over the map of the war on show.
static const DevOpener devOpener{
    "CountryBattleBattleInfoCellUi",
    {.arguments = {{"unit", DevOpener::Kind::Json}, {"nodeId", DevOpener::Kind::Text}},
     .sample = "[2,35,60,0,0,3],5",
     .request = [](const nlohmann::json&, DevOpener::Ready ready) {
         // The constructor reads the node's owner from the model's map, so the cell is made ready
         // only once the map request calls back.
         auto& controller = CountryBattleController::instance();
         controller.getMapInfo(controller.countryType, [ready] { ready(true); });
     }}};

namespace {
constexpr int kPlayer = 1;
constexpr double kDropScale = 0.5;

// A record without a kind reads as 0 and is therefore treated as an NPC fleet.
bool isPlayer(const nlohmann::json& record) {
    return engine::numberOr(listAt(record, 1), 0) == kPlayer;
}
}  // namespace

CountryBattleBattleInfoCellUi::CountryBattleBattleInfoCellUi(nlohmann::json cellData,
                                                             AttackCallback atkCallback, std::string nodeId)
    : BaseListViewCellUi(uiPath("countryBattle", "CountryBattleBattleInfoCellUi")),
      cellData_(std::move(cellData)),
      atkCallback_(std::move(atkCallback)),
      nodeId_(std::move(nodeId)),
      countryType_(CountryBattleController::instance().countryType),
      model_(CountryBattleController::getCountryBattleModel(countryType_)) {
    FLEET_HANDLERS(CountryBattleBattleInfoCellUi, fightButtonClick);
    owner_ = countryBattleLook::whole(
        engine::member(engine::member(engine::member(model_.getMapInfo(), "map"), nodeId_), "c"));
    const long long camp = countryBattleLook::whole(listAt(cellData_, 6));
    // With the player in camp 2 on a node of camp 2, only fighters of camp 2 are on the player's
    // side. On a node of camp 3, fighters of camps 1 and 2 both are, and only those of camp 3 can
    // be attacked.
    isWe_ = countryBattleLook::myCountry(countryType_) == owner_ ? camp == owner_ : camp != owner_;
    const std::string uid = Player::instance().uidText();
    // Without the emptiness check, a player with no uid yet would match a record whose uid text is
    // empty.
    isMe_ = !uid.empty() && engine::valueText(listAt(cellData_, 2)) == uid;
    inTheNode_ = model_.getMyPosition(1) == nodeId_;
}

void CountryBattleBattleInfoCellUi::bindLocalString() {
    setLocalStringForButton("fightButton", "attack");
    setLocalStringForLabel("powerTitleLabel", "countryBattlePower");
    setLocalStringForLabel("cdTimeTitleLabel", "wait");
    initUiData();
}

void CountryBattleBattleInfoCellUi::initUiData() {
    setStringForLabel("powerLabel", engine::valueText(listAt(cellData_, 3)));
    setShown(findField("fightButton"), inTheNode_ && !isWe_);
    const long long camp = countryBattleLook::whole(listAt(cellData_, 6));
    // The camp number completes the text key, so a camp outside 1 to 3 hides the label instead of
    // asking for a key such as login_camp_CT0.
    if (camp >= 1 && camp <= 3)
        setLocalStringForLabel("countryLabel", "login_camp_CT" + std::to_string(camp));
    else
        setShown(findField("countryLabel"), false);
    showName();
    showShip();
    showDrop();
    // Starts hidden; fastTick shows it while a cool-down runs.
    setShown(findField("cdPanel"), false);
}

// The player's own entry takes the nickname from the Player model, not from the record. Other
// players show the bare name in war type 1 and the name with its server number in the other types;
// an NPC's name comes from a text key built on its id.
void CountryBattleBattleInfoCellUi::showName() {
    std::string name;
    if (isMe_) {
        name = Player::instance().nickname();
    } else if (isPlayer(cellData_)) {
        const std::string own = engine::valueText(listAt(cellData_, 7));
        name = countryType_ == 1
                   ? own
                   : getlocal("ServerUserRankNameFont", {LocalValue(listAt(cellData_, 11)), own});
    } else {
        name = getlocal("countryNpc_" + engine::valueText(listAt(cellData_, 2)));
    }
    if (auto* label = field<engine::Label>("playerNameLabel")) {
        label->setFontName(getFont(1));
        label->setString(name);
    }
}

// Finds the ship type by one of three ways: the player's own leader ship, place 9 of another
// player's record, or the leader column of the NPC's table row. Whichever way fails, the missing
// quality below catches it.
void CountryBattleBattleInfoCellUi::showShip() {
    std::optional<std::string> type;
    if (isMe_) {
        if (auto leader = Formation::instance().getLeaderTankId())
            if (const nlohmann::json* ship = Tank::instance().getTankById(*leader))
                type = engine::valueText(engine::member(*ship, "tanktype"));
    } else if (isPlayer(cellData_)) {
        type = engine::valueText(listAt(cellData_, 9));
    } else {
        type = engine::valueText(
            engine::member(mapNpcCfg::get(engine::valueText(listAt(cellData_, 2))), "leader"));
    }
    const std::optional<long long> quality = type && !type->empty() ? tankCfg::quality(*type) : std::nullopt;
    if (!quality) {
        engine::log("countryBattle: no ship row for fighter ", cellData_.dump(),
                    "; a placeholder ship is shown");
        setSpriteByQuality(findField("frameImage"), 1, kFrameStyle);
        return;
    }
    // Set only once a table row was found, so an empty shipType_ tells that the placeholder is on
    // show.
    shipType_ = type;
    loadTextureForSprite(field<engine::Sprite>("tankSprite"), Tank::getTankFImage(*type));
    setSpriteByQuality(findField("frameImage"), static_cast<int>(*quality), kFrameStyle);
}

void CountryBattleBattleInfoCellUi::showDrop() {
    engine::Node* panel = findField("dropPanel");
    std::string drop;
    if (!isPlayer(cellData_)) {
        const nlohmann::json& row = mapNpcCfg::get(engine::valueText(listAt(cellData_, 2)));
        drop = engine::valueText(engine::member(row, "drop"));
    }
    // Players never get past this point, since drop stays empty for them; an NPC row with no drop
    // or with "0" ends here as well.
    if (drop.empty() || drop == "0") {
        setShown(panel, false);
        return;
    }
    setShown(panel, true);
    setStringForLabel("dropTitleLabel", "(" + getlocal("drop") + ")");
    engine::Node* iconPanel = field("dropIconPanel");
    if (!iconPanel) return;
    std::shared_ptr<engine::Node> icon;
    // A drop text with an underscore is handed to CommonItemCell as an item; any other text, for
    // example a plain number, is shown as the same chest picture.
    if (drop.find('_') != std::string::npos) {
        auto cell = CommonItemCell::create(4, drop);
        cell->hideBg();
        icon = cell;
    } else {
        auto chest = std::make_shared<engine::Sprite>();
        loadTextureForSprite(chest.get(), kChest);
        icon = chest;
    }
    icon->setName("dropIcon");
    icon->setScale(kDropScale);
    icon->setPosition({iconPanel->contentSize().width / 2, iconPanel->contentSize().height / 2});
    iconPanel->addChild(icon);
}

CountryBattleBattleInfoCellUi& CountryBattleBattleInfoCellUi::setColorForLeftOrRight(bool left) {
    loadTextureForSprite(field<engine::Sprite>("BattleFloor"), left ? kBlueFloor : kRedFloor);
    return *this;
}

// The callback may be empty: the player's own entry and a cell made by name have none.
void CountryBattleBattleInfoCellUi::fightButtonClick() {
    if (atkCallback_) atkCallback_();
}

void CountryBattleBattleInfoCellUi::fastTick(double dt) {
    BaseListViewCellUi::fastTick(dt);
    // Only the player's own entry asks for the cool-down, that of troop 1; for the others 0 keeps
    // the panel hidden.
    const double cd = isMe_ ? model_.getAttackCdTime(1) : 0;
    setShown(findField("cdPanel"), cd > 0);
    // Rounded up, so 4.2 s reads "5s" and the last fraction of a second reads "1s", not "0s",
    // while the panel is still shown.
    if (cd > 0) setStringForLabel("cdTimeLabel", engine::numberText(std::ceil(cd)) + "s");
}
