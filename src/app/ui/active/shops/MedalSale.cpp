/*
 * Builds the sale page once and then refreshes just its header every frame. bindUiNode() adds a
 * headline and a rich description to the layout, both worded with the figure from rateText(), so
 * the two show the same rate. That figure is read while the page is built, and a later change of
 * the configuration does not reach the texts. The button leaves the page for the store.
 */
#include "app/ui/active/shops/MedalSale.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/shop/ShopDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, MedalSale);

namespace {

constexpr engine::Size kDescriptionBox{550, 200};
constexpr int kDescriptionFontSize = 22;
constexpr double kDescriptionLineSize = 22;
// Between the description and the right edge of its panel.
constexpr double kDescriptionMargin = 20;
constexpr int kHeadlineFontSize = 60;

}  // namespace

MedalSale::MedalSale() : BaseUi(uiPath("active", "MedalSale")) {
    FLEET_HANDLERS(MedalSale, FigntlingButtonClick);
}

// A missing or unreadable rate counts as 0, so the texts are still built without a configuration
// entry.
std::string MedalSale::rateText() const {
    const double rate =
        engine::numberOrTextOf(engine::member(ActivityCfg::instance().getCfgByKey(pActiveKey_), "rate"))
            .value_or(0);
    return activityPage::rateFigure(rate);
}

void MedalSale::bindLocalString() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForButton("FigntlingButton", "buycard_gotoShop");
}

void MedalSale::bindUiNode() {
    auto* root = field("rootPanel");
    if (!root) return;
    const std::string font = "languageRes/" + getPlatLanguage() + "/arttext.fnt";
    // Editions that ship no art font set the headline in their own font.
    const bool bitmap = engine::FileUtils::instance().isFileExist(font);
    auto headline = engine::Label::create(getlocal("medalsale_artLabel", {rateText()}),
                                          bitmap ? font : getFont(), kHeadlineFontSize);
    headline->setName("artLabel");
    headline->setAnchorPoint({0.5, 0.5});
    headline->setPosition(root->contentSize().width / 2, root->contentSize().height * 0.3);
    root->addChild(headline);

    activityPage::placeHeaderByGameCfg(*this, {.countdown = "", .window = "ttileBg1", .content = "titleBg2"});
    // The layout's plain label serves as a position mark: it is hidden, and the rich text goes
    // into the same parent, raised by kDescriptionRaise. The description is left out when the
    // label is missing.
    if (auto* place = field("activityDescLabel"); place && place->parent()) {
        place->setVisible(false);
        // The width depends on where the label stands in its parent, with kDescriptionBox.width as
        // the wanted width and kDescriptionMargin as the gap to keep.
        const engine::Size box{activityPage::wrapWidthWithin(*place->parent(), place->position().x,
                                                             kDescriptionBox.width, kDescriptionMargin),
                               kDescriptionBox.height};
        auto text =
            RichTextNode::create(box, getlocal("medalsale_desc", {rateText()}), "", kDescriptionFontSize,
                                 kDescriptionLineSize, engine::Color3B{255, 255, 255});
        text->setName("activityDescLabelRich");
        // Anchored at its top left corner, the text keeps its first line in place and grows
        // downwards, whatever the length of the translation.
        text->setAnchorPoint({0, 1});
        text->setPosition(place->position() + engine::Vec2{0, kDescriptionRaise});
        place->parent()->addChild(text);
    }
}

void MedalSale::fastTick(double) {
    activityPage::refreshHeader(*this, Activity::instance().getActivityDataByKey(pActiveKey_), true);
}

// The dialog has to be opened before it is looked up, since the tab is switched on the instance
// found under that name. If the dialog found is not a ShopNewUiDialog, the cast gives null and the
// store stays on the tab it opened with.
void MedalSale::FigntlingButtonClick() {
    BaseDialog::openDialogUi("ShopDialog");
    auto shop = std::dynamic_pointer_cast<ShopNewUiDialog>(BaseDialog::getDialogForName("ShopDialog"));
    if (shop && shop->tabViewComponent()) shop->tabViewComponent()->switchTab(ShopDialog::kMedalTab);
}
