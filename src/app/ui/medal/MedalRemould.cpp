/*
 * Works out what one remould step of a medal would cost and change, and sends it. of takes the
 * level and type from the medal, the item count from the storage and the cost from the type's
 * config row. send calls of again instead of taking figures from the screen, so its checks use the
 * models' state at that moment.
 */
#include "app/ui/medal/MedalRemould.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/BaseUi.h"
#include "app/models/Medal.h"
#include "app/models/Storage.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/medal/MedalText.h"
#include "engine/core/JsonRead.h"

MedalRemould MedalRemould::of(const std::string& medalId) {
    MedalRemould step;
    const Medal& medals = Medal::instance();
    step.type = MedalText::typeOf(medals, medalId);
    const nlohmann::json& row = MedalText::row(step.type);
    step.level = MedalText::remould(medals.getMedalByMedalId(medalId));
    step.held = Storage::instance().getItemNumById(MedalText::remouldItem());
    step.bonusNow = Medal::getClvValue(step.type, step.level);
    const bool remouldable = engine::numberOr(engine::member(row, "remouldType"), 0) != 0;
    // The cost is looked up at the level the step leads to: a medal at remould level 2 reads place
    // 3. An entry that is no number means there is no step.
    const nlohmann::json& cost = listAt(engine::member(row, "remouldCostPoint"), step.level + 1);
    // The early return leaves `next` empty and the cost at 0, while type, level, held count and
    // present bonus are already filled for display. With a cost of 0 shortOfItems is false, so
    // callers must ask hasStep first.
    if (!remouldable || step.level >= MedalText::maxRemould() || !engine::numberOf(cost)) return step;
    step.next = step.level + 1;
    step.cost = engine::wholeOr(cost, 0, "remouldCostPoint");
    step.bonusNext = Medal::getClvValue(step.type, *step.next);
    return step;
}

std::string MedalRemould::costReward() const {
    return "1_" + std::to_string(cost) + "_" + MedalText::remouldItem();
}

void MedalRemould::send(BaseUi& owner, const std::string& medalId, std::function<void()> succeeded) {
    const MedalRemould step = of(medalId);
    if (!step.hasStep()) return;
    // Being short of items gets a toast, while a missing step above ends silently.
    if (step.shortOfItems()) {
        CommonDialogTool::tips(getlocal("item_" + MedalText::remouldItem()) + getlocal("not_enough"));
        return;
    }
    owner.requests().medalTrainning(medalId,
                                    onSuccess([succeeded = std::move(succeeded)](const nlohmann::json&) {
                                        CommonDialogTool::tips(getlocal("medal_remould_success"));
                                        if (succeeded) succeeded();
                                    }));
}
