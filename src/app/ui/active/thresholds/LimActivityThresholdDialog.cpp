/*
 * Runs three activity dialogs from one table: a class name picks its member row, and that row
 * supplies the nodes, texts, state, list cells and go-to target. The constructor binds the row,
 * init() builds the list from the configuration, and fastTick() refreshes the window and total and
 * closes the dialog when the time is up. The dialog reads its state through LimActivity, while the
 * recharge and spending rows read theirs through Activity, so both must hold the activity's data
 * for the total and the buttons to agree.
 */
#include "app/ui/active/thresholds/LimActivityThresholdDialog.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/ActivityCfg.h"
#include "app/models/LimActivity.h"
#include "app/network/base.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/exchanges/buypaperCellUi.h"
#include "app/ui/active/thresholds/AccchargeCellUi.h"
#include "app/ui/active/thresholds/AccspendCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, LimActivity_accchargeDialog);
REGISTER_CLASS(BaseUi, LimActivity_accspendDialog);
REGISTER_CLASS(BaseUi, LimActivity_buypaperDialog);

namespace {

constexpr int kRichFontSize = 20;

// Together with rewardsOf() this tells a member where its thresholds lie: at the top of the
// configuration, or under its "rewards" entry.
const nlohmann::json& whole(const nlohmann::json& cfg) {
    return cfg;
}

const nlohmann::json& rewardsOf(const nlohmann::json& cfg) {
    return engine::member(cfg, "rewards");
}

// Gives every row class the same signature, so that the table can hold the maker as a plain value.
template <class Row>
std::shared_ptr<BaseUi> makeRow(const std::string& key, std::function<void(const std::string&)> back) {
    return BaseUi::make<Row>(key, std::move(back));
}

// Measures through the static filePath(), so no row has to be built to size the list.
template <class Row>
engine::Size rowSize(const char* className) {
    return BaseUi::getStaticSize(className, Row::filePath());
}

}  // namespace

// The entries are positional, so a new field must be added at the same place in every row. An
// empty rich description node or info caption node switches that part off. Node names do not tell
// the role: activityInfoLable is the info caption in the first two rows but the total's caption in
// the buypaper row.
const std::vector<LimActivityThresholdDialog::Member>& LimActivityThresholdDialog::members() {
    // Built once, on the first call, and const from then on, so the pointers from memberOf() and
    // the reference each dialog keeps stay valid.
    static const std::vector<Member> table = {
        {"LimActivity_accchargeDialog",
         "acccharge",
         []() -> const nlohmann::json& { return LimActivity::instance().getAcccharge(); },
         "ActivitytitleLable",
         "limActivity_acccharge",
         "ActivityDesLable",
         "accchargeDes",
         "",
         "",
         "chargenumtitle",
         "accchargecharge",
         "chargenum",
         "addgem",
         "activityInfoLable",
         "Listview",
         whole,
         [] { return rowSize<AccchargeCellUi>("AccchargeCellUi"); },
         makeRow<AccchargeCellUi>,
         true,
         "chargeButton",
         "GrowthPlanGoToChage",
         "ChargeDialog"},
        {"LimActivity_accspendDialog",
         "accspend",
         []() -> const nlohmann::json& { return LimActivity::instance().getAccspend(); },
         "ActivitytitleLable",
         "limActivity_accspend",
         "ActivityDesLable",
         "acccspendDes",
         "",
         "",
         "chargenumtitle",
         "acccspendcharge",
         "chargenum",
         "usegem",
         "activityInfoLable",
         "Listview",
         whole,
         [] { return rowSize<AccspendCellUi>("AccspendCellUi"); },
         makeRow<AccspendCellUi>,
         true,
         "chargeButton",
         "GrowthPlanGoToChage",
         "ChargeDialog"},
        {"LimActivity_buypaperDialog",
         "buypaper",
         []() -> const nlohmann::json& { return LimActivity::instance().getBuyPpaer(); },
         "titleLable",
         "limActivity_buypaper",
         "deslable",
         "buypaperDes1",
         "deslable2",
         "buypaperDes2",
         "activityInfoLable",
         "buypaperpoint",
         "activityInfo",
         "point",
         "",
         "infoPanel",
         rewardsOf,
         [] { return rowSize<buypaperCellUi>("buypaperCellUi"); },
         makeRow<buypaperCellUi>,
         false,
         "Getbutton",
         "buypapergoto",
         "ShopDialog"},
    };
    return table;
}

// The match is exact; an unknown name gives null, which the constructor turns into an exception.
const LimActivityThresholdDialog::Member* LimActivityThresholdDialog::memberOf(const std::string& className) {
    for (const Member& member : members())
        if (member.className == className) return &member;
    return nullptr;
}

std::string LimActivityThresholdDialog::windowText(const nlohmann::json& state) {
    const auto start = activityPage::localMonthDay(engine::numberOr(engine::member(state, "st"), 0));
    // The end is exclusive, so one second is taken off to name the last day that still counts: an
    // end at 00:00 on 8 May local time is shown as 7 May.
    const auto end = activityPage::localMonthDay(engine::numberOr(engine::member(state, "et"), 0) - 1);
    return getlocal("month", {start.month}) + getlocal("day", {start.day}) + "-" +
           getlocal("month", {end.month}) + getlocal("day", {end.day});
}

// The class name serves twice, as the layout's name and as the key into the table, so the two must
// agree. member_ is a reference and cannot stand for "none", hence the throw while it is being
// initialised.
LimActivityThresholdDialog::LimActivityThresholdDialog(const std::string& className)
    : BaseDialog(uiPath("active", className)), member_([&]() -> const Member& {
          const Member* member = memberOf(className);
          if (!member) throw std::logic_error("LimActivityThresholdDialog: no member row for " + className);
          return *member;
      }()) {
    // Both handler names lead to the same click; the member row decides where it goes.
    setHandler("chargeButtonClick", &LimActivityThresholdDialog::goButtonClick);
    setHandler("GetbuttonClick", &LimActivityThresholdDialog::goButtonClick);
}

void LimActivityThresholdDialog::bindLocalString() {
    setLocalStringForLabel(member_.titleNode, member_.titleKey);
    setLocalStringForLabel(member_.descriptionNode, member_.descriptionKey);
    // The buypaper row names no info caption, so this one is skipped there.
    if (!member_.infoCaptionNode.empty()) setLocalStringForLabel(member_.infoCaptionNode, "activityinfo");
    setLocalStringForLabel("activityTimeTitle", "accchargetimelab");
    setLocalStringForLabel(member_.totalCaptionNode, member_.totalCaptionKey);
    setLocalStringForButton(member_.goButton, member_.goTitle);
}

// The base init comes first, as the code after it looks up the dialog's nodes.
void LimActivityThresholdDialog::init() {
    BaseDialog::init();
    if (!member_.richDescriptionNode.empty())
        if (auto* label = field<engine::Label>(member_.richDescriptionNode)) {
            // A label with a set width keeps its designed box, say 300 wide; one with width 0 has
            // no such box, so its content size is used.
            const engine::Size box =
                label->dimensions().width > 0 ? label->dimensions() : label->contentSize();
            activityPage::richTextInPlaceOf(*this, member_.richDescriptionNode, member_.richDescriptionKey,
                                            box, kRichFontSize);
        }
    // The keys are read once here. Later refills reuse them, so a configuration that changes while
    // the dialog is open does not alter the rows.
    keys_ = activityPage::stepKeys(member_.thresholds(ActivityCfg::instance().getCfgByKey(member_.key)));
    if (auto* panel = field(member_.listNode)) {
        const engine::Size row = member_.rowSize();
        listView_ = ListView::create(*panel, row.width, row.height, 1);
    }
    fillList();
}

// Clears before adding, so it serves both the first fill and each refill after a claim.
void LimActivityThresholdDialog::fillList() {
    if (!listView_) return;
    listView_->clear();
    // One callback serves all rows; it is guarded because it captures the dialog and a row calls
    // it later.
    const auto back = guarded([this](const std::string& key) { onTouchBack(key); });
    for (const std::string& key : keys_)
        listView_->addCell(
            [this, key, back]() -> std::shared_ptr<engine::Node> { return member_.row(key, back); });
}

void LimActivityThresholdDialog::fastTick(double) {
    const nlohmann::json& state = member_.state();
    // Until the state exists nothing is drawn, and the dialog is not closed either, since there is
    // no end time to judge by.
    if (!state.is_object()) return;
    // The flag is tested first, so the buypaper dialog never compares claim counts and its list is
    // not refilled from here.
    if (member_.rebuildOnClaims &&
        activityPage::claimedCountMoved(engine::member(state, "hadget"), claimedSeen_))
        fillList();
    setStringForLabel("activityTime", windowText(state));
    setStringForLabel(member_.totalNode, engine::valueText(engine::member(state, member_.totalField)));
    // A server time that moves on by replies can step over the last second: any time at or past the end
    // closes.
    if (activityPage::secondsLeft(state) <= 0) close();
}

// Opens the recharge dialog for the first two members and the shop for buypaper, as the table's
// last column says.
void LimActivityThresholdDialog::goButtonClick() {
    openDialogUi(member_.goOpener);
}
