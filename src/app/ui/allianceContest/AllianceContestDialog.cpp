/*
 * Shows the contest's state and timetable and opens the screens behind its buttons. fastTick reads
 * phase and times from the shared model, rewrites the labels and ends by setting the badge. The
 * bracket and bet buttons pass through mayFetch and then fetchAndOpen, which opens a dialog only
 * on a reply with a usable bracket. The badge depends on the model's redVis value, which both the
 * frame update and the bracket button change.
 */
#include "app/ui/allianceContest/AllianceContestDialog.h"

#include <vector>

#include "app/assets/ResourceCache.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/dev/DevOpener.h"
#include "app/models/AllianceContest.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, AllianceContestDialog);
static const DevOpener devOpener{
    "AllianceContestDialog", {.request = [](const nlohmann::json&, DevOpener::Ready ready) {
        GameRequests::unguarded().GetAbattleinfo(DevOpener::whenAnswered(std::move(ready)));
    }}};

namespace {

constexpr const char* kBackground = "ccs/BigImages/commonPanel/AllianceAttackBigBg.jpg";

engine::Color3B named(const char* name, engine::Color3B fallback) {
    if (auto rgb = commonCfg::instance().colour(name)) return {rgb->r, rgb->g, rgb->b};
    return fallback;
}

// Weekday and clock are joined without a separator, so any space has to come from the two texts.
std::string dayAndClock(long long seconds) {
    return weekdayText(static_cast<double>(seconds)) + clockText(static_cast<double>(seconds));
}

bool inAlliance() {
    return Player::instance().mygid() > 0;
}

// Any join value but null counts here, even false; the bracket panel is stricter and wants a true
// boolean for its attack panel.
bool hasSlot() {
    return !AllianceContest::instance().get("join").is_null();
}

// The information reply's bracket holds entries.
bool hasBracket(const nlohmann::json& envelope) {
    const nlohmann::json& list =
        engine::member(engine::member(engine::member(envelope, "data"), "topabattleinfo"), "list");
    // The type is tested first because empty() is false for a number or a string, which would
    // otherwise pass as a filled bracket.
    return (list.is_array() || list.is_object()) && !list.empty();
}

}  // namespace

AllianceContestDialog::AllianceContestDialog()
    : BaseDialog(uiPath("allianceContest", "AllianceContestDialog")) {
    FLEET_HANDLERS(AllianceContestDialog, JoinButtonClick, ToBetButtonClick, RankButtonClick, ResButtonClick,
                   InfoButtonClick, TocampButtonClick);
}

void AllianceContestDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi())) {
        frame->setTitle(getlocal("longMarch_AllianceContest"));
        frame->setBgImage(kBackground);
    }
}

void AllianceContestDialog::bindLocalString() {
    setLocalStringForLabel("rankButtonLable", "ranktitle");
    // This text, OpenLable and JoinButton are starting values that fastTick overwrites.
    setLocalStringForLabel("NextTimeLable", "allianceTineOutPut");
    setLocalStringForLabel("OpenLable", "allianceAttack_AttackName3");
    setLocalStringForButton("JoinButton", "allianceAttack_AttackName2_1");
    setLocalStringForButton("TocampButton", "battle_strong3");
    setLocalStringForButton("ResButton", "allianceAttack_RewardLook");
    setLocalStringForButton("ToBetButton", "allianceContestBetTitle");
}

void AllianceContestDialog::fastTick(double dt) {
    BaseDialog::fastTick(dt);
    AllianceContest& contest = AllianceContest::instance();
    const auto [phase, times] = contest.getActionTime();

    // A value here means there is a time to show; the phase then picks its caption, with -1
    // announcing the next cycle. Without a value both time labels are blanked and OpenLable takes
    // over.
    if (const auto next = contest.getNextTime()) {
        setStringForLabel("NextFont", *next);
        setLocalStringForLabel("NextTimeLable",
                               phase == -1 ? "allianceContest_NextTimes" : "allianceTineOutPut");
        setStringForLabel("OpenLable", "");
    } else {
        setStringForLabel("NextFont", "");
        setStringForLabel("NextTimeLable", "");
        setLocalStringForLabel("OpenLable", "allianceAttack_State1");
    }
    showSchedule(phase, times);

    if (phase >= 2 && phase <= 6) {
        setLocalStringForButton("JoinButton", hasSlot() ? "allianceJoinStat1" : "allianceJoinStat2");
    } else {
        setLocalStringForButton("JoinButton", "allianceAttack_AttackName2_1");
        // Done before setRedPoint below, so the badge rule already sees the reset value in the
        // same frame.
        if (phase == -1) contest.setredVis(1);
    }
    setRedPoint(phase);
}

void AllianceContestDialog::showSchedule(int phase, const std::vector<long long>& times) {
    const engine::Color3B yellow = named("colorYellow", {255, 210, 0});
    const engine::Color3B white = named("colorWhite", {255, 255, 255});
    for (int i = 1; i <= 6; ++i) {
        const std::string row = std::to_string(i);
        setLocalStringForLabel("statLable" + row, "allianceContest_Time_" + row);
        std::string week, span;
        // Seven instants bound six phases, row i running from times[i - 1] to times[i]. With any
        // other count the rows keep their names but show empty days and times.
        if (times.size() == 7) {
            const long long from = times[static_cast<std::size_t>(i - 1)];
            const long long to = times[static_cast<std::size_t>(i)];
            week = weekdayText(static_cast<double>(from));
            // The first row names the weekday at both ends; the others give clock times only and
            // rely on the week label for the day.
            span = i == 1 ? dayAndClock(from) + "-" + dayAndClock(to)
                          : clockText(static_cast<double>(from)) + "-" + clockText(static_cast<double>(to));
        }
        setStringForLabel("weekLable" + row, week);
        setStringForLabel("timeLable" + row, span);
        const bool lit = i == phase;
        setShown(findField("YellowBg" + row), lit);
        for (const char* name : {"statLable", "weekLable", "timeLable"})
            if (auto* label = findField(name + row)) label->setColor(lit ? yellow : white);
    }
}

void AllianceContestDialog::setRedPoint(int phase) {
    AllianceContest& contest = AllianceContest::instance();
    // The first call counts as a change because lastPhase_ is still empty, so opening the screen
    // during phase 2 can light the badge too.
    const bool changed = !lastPhase_ || *lastPhase_ != phase;
    lastPhase_ = phase;
    bool on = false;
    // For a member with redVis set, the model's own rule decides, and the phase change below is
    // not considered.
    if (inAlliance() && contest.getredVis()) {
        on = contest.redPointByUpdate();
    } else if (changed && phase == 2) {
        on = true;
        contest.setredVis(1);
    }
    ModelServices::redPoint(AllianceContest::kRedPointKey, on);
}

bool AllianceContestDialog::mayFetch() const {
    // Checked before the alliance, so outside a cycle a player without one is told that the
    // contest is not open.
    if (AllianceContest::instance().getActionTime().first == -1) {
        CommonDialogTool::tips(getlocal("notOpen"));
        return false;
    }
    if (!inAlliance()) {
        CommonDialogTool::tips(getlocal("allianceAttack_NotAlliance"));
        return false;
    }
    return true;
}

void AllianceContestDialog::fetchAndOpen(const char* dialog, std::function<void()> opened) {
    // The closure holds the dialog name as a bare pointer, so callers must pass text that outlives
    // the request, as the string literals here do. It does not capture this. A failed reply and an
    // empty bracket end in the same toast, and then opened is not run.
    requests().GetAbattleinfo([dialog, opened = std::move(opened)](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok || !hasBracket(envelope)) {
            CommonDialogTool::tips(getlocal("allianceContest_waitFor"));
            return;
        }
        // The envelope is wrapped in an array because open takes a list of constructor arguments;
        // here it has one.
        SceneDialogs::open(dialog, nlohmann::json::array({envelope}));
        if (opened) opened();
    });
}

void AllianceContestDialog::JoinButtonClick() {
    if (!mayFetch()) return;
    // Runs once the dialog has been opened, with the phase of that moment. A player with a slot
    // gets redVis 2 in phase 1 and 1 later; one without a slot gets 2 after phase 1, and in phase
    // 1 the value stays as it was.
    fetchAndOpen("AllianceContestBattleInfoDialog", [] {
        AllianceContest& contest = AllianceContest::instance();
        const int phase = contest.getActionTime().first;
        const bool slot = hasSlot();
        if (phase == 1 && slot)
            contest.setredVis(2);
        else if (phase > 1 && slot)
            contest.setredVis(1);
        else if (phase > 1)
            contest.setredVis(2);
    });
}

void AllianceContestDialog::ToBetButtonClick() {
    if (!mayFetch()) return;
    fetchAndOpen("AllianceContestBetRankDialog", {});
}

void AllianceContestDialog::RankButtonClick() {
    // Does not ask mayFetch, so the ranking can be requested between cycles and without an
    // alliance.
    requests().getTopAbattlerank([](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) {
            CommonDialogTool::tips(getlocal("error_rank_noData"));
            return;
        }
        SceneDialogs::open("AllianceBattleSeeRewDialog", nlohmann::json::array({3, envelope}));
    });
}

void AllianceContestDialog::ResButtonClick() {
    SceneDialogs::open("AllianceBattleSeeRewDialog", nlohmann::json::array({2}));
}

std::string AllianceContestDialog::infoText() {
    const std::vector<long long> t = AllianceContest::instance().getActionTime().second;
    // The spans below index up to t[6], so without a full table the text is returned with no spans
    // filled in.
    if (t.size() != 7) return getlocal("allianceContest_infoDesc");
    // The first span is phase 1 and the second covers phases 2 to 5 as a whole. The loop then adds
    // phases 2 to 6 one by one, which makes seven; their order must match the placeholders of the
    // text.
    std::vector<LocalValue> spans{dayAndClock(t[0]) + "----" + dayAndClock(t[1]),
                                  dayAndClock(t[1]) + "----" + dayAndClock(t[5])};
    for (std::size_t i = 1; i <= 5; ++i)
        spans.emplace_back(clockText(static_cast<double>(t[i])) + "----" +
                           clockText(static_cast<double>(t[i + 1])));
    return getlocal("allianceContest_infoDesc", spans);
}

void AllianceContestDialog::InfoButtonClick() {
    CommonDescDialog(getlocal("longMarch_AllianceContest_InfoLable"), infoText());
}

void AllianceContestDialog::TocampButtonClick() {
    SceneDialogs::open("CampDialog");
}

void AllianceContestDialog::close() {
    // The code after the base close uses no member of this dialog. It drops eleven bracket
    // pictures from the cache: three by name, then Gray and Yellow numbered 1 to 4.
    BaseDialog::close();
    ResourceCache& cache = ResourceCache::current();
    const std::string folder = "ccs/BigImages/AllianceContest/";
    for (const char* name : {"BattleInfoBG", "BattleInfoButtonLose", "BattleInfoButtonWin"})
        cache.removeTextureForKey(folder + name + ".png");
    for (const char* name : {"BattleInfoGray", "BattleInfoYellow"})
        for (int i = 1; i <= 4; ++i)
            cache.removeTextureForKey(folder + name + std::to_string(i) + ".png");
}
