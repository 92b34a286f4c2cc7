/*
 * Gives the shared list card its search form: the placeholder of the input field, the row layout
 * and the row class.
 */
#include "app/ui/alliance/AllianceSearchCardUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/ui/alliance/AllianceSearchCardCellUi.h"
#include "engine/ui/EditBox.h"

REGISTER_CLASS(BaseUi, AllianceSearchCardUi);

AllianceSearchCardUi::AllianceSearchCardUi()
    : AllianceListCardUi(uiPath("alliance", "AllianceSearchCardUi"), {370, 60}) {}

void AllianceSearchCardUi::bindLocalString() {
    // A field that is missing or is no edit box is skipped, and the base class still binds its own
    // texts.
    if (auto* design = dynamic_cast<engine::EditBox*>(findField("allianceID_input")))
        design->setPlaceHolder(getlocal("alliance_search_input"));
    AllianceListCardUi::bindLocalString();
}

void AllianceSearchCardUi::init() {
    AllianceListCardUi::init();
    // The list must exist before `loadListView` fills it. The class and layout named here have to
    // match the row that `makeRow` builds.
    createList("AllianceSearchCardCellUi", uiPath("alliance", "AllianceSearchCardCellUi"));
    loadListView();
}

std::shared_ptr<BaseUi> AllianceSearchCardUi::makeRow(int index, const nlohmann::json& id) const {
    return BaseUi::make<AllianceSearchCardCellUi>(index, id);
}
