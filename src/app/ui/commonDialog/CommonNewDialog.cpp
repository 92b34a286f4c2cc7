/*
 * Fills one layout in one of four forms, chosen in init by the show type. Type 2 creates the
 * stepper that the step buttons and the blue button then work on; types 3 and 4 share one list
 * builder and differ in cell kind, row count and title. A click on the blue button looks at the
 * show type again, because only types 1 and 2 give it something to do.
 */
#include "app/ui/commonDialog/CommonNewDialog.h"

#include <stdexcept>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/CommonBuyTimesDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

namespace {
// Made by name from [show type, params]; the params may be left out.
const engine::ClassRegistrar<BaseUi, CommonNewDialog> registrar{
    "CommonNewDialog", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        if (!args.is_array() || args.empty() || !args[0].is_number_integer())
            throw std::invalid_argument("it takes [show type, params], the show type a whole number");
        // For example, [2, {...}] makes the stepper form with that record, while [1] makes the
        // note with null params.
        return BaseUi::make<CommonNewDialog>(args[0].get<int>(),
                                             args.size() > 1 ? args[1] : nlohmann::json());
    }};
const DevOpener devOpener{
    "CommonNewDialog",
    {.arguments = {{"showType", DevOpener::Kind::Number}, {"params", DevOpener::Kind::Json, true}},
     .sample = "1"}};
}  // namespace

CommonNewDialog::CommonNewDialog(int showType, nlohmann::json params, Callback callback)
    : BaseDialog(uiPath("commonDialog", "CommonNewDialog")),
      showType_(showType),
      params_(std::move(params)),
      callback_(std::move(callback)) {
    // The stepper does not exist yet at construction, and only type 2 ever makes one, so the
    // buttons get a function that looks it up later instead of a reference.
    bindStepButtons(*this, [this]() -> BuyTimesStepper& { return *stepper_; });
    FLEET_HANDLERS(CommonNewDialog, redButtonClick, blueButtonClick);
}

CommonNewDialog::~CommonNewDialog() = default;

void CommonNewDialog::init() {
    BaseDialog::init();
    setLocalStringForButton("redButton", "cancel");
    setLocalStringForButton("blueButton", "confirm");
    switch (showType_) {
        case 1:
            showNote();
            break;
        case 2:
            showStepper();
            break;
        case 3:
            showRows(1, 3, "buyItem_title");
            break;
        case 4:
            showRows(2, 2, "shop_build");
            break;
        default:
            engine::log("CommonNewDialog: no show type ", showType_);
            break;
    }
    setActionType(kPopAction);
}

void CommonNewDialog::showNote() {
    if (auto* stepperPanel = field("buyTimesPanel")) stepperPanel->setVisible(false);
    setLocalStringForLabel("infoTextLabel", "explainBuyTipDescGem");
    setLocalStringForLabel("dialogTitleLabel", "explainBuyTipTitle");
}

void CommonNewDialog::showStepper() {
    // The stepper must exist before the labels are set, since it supplies the title and the
    // description from the parsed parameters.
    stepper_ = std::make_unique<BuyTimesStepper>(*this, BuyParams::from(params_));
    setStringForLabel("dialogTitleLabel", stepper_->params().title);
    setStringForLabel("buyArenaFight2Text", stepper_->params().desc);
    changeLabel2Rich(field<engine::Label>("buyArenaFight2Text"));
    if (auto* note = field("infoTextLabel")) note->setVisible(false);
    stepper_->open();
}

void CommonNewDialog::showRows(int kind, int rows, const char* titleKey) {
    setLocalStringForLabel("dialogTitleLabel", titleKey);
    for (const char* name : {"buttonPanel", "buyTimesPanel", "infoTextLabel"})
        if (auto* node = field(name)) node->setVisible(false);
    auto* panel = field("shopListViewPanel");
    if (!panel) return;
    // The row's size is measured on a row made without arguments.
    auto measure = engine::ClassRegistry::instance().create<BaseUi>("ShopNewCellUi");
    // When no measuring row can be made, 470 by 134 stands in for its size, so the list is still
    // built.
    const engine::Size cell = measure ? measure->contentSize() : engine::Size{470, 134};
    auto list = ListView::create(*panel, cell.width, cell.height, 1);
    listView_ = list.get();
    listView_->clear();
    for (int row = 1; row <= rows; ++row) {
        // Type 3 yields [1, 1, params] to [1, 3, params], type 4 yields [2, 1, params] and [2, 2,
        // params]. The factory below holds its own copy, so it does not depend on the loop
        // variables.
        const nlohmann::json args = nlohmann::json::array({kind, row, params_});
        listView_->addCell([args]() -> std::shared_ptr<engine::Node> {
            if (auto row = engine::ClassRegistry::instance().create<BaseUi>("ShopNewCellUi", args))
                return row;
            engine::log("CommonNewDialog: ShopNewCellUi made no row of ", args.dump());
            // An empty node takes the place of a row that could not be made, so the factory never
            // returns null.
            return std::make_shared<engine::Node>();
        });
    }
}

void CommonNewDialog::redButtonClick() {
    close();
}

void CommonNewDialog::blueButtonClick() {
    if (showType_ == 1) {
        // This reference keeps the dialog alive until its own close has returned.
        auto keep = shared_from_this();
        openDialogUi("ChargeDialog");
        close();
        return;
    }
    if (showType_ != 2 || !stepper_) return;
    if (stepper_->buyNum() == 0) {
        close();
        return;
    }
    // A count above zero does not close the dialog here; the callback receives the dialog and the
    // count and can close it itself.
    if (callback_) callback_(*this, stepper_->buyNum());
}
