/*
 * Shows the attributes of the member its source callback names, with buttons that lead to the crew
 * camp and the shop. The member is not stored: each update and each battle tap asks callBack_
 * again, so the source decides who is shown.
 */
#include "app/ui/crew/CrewMemberAttributeUi.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/crewCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/camp/CampDialog.h"
#include "app/ui/crew/CrewAttributeUi.h"
#include "engine/core/JsonRead.h"

CrewMemberAttributeUi::CrewMemberAttributeUi(Source callBack, ComposeCallback composeCallback)
    : BaseUi(uiPath("crew", "CrewMemberAttributeUi")),
      callBack_(std::move(callBack)),
      composeCallback_(std::move(composeCallback)) {
    FLEET_HANDLERS(CrewMemberAttributeUi, battleButtonClick, recruitButtonClick);
}

void CrewMemberAttributeUi::bindLocalString() {
    setLocalStringForButton("battleButton", "crew_MemberBattle");
    setLocalStringForButton("recruitButton", "crew_MemberRecruit");
}

CrewAttributeUi* CrewMemberAttributeUi::attributeUi() const {
    return dynamic_cast<CrewAttributeUi*>(findField("crewAttributeUi"));
}

// Id and type come from a single call, so they belong together; without a source they are an empty
// string and 0.
void CrewMemberAttributeUi::updateShow() {
    const auto [id, type] = callBack_ ? callBack_() : std::pair<std::string, int>{};
    setShown(findField("battleButton"), type != 2);
    if (auto* panel = attributeUi()) {
        panel->initDataUi(id, type, false);
        panel->setCompoundButtoCallBack(composeCallback_);
    }
}

// With no member to show, the panel is left as it was.
void CrewMemberAttributeUi::onTabShow() {
    if (callBack_ && !callBack_().first.empty()) updateShow();
}

// The member's post doubles as the slot to open: a pos of 3 opens the camp at slot 3, and an
// unknown id at slot 1. The post is worked out first, so the source is not asked after the roster
// has closed.
void CrewMemberAttributeUi::battleButtonClick() {
    const std::string id = callBack_ ? callBack_().first : std::string();
    const int post =
        crewCfg::has(id)
            ? static_cast<int>(engine::wholeOr(engine::member(crewCfg::get(id), "pos"), 1, "pos"))
            : 1;
    if (auto roster = BaseDialog::getDialogForName("CrewMemberDialog")) roster->close();
    auto camp = BaseUi::make<CampDialog>();
    camp->show();
    camp->openCrewCamp(post);
}

void CrewMemberAttributeUi::recruitButtonClick() {
    if (auto roster = BaseDialog::getDialogForName("CrewMemberDialog")) roster->close();
    BaseDialog::openDialogUi("ShopDialog", nlohmann::json::array({kShopCrewTab}));
}
