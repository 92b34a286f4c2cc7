/*
 * Shows the shop's goods as a panel and starts a purchase when a row asks for one.
 * `AllianceShopScreen` builds the list and writes the contribution, and `AllianceShopGoods` runs
 * the purchase. This class adds the step between them, from the row's item id to the dialog that
 * asks for the count.
 */
#include "app/ui/alliance/AllianceShopCardUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/ui/alliance/AllianceShopDialog.h"
#include "app/ui/alliance/AllianceShopGoods.h"
#include "app/ui/commonDialog/CommonBuyTimesDialog.h"

REGISTER_CLASS(BaseUi, AllianceShopCardUi);
// Nothing in the client opens it; the development driver shows it over the alliance state it fetches.
static const DevOpener devOpener{
    "AllianceShopCardUi", {.request = [](const nlohmann::json&, DevOpener::Ready ready) {
        GameRequests::unguarded().initAlliance(DevOpener::whenAnswered(std::move(ready)));
    }}};

AllianceShopCardUi::AllianceShopCardUi() : BaseUi(uiPath("alliance", "AllianceShopCardUi")) {}

void AllianceShopCardUi::bindLocalString() {
    setLocalStringForLabel("contributionTitleLabel", "alliance_myShopContributionTitle");
}

void AllianceShopCardUi::init() {
    BaseUi::init();
    // The callback captures nothing and gets the panel back as `owner`. The `static_cast` is
    // unchecked and holds because `*this` is what is handed over as the owner.
    list_ = AllianceShopScreen::buildList(*this, 2, true, [](BaseUi& owner, const std::string& itemId) {
        static_cast<AllianceShopCardUi&>(owner).onCellItemCallBack(itemId);
    });
}

void AllianceShopCardUi::fastTick(double) {
    AllianceShopScreen::showContribution(*this);
}

void AllianceShopCardUi::onCellItemCallBack(const std::string& itemId) {
    // `buy` supplies the parameters and the confirm action, and the lambda only turns them into a
    // dialog. It captures nothing of the panel, so it does not need the panel to exist when it
    // runs.
    AllianceShopGoods::buy(itemId, [](const nlohmann::json& params, CommonBuyTimesDialog::Callback confirm) {
        BaseUi::make<CommonBuyTimesDialog>(params, std::move(confirm))->show();
    });
}
