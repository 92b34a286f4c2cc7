/*
 * Fills three slots with drawn rewards, looks for matches among them and stages the multiplied
 * counts. Each result, whether from the opener or from a further spin, takes the same path: the
 * slots are refilled, the rewards judged, and a match presented with a prompt, a banner and a
 * delayed rewrite of the counts. One timer id covers that delay, and it is cancelled before the
 * cells it points to are replaced. A further spin is checked against the player's gems, sent once
 * at a time, and its reply fed back into the slots and to the agent.
 */
#include "app/ui/commonDialog/CommonCongratulations.h"

#include <charconv>
#include <stdexcept>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/dialogs/CommonDialogFrame5Ui.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Label.h"

namespace {

// These tables run in parallel: index i names the slot, the result field and the placeholder of
// the same reward.
const char* const kSlots[] = {"prizeNode1", "prizeNode2", "prizeNode3"};
const char* const kParticles[] = {"Particle_1", "Particle_2", "Particle_3"};
const char* const kResultFields[] = {"oneReward", "twoReward", "threeReward"};
// The second and third are alike, yet they raise no critical hit, because rewards are judged only
// when there is a real result.
const char* const kPlaceholders[] = {"1_40_1201", "3_10000_0", "3_10000_0"};

// The whole text has to be a number: "12a", an empty text and a value too large for long long all
// give none, and sameId then compares the texts as they stand.
std::optional<long long> wholeText(const std::string& text) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Ids compare as numbers where both read as one ("0101" and "101" are one item); two rewards without an
// id have equal ids.
bool sameId(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    if (!a || !b) return !a && !b;
    const auto x = wholeText(*a), y = wholeText(*b);
    return x && y ? *x == *y : *a == *b;
}

}  // namespace

// Works on the texts alone and touches no nodes. Only the first record of each text counts, and a
// slot whose text yields no record matches nothing, not even another such slot.
CommonCongratulations::Judgement CommonCongratulations::judge(const std::array<std::string, 3>& rewards) {
    std::array<std::optional<RewardRecord>, 3> records;
    for (std::size_t i = 0; i < 3; ++i) {
        RewardList parsed = parseReward(rewards[i]);
        if (!parsed.empty()) records[i] = parsed.front();
    }
    // Counts are left out of the match on purpose of the rule: type and id make two rewards alike,
    // and counts only decide between the two factors for three alike.
    auto match = [&records](std::size_t a, std::size_t b) {
        return records[a] && records[b] && records[a]->rewardType == records[b]->rewardType &&
               sameId(records[a]->rewardId, records[b]->rewardId);
    };
    Judgement judgement;
    const bool m12 = match(0, 1), m13 = match(0, 2), m23 = match(1, 2);
    if (m12 && m13 && m23) {
        judgement.multiplied = {true, true, true};
        // For three alike, counts 5, 5, 5 give a factor of 30, while 5, 5, 8 give 6.
        const bool equal = records[0]->count == records[1]->count && records[1]->count == records[2]->count;
        judgement.factor = equal ? 30 : 6;
        judgement.prompt = equal ? "lucktoturnCriticalThree" : "lucktoturnCriticalTwo";
    } else if (m12 || m13 || m23) {
        // Exactly one pair matches here, and a slot is marked if it belongs to that pair. With
        // only the first and third alike this gives true, false, true.
        judgement.multiplied = {m12 || m13, m12 || m23, m13 || m23};
        judgement.factor = 2;
        judgement.prompt = "lucktoturnCriticalOne";
    }
    return judgement;
}

CommonCongratulations::CommonCongratulations(std::string title, nlohmann::json result, int rewardTypes,
                                             Callback, std::weak_ptr<LuckyturnAgent> agent)
    : BaseDialog(uiPath("commonDialog", "CommonCongratulations")),
      title_(std::move(title)),
      result_(std::move(result)),
      rewardTypes_(rewardTypes),
      agent_(std::move(agent)) {
    FLEET_HANDLERS(CommonCongratulations, bottomButton1Click);
    setHandler("bottomButton2Click", [this] { close(); });
}

CommonCongratulations::~CommonCongratulations() {
    cancelCounts();
}

void CommonCongratulations::init() {
    BaseDialog::init();
    // Silences the bursts on opening; playParticle restarts them once a critical hit has its
    // counts written.
    for (const char* name : kParticles)
        if (auto* particle = field<engine::ParticleSystem>(name)) particle->stopSystem();
    stopCCSAction();
    if (auto* frame = dynamic_cast<CommonDialogFrame5Ui*>(frameUi())) frame->setTitle(title_);
    setStringForLabel("PromptLable", "");
    // A result that is not a JSON object, null included, is treated as no result and leads to the
    // placeholders.
    addLuckyturnReward(result_.is_object() ? std::optional<nlohmann::json>(result_) : std::nullopt);
}

void CommonCongratulations::bindLocalString() {
    if (auto* prompt = field<engine::Label>("PromptLable")) prompt->enableOutline({0, 0, 0, 255}, 2);
    setLocalStringForButton("bottomButton1", "lucktoturnandthendouble");
    setLocalStringForButton("bottomButton2", "confirm");
}

void CommonCongratulations::addLuckyturnReward(const std::optional<nlohmann::json>& result) {
    // Must come before the slots are cleared: a pending timer holds raw pointers to the old cells
    // and would write to them after their removal.
    cancelCounts();
    std::array<std::string, 3> rewards;
    std::array<long long, 3> counts{};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* slot = field(kSlots[i]);
        // A layout without one of the slots ends the refill here, before anything is judged or
        // presented.
        if (!slot) return;
        rewards[i] = result ? engine::valueText(engine::member(*result, kResultFields[i])) : kPlaceholders[i];
        if (result) slot->removeAllChildren();
        auto cell = CommonItemCell::create(1, rewards[i], {}, true);
        cell->setScale(kCellScale);
        // A plain pointer without ownership; the slot keeps the cell alive as its child until the
        // next refill.
        cells_[i] = cell.get();
        // The drawn count is kept as a number, so the later multiplication does not depend on the
        // label's text. A reward without a count counts as 0.
        counts[i] = cell->record().count.value_or(0);
        slot->addChild(cell);
    }
    if (result) present(judge(rewards), counts);
}

// Expects all three cells to be filled, which addLuckyturnReward ensures by calling it only after
// its loop. Without a factor it returns at once and leaves the prompt alone. Otherwise prompt and
// banner are set up immediately, and the counts follow after the delay.
void CommonCongratulations::present(const Judgement& judgement, const std::array<long long, 3>& counts) {
    if (!judgement.factor) return;
    const int factor = *judgement.factor;
    setLocalStringForLabel("PromptLable", judgement.prompt);
    showBanner(factor);
    const std::array<CommonItemCell*, 3> cells = cells_;
    countTimer_ = engine::Director::instance().scheduler().scheduleOnce(
        guarded([this, cells, counts, judgement, factor](double) {
            // The timer has fired, so its id is cleared first; otherwise a later cancelCounts
            // would try to unschedule a timer that is already spent.
            countTimer_ = 0;
            for (std::size_t i = 0; i < 3; ++i) {
                if (!judgement.multiplied[i] || !cells[i]->numLabel()) continue;
                engine::Label* count = cells[i]->numLabel();
                // Written from the drawn count, not from what the label shows: a drawn 40 in a
                // pair becomes 80. Slots outside the match keep their count.
                count->setString(std::to_string(counts[i] * factor));
                count->setTextColor({kMultipliedColour.r, kMultipliedColour.g, kMultipliedColour.b, 255});
                count->setVisible(true);
            }
            playParticle();
        }),
        kCountDelay, this);
}

void CommonCongratulations::showBanner(int factor) {
    auto* panel = field("dialogPanel");
    auto* prompt = field("PromptLable");
    if (!panel || !prompt) return;
    const std::string font = "languageRes/" + getPlatLanguage() + "/arttext.fnt";
    // The edition's banner font may not be shipped; the banner is then set in the edition's own font.
    const bool bitmap = engine::FileUtils::instance().isFileExist(font);
    auto banner = engine::Label::create(getlocal("lucktoturnCriticalStrikes", {factor}),
                                        bitmap ? font : getFont(), engine::Label::kDefaultFontSize);
    banner->setName("art_text1");
    banner->setScale(kBannerScale);
    banner->setPosition(prompt->position().x, kBannerY);
    banner->setOpacity(0);
    // The banner starts transparent, waits 1 second, fades in and out over 0.6 seconds each, and
    // removes itself after about 2.2 seconds.
    banner->runAction(engine::sequence(
        std::make_shared<engine::DelayTime>(kBannerWait), std::make_shared<engine::FadeIn>(kBannerFade),
        std::make_shared<engine::FadeOut>(kBannerFade), std::make_shared<engine::RemoveSelf>()));
    // A banner that has already removed itself leaves the weak pointer empty. One still on show is
    // taken down, so that two results never overlap their banners.
    if (auto old = artText_.lock()) old->removeFromParent();
    artText_ = banner;
    panel->addChild(banner);
}

// An id of 0 means that no timer is pending, so this may be called repeatedly: on a refill, on
// exit and again from the destructor.
void CommonCongratulations::cancelCounts() {
    if (countTimer_ == 0) return;
    engine::Director::instance().scheduler().unschedule(countTimer_);
    countTimer_ = 0;
}

void CommonCongratulations::playParticle() {
    for (const char* name : kParticles)
        if (auto* particle = field<engine::ParticleSystem>(name)) particle->resetSystem();
}

void CommonCongratulations::onExit() {
    cancelCounts();
    BaseDialog::onExit();
}

// Picks the kind of the next spin. Kinds 0 and 1 share one path, in which a free spin is used
// before gems are looked at; kind 2 goes straight to its own price. Any other kind sends nothing.
void CommonCongratulations::bottomButton1Click() {
    setStringForLabel("PromptLable", "");
    const nlohmann::json& config = ActivityCfg::instance().getCfgByKey("luckyturn");
    const double gems = Player::instance().gem();
    auto enoughGems = [gems](double price) {
        // A price equal to the player's gems passes. Too few gems bring a toast, and no request is
        // sent.
        if (price <= gems) return true;
        CommonDialogTool::tips(getlocal("gem") + getlocal("not_enough"));
        return false;
    };
    if (rewardTypes_ == 0 || rewardTypes_ == 1) {
        const nlohmann::json& state = Activity::instance().getLucktoTurn();
        if (state.is_object() && engine::numberOrTextOr(engine::member(state, "freeNum"), 0) > 0) {
            spin(0);
            return;
        }
        if (enoughGems(engine::numberOrTextOr(engine::member(config, "cost"), 0))) spin(1);
    } else if (rewardTypes_ == 2) {
        if (enoughGems(engine::numberOrTextOr(engine::member(config, "SpCost"), 0))) spin(2);
    }
}

void CommonCongratulations::spin(int free) {
    // Presses are ignored while a spin is under way, so one reply is awaited at a time. The flag
    // is cleared first in the reply, so a refused spin can be tried again.
    if (sending_) return;
    sending_ = true;
    requests().getLuckyturnReward(free, [this](const engine::Reply& reply) {
        sending_ = false;
        // A result that comes after the dialog closed is left to the models.
        if (!isRunning()) {
            base().checkServerData(reply, false);
            return;
        }
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) return;
        const nlohmann::json data = engine::member(envelope, "data");
        addLuckyturnReward(data);
        // The dialog's own slots are refilled first. The agent is told only if it still exists,
        // since the dialog does not keep it alive.
        if (auto agent = agent_.lock()) agent->addLuckyturnReward(data);
    });
}

namespace {
// Made by name from [title, result, spin kind]; without a result the slots show their placeholders.
const engine::ClassRegistrar<BaseUi, CommonCongratulations> registrar{
    "CommonCongratulations", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // Only the title is required. A missing result becomes null, which shows the placeholders,
        // and a missing kind becomes 0.
        if (!args.is_array() || args.empty() || !args[0].is_string())
            throw std::invalid_argument("it takes [title, result, spin kind], the title a text");
        const nlohmann::json result = args.size() > 1 ? args[1] : nlohmann::json();
        const int kind = args.size() > 2 ? static_cast<int>(engine::wholeOr(args[2], 0, "kind")) : 0;
        return BaseUi::make<CommonCongratulations>(args[0].get<std::string>(), result, kind);
    }};
const DevOpener devOpener{
    "CommonCongratulations",
    {.arguments = {{"title", DevOpener::Kind::Text},
                   {"result", DevOpener::Kind::Json, true},
                   {"kind", DevOpener::Kind::Number, true}},
     .sample =
         R"(Lucky spin,{"oneReward":"1_3_1013","twoReward":"3_10000","threeReward":"1_1_1076","rate":1,"allRewards":"1_3_1013|3_10000|1_1_1076"},1)"}};
}  // namespace
