/*
 * Draws one rank as a list row and lets the player ask for the promotion to it. bindUiNode writes
 * the rank's texts once, while fastTick keeps the reached mark and the button in step with the
 * player's level and with canPromote. uiButtonClick tests the same conditions again, then the
 * gold, and sends the request; on success a MilitaryRankUpgradeUi is laid over the running scene.
 */
#include "app/ui/militaryRank/MilitaryRankCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/militaryRank/MilitaryRankRules.h"
#include "app/ui/militaryRank/MilitaryRankUpgradeUi.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, MilitaryRankCellUi, long long);
static const DevOpener devOpener{"MilitaryRankCellUi",
                                 {.arguments = {{"rank", DevOpener::Kind::Number}}, .sample = "4"}};

MilitaryRankCellUi::MilitaryRankCellUi(long long rank)
    : BaseListViewCellUi(uiPath("militaryRank", "MilitaryRankCellUi")), rank_(rank) {
    FLEET_HANDLERS(MilitaryRankCellUi, uiButtonClick);
}

void MilitaryRankCellUi::bindUiNode() {
    using namespace MilitaryRankRules;
    if (auto* icon = field<engine::Sprite>("iconSprite")) loadTextureForSprite(icon, rankImage(rank_));
    setStringForLabel("lvLabel", rankName(rank_));
    const std::optional<int> privilege = privilegeOf(rank_);
    // The text takes two values in this order: the rank's gems, then the privilege's name and
    // value, or the text for no privilege.
    setStringForLabel("nameLabel",
                      getlocal("militaryRank_Desc",
                               {std::to_string(gems(rank_)),
                                privilege ? privilegeName(*privilege) + " " + privilegeValueText(*privilege)
                                          : getlocal("militaryRank_NoPrivilege")}));
    setStringForLabel("info1Label", std::to_string(military(rank_)));
    setStringForLabel("info2Label", std::to_string(gold(rank_)));
}

void MilitaryRankCellUi::bindLocalString() {
    setLocalStringForLabel("info1NumLabel", "militaryRank_HonourNeed");
    setLocalStringForLabel("info2NumLabel", "militaryRank_GoldCost");
    setLocalStringForButton("uiButton", "militaryRank_Advanced");
}

void MilitaryRankCellUi::uiButtonClick() {
    using namespace MilitaryRankRules;
    // Only the row just above the present level may act: at level 4 that is the row of rank 5. The
    // test is repeated here because the button shows the state of the last tick, which may have
    // changed since.
    if (rank_ != level() + 1 || !canPromote()) return;
    // Gold equal to the price is enough; with less the player gets a tip and nothing is sent.
    if (Player::instance().gold() < gold(rank_)) {
        CommonDialogTool::tips(getlocal("error_goldNotEnough"));
        return;
    }
    // Read before the request goes out, because the reply reads level() again for the rank
    // reached. The callback holds this number by value and not the cell, so it does not depend on
    // the row still being there.
    const long long from = level();
    requests().reqMilitaryRankUpgrade(onSuccess([from](const nlohmann::json&) {
        auto scene = engine::Director::instance().runningScene();
        // Without a running scene the notice is dropped; the request has already succeeded by
        // then.
        if (!scene) return;
        scene->addChild(BaseUi::make<MilitaryRankUpgradeUi>(from, MilitaryRankRules::level()), kNoticeOrder);
    }));
}

void MilitaryRankCellUi::fastTick(double) {
    using namespace MilitaryRankRules;
    const long long current = level();
    const bool next = rank_ == current + 1;
    const bool enabled = next && canPromote();
    // `next` need not be in the key: rank_ does not change, so it follows from the level alone.
    onValueChange("state", nlohmann::json::array({current, enabled}), [&] {
        // At level 4 the rows of ranks 1 to 4 show the mark, the row of rank 5 shows the button,
        // and higher rows show neither.
        setShown(field("selectImage"), rank_ <= current);
        setShown(field("uiButton"), next);
        if (auto* button = field<engine::Button>("uiButton")) {
            button->setEnabled(enabled);
            button->setBright(enabled);
        }
    });
}
