/*
 * Shows the player's paint pieces and the list of exchanges that use them. The code value in the
 * activity state picks the set of piece ids, and pieceIds turns it into one id per slot for the
 * icons, the counts and the clicks alike. Binding creates the list before it fills it with
 * FigureExchangeCellUi rows; after that fastTick only renews the counts and the time left, and the
 * rows look after themselves.
 */
#include "app/ui/active/exchanges/FigureExchangeUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/paintingCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Storage.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/exchanges/FigureExchangeCellUi.h"
#include "app/ui/active/exchanges/TreasureCellUi.h"
#include "app/ui/camp/CampDialog.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/event/MothSignMsgBoxContentUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, FigureExchangeUi);

namespace {

// The piece slots all get this same frame, whatever the item's own quality.
constexpr int kPieceFrameStyle = 1;
constexpr int kPieceFrameQuality = 5;

// Picks out the keys that sortedKeys puts ahead of the others.
bool inFirstGroup(const std::string& key) {
    return key == "6" || key == "7" || key == "8" || key == "9";
}

}  // namespace

FigureExchangeUi::FigureExchangeUi() : BaseUi(uiPath("active", "FigureExchangeUi")) {
    FLEET_HANDLERS(FigureExchangeUi, chargeButtonClick, prostituteButtonClick, infoButtonClick);
    // One handler per slot, with the slot number copied into it. The ids and the count are read at
    // the click, so the box shows the current stock: slot 2 with code 1 and 3 pieces held passes
    // 1_3_1402.
    for (int slot = 1; slot <= kPieceSlots; ++slot)
        setHandler("spriteButton" + std::to_string(slot) + "Click", [this, slot] {
            const nlohmann::json& state = Activity::instance().getActivityDataByKey(pActiveKey_);
            if (state.is_null()) return;
            const auto ids = pieceIds(state);
            const std::string& id = ids[static_cast<std::size_t>(slot - 1)];
            mainSpriteButtonClick("1_" + std::to_string(Storage::instance().getItemNumById(id)) + "_" + id);
        });
}

// Splits the keys into two groups, orders each with sortedMarks and joins them, so keys 6 to 9
// come before the rest and key 1 stands after them. A rewards value that is not an object gives an
// empty list.
std::vector<std::string> FigureExchangeUi::sortedKeys(const nlohmann::json& rewards) {
    std::vector<std::string> keys;
    if (rewards.is_object())
        for (const auto& [key, value] : rewards.items())
            keys.push_back(key);
    std::vector<std::string> first;
    std::vector<std::string> rest;
    for (const auto& key : keys)
        (inFirstGroup(key) ? first : rest).push_back(key);
    std::vector<std::string> ordered;
    for (auto* group : {&first, &rest}) {
        // sortedMarks is given a JSON object, so the keys of each group are wrapped in one with
        // null values.
        const auto nested = activityPage::sortedMarks([&] {
            nlohmann::json rows = nlohmann::json::object();
            for (const auto& key : *group)
                rows[key] = nullptr;
            return rows;
        }());
        ordered.insert(ordered.end(), nested.begin(), nested.end());
    }
    return ordered;
}

// Code 1 gives ids from 1401 up, and another or missing code gives them from 1406. Slot s takes
// the first id plus s - 1, so slot 3 is 1403 or 1408. The result has kPieceSlots entries in slot
// order, which the callers rely on when they index it.
std::vector<std::string> FigureExchangeUi::pieceIds(const nlohmann::json& state) {
    const int first = engine::numberOrTextOf(engine::member(state, "code")) == 1.0 ? 1401 : 1406;
    std::vector<std::string> ids;
    for (int i = 0; i < kPieceSlots; ++i)
        ids.push_back(std::to_string(first + i));
    return ids;
}

void FigureExchangeUi::bindLocalString() {
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForLabel("activityDescLabel", "paintexchange_desc");
    setLocalStringForButton("chargeButton", "challengenpcButton");
    setLocalStringForButton("prostituteButton", "paintexchange_goto_campdialog");
    setLocalStringForButton("infoButton", "countryBattleTopUi_btn5");
}

void FigureExchangeUi::bindUiNode() {
    initLoading();
    updateRewardUi();
    // The plate's position is in its parent's coordinates, so the title must be added to that
    // parent for the two to match.
    if (auto* plate = field("titleSprite"); plate && plate->parent())
        activityPage::addTitle(*plate->parent(), plate->position(), "limActivity_paintexchange");
}

void FigureExchangeUi::initLoading() {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(pActiveKey_);
    if (!state.is_null()) setStringForLabel("active_time", activityPage::windowText(state));
    if (auto* panel = field("Listview")) {
        const engine::Size cell = BaseUi::getStaticSize("TreasureCellUi", TreasureCellUi::filePath());
        list_ = ListView::create(*panel, cell.width, cell.height, 1);
    }
    // This also runs without a state; pieceIds then falls back to the second set.
    const auto ids = pieceIds(state);
    for (int slot = 1; slot <= kPieceSlots; ++slot) {
        const std::string& id = ids[static_cast<std::size_t>(slot - 1)];
        loadTextureForSprite(field<engine::Sprite>("spriteicon" + std::to_string(slot)),
                             Storage::getItemIcon(id));
        loadTextureForSprite(field<engine::Sprite>("spritequality" + std::to_string(slot)),
                             getQualityBg(kPieceFrameStyle, kPieceFrameQuality));
    }
    // Only code 1 swaps the two pictures for those of the configured painting. With another code,
    // an unknown painting or an empty file name, the layout's own pictures stay.
    if (engine::numberOrTextOf(engine::member(state, "code")) != 1.0) return;
    const std::string scheme =
        engine::valueText(engine::member(ActivityCfg::instance().getCfgByKey(pActiveKey_), "paintingid"));
    if (scheme.empty() || !paintingCfg::has(scheme)) return;
    const nlohmann::json& row = paintingCfg::get(scheme);
    if (auto main = engine::textOr(engine::member(row, "pic_main")); !main.empty())
        loadTextureForSprite(field<engine::Sprite>("warShipSprite"), "ccs/BigImages/ship_main/" + main);
    if (auto corner = engine::textOr(engine::member(row, "piccorner")); !corner.empty())
        loadTextureForSprite(field<engine::Sprite>("prostituteSprite"), "ccs/BigImages/userHead/" + corner);
}

void FigureExchangeUi::updateRewardUi() {
    if (!list_) return;
    list_->clear();
    keys_ = sortedKeys(engine::member(ActivityCfg::instance().getCfgByKey(pActiveKey_), "rewards"));
    // The key is copied into each factory, so a row can still be built after keys_ has been
    // replaced.
    for (const auto& key : keys_)
        list_->addCell(
            [key]() -> std::shared_ptr<engine::Node> { return BaseUi::make<FigureExchangeCellUi>(key); });
}

void FigureExchangeUi::fastTick(double) {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(pActiveKey_);
    // Without a state the labels keep their last values.
    if (state.is_null()) return;
    const auto ids = pieceIds(state);
    for (int slot = 1; slot <= kPieceSlots; ++slot)
        setStringForLabel(
            "itemnum" + std::to_string(slot),
            std::to_string(Storage::instance().getItemNumById(ids[static_cast<std::size_t>(slot - 1)])));
    setStringForLabel("alltimeLable", activityTime(activityPage::secondsLeft(state)));
}

void FigureExchangeUi::mainSpriteButtonClick(const std::string& reward) {
    CommonMsgBoxDialog::Button confirm{.color = "red", .title = getlocal("confirm"), .index = 1, .pos = 0.5};
    auto content = BaseUi::make<MothSignMsgBoxContentUi>(reward);
    BaseUi::make<CommonMsgBoxDialog>(getlocal("storage_prop_information"), std::vector{confirm},
                                     CommonMsgBoxDialog::Content{content})
        ->show();
}

void FigureExchangeUi::chargeButtonClick() {
    BaseDialog::openDialogUi("ChallengeDialog");
}

void FigureExchangeUi::prostituteButtonClick() {
    auto camp = BaseUi::make<CampDialog>();
    // The jump comes before show, so the ship is already chosen when the dialog appears.
    camp->jumpToFirstPaintingShip();
    camp->show();
}

void FigureExchangeUi::infoButtonClick() {
    CommonDescDialog(getlocal("explainTitle_Treatrue"), getlocal("explainDesc_Treatrue"));
}
