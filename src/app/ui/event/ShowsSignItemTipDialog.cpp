/*
 * Feeds the shared single-item dialog from one sign-in day row. The constructor only stores the
 * row; init lets the base class set itself up first and then fills the page from the stored
 * fields, where a row without a VIP level counts as level 0.
 */
#include "app/ui/event/ShowsSignItemTipDialog.h"

#include "app/config/gameConfig/eventMonthSignCfg.h"
#include "app/dev/DevOpener.h"
#include "app/ui/event/MonthSignRules.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, ShowsSignItemTipDialog, long long, nlohmann::json);

namespace {
// Development form: a day of the current month.
const DevOpener devOpener{
    "ShowsSignItemTipDialog",
    {.arguments = {{"day", DevOpener::Kind::Number}},
     .sample = "1",
     .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
         // Without an argument this passes null, and wholeOr falls back to day 1, the same day as
         // the sample.
         const long long day = engine::wholeOr(args.empty() ? nullptr : args[0], 1, "day");
         return BaseUi::make<ShowsSignItemTipDialog>(day, eventMonthSignCfg::day(monthSign::record().k, day));
     }}};
}  // namespace

ShowsSignItemTipDialog::ShowsSignItemTipDialog(long long index, nlohmann::json dayRow)
    : SingleItemDialog(uiPath("event", "ShowsSignItemTipDialog")), index_(index), data_(std::move(dayRow)) {}

void ShowsSignItemTipDialog::init() {
    SingleItemDialog::init();
    initPage("", engine::textOr(engine::member(data_, "r")),
             engine::wholeOr(engine::member(data_, "vip"), 0, "vip"), "back");
}
