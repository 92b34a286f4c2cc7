/*
 * Wraps the card of one scheme with a tick box and a frame. A tap reaches the listener, which sets
 * the frame and tells the page; the page answers through setTicked, which sets box and frame
 * without calling the callback itself. The box is the only place the tick is kept, so isTicked
 * asks it directly.
 */
#include "app/ui/painting/PaintingBreakupCell.h"

#include <nlohmann/json.hpp>

#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/ui/painting/PaintingData.h"
#include "app/ui/painting/PaintingUnitCell.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/CheckBox.h"

REGISTER_CLASS(BaseUi, PaintingBreakupCell, std::string);
static const DevOpener devOpener{"PaintingBreakupCell",
                                 {.arguments = {{"pid", DevOpener::Kind::Text}}, .sample = "61002"}};

PaintingBreakupCell::PaintingBreakupCell(std::string pid)
    : BaseListViewCellUi(uiPath("painting", "PaintingBreakupCell")), pid_(std::move(pid)) {}

void PaintingBreakupCell::bindUiNode() {
    if (auto* holder = field("paintingCellNode")) {
        auto card = BaseUi::make<PaintingUnitCell>(paintingData::schemeOf(pid_), pid_);
        card->setName("paintingUnitCell");
        holder->addChild(card);
        // The holder owns the card; the field keeps only a weak pointer and does not prolong its
        // life.
        setUserField("paintingUnitCell", std::weak_ptr<engine::Node>(card));
    }
    if (auto* box = field<engine::CheckBox>("cbSelected")) {
        box->addEventListener(guarded([this](engine::CheckBox&, engine::CheckBox::EventType type) {
            const bool ticked = type == engine::CheckBox::EventType::Selected;
            setShown(findField("spSelected"), ticked);
            // The page may not have set a callback, and calling an empty std::function would
            // throw.
            if (tickCallback_) tickCallback_(pid_, ticked);
        }));
    }
    // Starts the cell unticked, whatever the layout shows.
    setTicked(false);
}

void PaintingBreakupCell::setTicked(bool ticked) {
    if (auto* box = findField("cbSelected"); auto* check = dynamic_cast<engine::CheckBox*>(box))
        check->setSelected(ticked);
    setShown(findField("spSelected"), ticked);
}

bool PaintingBreakupCell::isTicked() const {
    auto* box = dynamic_cast<engine::CheckBox*>(findField("cbSelected"));
    // A layout without the box reads as not ticked.
    return box && box->isSelected();
}
