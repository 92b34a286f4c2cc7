/*
 * Fills one rival row and turns its buttons into calls on the actions it was given. The
 * constructor fixes whether the rival is a computer one, and that flag then selects the name
 * source, portrait, chance and visible buttons in bindUiNode. The row sends no request itself:
 * each button first passes tokenLeft, then hands the rival's uid to the host's action.
 */
#include "app/ui/robPiece/RobPieceRivalCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/partsPiecesCfg.h"
#include "app/config/gameConfig/robNpcCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/FeatureGate.h"
#include "app/models/Player.h"
#include "app/models/Tank.h"
#include "app/scenes/SceneDialogs.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace {

// Made by name from (rival record, piece id): a row without actions.
const engine::ClassRegistrar<BaseUi> registrar{
    "RobPieceRivalCellUi", [](const nlohmann::json& args) {
        // Stands in for an argument that is absent, so a row can be made from a short or non-array
        // list.
        const nlohmann::json none;
        const auto& rival = args.is_array() && !args.empty() ? args[0] : none;
        const auto& piece = args.is_array() && args.size() > 1 ? args[1] : none;
        return BaseUi::make<RobPieceRivalCellUi>(rival, engine::valueText(piece),
                                                 RobPieceRivalCellUi::Actions{});
    }};
const DevOpener devOpener{
    "RobPieceRivalCellUi",
    {.arguments = {{"rival", DevOpener::Kind::Json, true}, {"pieceId", DevOpener::Kind::Text, true}}}};

constexpr const char* kNoPicture = "Default/Sprite.png";

}  // namespace

RobPieceRivalCellUi::RobPieceRivalCellUi(nlohmann::json rival, std::string pieceId, Actions actions)
    : BaseListViewCellUi(uiPath("robPiece", "RobPieceRivalCellUi")),
      rival_(std::move(rival)),
      pieceId_(std::move(pieceId)),
      actions_(std::move(actions)) {
    // Only the number 1 marks a computer rival; an absent value counts as a player. Set here
    // because bindUiNode depends on it.
    npc_ = engine::wholeOr(engine::member(rival_, "npc"), 0, "npc") == 1;
    FLEET_HANDLERS(RobPieceRivalCellUi, rob1ButtonClick, rob2ButtonClick, robTenButtonClick);
    setName("rival " + engine::valueText(engine::member(rival_, "uid")));
}

void RobPieceRivalCellUi::bindUiNode() {
    const std::string uid = engine::valueText(engine::member(rival_, "uid"));
    std::string name = engine::textOr(engine::member(rival_, "name"), "");
    std::string ship = engine::valueText(engine::member(rival_, "tankId"));
    // For a computer rival the configured name replaces the one in the record, while the
    // configured first ship is used only when the record names none.
    if (npc_) {
        if (auto npcName = robNpcCfg::name(uid)) name = *npcName;
        if (ship.empty())
            if (auto first = robNpcCfg::firstShip(uid)) ship = *first;
    }
    setStringForLabel(
        "userLevelLabel",
        getlocal("robPiece_level",
                 {std::to_string(engine::wholeOr(engine::member(rival_, "level"), 0, "level"))}));
    setStringForLabel("userNameLabel", name);
    // Computer rivals share portrait 1; players show the one from their record.
    if (auto* portrait = field<engine::Sprite>("allianceImage"))
        loadTextureForSprite(portrait, npc_
                                           ? Player::instance().getIcon(nlohmann::json(1), true)
                                           : Player::instance().getIcon(engine::member(rival_, "pic"), true));
    // The id must be plain before it is joined into a reward key, and the key must yield a record.
    // Otherwise the row shows the placeholder picture and an empty ship name.
    const bool knownShip = isPlainId(ship) && !parseReward("26_1_" + ship).empty();
    if (auto* icon = field<engine::Sprite>("tankIcon"))
        loadTextureForSprite(icon, knownShip ? Tank::getTankIconByTankType(ship) : kNoPicture);
    const RewardList shipRecord = knownShip ? parseReward("26_1_" + ship) : RewardList{};
    setStringForLabel("tankNameLabel", shipRecord.empty() ? "" : shipRecord.front().title);
    const auto& piece = partsPiecesCfg::get(pieceId_);
    // The same piece has two configured chances, one per kind of rival; a missing one is shown as
    // "0".
    const auto rate = engine::valueText(engine::member(piece, npc_ ? "npc_rate" : "user_rate"));
    setStringForLabel("probabilityLabel",
                      getlocal("robPiece_rate", {rate.empty() ? std::string("0") : rate}));
    // A player row shows one button and a computer row the other two, never all three.
    setShown(findField("rob1Button"), !npc_);
    setShown(findField("rob2Button"), npc_);
    setShown(findField("robTenButton"), npc_);
    setLocalStringForButton("rob1Button", "robPiece_rob");
    setLocalStringForButton("rob2Button", "robPiece_rob");
    setLocalStringForButton("robTenButton", "robPiece_robTen");
    // Unlike the dialog's medal tab, the gate is only checked when the row is bound, and the
    // result greys the button.
    const bool ten = FeatureGate::check({.levelKey = "tenRobNeedLevel", .absentLevel = 40}).open();
    setButtonDisable(field<engine::Button>("robTenButton"), !ten);
}

// Has a side effect: with no rob count left it opens the token item dialog and returns false, so
// callers must stop there.
bool RobPieceRivalCellUi::tokenLeft() const {
    if (Player::instance().getRobCount() > 0) return true;
    SceneDialogs::open("RobPieceUseItemDialog", nlohmann::json::array({2}));
    return false;
}

void RobPieceRivalCellUi::rob1ButtonClick() {
    if (!tokenLeft()) return;
    // The uid is passed as the JSON value from the record, keeping its original type. An empty
    // action, as in a row made by name, is skipped.
    if (actions_.rob) actions_.rob(engine::member(rival_, "uid"), 1);
}

void RobPieceRivalCellUi::rob2ButtonClick() {
    if (!tokenLeft()) return;
    // Type 2 tells the host that the target is a computer rival; the button is visible only on
    // such rows.
    if (actions_.rob) actions_.rob(engine::member(rival_, "uid"), 2);
}

// Needs just one rob count to go ahead, and passes no rob type because the action is separate.
void RobPieceRivalCellUi::robTenButtonClick() {
    if (!tokenLeft()) return;
    if (actions_.robTen) actions_.robTen(engine::member(rival_, "uid"));
}
