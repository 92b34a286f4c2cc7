/*
 * Runs the tabbed paint screen: it builds the pages on demand, shows the bars that belong to the
 * current tab and carries out the break-up. `init` sets the texts, then binds the tabs, then fills
 * the bars once; from there `fastTick` keeps the material counts and the price in step with the
 * models. The break-up page owns the choice of what to break up, and this screen reads its ticked
 * instance for both the price and the request. Until that page exists, everything that depends on
 * it behaves as if nothing were ticked.
 */
#include "app/ui/painting/PaintingDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/painting/PaintingData.h"
#include "app/ui/painting/PaintingLinkDialogForAll.h"
#include "app/ui/painting/PaintingList.h"
#include "app/ui/painting/PaintingListForBreakup.h"
#include "app/ui/painting/PaintingListForExchange.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, PaintingDialog, std::optional<std::string>);

static const DevOpener devOpener{"PaintingDialog", {.arguments = {{"tab", DevOpener::Kind::Text, true}}}};

PaintingDialog::PaintingDialog(std::optional<std::string> tab)
    : BaseDialog(uiPath("painting", "PaintingDialog")), firstTab_(std::move(tab)) {
    FLEET_HANDLERS(PaintingDialog, btnGetPaintingClick, btnBottomBreakupClick);
}

PaintingDialog::~PaintingDialog() = default;

void PaintingDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi"))) {
        frame->setTitle(getlocal("painting_title"));
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    setLocalStringForButton("btnGetPainting", "painting_getMore");
    setLocalStringForButton("btnPainting", "painting_tabSchemes");
    setLocalStringForButton("btnCombine", "painting_tabCompose");
    setLocalStringForButton("btnExchange", "exchange");
    setLocalStringForButton("btnBreakup", "painting_tabBreakup");
    bindTabs();
    // Fills the bars at once, so they do not wait for the first tick with the layout's own texts.
    fastTick(0);
}

void PaintingDialog::bindTabs() {
    auto* tabs = field("tabPanel");
    auto* content = field("contentPanel");
    // Without both panels there is no tab component, which is why the methods below test
    // `tabViewComponent_` before using it.
    if (!tabs || !content) return;
    tabViewComponent_ = std::make_unique<TabViewComponent>(
        *tabs, *content, guarded([this](const std::string& tab) { tabChanged(tab); }));
    setUserField("tabViewComponent", tabViewComponent_.get());
    // All tabs are bound before the first switch, because `rule` below has to know a name for it
    // to be accepted. Capturing the bare `tab` pointer works since the names are constants that
    // live as long as the program.
    for (const char* tab : {kPaintingTab, kCombineTab, kBreakupTab, kExchangeTab})
        tabViewComponent_->bindTabAndView(
            tab, guarded([this, tab]() -> std::shared_ptr<engine::Node> { return makePage(tab); }));
    std::string first = firstTab_.value_or(kPaintingTab);
    // The name comes from whoever opens the screen, so an unknown one is logged and replaced by
    // the owned schemes instead of leaving the content area empty.
    if (!tabViewComponent_->rule(first)) {
        engine::log("PaintingDialog: no tab ", first, "; the screen opens on ", kPaintingTab);
        first = kPaintingTab;
    }
    tabViewComponent_->switchTab(first);
}

// Called through the makers bound in `bindTabs`. Names other than the three tested give the owned
// list.
std::shared_ptr<engine::Node> PaintingDialog::makePage(const std::string& tab) {
    std::shared_ptr<BaseUi> page;
    std::string key;
    if (tab == kCombineTab) {
        page = BaseUi::make<PaintingList>(PaintingList::kCompose);
        // The compose and owned pages share one class, so the class name alone could not tell
        // their user fields apart.
        key = "PaintingListCompose";
    } else if (tab == kBreakupTab) {
        page = BaseUi::make<PaintingListForBreakup>();
        key = "PaintingListForBreakup";
    } else if (tab == kExchangeTab) {
        page = BaseUi::make<PaintingListForExchange>();
        key = "PaintingListForExchange";
    } else {
        page = BaseUi::make<PaintingList>(PaintingList::kOwned);
        key = "PaintingList";
    }
    // The field holds the page weakly; the returned pointer is what hands over ownership, so the
    // field does not keep a closed page alive.
    setUserField(key, std::weak_ptr<engine::Node>(page));
    return page;
}

void PaintingDialog::switchTab(const std::string& tab) {
    // Unknown names, and calls made before the tabs are bound, are ignored.
    if (tabViewComponent_ && tabViewComponent_->rule(tab)) tabViewComponent_->switchTab(tab);
}

std::optional<std::string> PaintingDialog::currentTab() const {
    return tabViewComponent_ ? tabViewComponent_->getCurrentTabName() : std::nullopt;
}

PaintingListForBreakup* PaintingDialog::breakupPage() const {
    // The cast also turns a tab without a page into nullptr, so callers need just one test.
    return tabViewComponent_ ? dynamic_cast<PaintingListForBreakup*>(tabViewComponent_->getTab(kBreakupTab))
                             : nullptr;
}

void PaintingDialog::tabChanged(const std::string& tab) {
    // The material bar serves two tabs and the break-up bar one, so both are set on every change;
    // otherwise a bar would stay visible after leaving its tab.
    setShown(findField("itemPanel"), tab == kBreakupTab || tab == kExchangeTab);
    setShown(findField("breakupPanel"), tab == kBreakupTab);
}

std::string PaintingDialog::priceText() const {
    auto* page = breakupPage();
    // Nothing ticked shows "0", while "--" is kept for a ticked scheme whose quality has no price.
    if (!page || !page->ticked()) return "0";
    const auto price =
        paintingData::breakupPrice(paintingData::quality(paintingData::schemeOf(*page->ticked())));
    return price ? std::to_string(*price) : std::string("--");
}

void PaintingDialog::fastTick(double) {
    const std::string up1 = std::to_string(paintingData::materialHeld(1));
    const std::string up2 = std::to_string(paintingData::materialHeld(2));
    onValueChange("up1", up1, [&] { setStringForLabel("txtItem1Num", up1); });
    onValueChange("up2", up2, [&] { setStringForLabel("txtItem2Num", up2); });
    const std::string price = priceText();
    // The price is worked out on every tick, as it follows both the tick on the break-up page and
    // the scheme of that instance.
    onValueChange("price", price, [&] { setStringForLabel("txtCostDiamondNum", price); });
}

void PaintingDialog::btnGetPaintingClick() {
    BaseUi::make<PaintingLinkDialogForAll>()->show();
}

void PaintingDialog::btnBottomBreakupClick() {
    auto* page = breakupPage();
    if (!page || !page->ticked()) {
        CommonDialogTool::tips(getlocal("painting_select_none"));
        return;
    }
    // The pid is copied here, so the confirmation acts on the scheme named in the question even if
    // the tick changes while the box is open.
    const std::string pid = *page->ticked();
    const std::string scheme = paintingData::schemeOf(pid);
    const nlohmann::json& row = paintingData::row(scheme);
    // Anything but 2 counts as material 1, the same rule as `materialHeld`, so the text key is one
    // of two.
    const long long material = engine::wholeOr(engine::member(row, "breakType"), 1, "breakType") == 2 ? 2 : 1;
    const long long amount = engine::wholeOr(engine::member(row, "break"), 0, "break");
    const std::string question =
        getlocal("painting_breakup_confirm", {paintingData::name(scheme), priceText(), std::to_string(amount),
                                              getlocal("painting_material_" + std::to_string(material))});
    auto confirmed = guarded([this, pid] { breakUp(pid); });
    BaseUi::make<CommonMsgBoxDialog>(
        getlocal("painting_breakup_title"),
        std::vector<CommonMsgBoxDialog::Button>{
            {.color = "red", .title = getlocal("cancel"), .index = 1, .pos = 0.3},
            {.color = "blue", .title = getlocal("confirm"), .index = 2, .pos = 0.7}},
        question,
        [confirmed](engine::Button&, int place) {
            // 2 is the index given to the confirm button above; cancel has 1 and sends nothing.
            if (place == 2) confirmed();
        })
        ->show();
}

void PaintingDialog::breakUp(const std::string& pid) {
    // The reply handler captures nothing of this screen, so it can run after the screen has
    // closed. The bars pick up new amounts from the models on a later tick.
    requests().paintingBreakdown(pid, [](const engine::Reply& reply) { base().checkServerData(reply); });
}
