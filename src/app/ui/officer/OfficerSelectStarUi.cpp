/*
 * Filters officers by star count and shows two currency amounts. A tap on a box runs picked, which
 * sets all the boxes and then reports choice() to the owner. The selection is kept nowhere but in
 * the boxes themselves, so choice and passes read them anew at each call. The amounts are polled
 * by fastTick.
 */
#include "app/ui/officer/OfficerSelectStarUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/models/Officer.h"
#include "app/ui/officer/OfficerText.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/CheckBox.h"

REGISTER_CLASS(BaseUi, OfficerSelectStarUi);

namespace {

struct Choice {
    const char* box;
    int stars;
};
// The order matters: choice() returns the first ticked entry, so "all" wins over a star box.
constexpr Choice kChoices[] = {{"selectAllCheckBox", 0}, {"select5CheckBox", 5}, {"select4CheckBox", 4}};

}  // namespace

OfficerSelectStarUi::OfficerSelectStarUi(Changed onChange)
    : BaseUi(uiPath("officer", "OfficerSelectStarUi")), onChange_(std::move(onChange)) {}

void OfficerSelectStarUi::bindUiNode() {
    for (const Choice& choice : kChoices) {
        auto* box = field<engine::CheckBox>(choice.box);
        if (!box) continue;
        box->setSelected(choice.stars == 0);
        const std::string name = choice.box;
        box->addEventListener(
            guarded([this, name](engine::CheckBox&, engine::CheckBox::EventType) { picked(name); }));
    }
    // Fills in the amounts at once instead of leaving the layout's text until the first tick.
    fastTick(0);
}

void OfficerSelectStarUi::bindLocalString() {
    setLocalStringForLabel("labelOwn", "officer_currency_owned");
    setLocalStringForLabel("labelTitleFilter", "officer_filter");
    setLocalStringForLabel("labelStarAll", "officer_filter_all");
}

void OfficerSelectStarUi::fastTick(double) {
    const auto& model = Officer::instance();
    for (const char* key : {"up1", "up2"}) {
        const std::string amount = engine::numberText(engine::numberOr(model.get(key), 0));
        // The third character of the key is the label's number, so "up1" fills labelNum1. A new
        // key must keep that shape.
        if (onValueChange(key, amount)) setStringForLabel(std::string("labelNum") + key[2], amount);
    }
}

int OfficerSelectStarUi::choice() const {
    for (const Choice& choice : kChoices)
        if (auto* box = field<engine::CheckBox>(choice.box); box && box->isSelected()) return choice.stars;
    return 0;
}

// With 5 chosen only quality 5 passes; 0 lets each officer through without looking up its quality.
bool OfficerSelectStarUi::passes(const std::string& officerId) const {
    const int stars = choice();
    return stars == 0 || officerText::quality(officerId) == stars;
}

void OfficerSelectStarUi::picked(const std::string& name) {
    // The tapped box stays ticked and the others clear, so one choice holds at a time.
    for (const Choice& choice : kChoices)
        if (auto* box = field<engine::CheckBox>(choice.box)) box->setSelected(name == choice.box);
    // Called after the boxes are set, so that choice() already gives the new selection.
    if (onChange_) onChange_(choice());
}
