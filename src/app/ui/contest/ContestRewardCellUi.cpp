/*
 * Builds one reward row whose content depends on a type taken from its arguments. bindUiNode picks
 * the loader for that type, which reads the reward string and turns it into icons, either through
 * placeIcons or in a small list of item cells. fastTick keeps the caption of types 1 and 2
 * current, while type 3 sets its caption once on loading. Both caption paths end in bandCaption,
 * apart from the rows built from a row number.
 */
#include "app/ui/contest/ContestRewardCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ContestRewardCellUi, std::optional<int>, std::optional<nlohmann::json>);

static const DevOpener devOpener{
    "ContestRewardCellUi",
    {.arguments = {{"ranking", DevOpener::Kind::Number, true}, {"params", DevOpener::Kind::Json, true}}}};

namespace {

constexpr int kCaptionSize = 20;
// Rows 1 to 4 read the band of the same number; a row outside this range falls through to the join
// reward.
constexpr int kLimtankBands = 4;

const nlohmann::json& limtankBand(int row) {
    return engine::member(engine::member(ActivityCfg::instance().getCfgByKey("limtank"), "rankRewards"),
                          std::to_string(row));
}

// A missing rank reads as 0, so a type 2 band with neither rank gets the camp-reward caption.
long long whole(const nlohmann::json& record, const char* key) {
    return engine::wholeOr(engine::member(record, key), 0, key);
}

}  // namespace

ContestRewardCellUi::ContestRewardCellUi(std::optional<int> ranking, std::optional<nlohmann::json> params)
    : BaseListViewCellUi(uiPath("contest", "ContestRewardCellUi")),
      ranking_(ranking),
      params_(std::move(params)) {}

// Without params the row is type 1. Params without a showType give 0, for which bindUiNode loads
// nothing and fastTick leaves the label alone.
int ContestRewardCellUi::showType() const {
    return params_ ? static_cast<int>(engine::wholeOr(engine::member(*params_, "showType"), 0)) : 1;
}

void ContestRewardCellUi::bindUiNode() {
    if (auto* label = field<engine::Label>("rankingLable")) label->setFontSize(kCaptionSize);
    switch (showType()) {
        case 1:
            loadReward();
            break;
        case 2:
            loadCountryRankReward();
            break;
        case 3:
            loadSecretLabReward();
            break;
        default:
            break;
    }
}

// The order of the tests matters. The camp row comes first, as 0 to 0 would otherwise read as the
// single rank 0. Then (11, 10000) has an open end and shows 11, while (11, 9999) is still a plain
// range; (1, 1) shows one rank and (4, 10) shows both.
std::string ContestRewardCellUi::bandCaption(long long rankUp, long long rankDown, bool campRow) {
    if (campRow && rankUp == 0 && rankDown == 0) return getlocal("buffFont_contest");
    if (static_cast<double>(rankDown) > kOpenEnd) return getlocal("rankEndFont", {rankUp});
    if (rankUp == rankDown) return getlocal("limtankrankingnum", {rankUp});
    return getlocal("limtankrankingnums", {rankUp, rankDown});
}

std::string ContestRewardCellUi::caption() const {
    if (params_) return bandCaption(whole(*params_, "rankUp"), whole(*params_, "rankDown"), showType() == 2);
    const int row = ranking_.value_or(0);
    // Only these two rows show a range of ranks. Rows 1 and 2 are hidden by fastTick, and row 5
    // takes the text below.
    if (row == 3 || row == 4) {
        const nlohmann::json& band = limtankBand(row);
        return getlocal("limtankrankingnums", {whole(band, "rankUp"), whole(band, "rankDown")});
    }
    return getlocal("limtankreward");
}

void ContestRewardCellUi::fastTick(double dt) {
    BaseListViewCellUi::fastTick(dt);
    const int type = showType();
    if (type != 1 && type != 2) return;
    auto* label = field<engine::Label>("rankingLable");
    if (!label) return;
    // The first two rows show no caption text, and neither does a row made without a number, which
    // counts as 0.
    if (type == 1 && ranking_.value_or(0) <= 2) {
        label->setVisible(false);
        return;
    }
    label->setVisible(true);
    const std::string text = caption();
    // The callback refers to the local text, so it has to run within this call and must not be
    // stored.
    onValueChange("caption", text, [label, &text] { label->setString(text); });
}

void ContestRewardCellUi::loadReward() {
    const int row = ranking_.value_or(0);
    const std::string rewards =
        row >= 1 && row <= kLimtankBands
            ? engine::textOr(engine::member(limtankBand(row), "gift"))
            : engine::textOr(engine::member(ActivityCfg::instance().getCfgByKey("limtank"), "joinRewards"));
    placeIcons(rewards, 1, false);
}

// Reached only for type 3, which requires params, so params_ can be dereferenced.
// loadCountryRankReward relies on the same for type 2.
void ContestRewardCellUi::loadSecretLabReward() {
    setStringForLabel("rankingLable",
                      bandCaption(whole(*params_, "rankUp"), whole(*params_, "rankDown"), false));
    placeIcons(engine::textOr(engine::member(*params_, "gift")), 0, true);
}

void ContestRewardCellUi::loadCountryRankReward() {
    setStringForLabel("rankingLable", caption());
    // Records the text under the key that fastTick uses, so the first frame finds it unchanged and
    // does not set the label again.
    onValueChange("caption", caption());
    auto* area = field("rewardView");
    if (!area) return;
    auto list = ListView::create(*area, kItemSlot, kItemSlot, 2);
    list->setTouchEnabled(false);
    for (const std::string& item : Split(engine::textOr(engine::member(*params_, "gift")), "|"))
        if (!item.empty())
            list->addCell(BaseUi::make<CommonItemCellUi>(item, std::nullopt, std::nullopt, true));
}

// Lays the rewards from left to right, one pitch apart. An area 400 wide gives a pitch of 400 / 4
// - 7 = 93, so with left at 1 the slots start at 1, 94, 187 and 280. With framesForEach false,
// four frames are drawn however many rewards there are; otherwise each reward brings its own
// frame.
void ContestRewardCellUi::placeIcons(const std::string& rewards, double left, bool framesForEach) {
    auto* area = field("rewardView");
    if (!area) return;
    const engine::Size size = area->contentSize();
    const double pitch = size.width / kFrames - kFrameOverlap;
    const double top = size.height + kFrameRaise;
    const auto addFrame = [&](int slot) {
        auto frame = engine::Sprite::create(getQualityBg(4, 1));
        loadTextureForSprite(frame.get(), getQualityBg(4, 1));
        frame->setName("frame" + std::to_string(slot));
        // Anchored at its top left corner, so the frame hangs down from top, which lies 10 above
        // the area's upper edge.
        frame->setAnchorPoint({0, 1});
        frame->setPosition({left + (slot - 1) * pitch, top});
        area->addChild(frame);
    };
    if (!framesForEach)
        for (int slot = 1; slot <= kFrames; ++slot)
            addFrame(slot);
    int slot = 0;
    for (const std::string& item : Split(rewards, "|")) {
        const RewardList records = parseReward(item);
        // An entry that yields no reward is passed over before the slot is counted, so it leaves
        // no gap between icons.
        if (records.empty()) continue;
        ++slot;
        if (framesForEach) addFrame(slot);
        auto icon = BaseUi::make<CommonItemCellIconUi>();
        icon->setFromRewardData(records.front());
        icon->setName("icon" + std::to_string(slot));
        icon->setPosition({left + (slot - 1) * pitch, top - icon->contentSize().height});
        area->addChild(icon);
    }
}
