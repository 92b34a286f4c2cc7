#include "app/ui/camp/CampTankIconNoUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/models/Formation.h"

REGISTER_CLASS(BaseUi, CampTankIconNoUi);

CampTankIconNoUi::CampTankIconNoUi() : BaseListViewCellUi(uiPath("camp", "CampTankIconNoUi")) {
    setHandler("mainButtonClick", &CampTankIconNoUi::mainButtonClick);
}

void CampTankIconNoUi::bindLocalString() {
    setLocalStringForLabel("productMoreTankLabel", "getMoreTank");
}

void CampTankIconNoUi::setShowType(int showType) {
    showType_ = showType;
    const char* panels[] = {"canUpPanel", "lockPanel", "goPaperPanel"};
    for (int type = kOpen; type <= kGetMore; ++type)
        if (auto* panel = field(panels[type - 1])) panel->setVisible(type == showType);
}

void CampTankIconNoUi::setPos(int position) {
    pos_ = position;
    const auto level = Formation::instance().getUnlockLevel(position);
    setStringForLabel("levelLabel", level ? getlocal("levelUnlock", {*level}) : std::string());
}

void CampTankIconNoUi::mainButtonClick() {
    if (callback_) callback_();
}
