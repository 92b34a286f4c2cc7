/*
 * Holds one shared set of in-memory values that callers store through setters and pick up later
 * through getters or through `take...` methods, which also consume what they return. The values
 * sit in two structs: `clear` rebuilds `Fields` from its defaults apart from a chosen list, and
 * leaves `Kept` alone, while `reset` renews both. Auto-open marks are stored by number and turned
 * into a list of screens in one consuming call. At the end the model registers its `clear` with
 * the model center and its `reset` with the reset registry.
 */
#include "app/models/Misc.h"

#include "app/models/ModelCenter.h"
#include "engine/core/ResetRegistry.h"

#include <nlohmann/json.hpp>

// The fields of the definition, with their values at the start of the app.
struct Misc::Fields {
    // Both payment lists start as empty arrays, which `paymentFlagText` treats as having no flag
    // to give.
    nlohmann::json paymentFlag = nlohmann::json::array();
    nlohmann::json paymentflagandroid = nlohmann::json::array();
    int LeadData = 100;
    bool LeadOver = false;
    bool showLead = false;
    // Of the flags that start true, this one and `nameVisible` keep their current value through
    // `clear`; `isHome`, `afficheShow` and `isCleanUpResInBattle` go back to true.
    bool needWait = true;
    bool bageGane = false;
    // Keyed by the decimal text of the mark's type, so type 4 is under "4". It must stay an
    // object: erasing a key from a null JSON value throws, and `setAutoOpen` erases when it is
    // given null.
    nlohmann::json autoOpen = nlohmann::json::object();
    // Empty at the start and 0 after a `clear`; `getStar` answers 0 for both.
    std::optional<int> currentChallengeStar;
    bool isHome = true;
    int replayIndex = 0;
    bool nameVisible = true;
    bool isReplay = false;
    bool isReFight = false;
    bool isPieceRobed = false;
    bool isNeedCloseRobRival = false;
    nlohmann::json battleTankTypes = nlohmann::json::array();
    nlohmann::json battleSkillTypes = nlohmann::json::array();
    bool isUnlockNewChallenge = false;
    bool isUnlockNewBigChallenge = false;
    bool isUnlockNewBigEliteChallenge = false;
    bool isWorldNpcDead = false;
    bool kilWorldBoss = false;
    bool afficheShow = true;
    nlohmann::json switchPeakWarResult = "";
    double mainUiSwitch = 0;
    // Click counts by the decimal text of the click type; a type not clicked since the last
    // emptying has no entry.
    nlohmann::json mainUiTouch = nlohmann::json::object();
    double comment = 0;
    bool isShowComment = false;
    bool leapfrog = false;
    bool leapfrogUpgrade = false;
    bool warship3DPreview = false;
    bool techListViewTouch = false;
    int shareType = 0;
    bool isCleanUpResInBattle = true;
    double redTipCountryBattleLogSign = 0;
    double redTipCountryEventSign = 0;
    double switchOutTime = 0;
    // Starts as the JSON number 0, not as null, so a null check does not tell whether an id was
    // set. The elite id in `Kept` does start as null.
    nlohmann::json lastAttackChallengeId = 0;
    double rewardWorldNpc = 0;
    nlohmann::json showLeadBigChallengeId = 0;
    double goldMineSearchTime = 0;
    bool isBindLogin = false;
    std::string bindLoginType;
};

// Values outside the definition: absent at the start and left alone by `clear`.
struct Misc::Kept {
    // Empty until the first set, which lets a caller tell "not set" from index 0. The setter takes
    // a plain int, so only `reset` makes it empty again.
    std::optional<int> boxIndex;
    std::optional<bool> isPlatChange;
    nlohmann::json lastAttackEliteChallengeId;
};

// Built on the first call, so code that runs during static initialization can reach it whatever
// the order of the source files.
Misc& Misc::instance() {
    static Misc misc;
    return misc;
}

// Constructor and destructor are defined here, after both structs, because `unique_ptr` needs the
// complete types to delete them; the header only declares them.
Misc::Misc() : f_(std::make_unique<Fields>()), kept_(std::make_unique<Kept>()) {}
Misc::~Misc() = default;

// Builds a new set of defaults, copies the surviving values into it and then replaces the old set
// in one move. `Kept` is not touched, so the box index, the platform-change mark and the last
// elite id remain.
void Misc::clear() {
    // Starting from the defaults means that a field added to `Fields` is reset at logout unless a
    // line below copies it.
    Fields fresh;
    // These carry over to the next login of the run.
    fresh.LeadOver = f_->LeadOver;
    fresh.showLead = f_->showLead;
    fresh.needWait = f_->needWait;
    fresh.bageGane = f_->bageGane;
    fresh.nameVisible = f_->nameVisible;
    fresh.kilWorldBoss = f_->kilWorldBoss;
    fresh.comment = f_->comment;
    fresh.leapfrog = f_->leapfrog;
    fresh.leapfrogUpgrade = f_->leapfrogUpgrade;
    fresh.warship3DPreview = f_->warship3DPreview;
    fresh.techListViewTouch = f_->techListViewTouch;
    fresh.shareType = f_->shareType;
    // The type survives while `isBindLogin` does not: after a logout the flag is false and the
    // type still names the last value set.
    fresh.bindLoginType = f_->bindLoginType;
    fresh.currentChallengeStar = 0;
    *f_ = std::move(fresh);
}

// Assigns into the existing structs instead of replacing them, so references handed out earlier by
// the JSON getters stay valid and show the start values.
void Misc::reset() {
    *f_ = Fields{};
    *kept_ = Kept{};
}

// The three marks follow different rules. Mark 3 opens by being present, whatever its value. Mark
// 4 needs "1" as its second part: "7-1" opens, "7" does not. Mark 9 needs "1" as its first part
// and takes the tab from the second: "1-2" opens tab "2", "1" opens without a tab, "0-2" opens
// nothing.
std::vector<Misc::AutoOpen> Misc::takeMainSceneAutoOpen() {
    // Splits a mark's text at its dashes. An absent mark, or one that is not a string, gives no
    // parts, hence the size checks before each index below.
    auto fields = [this](int type) {
        std::vector<std::string> parts;
        const auto& mark = getAutoOpen(type);
        // `get_ref` throws when the stored type is not a string, so this test must come first.
        if (!mark.is_string()) return parts;
        const auto& text = mark.get_ref<const std::string&>();
        std::size_t start = 0;
        // With "1-2" the dash is found at 1, "1" is stored and `start` becomes 2; the next search
        // finds no dash and the line after the loop adds the rest, "2". A text without a dash
        // passes straight to that line and is one part.
        for (std::size_t dash = text.find('-'); dash != std::string::npos; dash = text.find('-', start)) {
            parts.push_back(text.substr(start, dash - start));
            start = dash + 1;
        }
        parts.push_back(text.substr(start));
        return parts;
    };
    std::vector<AutoOpen> open;
    if (!getAutoOpen(3).is_null()) open.push_back({3, ""});
    if (auto mark = fields(4); mark.size() > 1 && mark[1] == "1") open.push_back({4, ""});
    if (auto mark = fields(9); !mark.empty() && mark[0] == "1")
        open.push_back({9, mark.size() > 1 ? mark[1] : ""});
    // Must follow the checks, which read the stored marks. It drops every type, also marks that
    // opened nothing, so a mark that failed its test is not tried again on the next entry.
    clearAllAutoOpen();
    return open;
}

// Reads and lowers the flag in one step; `getIsPieceRobed` looks at it without consuming it.
bool Misc::takeIsPieceRobed() {
    bool robbed = f_->isPieceRobed;
    f_->isPieceRobed = false;
    return robbed;
}

std::string Misc::paymentFlagText(engine::TargetPlatform target) const {
    // The setters accept any JSON value, so the shape is checked here: calling `front` on an empty
    // array is undefined. A string entry is returned without quotes, and another type as its JSON
    // text, so the number 3 becomes "3".
    auto first = [](const nlohmann::json& list) -> std::string {
        if (!list.is_array() || list.empty()) return "";
        const auto& flag = list.front();
        return flag.is_string() ? flag.get<std::string>() : flag.dump();
    };
    switch (target) {
        case engine::TargetPlatform::IPhone:
        case engine::TargetPlatform::IPad:
            return first(f_->paymentFlag);
        case engine::TargetPlatform::Android:
            return first(f_->paymentflagandroid);
        default:
            return "";
    }
}

// Kept for its callers: screens reopened from the main scene go through the after-fight marks instead.
void Misc::setOpenInMainScene(int, const nlohmann::json&) {}

// Stores a copy without checking that it is a list; `paymentFlagText` copes with other shapes.
void Misc::setPaymentFlag(const nlohmann::json& flags) {
    f_->paymentFlag = flags;
}
// Like the other JSON getters, this returns a reference to the stored value, which changes with
// the next set, `clear` or `reset`. Copy it to hold on to the present value.
const nlohmann::json& Misc::getPaymentFlag() const {
    return f_->paymentFlag;
}
void Misc::setPaymentFlagAndroid(const nlohmann::json& flags) {
    f_->paymentflagandroid = flags;
}
const nlohmann::json& Misc::getPaymentFlagAndroid() const {
    return f_->paymentflagandroid;
}
// Writes the number that `getLeadData` returns; a `clear` puts it back to 100.
void Misc::setLeadNextTo(int guide) {
    f_->LeadData = guide;
}
int Misc::getLeadData() const {
    return f_->LeadData;
}
void Misc::setLeadOver(bool over) {
    f_->LeadOver = over;
}
bool Misc::getLeadOver() const {
    return f_->LeadOver;
}
void Misc::setShowLead(bool show) {
    f_->showLead = show;
}
bool Misc::getShowLead() const {
    return f_->showLead;
}
void Misc::setneedWait(bool wait) {
    f_->needWait = wait;
}
bool Misc::getneedWait() const {
    return f_->needWait;
}
void Misc::setbageGane(bool flag) {
    f_->bageGane = flag;
}
bool Misc::getbageGane() const {
    return f_->bageGane;
}
// Null is never stored, so a null from `getAutoOpen` means that the type has no mark. Removing an
// absent mark does nothing, and setting a present one replaces it.
void Misc::setAutoOpen(int type, const nlohmann::json& value) {
    if (value.is_null())
        f_->autoOpen.erase(std::to_string(type));
    else
        f_->autoOpen[std::to_string(type)] = value;
}
const nlohmann::json& Misc::getAutoOpen(int type) const {
    // Static because the method returns a reference: a local null would be gone by the time the
    // caller read it.
    static const nlohmann::json null;
    auto it = f_->autoOpen.find(std::to_string(type));
    return it == f_->autoOpen.end() ? null : *it;
}
void Misc::clearAllAutoOpen() {
    f_->autoOpen = nlohmann::json::object();
}
void Misc::setStar(int stars) {
    f_->currentChallengeStar = stars;
}
int Misc::getStar() const {
    return f_->currentChallengeStar.value_or(0);
}
void Misc::setIsHome(bool home) {
    f_->isHome = home;
}
bool Misc::getIshome() const {
    return f_->isHome;
}
void Misc::setReplayIndex(int index) {
    f_->replayIndex = index;
}
int Misc::getReplayIndex() const {
    return f_->replayIndex;
}
void Misc::setNameVisible(bool visible) {
    f_->nameVisible = visible;
}
bool Misc::getNameVisible() const {
    return f_->nameVisible;
}
void Misc::setIsReplay(bool replay) {
    f_->isReplay = replay;
}
bool Misc::getIsReplay() const {
    return f_->isReplay;
}
void Misc::setIsReFight(bool reFight) {
    f_->isReFight = reFight;
}
bool Misc::getIsReFight() const {
    return f_->isReFight;
}
void Misc::setIsPieceRobed(bool robbed) {
    f_->isPieceRobed = robbed;
}
bool Misc::getIsPieceRobed() const {
    return f_->isPieceRobed;
}
void Misc::setIsNeedCloseRobRival(bool close) {
    f_->isNeedCloseRobRival = close;
}
bool Misc::getIsNeedCloseRobRival() const {
    return f_->isNeedCloseRobRival;
}
void Misc::setBattleTankTypes(const nlohmann::json& types) {
    f_->battleTankTypes = types;
}
const nlohmann::json& Misc::getBattleTankTypes() const {
    return f_->battleTankTypes;
}
void Misc::setBattleSkillTypes(const nlohmann::json& types) {
    f_->battleSkillTypes = types;
}
const nlohmann::json& Misc::getBattleSkillTypes() const {
    return f_->battleSkillTypes;
}
void Misc::setIsUnlockNewChallenge(bool flag) {
    f_->isUnlockNewChallenge = flag;
}
bool Misc::getIsUnlockNewChallenge() const {
    return f_->isUnlockNewChallenge;
}
void Misc::setIsUnlockNewBigChallenge(bool flag) {
    f_->isUnlockNewBigChallenge = flag;
}
bool Misc::getIsUnlockNewBigChallenge() const {
    return f_->isUnlockNewBigChallenge;
}
void Misc::setIsUnlockNewBigEliteChallenge(bool flag) {
    f_->isUnlockNewBigEliteChallenge = flag;
}
bool Misc::getIsUnlockNewBigEliteChallenge() const {
    return f_->isUnlockNewBigEliteChallenge;
}
void Misc::setIsWorldNpcDead(bool dead) {
    f_->isWorldNpcDead = dead;
}
bool Misc::getIsWorldNpcDead() const {
    return f_->isWorldNpcDead;
}
void Misc::setkilWorldBoss(bool killed) {
    f_->kilWorldBoss = killed;
}
bool Misc::getkilWorldBoss() const {
    return f_->kilWorldBoss;
}
void Misc::setAfficheShow(bool show) {
    f_->afficheShow = show;
}
bool Misc::getAfficheShow() const {
    return f_->afficheShow;
}
void Misc::setSwitchPeakWarResult(const nlohmann::json& result) {
    f_->switchPeakWarResult = result;
}
const nlohmann::json& Misc::getSwitchPeakWarResult() const {
    return f_->switchPeakWarResult;
}
void Misc::setMainUiSwitch(double value) {
    f_->mainUiSwitch = value;
}
double Misc::getMainUiSwitch() const {
    return f_->mainUiSwitch;
}
// Clicks of types 5, 5 and 2 leave {"5": 2, "2": 1}; a following 0 empties the counts.
void Misc::setMainUiTouch(int clickType) {
    if (clickType <= 0) {
        f_->mainUiTouch = nlohmann::json::object();
        return;
    }
    // Indexing an absent key inserts null, which is not a number, so the first click stores 1 and
    // later ones add to it.
    auto& count = f_->mainUiTouch[std::to_string(clickType)];
    count = count.is_number() ? count.get<long long>() + 1 : 1;
}
const nlohmann::json& Misc::getMainUiTouch() const {
    return f_->mainUiTouch;
}
// A number separate from the `isShowComment` flag: `clear` keeps this value and lowers that flag.
void Misc::setIsComment(double comment) {
    f_->comment = comment;
}
double Misc::getIsComment() const {
    return f_->comment;
}
void Misc::setIsShowComment(bool show) {
    f_->isShowComment = show;
}
bool Misc::getIsShowComment() const {
    return f_->isShowComment;
}
void Misc::setleapfrog(bool flag) {
    f_->leapfrog = flag;
}
bool Misc::getleapfrog() const {
    return f_->leapfrog;
}
void Misc::setleapfrogUpgrade(bool flag) {
    f_->leapfrogUpgrade = flag;
}
bool Misc::getleapfrogUpgrade() const {
    return f_->leapfrogUpgrade;
}
void Misc::setWarship3DPreview(bool flag) {
    f_->warship3DPreview = flag;
}
bool Misc::getWarship3DPreview() const {
    return f_->warship3DPreview;
}
void Misc::setTechListViewTouch(bool flag) {
    f_->techListViewTouch = flag;
}
bool Misc::getTechListViewTouch() const {
    return f_->techListViewTouch;
}
void Misc::setShareType(int type) {
    f_->shareType = type;
}
int Misc::getShareType() const {
    return f_->shareType;
}
void Misc::setIsCleanUpResInBattle(bool flag) {
    f_->isCleanUpResInBattle = flag;
}
bool Misc::getIsCleanUpResInBattle() const {
    return f_->isCleanUpResInBattle;
}
void Misc::setRedTipCountryBattleLogSign(double sign) {
    f_->redTipCountryBattleLogSign = sign;
}
double Misc::getRedTipCountryBattleLogSign() const {
    return f_->redTipCountryBattleLogSign;
}
void Misc::setRedTipCountryEventSign(double sign) {
    f_->redTipCountryEventSign = sign;
}
double Misc::getRedTipCountryEventSign() const {
    return f_->redTipCountryEventSign;
}
// The caller supplies the time; no clock is read here.
void Misc::setSwitchOutTime(double seconds) {
    f_->switchOutTime = seconds;
}
double Misc::getSwitchOutTime() const {
    return f_->switchOutTime;
}
// Goes back to 0 on `clear`, unlike the elite id, which is held in `Kept`.
void Misc::setLastAttackChallengeId(const nlohmann::json& id) {
    f_->lastAttackChallengeId = id;
}
const nlohmann::json& Misc::getLastAttackChallengeId() const {
    return f_->lastAttackChallengeId;
}
void Misc::setRewardWorldNpc(double percent) {
    f_->rewardWorldNpc = percent;
}
double Misc::getRewardWorldNpc() const {
    return f_->rewardWorldNpc;
}
void Misc::setShowLeadBigChallengeId(const nlohmann::json& id) {
    f_->showLeadBigChallengeId = id;
}
const nlohmann::json& Misc::getShowLeadBigChallengeId() const {
    return f_->showLeadBigChallengeId;
}
void Misc::setGoldMineSearchTime(double time) {
    f_->goldMineSearchTime = time;
}
double Misc::getGoldMineSearchTime() const {
    return f_->goldMineSearchTime;
}
void Misc::setIsBindLogin(bool flag) {
    f_->isBindLogin = flag;
}
bool Misc::getIsBindLogin() const {
    return f_->isBindLogin;
}
void Misc::setBindLoginType(const std::string& pluginId) {
    f_->bindLoginType = pluginId;
}
const std::string& Misc::getBindLoginType() const {
    return f_->bindLoginType;
}
void Misc::setBoxIndex(int index) {
    kept_->boxIndex = index;
}
std::optional<int> Misc::getBoxIndex() const {
    return kept_->boxIndex;
}
void Misc::setIsPlatChange(bool changed) {
    kept_->isPlatChange = changed;
}
// Three answers are possible: not set, false and true. Testing the optional itself only tells
// whether it was set.
std::optional<bool> Misc::getIsPlatChange() const {
    return kept_->isPlatChange;
}
void Misc::setLastAttackEliteChallengeId(const nlohmann::json& id) {
    kept_->lastAttackEliteChallengeId = id;
}
const nlohmann::json& Misc::getLastAttackEliteChallengeId() const {
    return kept_->lastAttackEliteChallengeId;
}

namespace {
// Without a data key or an update, `ModelCenter::fill` passes this model by; it registers for its
// logout `clear` alone. The function looks up the instance when it runs, so registering does not
// build it.
const ModelCenter::Registration kModel({
    .name = "Misc",
    .clear = [] { Misc::instance().clear(); },
    .reads = {},
});
// Runs `reset` instead of `clear`, so the values in `Kept` go as well.
const engine::ResetRegistry::Entry kReset{"Misc", engine::ResetRegistry::Layer::Game,
                                          [] { Misc::instance().reset(); }};
}  // namespace
