/*
 * Runs the milestone rows of four activities with one sequence and a table of what differs. The
 * constructor picks the table row by class name, and from then on state, step, threshold, rewards
 * and request are all found through it and the row's key. Binding places the text and the icons,
 * and ticks renew the button and any text that shows a running count. The functions in the table
 * call back into the row's public getters, so they see the data as it stands at the call.
 */
#include "app/ui/active/milestones/MilestoneCellUi.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/network/GameRequests.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

REGISTER_CLASS(BaseUi, TankCollectCellUi, std::string);
REGISTER_CLASS(BaseUi, TrainCellUi, std::string);
REGISTER_CLASS(BaseUi, VicgeneralCellUi, std::string);
REGISTER_CLASS(BaseUi, AttackcityCellUi, std::string);

static const DevOpener tankCollectOpener{"TankCollectCellUi",
                                         {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "1"}};
static const DevOpener trainOpener{"TrainCellUi",
                                   {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "1"}};
static const DevOpener vicgeneralOpener{"VicgeneralCellUi",
                                        {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "1"}};
static const DevOpener attackcityOpener{"AttackcityCellUi",
                                        {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "1"}};

namespace {

const nlohmann::json& stepField(const MilestoneCellUi& row, const char* name) {
    return engine::member(row.step(), name);
}

// The count of the state's map `mapField` for the entry that the step's `stepKey` names.
double countOf(const MilestoneCellUi& row, const char* mapField, const char* stepKey) {
    // The step's value becomes the key in the state's map: a step with quality 3 reads
    // collect["3"], and an entry that is absent counts as 0.
    return engine::numberOrTextOr(
        engine::member(engine::member(row.state(), mapField), engine::valueText(stepField(row, stepKey))), 0);
}

bool countsJnum(const MilestoneCellUi& row) {
    // The step with key "1" is measured by jnum, the others by hadcity; progress and text both ask
    // here, so that they agree.
    return row.key() == "1";
}

double attackcityProgress(const MilestoneCellUi& row) {
    return engine::numberOrTextOr(engine::member(row.state(), countsJnum(row) ? "jnum" : "hadcity"), 0);
}

// Only the jnum row's text contains the running count, so the other rows are left with the text
// set at creation.
void attackcityRefresh(MilestoneCellUi& row) {
    if (countsJnum(row))
        row.setStringForLabel("acctitle1",
                              getlocal("attackcitycelldes2", {attackcityProgress(row), row.needed()}));
}

}  // namespace

// The table is built on the first call and never changed, so references and pointers into it stay
// valid; each row's member_ relies on that.
const std::vector<MilestoneCellUi::Member>& MilestoneCellUi::members() {
    // The values go by position and must follow the order of the fields in Member. An empty {}
    // means no further path for stepsField and no function for the two text entries.
    static const std::vector<Member> table = {
        {"TankCollectCellUi",
         "tankcollect",
         {},
         [](const MilestoneCellUi& row) { return countOf(row, "collect", "quality"); },
         "num",
         "gift",
         [](GameRequests& r, const std::string& key, engine::ReplyCallback done) {
             r.getTankCollectReward(key, std::move(done));
         },
         true,
         [](MilestoneCellUi& row) {
             row.setStringForLabel(
                 "acctitle1",
                 getlocal("tankcollectCelldes",
                          {stepField(row, "num"),
                           getlocal("quality_" + engine::valueText(stepField(row, "quality")))}));
         },
         {}},
        {"TrainCellUi",
         "train",
         {},
         [](const MilestoneCellUi& row) { return countOf(row, "trainNum", "trainType"); },
         "num",
         "reward",
         [](GameRequests& r, const std::string& key, engine::ReplyCallback done) {
             r.getTrainReward(key, std::move(done));
         },
         false,
         {},
         [](MilestoneCellUi& row) {
             const std::string kind = engine::valueText(stepField(row, "trainType"));
             // Texts are used for kinds 1 to 3 only; with any other kind the label stays as it is.
             if (kind != "1" && kind != "2" && kind != "3") return;
             const nlohmann::json& num = stepField(row, "num");
             // The needed number is passed twice, around the count: 12 of 50 trainings give the
             // arguments 50, 12, 50.
             row.setStringForLabel(
                 "acctitle1",
                 getlocal("trainCell_desc" + kind,
                          {num, engine::numberText(countOf(row, "trainNum", "trainType")), num}));
         }},
        {"VicgeneralCellUi",
         "vicgeneral",
         {"rewards"},
         [](const MilestoneCellUi& row) {
             return engine::numberOrTextOr(engine::member(row.state(), "point"), 0);
         },
         "points",
         "r",
         [](GameRequests& r, const std::string& key, engine::ReplyCallback done) {
             r.activeVicgeneral(key, std::move(done));
         },
         true,
         [](MilestoneCellUi& row) {
             row.setStringForLabel("acctitle1", getlocal("vicgeneralcelldes", {stepField(row, "points")}));
         },
         {}},
        {"AttackcityCellUi",
         "attackcity",
         {"rewards"},
         &attackcityProgress,
         "num",
         "r",
         [](GameRequests& r, const std::string& key, engine::ReplyCallback done) {
             r.getAttackCity(key, std::move(done));
         },
         true,
         [](MilestoneCellUi& row) {
             // The jnum row uses its refresh at creation too, so its count shows before the first
             // tick.
             if (countsJnum(row))
                 attackcityRefresh(row);
             else
                 row.setStringForLabel("acctitle1", getlocal("attackcitycelldes1", {row.needed()}));
         },
         &attackcityRefresh},
    };
    return table;
}

const MilestoneCellUi::Member* MilestoneCellUi::memberOf(const std::string& className) {
    for (const Member& member : members())
        if (member.className == className) return &member;
    // An unknown class name gives null, which the constructor turns into an exception.
    return nullptr;
}

MilestoneCellUi::MilestoneCellUi(const std::string& className, std::string key, Callback callback)
    : BaseListViewCellUi(uiPath("active", className)),
      member_([&]() -> const Member& {
          const Member* member = memberOf(className);
          if (!member) throw std::logic_error("MilestoneCellUi: no member row for " + className);
          return *member;
      }()),
      key_(std::move(key)),
      callback_(std::move(callback)) {
    FLEET_HANDLERS(MilestoneCellUi, getButtonClick);
    setName("row " + key_);
}

const nlohmann::json& MilestoneCellUi::state() const {
    return Activity::instance().getActivityDataByKey(member_.key);
}

const nlohmann::json& MilestoneCellUi::step() const {
    // A pointer walks down the path, since a reference could not be moved on. For key "2", an
    // empty path reads "2" in the configuration itself, while {"rewards"} reads "2" inside its
    // rewards.
    const nlohmann::json* steps = &ActivityCfg::instance().getCfgByKey(member_.key);
    for (const std::string& name : member_.stepsField)
        steps = &engine::member(*steps, name);
    return engine::member(*steps, key_);
}

double MilestoneCellUi::needed() const {
    // A missing threshold reads as 0, which a progress of 0 already reaches; the methods that set
    // the button therefore return first when the step is null.
    return engine::numberOrTextOr(engine::member(step(), member_.neededField), 0);
}

std::string MilestoneCellUi::rewards() const {
    return engine::textOr(engine::member(step(), member_.rewardsField));
}

activityPage::MarkState MilestoneCellUi::markState() const {
    using activityPage::MarkState;
    // The claim is tested first, because a claimed step normally still has its threshold reached
    // and would otherwise look claimable again.
    if (engine::numberOrTextOr(engine::member(engine::member(state(), "hadget"), key_), 0) == 1)
        return MarkState::Claimed;
    // Reaching the threshold exactly is enough: with 10 needed, 9 is not reached and 10 is
    // claimable.
    return needed() <= member_.progress(*this) ? MarkState::Claimable : MarkState::NotReached;
}

void MilestoneCellUi::bindLocalString() {
    setLocalStringForButton("getButton", "GrowthPlanCellGet");
}

void MilestoneCellUi::bindUiNode() {
    // Without a step there is no text, reward or threshold to show, so the layout stays as loaded.
    if (step().is_null()) return;
    if (member_.initTexts) member_.initTexts(*this);
    // Icons are spaced by a quarter of the panel's width: a panel 400 wide places them 100 apart,
    // starting from kIconsLeft.
    if (auto* panel = field("rewardListView"))
        activityPage::placeRewardIcons(*panel, rewards(), kIconsLeft,
                                       panel->contentSize().width / kIconsInPanel, kIconsTop);
    // The texts and icons need only the configuration; the button also needs the state and
    // otherwise waits for a tick that has it.
    if (!state().is_null()) activityPage::showMarkButton(*this, "getButton", markState());
}

void MilestoneCellUi::fastTick(double) {
    // Both are needed: an absent state would read as no progress and no claim, and would set the
    // button wrongly.
    if (state().is_null() || step().is_null()) return;
    if (member_.refreshTexts) member_.refreshTexts(*this);
    activityPage::showMarkButton(*this, "getButton", markState());
}

void MilestoneCellUi::getButtonClick() {
    if (step().is_null()) return;
    // Taken before the request and captured by value, so the rewards handed on are those of the
    // press, whatever the configuration holds when the reply comes.
    const std::string given = rewards();
    activityPage::claimMilestone(
        *this, "getButton", [given](const nlohmann::json&) { return given; },
        [this](engine::ReplyCallback done) {
            // The table's request takes a non-const reference, which a temporary cannot bind to,
            // so the sender needs a name.
            GameRequests sender = requests();
            member_.request(sender, key_, std::move(done));
            // Called after the request is handed over, and only if one was given; of the four
            // classes, only AttackcityCellUi accepts a callback.
            if (callback_) callback_(key_);
        },
        member_.leadsOn);
}
