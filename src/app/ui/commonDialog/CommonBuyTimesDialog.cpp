/*
 * Turns a caller's purchase parameters into a framed dialog and passes the chosen count back. The
 * parameters are kept as JSON until init, which parses them, builds the stepper on the dialog's
 * own nodes, sets the texts and then opens the stepper. The step buttons act on the stepper, and
 * confirm reads the count from it. It can also be made by name from a JSON list.
 */
#include "app/ui/commonDialog/CommonBuyTimesDialog.h"

#include <stdexcept>

#include "app/core/ui/dialogs/CommonDialogFrame5Ui.h"
#include "app/dev/DevOpener.h"

namespace {
// Made by name from [buy parameters], or from the flat list [title, price, price type, limit] that a
// command line can give.
const engine::ClassRegistrar<BaseUi, CommonBuyTimesDialog> registrar{
    "CommonBuyTimesDialog", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        if (!args.is_array() || args.empty())
            throw std::invalid_argument("it takes [buy parameters] or [title, price, price type, limit]");
        if (args[0].is_object()) return BaseUi::make<CommonBuyTimesDialog>(args[0]);
        // The flat form is mapped by position: ["Buy attacks", 20, 1, 5] becomes price 20,
        // priceType 1, limit 5. Entries left out stay absent, so BuyParams supplies their
        // defaults; entries past the fourth are ignored.
        nlohmann::json params{{"title", args[0]}};
        const char* const keys[] = {"price", "priceType", "limit"};
        for (std::size_t i = 1; i < args.size() && i <= 3; ++i)
            params[keys[i - 1]] = args[i];
        return BaseUi::make<CommonBuyTimesDialog>(params);
    }};
const DevOpener devOpener{
    "CommonBuyTimesDialog",
    {.arguments = {{"parameters", DevOpener::Kind::Json}},
     .sample =
         R"({"title":"Buy attacks","desc":"Buy more arena attacks for today?","price":20,"priceType":1,"limit":5})"}};
}  // namespace

// The stepper is asked for at each press, not at binding, so a dialog may bind in its constructor
// before its stepper exists.
void bindStepButtons(BaseUi& dialog, const std::function<BuyTimesStepper&()>& stepper) {
    dialog.setHandler("jianYiButtonClick", [stepper] { stepper().buyShowNum(1, 1); });
    dialog.setHandler("jianShiButtonClick", [stepper] { stepper().buyShowNum(1, 10); });
    dialog.setHandler("jiaYiButtonClick", [stepper] { stepper().buyShowNum(2, 1); });
    dialog.setHandler("jiaShiButtonClick", [stepper] { stepper().buyShowNum(2, 10); });
}

CommonBuyTimesDialog::CommonBuyTimesDialog(nlohmann::json params, Callback callback)
    : BaseDialog(uiPath("commonDialog", "CommonBuyTimesDialog")),
      params_(std::move(params)),
      callback_(std::move(callback)) {
    bindStepButtons(*this, [this]() -> BuyTimesStepper& { return *stepper_; });
    setHandler("cancelButtonClick", [this] { close(); });
    FLEET_HANDLERS(CommonBuyTimesDialog, okButtonClick);
}

CommonBuyTimesDialog::~CommonBuyTimesDialog() = default;

void CommonBuyTimesDialog::init() {
    BaseDialog::init();
    stepper_ = std::make_unique<BuyTimesStepper>(*this, BuyParams::from(params_));
    if (auto* frame = dynamic_cast<CommonDialogFrame5Ui*>(frameUi()))
        frame->setTitle(stepper_->params().title);
    setStringForLabel("buyArenaFight2Text", stepper_->params().desc);
    setLocalStringForButton("cancelButton", "cancel");
    setLocalStringForButton("okButton", "confirm");
    stepper_->open();
}

void CommonBuyTimesDialog::okButtonClick() {
    if (stepper_->buyNum() == 0) {
        close();
        return;
    }
    // The dialog stays open here; closing it is left to the callback.
    if (callback_) callback_(*this, stepper_->buyNum());
}
