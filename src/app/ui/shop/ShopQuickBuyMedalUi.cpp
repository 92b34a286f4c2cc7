/*
 * Offers medal batches in one of two panels and passes the chosen batch to ShopMedalDraw. The mode
 * picks which panel is visible, but gates and prices are filled for both, once, when the dialog is
 * built. Each button handler only names its batch; draw holds the common path of gate test,
 * request and results dialog.
 */
#include "app/ui/shop/ShopQuickBuyMedalUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/medalShopCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/ui/shop/ShopMedalDraw.h"
#include "app/ui/shop/ShopTenMedalDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, ShopQuickBuyMedalUi, int);
static const DevOpener devOpener{"ShopQuickBuyMedalUi",
                                 {.arguments = {{"mode", DevOpener::Kind::Number}}, .sample = "1"}};

namespace {

// Ties one batch to the layout nodes showGates drives for it and to the text key of its title.
struct BatchNodes {
    int batch;
    const char* button;
    const char* title;
    const char* titleKey;
    // The hint strip and its label; none for the normal ten, whose hint goes in its title.
    const char* hintStrip;
    const char* hint;
};

// Layout names do not line up by prefix: "tensBg" is the strip of the normal fifty, while
// "tensButton" starts the advanced ten. Follow the rows here, not the names.
constexpr BatchNodes kBatches[] = {
    {ShopMedalDraw::NormalTen, "tenButton", "tenLable", "medalShopQuick_ten", nullptr, nullptr},
    {ShopMedalDraw::NormalFifty, "fiftyButton", "fiftyLable", "medalShopQuick_fifty", "tensBg",
     "hightLable4"},
    {ShopMedalDraw::AdvancedTen, "tensButton", "tensLable", "medalHightTenSelect", "hightTensBg",
     "hightLable2"},
    {ShopMedalDraw::AdvancedFifty, "fiftysButton", "fiftysLable", "medalHightFiftySelect", "hightFiftyBg",
     "hightLable3"},
};

// Meaningful for the two advanced batches only; whatever is not the advanced ten gets the key of
// the fifty.
const char* priceKey(int batch) {
    return batch == ShopMedalDraw::AdvancedTen ? "speExploreTen" : "speExploreFifty";
}

}  // namespace

ShopQuickBuyMedalUi::ShopQuickBuyMedalUi(int mode)
    : BaseDialog(uiPath("shop", "ShopQuickBuyMedalUi")), mode_(mode == kAdvanced ? kAdvanced : kNormal) {
    FLEET_HANDLERS(ShopQuickBuyMedalUi, tenButtonClick, fiftyButtonClick, tensButtonClick, fiftysButtonClick);
}

void ShopQuickBuyMedalUi::init() {
    BaseDialog::init();
    // The holder covers the screen; only the box beneath the title takes taps, so a tap beside it reaches
    // the canvas, which closes the panel.
    if (auto* holder = dynamic_cast<engine::Widget*>(findField("dialogPanel")))
        holder->setTouchEnabled(false);
    if (auto* box = dynamic_cast<engine::Widget*>(findField("backgroudPanel"))) {
        box->setTouchEnabled(true);
        box->setSwallowTouches(true);
    }
    setShown(findField("infoPanel"), mode_ == kNormal);
    setShown(findField("twoInfoPanel"), mode_ == kAdvanced);
    showGates();
    showPrices();
}

void ShopQuickBuyMedalUi::bindLocalString() {
    setLocalStringForLabel("titleLabel", mode_ == kAdvanced ? "medalShop_quickAdvanced" : "medalShop_quick");
    setLocalStringForLabel("clickCloseLable", "medalShop_tapToClose");
    setLocalStringForButton("tenButton", "medalShop_exploreTen");
    setLocalStringForButton("fiftyButton", "medalShop_exploreFifty");
    setLocalStringForButton("tensButton", "medalShop_exploreTen");
    setLocalStringForButton("fiftysButton", "medalShop_exploreFifty");
}

void ShopQuickBuyMedalUi::showGates() {
    for (const BatchNodes& nodes : kBatches) {
        const bool open = ShopMedalDraw::isOpenToPlayer(nodes.batch);
        const auto level = ShopMedalDraw::gateLevel(nodes.batch);
        // A hint needs both a shut batch and a known level. A shut batch without a gate level has
        // its button disabled but no hint.
        const std::string hint =
            open || !level ? std::string()
                           : getlocal("medalShop_vipGate", {engine::numberText(static_cast<double>(*level))});
        if (auto* button = dynamic_cast<engine::Button*>(findField(nodes.button))) {
            button->setEnabled(open);
            button->setBright(open);
        }
        std::string title = getlocal(nodes.titleKey);
        // Without a label of its own, the hint is appended to the title after a space; the title
        // is rebuilt from its key on each run, so hints do not pile up.
        if (!nodes.hint) {
            if (!hint.empty()) title += " " + hint;
        } else {
            // The strip goes along with the text, so an open batch shows no empty strip.
            setShown(findField(nodes.hintStrip), !hint.empty());
            setStringForLabel(nodes.hint, hint);
        }
        setStringForLabel(nodes.title, title);
    }
}

// The numbers are the suffixes of the layout's nodes. For the ten, "gemNumberLable3" and
// "gemNumberLable4" hold the price to pay, and 7 and 8 the full price shown during a sale.
void ShopQuickBuyMedalUi::showPrices() {
    showPrice(ShopMedalDraw::AdvancedTen, 3, 4, 7, 8, "redLinePanel1");
    showPrice(ShopMedalDraw::AdvancedFifty, 5, 6, 9, 10, "redLinePanel2");
}

void ShopQuickBuyMedalUi::showPrice(int batch, int gem1, int token1, int gem2, int token2,
                                    const char* redLine) {
    const nlohmann::json& row = medalShopCfg::get(priceKey(batch));
    const double gems = engine::numberOr(engine::member(row, "gem"), 0);
    const std::string tokens = engine::numberText(engine::numberOr(engine::member(row, "itemNum"), 0));
    const auto rate = ShopMedalDraw::saleRate();
    auto label = [](int n) { return "gemNumberLable" + std::to_string(n); };
    auto icon = [](int n) { return "gemSp" + std::to_string(n); };
    // The first row carries what is paid now. With a gem price of 1000 and no sale it reads 1000
    // and the second row is hidden; in a sale it reads the result of salePrice for 1000, and the
    // second row keeps 1000 under the red line. The token count is the same in both.
    setStringForLabel(label(gem1), rate ? ShopMedalDraw::salePrice(gems, *rate) : engine::numberText(gems));
    setStringForLabel(label(token1), tokens);
    setStringForLabel(label(gem2), engine::numberText(gems));
    setStringForLabel(label(token2), tokens);
    // Labels and icons share their numbers, so 7 covers both "gemNumberLable7" and "gemSp7". The
    // first row is not touched, as it shows with or without a sale.
    for (int n : {gem2, token2}) {
        setShown(findField(label(n)), rate.has_value());
        setShown(findField(icon(n)), rate.has_value());
    }
    setShown(findField(redLine), rate.has_value());
}

void ShopQuickBuyMedalUi::tenButtonClick() {
    draw(ShopMedalDraw::NormalTen);
}

void ShopQuickBuyMedalUi::fiftyButtonClick() {
    draw(ShopMedalDraw::NormalFifty);
}

void ShopQuickBuyMedalUi::tensButtonClick() {
    draw(ShopMedalDraw::AdvancedTen);
}

void ShopQuickBuyMedalUi::fiftysButtonClick() {
    draw(ShopMedalDraw::AdvancedFifty);
}

void ShopQuickBuyMedalUi::draw(int batch) {
    // Asks the gate again at the tap, since showGates ran only once and the buttons keep the state
    // they got then.
    if (!ShopMedalDraw::isOpenToPlayer(batch)) return;
    ShopMedalDraw::sendBatch(*this, batch, [this, batch](ShopMedalDraw::Found found) {
        // Closed meanwhile: the results have nothing to stand over.
        if (!isRunning()) return;
        // The findings are moved into the results dialog, which owns them from here on.
        BaseUi::make<ShopTenMedalDialog>(batch, std::move(found))->show();
    });
}
