/*
 * Shows one ship as a selectable row, or a lone button to the get-more guide when made without a
 * ship id. Which of the two it is, and whether the same-type note shows, is fixed at construction.
 * bindUiNode sets up that choice, and fastTick then redraws only rows that have a ship. The row
 * doesn't change the line-up itself: a tap hands the id to callback_, after a confirmation if
 * isOutSame_ is set.
 */
#include "app/ui/camp/CampTankSelectCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/OfflineTask.h"
#include "app/models/Painting.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampTankDetailDialog.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CampTankSelectCellUi);

namespace {}  // namespace

CampTankSelectCellUi::CampTankSelectCellUi(std::optional<std::string> shipInstanceId, bool isOutSame,
                                           Callback callback)
    : BaseListViewCellUi(uiPath("camp", "CampTankSelectCellUi")),
      tankId_(std::move(shipInstanceId)),
      isOutSame_(isOutSame),
      callback_(std::move(callback)) {
    FLEET_HANDLERS(CampTankSelectCellUi, selectButtonClick, tankIconButtonClick, getMoreTankButtonClick);
}

void CampTankSelectCellUi::bindUiNode() {
    if (auto* stamp = field<engine::Sprite>("imgIsOut")) {
        // The picture's path depends on the language, so it is built here; for "jp" it starts with
        // languageRes/jp/common/.
        loadTextureForSprite(stamp,
                             "languageRes/" + getPlatLanguage() + "/common/common_img_yishangzhen.png");
        stamp->setVisible(false);
    }
    // Set once, because isOutSame_ doesn't change after construction.
    setShown(field("lbHaveNow"), isOutSame_);
    // A row without a ship is never drawn by fastTick, so this swap is its final state. For a
    // ship's row, drawShip hides the get-more button instead.
    if (!tankId_) {
        setShown(field("itemPanel"), false);
        setShown(field("getMoreTankButton"), true);
    }
}

void CampTankSelectCellUi::bindLocalString() {
    setLocalStringForButton("selectButton", "camp_tank_battle");
    setLocalStringForLabel("levelTitleLable", "level");
    setLocalStringForLabel("rankTitleLable", "class");
    setLocalStringForButton("getMoreTankButton", "getMoreTank");
    setLocalStringForLabel("lbHaveNow", "camp_tank_same");
    setLocalStringForLabel("txtSailing", "sailing_sailing_tip");
}

void CampTankSelectCellUi::fastTick(double) {
    if (tankId_) drawShip(*tankId_);
}

void CampTankSelectCellUi::drawShip(const std::string& shipId) {
    setShown(field("getMoreTankButton"), false);
    // The dispatch state is applied before the ship is looked up, so the button follows it even if
    // the record is missing. It is read each frame, so the button opens again once the ship is no
    // longer away.
    const bool away = OfflineTask::instance().isShipDispatch(shipId);
    setShown(field("txtSailing"), away);
    if (auto* button = field<engine::Button>("selectButton")) {
        button->setEnabled(!away);
        button->setBright(!away);
    }
    const nlohmann::json* ship = Tank::instance().getTankById(shipId);
    // Without a record the texts and pictures keep their last values.
    if (!ship) return;
    const std::string type = engine::valueText(engine::member(*ship, "tanktype"));
    // An unknown quality counts as 1 for the name's colour, the rank text and the frame alike.
    const int quality = Tank::instance().getQualityByInstanceId(shipId).value_or(1);
    if (auto* name = field<engine::Label>("tankNameLabel")) {
        name->setString(Tank::instance().getTankNameWithChange(shipId));
        const engine::Color3B colour = getQualityColor(quality);
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    setStringForLabel("rankLable", std::to_string(quality));
    setStringForLabel("levelLable",
                      std::to_string(engine::wholeOr(engine::member(*ship, "level"), 0, "level")));
    // The badge and the ship picture both depend on the type, so each has its own key; with a
    // shared one, the first update would hide the change from the second. The lambdas hold type by
    // reference and must run within this call.
    if (auto* badge = field<engine::Sprite>("spTankType"))
        onValueChange("badge", type,
                      [badge, &type] { loadTextureForSprite(badge, Tank::getTankTypeImage(type)); });
    if (auto* picture = field<engine::Sprite>("shipIcon"))
        onValueChange("picture", type, [picture, &type] {
            // The position depends on the ship type too, so it is set in the same step as the
            // picture and the two change together.
            loadTextureForSprite(picture, Tank::getTankFImage(type));
            Tank::setTankFImagePos(*picture, type);
        });
    if (auto* frame = field("shipqualityImage"))
        onValueChange("quality", quality,
                      [frame, quality] { setSpriteByQuality(frame, quality, kFrameStyle); });
    // listAt counts from 1, so this is the first entry of the painting list. A missing entry or
    // "0" means no scheme: the mark is hidden and no icon is looked up.
    const std::string painting = engine::valueText(listAt(engine::member(*ship, "painting"), 1));
    const bool painted = !painting.empty() && painting != "0";
    if (auto* mark = field<engine::Sprite>("paintIconSprite")) {
        mark->setVisible(painted);
        if (painted)
            onValueChange("painting", painting, [mark, &painting] {
                loadTextureForSprite(mark, Painting::instance().getPaintingIcon(painting));
            });
    }
}

void CampTankSelectCellUi::selectButtonClick() {
    if (!tankId_ || !callback_) return;
    // With no ship of the same type on the line-up, the choice goes through at once.
    if (!isOutSame_) {
        callback_(*tankId_);
        return;
    }
    // The callback and the id are copied into the lambda, because the box is answered after this
    // method has returned.
    auto choose = guarded([callback = callback_, id = *tankId_] { callback(id); });
    auto box = BaseUi::make<CommonMsgBoxDialog>(
        getlocal("explainBuyTipTitle"),
        std::vector<CommonMsgBoxDialog::Button>{
            {.color = "red", .title = getlocal("camp_tank_battle"), .index = 1, .pos = 0.7},
            {.color = "blue", .title = getlocal("cancel"), .index = 2, .pos = 0.3}},
        getlocal("camp_tank_same_out_tip"), [choose](engine::Button&, int place) {
            // place is the index given to the buttons above: 1 confirms, while 2, the cancel
            // button, does nothing.
            if (place == 1) choose();
        });
    box->show();
}

void CampTankSelectCellUi::tankIconButtonClick() {
    if (!tankId_) return;
    CampTankDetailDialog::showShip(*tankId_, 1);
}

void CampTankSelectCellUi::getMoreTankButtonClick() {
    auto& registry = engine::ClassRegistry::instance();
    // The guide is made by its registered name, so this code needs no include of its class. If the
    // name is not registered, the tap only writes a log line.
    if (!registry.has<BaseUi>("CommonGetMoreDialog")) {
        engine::log("CampTankSelectCellUi: CommonGetMoreDialog is not registered");
        return;
    }
    // The array holds the constructor arguments, here [3], the guide's kind. The cast gives null
    // if the created object is not a dialog, and then nothing is shown.
    auto guide = std::dynamic_pointer_cast<BaseDialog>(
        registry.create<BaseUi>("CommonGetMoreDialog", nlohmann::json::array({kGetMoreShips})));
    if (guide) guide->show();
}
