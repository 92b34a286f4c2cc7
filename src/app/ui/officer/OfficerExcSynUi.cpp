/*
 * Keeps two card lists on one page and fills the one whose panel is showing. panel_ steers
 * everything: list() picks the list by it, and refill picks the ids and the card mode. The star
 * bar and each card's completion callback lead back into refill, which rebuilds the shown list
 * from scratch.
 */
#include "app/ui/officer/OfficerExcSynUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/ui/officer/OfficerGeneralACellUi.h"
#include "app/ui/officer/OfficerSelectStarUi.h"
#include "app/ui/officer/OfficerText.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

namespace {

// Made from [panel]: 1 exchange (also without an argument), 2 synthesis.
const engine::ClassRegistrar<BaseUi, OfficerExcSynUi> registrar{
    "OfficerExcSynUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        return BaseUi::make<OfficerExcSynUi>(
            static_cast<int>(engine::wholeOr(listAt(args, 1), OfficerExcSynUi::kExchange, "panel")));
    }};
const DevOpener devOpener{"OfficerExcSynUi", {.arguments = {{"panel", DevOpener::Kind::Number, true}}}};

}  // namespace

// Any number other than kSynthesis falls back to exchange, so panel 7 opens the exchange panel.
OfficerExcSynUi::OfficerExcSynUi(int panel)
    : BaseUi(uiPath("officer", "OfficerExcSynUi")), panel_(panel == kSynthesis ? kSynthesis : kExchange) {}

void OfficerExcSynUi::bindUiNode() {
    if (auto* head = field("headPanel")) {
        auto bar = BaseUi::make<OfficerSelectStarUi>(guarded([this](int) { refill(); }));
        // A borrowed pointer; the bar lives on as a child of the head panel.
        starBar_ = bar.get();
        head->addChild(bar);
    }
    if (auto* area = field("listViewPanel"))
        exchangeList_ =
            ListView::create(*area, OfficerGeneralACellUi::kWidth, OfficerGeneralACellUi::kHeight, 1, 2)
                .get();
    if (auto* area = field("synthesisPanel")) {
        synthesisList_ =
            ListView::create(*area, OfficerGeneralACellUi::kWidth, OfficerGeneralACellUi::kHeight, 1, 2)
                .get();
        synthesisList_->setEmptyMessage(getlocal("officer_compose_empty"));
    }
    // Comes last because it fills a list, and both lists and the filter bar must exist by then.
    showPanel(panel_);
}

void OfficerExcSynUi::showPanel(int panel) {
    // Set before refill, which reads panel_ to choose its list and ids.
    panel_ = panel == kSynthesis ? kSynthesis : kExchange;
    setShown(field("exchangePanel"), panel_ == kExchange);
    setShown(field("synthesisPanel"), panel_ == kSynthesis);
    refill();
}

void OfficerExcSynUi::refill() {
    ListView* shownList = list();
    // A layout without this panel's list area leaves shown_ as it was.
    if (!shownList) return;
    shown_.clear();
    if (panel_ == kSynthesis) {
        shown_ = officerText::composeList();
    } else {
        // Only the exchange panel is filtered by stars; without a filter bar every id passes.
        for (const std::string& id : officerText::exchangeList())
            if (!starBar_ || starBar_->passes(id)) shown_.push_back(id);
    }
    shownList->removeAllItems();
    const auto done = guarded([this] { refill(); });
    const int mode =
        panel_ == kSynthesis ? OfficerGeneralACellUi::kSynthesis : OfficerGeneralACellUi::kExchange;
    for (const std::string& id : shown_)
        shownList->addCell([id, mode, done]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<OfficerGeneralACellUi>(id, mode, done);
        });
}
