/*
 * Runs four ranking dialogs from one table, where a row picked by class name supplies the keys,
 * the request and the score fields. The constructor binds that row, bindLocalString writes the
 * fixed texts and the requirement line, and init builds the empty list and then sends the request.
 * The reply comes back through showRanking, which fills the own place and the rows. fastTick keeps
 * the own name, level and score current from the models, apart from the reply. The reward button
 * either opens the limited ship's box or creates ActivityRewardDialog by name.
 */
#include "app/ui/active/rankings/ActivityRankingDialog.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/TextFit.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/active/rankings/LimTankRankingLabelCellUi.h"
#include "app/ui/active/rankings/LimTankRankingRewardUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

// Each of these classes passes its own name to the base constructor, so a new dialog needs a row
// in members() besides its registration; without the row its construction throws.
REGISTER_CLASS(BaseUi, LimTankRankingDialog);
REGISTER_CLASS(BaseUi, LuckTurnRankingDialog);
REGISTER_CLASS(BaseUi, PaintingDrawRankingDialog);
REGISTER_CLASS(BaseUi, SecretLabRankingDialog);

// The table is a constant built on the first call and kept until the program ends, so the pointers
// from memberOf and the reference member_ stay valid for as long as a dialog lives.
const std::vector<ActivityRankingDialog::Member>& ActivityRankingDialog::members() {
    using Opener = RewardOpener;
    // infoField is a path walked from the activity's configuration: {"rewardsRequire", "rank"}
    // reads rank inside rewardsRequire, while a single name reads a top-level value. rewardIndex
    // is the position of a tab set in ActivityRewardDialog::tabSets(), so the two tables have to
    // be changed together.
    static const std::vector<Member> table = {
        {"LimTankRankingDialog",
         "limtank",
         "limtank_rankingtitle",
         "limtankinfodes_limtank4",
         {"rewardsRequire", "rank"},
         0.6,
         [](GameRequests& r, engine::ReplyCallback cb) { r.getLimTankRankingReward(std::move(cb)); },
         "score",
         "point",
         Opener::LimTankBox,
         0},
        {"LuckTurnRankingDialog",
         "luckyturn",
         "lucktoturnrankingtitle",
         "lucktoturnpDes",
         {"rankPoints"},
         0.6,
         [](GameRequests& r, engine::ReplyCallback cb) { r.getLuckyturnRankingReward(std::move(cb)); },
         "point",
         "point",
         Opener::RewardDialog,
         1},
        {"PaintingDrawRankingDialog",
         "paintingslot",
         "limtank_rankingtitle",
         "paintingslotDes",
         {"requirerank"},
         0.64,
         [](GameRequests& r, engine::ReplyCallback cb) { r.getPaintingSlotRankingReward(std::move(cb)); },
         "point",
         "point",
         Opener::RewardDialog,
         2},
        {"SecretLabRankingDialog",
         "secretlab",
         "limtank_rankingtitle",
         "limtankinfodes_secretlab1",
         {"rewardsRequireNum"},
         0.6,
         [](GameRequests& r, engine::ReplyCallback cb) { r.getSecretLabRink(std::move(cb)); },
         "totalNum",
         "totalNum",
         Opener::RewardDialog,
         0},
    };
    return table;
}

// Matches the whole name exactly and gives nullptr for an unknown one; the constructor turns that
// into an exception.
const ActivityRankingDialog::Member* ActivityRankingDialog::memberOf(const std::string& className) {
    for (const Member& member : members())
        if (member.className == className) return &member;
    return nullptr;
}

// member_ is a reference and has to be bound in the initialiser list, so the lookup runs in a
// lambda called on the spot. The name comes in as a parameter because className() itself reads
// member_, which is not bound yet.
ActivityRankingDialog::ActivityRankingDialog(const std::string& className)
    : BaseDialog(uiPath("active", "LimTankRankingDialog")), member_([&]() -> const Member& {
          const Member* member = memberOf(className);
          if (!member) throw std::logic_error("ActivityRankingDialog: no member row for " + className);
          return *member;
      }()) {
    FLEET_HANDLERS(ActivityRankingDialog, rewardInfoButtonClick);
}

// myrankLabel2 and myrankLabel3 are left out here because fastTick writes them on each call.
void ActivityRankingDialog::bindLocalString() {
    setLocalStringForLabel("rankingLabel1", "worldNpc_rankingTitle1");
    setLocalStringForLabel("rankingLabel2", "worldNpc_rankingTitle2");
    setLocalStringForLabel("rankingLabel3", "level");
    setLocalStringForLabel("rankingLabel4", "integral");
    setLocalStringForButton("rewardInfoButton", "limtank_ranking_reward");
    // Unknown until the reply (the place) or the state (the score) gives them.
    setStringForLabel("myrankLabel1", "");
    setStringForLabel("myrankLabel4", "");
    showInfo();
}

// Fills the info text with one configuration value and swaps the plain label for a rich text node
// of the same anchor and position. Each early return leaves the plain label visible.
void ActivityRankingDialog::showInfo() {
    // A pointer, because the loop has to move it one level deeper for each name and a reference
    // cannot be re-aimed.
    const nlohmann::json* value = &ActivityCfg::instance().getCfgByKey(member_.key);
    for (const std::string& name : member_.infoField)
        value = &engine::member(*value, name);
    const std::string text = getlocal(member_.infoKey, {LocalValue(*value)});
    auto* label = field<engine::Label>("infolabel");
    if (!label) return;
    // The text goes into the plain label before the measuring below, since the rich text's box is
    // taken from the label's content size.
    label->setString(text);
    if (text.empty() || text == " ") return;
    auto* panel = field("infoPanel");
    if (!panel) return;
    // The factor narrows the wrapping width only: a label 500 wide gives a box of 300 at 0.6 and
    // 320 at 0.64, with the height unchanged.
    const engine::Size box{label->contentSize().width * member_.infoWidthFactor, label->contentSize().height};
    auto rich = RichTextNode::create(box, text, "", kFontSize);
    rich->setName("infoRichText");
    rich->setAnchorPoint(label->anchorPoint());
    rich->setPosition(label->position());
    panel->addChild(rich);
    // Hidden last, once the replacement is in the panel, so the same text is not drawn twice.
    label->setVisible(false);
}

// The list is created before the request goes out, because showRanking drops the rows when
// listView_ is still null.
void ActivityRankingDialog::init() {
    BaseDialog::init();
    // A frame of another type gives null here, and the title is then skipped.
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal(member_.titleKey));
    if (auto* panel = field("listviewPanel")) {
        // The slot size is read from the row's layout, so no row has to be built to learn it.
        const engine::Size row =
            BaseUi::getStaticSize("LimTankRankingLabelCellUi", LimTankRankingLabelCellUi::filePath());
        listView_ = ListView::create(*panel, row.width, row.height, 1);
        listView_->clear();
    }
    // A named object, because the table's request function takes a non-const reference, which
    // cannot bind to a temporary. The callback holds a bare this and so relies on the dialog
    // existing when the reply arrives.
    GameRequests sender = requests();
    member_.request(sender, onSuccess([this](const nlohmann::json& data) { showRanking(data); }));
}

// Rows are appended and the list is cleared only in init, so a second call would add its rows
// below the first ones, numbered from 1 again.
void ActivityRankingDialog::showRanking(const nlohmann::json& data) {
    // 0 is both the fallback and the mark for "not ranked". The width limit below is anchor x
    // times position x: a label anchored at 1 and placed at x 120 gets 120.
    const long long myrank = engine::wholeOr(engine::member(data, "myrank"), 0, "myrank");
    // The rank column ends at the label's right-aligned place: "not ranked" is set smaller to keep in it.
    if (auto* rank = field<engine::Label>("myrankLabel1"))
        TextFit::setText(*rank, myrank == 0 ? getlocal("limtanknot") : " " + std::to_string(myrank),
                         rank->anchorPoint().x * rank->position().x);
    if (!listView_) return;
    // The place is counted, not read from the entry, so the first entry of the reply is shown as
    // "1".
    int place = 0;
    for (const nlohmann::json& entry : engine::arrayOr(engine::member(data, "rank"))) {
        LimTankRankingLabelCellUi::Row row{std::to_string(++place),
                                           engine::valueText(engine::member(entry, "name")),
                                           engine::valueText(engine::member(entry, "level")),
                                           engine::valueText(engine::member(entry, member_.scoreField))};
        // The row is captured by value, so the factory can still run after this pass of the loop
        // has ended.
        listView_->addCell([row]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<LimTankRankingLabelCellUi>(row);
        });
    }
}

void ActivityRankingDialog::fastTick(double) {
    const Player& player = Player::instance();
    setStringForLabel("myrankLabel2", player.nickname());
    setStringForLabel("myrankLabel3", std::to_string(player.level()));
    // Without a state object the score label keeps its last text. ownScoreField can differ from
    // scoreField: the limited ship's entries carry "score", its own state "point".
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(member_.key);
    if (state.is_object())
        setStringForLabel("myrankLabel4",
                          " " + engine::valueText(engine::member(state, member_.ownScoreField)));
}

// The limited ship returns before rewardIndex is read, so that number matters only for rows with
// RewardDialog.
void ActivityRankingDialog::rewardInfoButtonClick() {
    auto& registry = engine::ClassRegistry::instance();
    if (member_.opener == RewardOpener::LimTankBox) {
        LimTankRankingRewardUi::showLimTankRewards();
        return;
    }
    // The arguments are positional, index and then title, as in ActivityRewardDialog's public
    // constructor; the lucky turn row passes 1 first. The registry hands back a BaseUi, so the
    // cast is needed to reach the dialog.
    auto dialog = std::dynamic_pointer_cast<BaseDialog>(registry.create<BaseUi>(
        "ActivityRewardDialog", nlohmann::json::array({member_.rewardIndex, getlocal(kRewardTitle)})));
    if (!dialog) {
        engine::log("ActivityRankingDialog: ActivityRewardDialog is not registered");
        return;
    }
    dialog->show();
}
