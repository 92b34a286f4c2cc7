/*
 * Fills one screen from either of two models, chosen by `openIndex_`, and keeps it current by
 * polling them. `init` builds the lists, notes the contest phase at opening in `statTag_` and runs
 * a first tick; each later tick reads the model again for logs, header and time. Requests go out
 * from the buttons and, once a contest window has ended, from `refreshContest`. That path leads
 * through `shouldPoll` to `showResult`, which opens the result card and closes the screen, with
 * `isOver_` keeping it to one time.
 */
#include "app/ui/alliance/AllianceBattleAttackDialog.h"

#include <cstdio>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/TextFit.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/Alliance.h"
#include "app/models/AllianceBattle.h"
#include "app/models/AllianceContest.h"
#include "app/models/ModelServices.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/alliance/AllianceBattleCellUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// The argument types listed here match the constructor's parameters in order; change both
// together.
REGISTER_CLASS(BaseUi, AllianceBattleAttackDialog, std::optional<int>, std::optional<std::string>);
// The screen shows the pairing that the state fetch brings.
static const DevOpener devOpener{
    "AllianceBattleAttackDialog", {.request = [](const nlohmann::json&, DevOpener::Ready ready) {
        GameRequests::unguarded().reqAllianceBattleAbattleinfo(DevOpener::whenAnswered(std::move(ready)));
    }}};

namespace {

// Between the server text and the name of a side.
constexpr double kServerGap = 5;
constexpr const char* kArrowUp = "ccs/UiImages/common/worldboss_btn_right.png";
constexpr const char* kArrowDown = "ccs/UiImages/common/worldboss_btn_left.png";

// Accepts a boolean or a number for the same place: true and 1 both count as set, and a value that
// is neither falls back to 0, so unset.
bool flag(const nlohmann::json& entry, long long place) {
    const nlohmann::json& value = listAt(entry, place);
    return value.is_boolean() ? value.get<bool>() : engine::numberOr(value, 0) != 0;
}

// Names in an entry are free text and end up in rich text, where an unescaped one could be read as
// markup.
std::string escaped(const nlohmann::json& entry, long long place) {
    return escapeRichText(engine::valueText(listAt(entry, place)));
}

// A count that is absent shows as "0", so the header has a complete text even before the record is
// filled.
std::string countOf(const nlohmann::json& side, const char* key) {
    const nlohmann::json& value = engine::member(side, key);
    return value.is_null() ? "0" : engine::valueText(value);
}

// The configuration is asked only once it is loaded. Before that, or for an unknown name, the
// caller's fallback is used; a configured colour always gets full opacity.
engine::Color4B named(const char* name, engine::Color4B fallback) {
    if (!commonCfg::isLoaded()) return fallback;
    const auto colour = commonCfg::instance().colour(name);
    return colour ? engine::Color4B{colour->r, colour->g, colour->b, 255} : fallback;
}

}  // namespace

// Without an index the dialog opens in mode 1. An absent `seepId` is later read as an empty name,
// which `stepOf` turns into step 0, so no contest step matches it.
AllianceBattleAttackDialog::AllianceBattleAttackDialog(std::optional<int> openIndex,
                                                       std::optional<std::string> seepId)
    : BaseDialog(uiPath("alliance", "AllianceBattleAttackDialog")),
      openIndex_(openIndex.value_or(1)),
      seepId_(std::move(seepId)) {
    FLEET_HANDLERS(AllianceBattleAttackDialog, logButtonClick, seeLogButtonClick, reloadButtonClick,
                   YaZhuButtonClick);
}

// The flag at place 4 picks the pair of texts and the flag at place 1 the text within it. The
// pairs take the names at places 7 and 8 in opposite order, and place 9 goes only into
// "alliance_fight1" and "alliance_fight4", so the argument lists can't be merged.
std::string AllianceBattleAttackDialog::logLine(const nlohmann::json& entry) {
    const bool won = flag(entry, 1);
    if (flag(entry, 4))
        return won ? getlocal("alliance_fight1", {escaped(entry, 8), escaped(entry, 7), escaped(entry, 9)})
                   : getlocal("alliance_fight2", {escaped(entry, 8), escaped(entry, 7)});
    return won ? getlocal("alliance_fight3", {escaped(entry, 7), escaped(entry, 8)})
               : getlocal("alliance_fight4", {escaped(entry, 7), escaped(entry, 8), escaped(entry, 9)});
}

// Hours are rounded down: 7199 seconds give the hours text with 1, 3600 also gives 1, and 3599
// gives "59:59".
std::string AllianceBattleAttackDialog::countdownText(long long seconds) {
    const long long h = seconds / 3600;
    if (h > 0) return getlocal("hour", {h});
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld", (seconds - 3600 * h) / 60, seconds % 60);
    return text;
}

void AllianceBattleAttackDialog::bindLocalString() {
    setLocalStringForButton("logButton", "alliance_myLogButton");
    setLocalStringForButton("YaZhuButton", "allianceContest_YaZhu");
    setLocalStringForButton("reloadButton", "refresh");
    // Blanked so that no layout text shows until there is a value. The two server labels stay
    // blank when the enemy record has no "zid".
    for (const char* label : {"TimeLable", "TimeFont", "ZidFont", "ZidFont2"})
        setStringForLabel(label, "");
}

void AllianceBattleAttackDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi())) {
        frame->setTitle(getlocal("longMarch_allianceAttack"));
        frame->setBackGroundVisible(false);
    }
    setShown(field("redPointSp"), false);
    const engine::Size card =
        BaseUi::getStaticSize("AllianceBattleCellUi", uiPath("alliance", "AllianceBattleCellUi"));
    const char* empty = openIndex_ == 1 ? "empty_message_alliance_check" : "NoBattelPlayer";
    if (auto* left = field("leftPanel")) {
        leftList_ = ListView::create(*left, card.width, card.height, 1);
        leftList_->setName("leftList");
        leftList_->setEmptyMessage(getlocal(empty));
    }
    if (auto* right = field("rightPanel")) {
        rightList_ = ListView::create(*right, card.width, card.height, 1);
        rightList_->setName("rightList");
        rightList_->setEmptyMessage(getlocal(empty));
    }
    if (auto* logs = field("logListViewPanel"))
        logList_ = ListView::create(*logs, logs->contentSize().width, kLogRowHeight, 1);
    // Must follow the creation of `logList_`, since it sizes the list along with the panel.
    setLogArea(false);
    // The phase at opening is kept as the reference for `refreshContest`, which takes a later
    // phase to mean that this match's window has ended. Mode 1 doesn't need it and leaves it at 0.
    if (openIndex_ != 1) statTag_ = AllianceContest::instance().getActionTime().first;
    const nlohmann::json& own = modelGet("mainfo");
    const nlohmann::json& enemy = modelGet("tainfo");
    if (!engine::member(enemy, "zid").is_null()) {
        setStringForLabel("ZidFont", getlocal("rank_server", {engine::member(own, "zid")}));
        setStringForLabel("ZidFont2", getlocal("rank_server", {engine::member(enemy, "zid")}));
    }
    for (auto [sprite, record] :
         {std::pair{"leftAllianceIconSp", &own}, std::pair{"rightAllianceIconSp", &enemy}}) {
        const nlohmann::json& pic = engine::member(*record, "pic");
        // A record without a badge is passed over silently; only a value that is present but not a
        // badge id is logged.
        if (pic.is_null()) continue;
        if (auto badge = Alliance::badgeId(pic)) {
            char picture[64];
            std::snprintf(picture, sizeof picture, "ccs/UiImages/icon/legion_%02d.png", *badge);
            loadTextureForSprite(field<engine::Sprite>(sprite), picture);
        } else {
            engine::log("AllianceBattleAttackDialog: badge ", pic.dump(),
                        " is no badge id; the layout's stays");
        }
    }
    // In mode 3 the fight log can be opened only for a match of the step being fought, the same
    // condition that allows attacks in `fillLists`.
    if (openIndex_ == 3 && !followsRunningStep()) setButtonDisable(field<engine::Button>("logButton"), true);
    fillLists();
    setShown(field("downYaZhuPanel"), openIndex_ == 2);
    setShown(field("downPanel"), openIndex_ != 2);
    // Fills header, logs and time at once, so the first frame doesn't wait for a regular tick.
    tick(0);
}

// Adds one factory per member, not a finished card. The factories capture plain copies (number,
// mode, attack right, match name) and neither the dialog nor the member arrays, so they hold no
// reference into model data that a later answer may replace. Member numbers start at 1. A missing
// list panel leaves its list null and is skipped.
void AllianceBattleAttackDialog::fillLists() {
    const nlohmann::json& own = engine::arrayOr(engine::member(modelGet("mainfo"), "mem"));
    const nlohmann::json& enemy = engine::arrayOr(engine::member(modelGet("tainfo"), "mem"));
    const int mode = openIndex_;
    const std::optional<std::string> match = seepId_;
    if (leftList_)
        for (std::size_t i = 1; i <= own.size(); ++i)
            leftList_->addCell([i, mode]() -> std::shared_ptr<engine::Node> {
                return BaseUi::make<AllianceBattleCellUi>(static_cast<int>(i), AllianceBattleCellUi::kOwnSide,
                                                          mode);
            });
    // Mode 2 never allows attacks. The right is worked out once here and stays fixed for the cards
    // of this dialog.
    const bool mayAttack = mode == 1 || (mode == 3 && followsRunningStep());
    const int attack = mayAttack ? AllianceBattleCellUi::kMayAttack : AllianceBattleCellUi::kViewOnly;
    if (rightList_)
        for (std::size_t i = 1; i <= enemy.size(); ++i)
            rightList_->addCell([i, mode, attack, match]() -> std::shared_ptr<engine::Node> {
                return BaseUi::make<AllianceBattleCellUi>(
                    static_cast<int>(i), AllianceBattleCellUi::kEnemySide, mode, attack, match);
            });
}

// Logs and header are refreshed before the time, because the time step may close the dialog.
void AllianceBattleAttackDialog::tick(double) {
    refreshLogs();
    refreshHeader();
    if (openIndex_ == 1)
        refreshTime();
    else
        refreshContest();
    setShown(field("redPointSp"), false);
}

void AllianceBattleAttackDialog::refreshLogs() {
    const nlohmann::json& logs = modelGet("logs");
    if (!logs.is_array() || logs.empty() || !logList_) return;
    // The first entry is taken as the newest, so its time at place 5 stands for the whole log. An
    // unreadable time counts as 0 and never triggers a rebuild.
    const long long newest = engine::wholeOr(listAt(logs.front(), 5), 0, "abattleinfo logs time");
    // Without this check the rows would be made anew on each tick. After a build with newest time
    // 100, a log that still starts with 100 is left alone and one starting with 101 is built
    // again.
    if (newest <= showLogTime_) return;
    showLogTime_ = newest;
    ++logRebuilds_;
    logList_->clear();
    const double width = logList_->contentSize().width;
    for (const auto& entry : logs)
        logList_->addCell(std::static_pointer_cast<engine::Node>(
            RichTextNode::create({width, kLogRowHeight}, logLine(entry), "", kLogFontSize)));
}

// The order matters: the name is fitted into what the server text leaves of the panel, and only
// then are the neighbours placed, as they depend on the final text widths.
void AllianceBattleAttackDialog::refreshHeader() {
    struct Side {
        const char* record;
        const char* server;
        const char* name;
        const char* count;
        const char* stars;
    };
    for (const Side& side : {Side{"mainfo", "ZidFont", "nameLable", "leftNumLable", "StarNumFont"},
                             Side{"tainfo", "ZidFont2", "nameLable2", "rightNumLable", "StarNumFont2"}}) {
        const nlohmann::json& record = modelGet(side.record);
        // The server text and the name share their side's panel: a long name is set smaller to keep in it.
        auto* server = dynamic_cast<engine::Label*>(findField(side.server));
        if (auto* name = field<engine::Label>(side.name); name && server && name->parent())
            TextFit::setText(*name, engine::valueText(engine::member(record, "name")),
                             name->parent()->contentSize().width - server->contentSize().width - kServerGap);
        setStringForLabel(side.count, getlocal("countryBattle_people_count",
                                               {countOf(record, "num"), countOf(record, "tnum")}));
        setStringForLabel(side.stars, countOf(record, "stars"));
    }
    // The own side's texts stand right-aligned: the server 5 left of the name. The enemy's run from the
    // left: the name 5 right of the server, the star 20 right of the star count.
    auto* zid = findField("ZidFont");
    auto* name = findField("nameLable");
    if (zid && name)
        zid->setPosition(name->position().x - name->contentSize().width - kServerGap, zid->position().y);
    auto* zid2 = findField("ZidFont2");
    auto* name2 = findField("nameLable2");
    if (zid2 && name2)
        name2->setPosition(zid2->position().x + zid2->contentSize().width + kServerGap, name2->position().y);
    auto* stars2 = findField("StarNumFont2");
    auto* star = findField("topRightStartSp");
    if (stars2 && star)
        star->setPosition(stars2->position().x + stars2->contentSize().width + 20, star->position().y);
}

// Outside all windows the tip and the close happen once, and only while the dialog is running. A
// tick before that, such as the one in `init`, leaves `tipsShow_` unset so that a later tick can
// still close.
void AllianceBattleAttackDialog::refreshTime() {
    const AllianceBattle& battle = AllianceBattle::instance();
    if (!battle.inMatchingOrFight()) {
        if (!tipsShow_ && isRunning()) {
            tipsShow_ = true;
            CommonDialogTool::tips(getlocal("worldNpc_ActivityEnd"));
            close();
        }
        return;
    }
    auto* time = field<engine::Label>("TimeFont");
    if (!time) return;
    const long long now = ModelServices::serverTime();
    for (const auto& v : battle.windows()) {
        if (v.open < now && now < v.fight) {
            time->setVisible(false);
            return;
        }
        // The fight includes its start and excludes its end, so `left` is at least 1. With fight
        // 1000 and end 8200, now 1000 leaves 7200 and shows 2 hours in white; now 4601 leaves 3599
        // and shows "59:59" in yellow.
        if (v.fight <= now && now < v.end) {
            const long long left = v.end - now;
            time->setVisible(true);
            time->setString(countdownText(left));
            time->setTextColor(left / 3600 > 0 ? named("colorWhite", {255, 255, 255, 255})
                                               : named("colorYellow", {255, 210, 0, 255}));
            return;
        }
    }
}

// Sizes every part that depends on the fold state, so that panel, background, arrow button and
// list stay aligned. The list gets 16 less than the panel: 224 when open, room for four full rows
// of 50, and 64 when folded, room for one.
void AllianceBattleAttackDialog::setLogArea(bool big) {
    logIsBigArea_ = big;
    const double height = big ? logHeightBig : logHeightLittle;
    auto* panel = field("logPanel");
    if (!panel) return;
    const double width = panel->contentSize().width;
    panel->setContentSize({width, height});
    if (auto* bg = field("logPanelBg")) {
        // Width and height are swapped here on purpose of the layout call: the background gets the
        // panel's height first, unlike the panel above.
        bg->setContentSize({height, width});
        bg->setPosition(width / 2, height);
    }
    if (auto* button = field<engine::Button>("seeLogButton")) {
        // The button sits on the panel's top edge and so moves with it; its arrow shows the state
        // reached, with one picture for all button states.
        button->setPosition(width / 2, height);
        button->loadTextures(big ? kArrowDown : kArrowUp, big ? kArrowDown : kArrowUp,
                             big ? kArrowDown : kArrowUp, engine::TextureType::Frame);
    }
    if (auto* area = field("logListViewPanel"))
        area->setContentSize({area->contentSize().width, height - 16});
    if (logList_) logList_->setContentSize({logList_->contentSize().width, height - 16});
}

void AllianceBattleAttackDialog::seeLogButtonClick() {
    setLogArea(!logIsBigArea_);
}

void AllianceBattleAttackDialog::logButtonClick() {
    const int type = openIndex_ == 1 ? 5 : 6;
    // Captures only the type, so the answer can open the log without touching this dialog, which
    // may be closed by then.
    auto open = onSuccess([type](const nlohmann::json& data) {
        SceneDialogs::open("ArenaFightLogDialog",
                           nlohmann::json::array({type, getlocal("arena_viewlog"), data}));
    });
    if (openIndex_ == 1)
        requests().getmybattlelog(open);
    else
        requests().getTopallianbattlelog(open);
}

// Nothing is redrawn here. Changes that the answer brings to the model appear with the next tick,
// and the callback keeps no reference to the dialog.
void AllianceBattleAttackDialog::reloadButtonClick() {
    auto fill = [](const engine::Reply& reply) { base().checkServerData(reply); };
    if (openIndex_ == 1)
        requests().reqAllianceBattleAbattleinfo(fill);
    else
        requests().getbattleinfo(seepId_.value_or(""), fill);
}

// Uses the cards' own lookup, so header and cards read the same model for a given mode.
const nlohmann::json& AllianceBattleAttackDialog::modelGet(const char* key) const {
    return AllianceBattleCellUi::modelGet(openIndex_, key);
}

// Accepts exactly one digit from 1 to 5 before the first underscore. "2_5" gives 2 and a bare "3"
// gives 3, while "12_1", "6_1" and an empty name give 0.
int AllianceBattleAttackDialog::stepOf(const std::string& seepId) {
    const auto underscore = seepId.find('_');
    const std::string step = seepId.substr(0, underscore);
    if (step.empty() || step.size() > 1 || step[0] < '1' || step[0] > '5') return 0;
    return step[0] - '0';
}

bool AllianceBattleAttackDialog::followsRunningStep() const {
    const AllianceContest& contest = AllianceContest::instance();
    const int step = stepOf(seepId_.value_or(""));
    // The `step > 0` test is needed because a missing "ak" also reads as 0 and would otherwise
    // equal the step of an invalid name.
    return !contest.get("join").is_null() && step > 0 && step == engine::wholeOr(contest.get("ak"), 0, "ak");
}

// The first call starts the clock and each granted call is recorded as the last one. Starting at
// 1000, every call up to 1059 is granted; if the last was at 1059, the next is granted at 1074.
// The pace follows requests sent, not answers received.
bool AllianceBattleAttackDialog::shouldPoll(long long now) {
    if (pollSince_ == 0) pollSince_ = now;
    if (now - pollSince_ < kPollFastSeconds || now - lastPoll_ >= kPollSlowSeconds) {
        lastPoll_ = now;
        return true;
    }
    return false;
}

void AllianceBattleAttackDialog::refreshContest() {
    AllianceContest& contest = AllianceContest::instance();
    const auto [phase, times] = contest.getActionTime();
    // Betting is closed once a bet exists or when the dialog was opened after phase 1.
    setButtonDisable(field<engine::Button>("YaZhuButton"), !contest.get("bet").is_null() || statTag_ > 1);
    const int step = stepOf(seepId_.value_or(""));
    // Opened in phase 3, the window has ended from phase 4 on. Phase 6 has no higher phase to
    // follow, so there the change to -1 marks the end.
    const bool windowEnded = (statTag_ > 1 && statTag_ < phase) || (statTag_ == 6 && phase == -1);
    if (!isOver_ && step > 0 && step == engine::wholeOr(contest.get("ak"), 0, "ak") && windowEnded) {
        const long long now = ModelServices::serverTime();
        if (shouldPoll(now))
            requests().getbattleinfo(seepId_.value_or(""),
                                     onSuccess([this](const nlohmann::json&) { showResult(); }));
        // Leaves even when no request was due, so the countdown of the next phase never replaces
        // this match's while its result is awaited.
        return;
    }
    auto* time = field<engine::Label>("TimeFont");
    // Seven times make the indexes 0 to 6 valid for the lookup by phase below; a phase under 1 has
    // no countdown.
    if (!time || phase < 1 || times.size() != 7) return;
    const long long left = times[static_cast<std::size_t>(phase)] - ModelServices::serverTime();
    time->setVisible(true);
    time->setString(countdownText(left));
    time->setTextColor(left / 3600 > 0 ? named("colorWhite", {255, 255, 255, 255})
                                       : named("colorYellow", {255, 210, 0, 255}));
}

void AllianceBattleAttackDialog::showResult() {
    AllianceContest& contest = AllianceContest::instance();
    const nlohmann::json& own = contest.get("mainfo");
    const nlohmann::json& enemy = contest.get("tainfo");
    // Several requests can be under way at once, so a late answer finds `isOver_` set and opens no
    // second card. An answer in which either side still lacks "win" changes nothing, and polling
    // goes on.
    if (isOver_ || engine::member(own, "win").is_null() || engine::member(enemy, "win").is_null()) return;
    const bool enemyWon = engine::wholeOr(engine::member(enemy, "win"), 0, "win") == 1;
    // The card receives the winner first. Any enemy "win" other than 1 puts the own side first.
    SceneDialogs::open("AllianceContestResultDialog",
                       nlohmann::json::array({enemyWon ? enemy : own, enemyWon ? own : enemy}));
    isOver_ = true;
    statTag_ = contest.getActionTime().first;
    close();
}

void AllianceBattleAttackDialog::YaZhuButtonClick() {
    SceneDialogs::open("AllianceContestAbetDialog");
}
