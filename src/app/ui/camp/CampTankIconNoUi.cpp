/*
 * Shows one of three panels for an empty place in the ship strip, fills in the unlock level and
 * forwards a tap to the owner's callback.
 */
#include "app/ui/camp/CampTankIconNoUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/dev/DevOpener.h"
#include "app/models/Formation.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, CampTankIconNoUi);
// A line-up position still locked, with the level that opens it, as the line-up shows it.
static const DevOpener devOpener{
    "CampTankIconNoUi",
    {.arguments = {{"showType", DevOpener::Kind::Number}, {"position", DevOpener::Kind::Number}},
     .sample = "2,8",
     .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
         auto icon = BaseUi::make<CampTankIconNoUi>();
         // Missing arguments fall back to the sample's own values, a locked position 8.
         icon->setShowType(static_cast<int>(engine::wholeOr(listAt(args, 1), 2, "showType")));
         icon->setPos(static_cast<int>(engine::wholeOr(listAt(args, 2), 8, "position")));
         return icon;
     }}};

CampTankIconNoUi::CampTankIconNoUi() : BaseListViewCellUi(uiPath("camp", "CampTankIconNoUi")) {
    FLEET_HANDLERS(CampTankIconNoUi, mainButtonClick);
}

void CampTankIconNoUi::bindLocalString() {
    setLocalStringForLabel("productMoreTankLabel", "getMoreTank");
}

void CampTankIconNoUi::setShowType(int showType) {
    showType_ = showType;
    // The order follows the ShowType values, 1 to 3, so type - 1 is the index. A show type outside
    // that range hides all three panels.
    const char* panels[] = {"canUpPanel", "lockPanel", "goPaperPanel"};
    for (int type = kOpen; type <= kGetMore; ++type)
        if (auto* panel = field(panels[type - 1])) panel->setVisible(type == showType);
}

void CampTankIconNoUi::setPos(int position) {
    pos_ = position;
    // A position without an unlock level clears the label, so no text from an earlier position
    // remains.
    const auto level = Formation::instance().getUnlockLevel(position);
    setStringForLabel("levelLabel", level ? getlocal("levelUnlock", {*level}) : std::string());
}

void CampTankIconNoUi::mainButtonClick() {
    // Without a callback the tap does nothing.
    if (callback_) callback_();
}
