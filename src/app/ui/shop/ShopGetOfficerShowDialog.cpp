/*
 * Runs the shared part of the recruit result dialogs: the button bar, the stored results and the
 * repeat recruit. Every set of results goes through setResults, which trims it, stores it and then
 * has the derived class draw costs and cells. A repeat recruit either comes back to setResults or
 * closes this dialog and opens one of the other size.
 */
#include "app/ui/shop/ShopGetOfficerShowDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/ui/shop/ShopGetOfficerShowOneDialog.h"
#include "app/ui/shop/ShopGetOfficerShowTenDialog.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

void ShopGetOfficerShowDialog::open(int kind, bool ten, std::vector<OfficerResult> results) {
    if (ten)
        BaseUi::make<ShopGetOfficerShowTenDialog>(kind, std::move(results))->show();
    else
        BaseUi::make<ShopGetOfficerShowOneDialog>(kind, std::move(results))->show();
}

ShopGetOfficerShowDialog::ShopGetOfficerShowDialog(std::string filePath, int kind,
                                                   std::vector<OfficerResult> results)
    : BaseDialog(std::move(filePath)), kind_(kind), results_(std::move(results)) {
    FLEET_HANDLERS(ShopGetOfficerShowDialog, leftButtonClick, middleButtonClick, rightButtonClick);
}

void ShopGetOfficerShowDialog::init() {
    BaseDialog::init();
    setLocalStringForButton("leftButton", "shop_officer_back");
    setLocalStringForButton("middleButton", "shop_officer_once");
    setLocalStringForButton("rightButton", "shop_officer_tenTimes");
    setButtonDisable(field<engine::Button>("rightButton"), !OfficerRecruit::tenRow(kind_));
    // Moving the list out and back gives the constructor's results the same trimming as later
    // ones. It happens here and not in the constructor because setResults calls virtual methods
    // that the derived class supplies.
    setResults(std::move(results_));
}

void ShopGetOfficerShowDialog::setResults(std::vector<OfficerResult> results) {
    if (results.size() > slots()) {
        engine::log(className(), ": ", results.size(), " results for ", slots(),
                    " places; the rest are left out");
        results.resize(slots());
    }
    // Must come before the two calls below, since the derived classes read the list through
    // results.
    results_ = std::move(results);
    showBar();
    showResults();
}

std::string ShopGetOfficerShowDialog::tenCost() const {
    return OfficerRecruit::tenRow(kind_) ? std::to_string(OfficerRecruit::kTenCount) : "—";
}

void ShopGetOfficerShowDialog::showBar() {
    showCosts();
    setStringForLabel("ownLabel", std::to_string(OfficerRecruit::held(kind_)));
}

void ShopGetOfficerShowDialog::leftButtonClick() {
    close();
}

void ShopGetOfficerShowDialog::middleButtonClick() {
    again(false);
}

void ShopGetOfficerShowDialog::rightButtonClick() {
    again(true);
}

void ShopGetOfficerShowDialog::again(bool ten) {
    // True when the asked size is this dialog's own: with one slot, a single recruit gives false
    // == false and stays, while a ten-recruit gives true == false and moves to a new dialog.
    const bool inPlace = ten == (slots() > 1);
    OfficerRecruit::recruit(*this, kind_, ten, [this, ten, inPlace](std::vector<OfficerResult> results) {
        if (inPlace) {
            setResults(std::move(results));
            return;
        }
        // Keeps the object alive past close, because kind_ is still read for the new dialog.
        auto keep = shared_from_this();
        close();
        open(kind_, ten, std::move(results));
    });
}
