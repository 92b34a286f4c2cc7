/*
 * Shows a single reward with a title, a line for the VIP level it needs and one button.
 * SingleItemDialog holds the shared drawing in initPage and wires the button in its constructor;
 * GetSingleItemDialog keeps the reward and level it was made with and passes them to initPage once
 * the base init has run.
 */
#include "app/ui/event/GetSingleItemDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/eventMonthSignCfg.h"
#include "app/core/ui/dialogs/CommonDialogFrame5Ui.h"
#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "app/ui/event/MonthSignRules.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, GetSingleItemDialog, long long, std::string);

namespace {
// Development form: a day of the current month, whose row gives the reward and the VIP level.
const DevOpener devOpener{
    "GetSingleItemDialog",
    {.arguments = {{"day", DevOpener::Kind::Number}},
     .sample = "1",
     .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
         // With no argument the day is 1; the row's `vip` falls back to 0, which leaves the VIP
         // line blank.
         const long long day = engine::wholeOr(args.empty() ? nullptr : args[0], 1, "day");
         const auto& row = eventMonthSignCfg::day(monthSign::record().k, day);
         return BaseUi::make<GetSingleItemDialog>(engine::wholeOr(engine::member(row, "vip"), 0, "vip"),
                                                  engine::textOr(engine::member(row, "r")));
     }}};
}  // namespace

SingleItemDialog::SingleItemDialog(std::string filePath) : BaseDialog(std::move(filePath)) {
    FLEET_HANDLERS(SingleItemDialog, confirmButtonClick);
}

// A level of 0 or below means no requirement and gives an empty text, so initPage can set the
// label in either case and clear the layout's sample.
std::string SingleItemDialog::vipLine(long long vip) {
    return vip > 0 ? getlocal("monthsign_needVipLevel", {static_cast<double>(vip)}) : std::string();
}

// Needs the layout's fields, so a subclass calls it after the base init. The title is an already
// localised text, while buttonKey is a key that is looked up here.
void SingleItemDialog::initPage(const std::string& title, const std::string& reward, long long vip,
                                const std::string& buttonKey) {
    // The title belongs to the nested frame, not to this layout; with a field of another type the
    // title is left out and the rest is still drawn.
    if (auto* frame = dynamic_cast<CommonDialogFrame5Ui*>(findField("commonDialogFrame5Ui")))
        frame->setTitle(title);
    if (auto* picture = field("bgImage")) {
        auto cell = CommonItemCell::create(1, reward);
        cell->setScale(kIconScale);
        // The cell goes to the middle of the picture area: 120 by 100 gives (60, 50).
        const auto size = picture->contentSize();
        cell->setPosition({size.width / 2, size.height / 2});
        // Above the picture area's own children.
        picture->addChild(cell, static_cast<int>(picture->children().size()) + 1);
    }
    setStringForLabel("vipDescLabel", vipLine(vip));
    setLocalStringForButton("confirmButton", buttonKey);
}

// The constructor only stores the values; drawing waits for init.
GetSingleItemDialog::GetSingleItemDialog(long long vip, std::string rewardString)
    : SingleItemDialog(uiPath("event", "GetSingleItemDialog")), vip_(vip), data_(std::move(rewardString)) {}

void GetSingleItemDialog::init() {
    SingleItemDialog::init();
    initPage(getlocal("monthsign_getTitle"), data_, vip_, "confirm");
}
