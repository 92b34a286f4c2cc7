/*
 * Keeps one quality filter in step with a row of check boxes and hands it over on confirmation.
 * The table of names and values drives both the first selection and the answer to a tap, so a box
 * and its filter are paired in one place. A tap changes only filter_ and the boxes; the caller
 * hears of it when the red button is clicked.
 */
#include "app/ui/handBook/HandBookTankSelectUi.h"

#include <array>
#include <memory>
#include <utility>

#include "app/ui/handBook/HandBookPage.h"
#include "engine/ui/CheckBox.h"

namespace {

// Each box and the filter it stands for.
constexpr std::array<std::pair<const char*, int>, 6> kBoxes = {{{"allTankBox", HandBookPage::kAll},
                                                                {"fiveStarTankBox", 5},
                                                                {"fourStarTankBox", 4},
                                                                {"threeStarTankBox", 3},
                                                                {"twoStarTankBox", 2},
                                                                {"oneStarTankBox", 1}}};

}  // namespace

HandBookTankSelectUi::HandBookTankSelectUi(int filter, Callback callback)
    : BaseDialog(uiPath("commonDialog", "CommonHBDialog")), filter_(filter), callback_(std::move(callback)) {
    FLEET_HANDLERS(HandBookTankSelectUi, redButtonClick, blueButtonClick);
    setActionType(1);
}

void HandBookTankSelectUi::bindUiEvent() {
    for (const auto& [name, value] : kBoxes) {
        auto* box = field<engine::CheckBox>(name);
        if (!box) continue;
        // With filter_ at 3 only threeStarTankBox starts selected.
        box->setSelected(value == filter_);
        box->addEventListener(guarded([this](engine::CheckBox& tapped, engine::CheckBox::EventType) {
            selectTypeCheckBoxEvent(tapped);
        }));
    }
}

void HandBookTankSelectUi::bindLocalString() {
    setLocalStringForButton("redButton", "confirm");
    setLocalStringForButton("blueButton", "cancel");
    setLocalStringForLabel("titelLabel", "handbook_select");
    setLocalStringForLabel("allLabel", "all");
}

void HandBookTankSelectUi::selectTypeCheckBoxEvent(engine::CheckBox& tapped) {
    for (const auto& [name, value] : kBoxes) {
        auto* box = field<engine::CheckBox>(name);
        if (!box) continue;
        const bool chosen = box == &tapped;
        // Set on the tapped box as well, so a second tap on the chosen box still ends with it
        // selected.
        box->setSelected(chosen);
        if (chosen) filter_ = value;
    }
}

void HandBookTankSelectUi::redButtonClick() {
    // The callback may drop the last outside reference to the dialog; this one keeps it alive
    // until close() has run.
    auto keep = shared_from_this();
    if (callback_) callback_(filter_);
    close();
}

void HandBookTankSelectUi::blueButtonClick() {
    close();
}
