/*
 * Draws one exchange row from its configured entry and carries out the exchange. needsMet and
 * remaining work out from the entry and the player's holdings and state whether it is possible;
 * fastTick uses them for the button and the limit text, and getButtonClick asks them again before
 * it sends the request. The icons and counts are placed once at binding, since they come from the
 * configuration alone.
 */
#include "app/ui/active/exchanges/FigureExchangeCellUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Storage.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/active/exchanges/FigureExchangeUi.h"
#include "app/ui/active/exchanges/TreasureCellUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, FigureExchangeCellUi, std::string);
static const DevOpener devOpener{"FigureExchangeCellUi",
                                 {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "1"}};

namespace {

// Splits a reward string at its bars: "a|b" gives "a" and "b", and an empty string gives no item.
// The pieces stay text because CommonItemCellUi is built from the string and not from a parsed
// record.
std::vector<std::string> itemsOf(const std::string& rewards) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (!rewards.empty() && start <= rewards.size()) {
        const std::size_t bar = rewards.find('|', start);
        items.push_back(rewards.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return items;
}

std::string slotField(const char* name, int slot) {
    return name + std::to_string(slot);
}

}  // namespace

// Loads the treasure row's layout, so the field names used below are those of that file, and a
// change there also changes this row.
FigureExchangeCellUi::FigureExchangeCellUi(std::string key)
    : BaseListViewCellUi(TreasureCellUi::filePath()), key_(std::move(key)) {
    FLEET_HANDLERS(FigureExchangeCellUi, getButtonClick);
    setName("row " + key_);
}

const nlohmann::json& FigureExchangeCellUi::entry() const {
    return engine::member(
        engine::member(ActivityCfg::instance().getCfgByKey(FigureExchangeUi::kKey), "rewards"), key_);
}

// A need that asks for more than 0 but carries no item id can't be looked up and counts as unmet.
// With no needs at all the loop has nothing to refuse and the result is true.
bool FigureExchangeCellUi::needsMet(const std::string& needs) {
    for (const RewardRecord& need : parseReward(needs)) {
        const long long count = need.count.value_or(0);
        if (count > 0 && (!need.rewardId || Storage::instance().getItemNumById(*need.rewardId) < count))
            return false;
    }
    return true;
}

// An entry without num counts as a limit of 0 and can't be exchanged; only -1 means unlimited. A
// num of 5 with 2 in hadget gives 3. Callers must keep an absent result apart from 0.
std::optional<long long> FigureExchangeCellUi::remaining(const nlohmann::json& entry,
                                                         const nlohmann::json& state,
                                                         const std::string& key) {
    const double limit = engine::numberOrTextOf(engine::member(entry, "num")).value_or(0);
    if (limit == -1) return std::nullopt;
    const double used =
        engine::numberOrTextOf(engine::member(engine::member(state, "hadget"), key)).value_or(0);
    return engine::wholeNumber(limit - used, "paintexchange num").value_or(0);
}

void FigureExchangeCellUi::bindLocalString() {
    setLocalStringForButton("getButton", "paper_exchange_tab");
}

void FigureExchangeCellUi::bindUiNode() {
    initLoading();
}

void FigureExchangeCellUi::initLoading() {
    if (auto* plate = field("needBgImage")) plate->setVisible(true);
    // Every slot is hidden first and only those with a need are shown again, so a row with two
    // needs leaves slots 3 to 5 empty. Five slots have four plus signs between them, hence the
    // shorter range for plus.
    for (int slot = 1; slot <= kNeedSlots; ++slot) {
        if (slot < kNeedSlots)
            if (auto* plus = field(slotField("plus", slot))) plus->setVisible(false);
        for (const char* name : {"spriteIcon", "spritequality", "itemNum"})
            if (auto* node = field(slotField(name, slot))) node->setVisible(false);
    }
    const RewardList needs = parseReward(engine::textOr(engine::member(entry(), "need")));
    for (int slot = 1; slot <= kNeedSlots && slot <= static_cast<int>(needs.size()); ++slot) {
        const RewardRecord& need = needs[static_cast<std::size_t>(slot - 1)];
        if (auto* icon = field<engine::Sprite>(slotField("spriteIcon", slot))) {
            loadTextureForSprite(icon, need.icon);
            icon->setVisible(true);
        }
        if (auto* frame = field(slotField("spritequality", slot))) {
            setSpriteByQuality(frame, need.quality);
            frame->setVisible(true);
        }
        setStringForLabel(slotField("itemNum", slot), "X" + std::to_string(need.count.value_or(0)));
        if (auto* count = field(slotField("itemNum", slot))) count->setVisible(true);
        // A plus sign has the number of the slot on its left: filling slot 3 shows plus2.
        if (slot > 1)
            if (auto* plus = field(slotField("plus", slot - 1))) plus->setVisible(true);
    }
    auto* area = field("rewardListView");
    if (!area) return;
    // The area is laid out for one reward, after its "=" sign; several share that place.
    double after = 0;
    // Finds the right edge of the sign whatever its anchor: at x 300 with anchor 0.5 and width 20,
    // after is 300 + 0.5 * 20 = 310. Without a sign the rewards start at 0.
    if (auto* sign = field("signLabel"))
        after = sign->position().x + (1 - sign->anchorPoint().x) * sign->contentSize().width;
    for (const auto& item : itemsOf(engine::textOr(engine::member(entry(), "r")))) {
        auto cell = BaseUi::make<CommonItemCellUi>(item, std::nullopt, true, true);
        cell->labelBumberClick();
        // Shrunk to the room right of the sign, so that it leaves the exchange button free.
        const engine::Size size = cell->contentSize();
        // With 90 units of width left and an item 120 wide the scale is 0.75, unless the height
        // asks for less; the 1.0 keeps small items from being enlarged. The position below uses
        // this scale to centre the item vertically, so it must be set first.
        if (size.width > 0 && size.height > 0)
            cell->setScale(std::min({1.0, (area->contentSize().width - after) / size.width,
                                     area->contentSize().height / size.height}));
        cell->setPosition(after, (area->contentSize().height - size.height * cell->scaleX()) / 2);
        area->addChild(cell);
    }
}

void FigureExchangeCellUi::fastTick(double) {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(FigureExchangeUi::kKey);
    if (state.is_null() || entry().is_null()) return;
    // Tested every frame because the pieces held can change while the row is shown, for example
    // through another row's exchange.
    setButtonDisable(field<engine::Button>("getButton"),
                     !needsMet(engine::textOr(engine::member(entry(), "need"))));
    const auto left = remaining(entry(), state, key_);
    setStringForLabel("acctitle1",
                      left ? getlocal("treasureCell_need2", {*left}) : getlocal("treasureCell_need1"));
}

void FigureExchangeCellUi::getButtonClick() {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(FigureExchangeUi::kKey);
    if (state.is_null() || entry().is_null()) return;
    // An unlimited entry passes, because an absent optional never equals 0.
    if (remaining(entry(), state, key_) == 0) {
        CommonDialogTool::tips(getlocal("error_arena_buyTime_notEnough"));
        return;
    }
    if (!needsMet(engine::textOr(engine::member(entry(), "need")))) {
        CommonDialogTool::tips(getlocal("treasure_erro"));
        return;
    }
    const std::string rewards = engine::textOr(engine::member(entry(), "r"));
    // The callback copies the reward string and not the row, so it still works if the row is gone
    // when the reply comes. It has to check the reply itself before it shows a gain.
    requests().figureExchange(key_, [rewards](const engine::Reply& reply) {
        if (!base().checkServerData(reply).first) {
            CommonDialogTool::tips(getlocal("paper_exchange_fail"));
            return;
        }
        const RewardList given = parseReward(rewards);
        // Only the first reward decides: a painting there opens its own reveal with the id, and
        // otherwise the full string goes to the common reward window.
        if (!given.empty() && given.front().rewardType == RewardType::Painting) {
            const std::string id = given.front().rewardId.value_or("");
            auto reveal = engine::ClassRegistry::instance().create<BaseUi>("PaintingObtain",
                                                                           nlohmann::json::array({id}));
            if (auto dialog = std::dynamic_pointer_cast<BaseDialog>(reveal))
                dialog->show();
            else
                engine::log("FigureExchangeCellUi: PaintingObtain is not part of the client yet");
        } else if (!rewards.empty()) {
            BaseUi::make<CommonRewardNewUi>(rewards)->show();
        }
        CommonDialogTool::tips(getlocal("paper_exchange_success"));
    });
}
