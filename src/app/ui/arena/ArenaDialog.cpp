/*
 * Draws the arena screen from the shared models and keeps it in step through two update methods.
 * fastTick watches the change count, the own rank and the list-change flag, and redraws the price
 * or rebuilds the ladder; tick rewrites the rank, score and fights-left texts. A rebuild merges
 * the rivals with a row made from the player's formation, sorts them and gives the list one cell
 * builder per row. Button handlers make their checks first, then send a request or open another
 * dialog. The sprite sheets that init adds are removed in close.
 */
#include "app/ui/arena/ArenaDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/arenaExchangeCfg.h"
#include "app/config/gameConfig/arenaFreshCfg.h"
#include "app/config/gameConfig/bigSwitchCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/config/resCfg.h"
#include "app/core/ui/FrameAnimation.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Arena.h"
#include "app/models/Formation.h"
#include "app/models/Misc.h"
#include "app/models/Notification.h"
#include "app/models/Player.h"
#include "app/models/Tank.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/arena/ArenaListViewCellUi.h"
#include "app/ui/commonDialog/CommonBuyTimesDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, ArenaDialog);

namespace {

constexpr const char* kSeaFirstFrame = "ccs/UiImages/battleBgRes/sunny_weather_001.png";
constexpr const char* kSheets[] = {"RES_Weather0", "RES_Weather1"};
constexpr int kGuideIdle = 100;
constexpr int kGemPrice = 1;

// The arena is entered with a fresh rank list, as every opener of the screen does.
const DevOpener devOpener{"ArenaDialog", {.request = [](const nlohmann::json&, DevOpener::Ready ready) {
                              GameRequests::unguarded().getranksection(
                                  nlohmann::json::object(), DevOpener::whenAnswered(std::move(ready)));
                          }}};

// Looked up on every call rather than cached, so a reply that updates the model shows at the next
// read.
const nlohmann::json& arenaInfo() {
    return engine::member(Arena::instance().getArenaData(), "info");
}

// A model without this value counts as 0, so the price shown is then the one for no changes made.
long long freshNum() {
    return engine::wholeOr(engine::member(Arena::instance().getArenaJinjilist(), "freshNum"), 0, "freshNum");
}

// Every lead value other than 100 counts as a guide step in progress; this decides both the
// ladder's scroll position and its freeze.
bool guidePending() {
    return Misc::instance().getLeadData() != kGuideIdle;
}

}  // namespace

ArenaDialog::ArenaDialog() : BaseDialog(uiPath("arena", "ArenaDialog")) {
    FLEET_HANDLERS(ArenaDialog, changeButtonClick, rankButtonClick, exchangeButtonClick, buyButtonClick,
                   viewLogButtonClick, luckRankButtonClick);
}

ArenaDialog::~ArenaDialog() = default;

void ArenaDialog::init() {
    BaseDialog::init();
    if (auto* caption = dynamic_cast<engine::Sprite*>(findField("Sprite_299")))
        loadTextureForSprite(caption, "languageRes/" + getPlatLanguage() + "/common/arena_img_huan.png");
    for (const char* sheet : kSheets)
        resCfg::instance().addSpritesPlist(sheet);
    setUpSea();
    if (auto* panel = field("listviewPanel")) {
        // The list needs its row size when it is created, before any cell exists, so the size is
        // taken from the cell's layout. Without the panel listView_ stays null, which the methods
        // using it test for.
        const engine::Size row =
            BaseUi::getStaticSize("ArenaListViewCellUi", uiPath("arena", "ArenaListViewCellUi"));
        listView_ = ListView::create(*panel, row.width, row.height, 1);
    }
    setDelayEnabled(true);
}

// Fits the frame's clip above the bottom line and starts the sea behind it. With another kind of
// frame nothing is set up and sea_ stays null; without the clip or the line the background is
// still set, but with no window size.
void ArenaDialog::setUpSea() {
    auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi());
    if (!frame) return;
    auto* clip = frame->findField("clipNode");
    auto* line = findField("bottomLine");
    std::optional<engine::Size> window;
    if (clip && line && clip->parent()) {
        // The line's origin goes through world space because the clip is placed in its own
        // parent's coordinates. The clip then starts 5 units above the line's top: an origin at y
        // 20 and a height of 10 give 35, and in a parent 600 high the window is 565 high. The max
        // keeps that height from going negative.
        const engine::Vec2 base = clip->parent()->convertToNodeSpace(line->convertToWorldSpace({0, 0}));
        const double bottom = base.y + line->contentSize().height + kSeaAboveBottomLine;
        clip->setPosition({clip->position().x, bottom});
        window = engine::Size{clip->contentSize().width,
                              std::max(0.0, clip->parent()->contentSize().height - bottom)};
    }
    frame->setBgImage(kSeaFirstFrame, window);
    auto* sea = dynamic_cast<engine::Sprite*>(frame->findField("imgBg"));
    if (!sea) return;
    const engine::Size screen = engine::Director::instance().winSize();
    const engine::Size picture = sea->contentSize();
    // The larger ratio makes the picture cover the whole screen, with the excess running over: a
    // 1000 by 500 picture on a 1500 by 1000 screen is scaled by 2, not 1.5. The size test prevents
    // a division by zero.
    if (picture.width > 0 && picture.height > 0)
        sea->setScale(std::max(screen.height / picture.height, screen.width / picture.width));
    // The animation takes a shared pointer, so the raw one from findField is turned into one
    // through the sprite's existing ownership; building a fresh shared_ptr from it would create a
    // second owner and a double delete.
    sea_ =
        std::make_unique<FrameAnimation>(std::static_pointer_cast<engine::Sprite>(sea->shared_from_this()));
    sea_->play(kSeaFrames, 1, 8, kSeaFrameSeconds, -1);
}

void ArenaDialog::bindLocalString() {
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui")))
        frame->setTitle(getlocal("arena"));
    setStringForLabel("currentRankLabel", getlocal("arena_currentRank"));
    setStringForButton("rankButton", getlocal("arena_rank"));
    setStringForButton("exchangeButton", getlocal("arena_exchange_2"));
    setStringForButton("buyButton", getlocal("buyDekaron_title"));
    setStringForButton("viewLogButton", getlocal("arena_viewlog"));
    setStringForLabel("upTitle", getlocal("arena_fightResetTime"));
    // The cost captions depend on the current price, so they are set by refreshInfo, which
    // fastTick runs again when the change count moves.
    refreshInfo();
}

// The two displays exclude each other: a price above 0 shows the caption, icon and amount and
// hides the free label, while a price of 0 does the reverse.
void ArenaDialog::refreshInfo() {
    const long long price = arenaFreshCfg::priceAfter(freshNum());
    for (const char* node : {"costLabel", "diamondIcon", "costDiamond"})
        setShown(findField(node), price > 0);
    setShown(findField("lbFreeLabel"), price <= 0);
    setStringForLabel("costLabel", getlocal("cost"));
    if (price > 0) {
        setStringForLabel("costDiamond", std::to_string(price));
    } else {
        setStringForLabel("lbFreeLabel", getlocal("arena_replactNumber"));
    }
}

// Builds the own row in the shape of a rival's, with one tank entry per filled formation slot.
// Slots without a ship id, or whose ship Tank does not find, are skipped, but pos keeps the slot's
// number: ships in the first and third slots alone give pos 1 and 3, not 1 and 2.
ArenaRival ArenaDialog::insertSelf() {
    nlohmann::json troops = nlohmann::json::array();
    const nlohmann::json& slots = engine::arrayOr(Formation::instance().getFormationData());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string shipId = engine::valueText(engine::member(slots[i], "id"));
        const nlohmann::json* ship = shipId.empty() ? nullptr : Tank::instance().getTankById(shipId);
        if (!ship) continue;
        troops.push_back({{"tank",
                           {{"id", engine::valueText(engine::member(*ship, "tanktype"))},
                            {"lv", engine::wholeOr(engine::member(*ship, "level"), 1, "level")},
                            {"clv", engine::wholeOr(engine::member(*ship, "change"), 0, "change")},
                            {"pos", static_cast<long long>(i + 1)}}}});
    }
    ArenaRival self;
    self.who = {
        {"user", {{"nickname", Player::instance().nickname()}, {"level", Player::instance().level()}}},
        {"troops", troops}};
    self.kind = ArenaRival::kSelf;
    self.score = static_cast<double>(Arena::instance().getMyScore());
    self.rank = Arena::instance().getMyRank();
    self.mine = true;
    return self;
}

// A self entry already among the rivals is dropped before the fresh one is added, so the player
// appears once. The stable sort keeps rows of equal rank in the model's order, with the own row
// after any rival it ties with.
std::vector<ArenaRival> ArenaDialog::sortList() const {
    std::vector<ArenaRival> rows;
    for (ArenaRival& rival : Arena::instance().getRivals())
        if (rival.kind != ArenaRival::kSelf) rows.push_back(std::move(rival));
    rows.push_back(insertSelf());
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ArenaRival& a, const ArenaRival& b) { return a.rank < b.rank; });
    return rows;
}

// Empties the cell map and its user field before the old cells go, so neither keeps naming rows of
// the former ladder. Each builder then enters its cell under its place, counted from 1, and sets
// the field again.
void ArenaDialog::loadListView() {
    rivalCells_.clear();
    setUserField(kCellsField, rivalCells_);
    if (!listView_) return;
    listView_->clear();
    const std::vector<ArenaRival> rows = sortList();
    const int count = static_cast<int>(rows.size());
    for (int place = 1; place <= count; ++place) {
        nlohmann::json entry = rows[static_cast<std::size_t>(place - 1)].toEntry();
        // The entry, place and count are captured by value because the rows and loop variables are
        // locals that end with this method, while a builder may be kept longer.
        listView_->addCell(guarded([this, entry, place, count]() -> std::shared_ptr<engine::Node> {
            auto cell = BaseUi::make<ArenaListViewCellUi>(entry, place, count);
            rivalCells_[place] = cell;
            setUserField(kCellsField, rivalCells_);
            return cell;
        }));
    }
    listView_->doLayout();
    // The ladder is shown from its end, except during a guide step, when it stands at 40 percent.
    listView_->jumpToPercentVertical(guidePending() ? kGuideScrollPercent : 100);
}

void ArenaDialog::fastTick(double) {
    onValueChange("freshNum", freshNum(), [this] { refreshInfo(); });
    // The list clears the tap flag when it enters the scene; the rows of a frozen list answer taps only
    // with it set.
    if (frozen_) listViewGlobalTouchBegin = true;
    const bool listChanged = Notification::instance().getArenaListChange();
    // Called on its own line rather than behind an || with the list flag: onValueChange also
    // remembers the rank, so skipping it would leave the same change to be reported on a later
    // pass and cause a second rebuild.
    const bool rankChanged = onValueChange("myRank", Arena::instance().getMyRank());
    if (!listChanged && !rankChanged) return;
    setShown(findField("exchange_redPoint"),
             arenaExchangeCfg::hasRewardWaiting(Arena::instance().getMyRank(),
                                                engine::member(arenaInfo(), "shop")));
    loadListView();
    // The freeze is decided only here, after a rebuild, so a change in the guide's state reaches
    // the list's touch setting with the next change of list or rank.
    frozen_ = guidePending();
    if (listView_) listView_->setTouchEnabled(!frozen_);
    listViewGlobalTouchBegin = frozen_;
}

// A rank of 0 or less means unranked, and both the score and rank labels then show a plain 0, the
// score without its caption. The fights left are written in either case.
void ArenaDialog::tick(double) {
    const long long rank = Arena::instance().getMyRank();
    if (rank <= 0) {
        setStringForLabel("currentScoreLabel", "0");
        setStringForLabel("currentRankTitleLabel", "0");
    } else {
        setStringForLabel("currentScoreLabel", getlocal("arena_currentScore") + ":" +
                                                   engine::valueText(engine::member(arenaInfo(), "score")));
        setStringForLabel("currentRankTitleLabel", std::to_string(rank));
    }
    setStringForLabel("leftNumTitleLabel",
                      getlocal("arena_leftNum") + engine::valueText(engine::member(arenaInfo(), "num")));
}

// Returns true when the action was refused and the toast shown, so a handler can simply return.
// The level in the toast is 0 when the switch table gives none.
bool ArenaDialog::refusedUnranked() {
    if (Arena::instance().getMyRank() > 0) return false;
    CommonDialogTool::tips(
        getlocal("buildingNotOpenTip5", {bigSwitchCfg::needLevel("jingjiNeedLevel").value_or(0)}));
    return true;
}

void ArenaDialog::changeButtonClick() {
    if (refusedUnranked()) return;
    // Uses the same count and table as the price on screen, so the check matches what the player
    // sees. A free change has price 0 and passes with no gems at all.
    const long long price = arenaFreshCfg::priceAfter(freshNum());
    if (Player::instance().gem() < price) {
        CommonDialogTool::tips(getlocal("error_gemNotEnough"));
        return;
    }
    requests().getranksection(nlohmann::json{{"isExchange", true}}, onSuccess([this](const nlohmann::json&) {
                                  // A reply that comes after the screen closed changes nothing of it.
                                  if (closed_) return;
                                  loadListView();
                                  refreshInfo();
                              }));
}

void ArenaDialog::rankButtonClick() {
    // The ranking opens only from the reply, because its data is the third argument. The nullptr
    // becomes a JSON null that keeps the second argument's place.
    requests().gettopfiftyrank(onSuccess([](const nlohmann::json& data) {
        SceneDialogs::open("RankDialog", nlohmann::json::array({1, nullptr, data}));
    }));
}

void ArenaDialog::exchangeButtonClick() {
    SceneDialogs::open("ArenaExchangeDialog");
}

void ArenaDialog::buyButtonClick() {
    if (refusedUnranked()) return;
    const long long vip = Player::instance().vip();
    // Players without a VIP level are turned away before the VIP table is read, so the row lookup
    // below gets a level of at least 1.
    if (vip <= 0) {
        CommonDialogTool::tips(getlocal("error_vipNotEnough"));
        return;
    }
    // The stepper's limit is the VIP row's allowance less the fights already bought, and not below
    // 0: an allowance of 5 with 2 bought leaves 3, while 5 with 6 bought leaves 0.
    const long long allowance =
        engine::wholeOr(engine::member(vipCfg::row(vip), "jjcgoumaicishu"), 0, "jjcgoumaicishu");
    const long long bought = engine::wholeOr(engine::member(arenaInfo(), "bjn"), 0, "bjn");
    const nlohmann::json params = {{"title", getlocal("buyDekaron_title")},
                                   {"desc", getlocal("arena_buyArenaFight2")},
                                   {"price", engine::numberOr(gameCfg::get("buyjingjicnt"), 0)},
                                   {"priceType", kGemPrice},
                                   {"limit", std::max(0LL, allowance - bought)},
                                   {"limitText", getlocal("commonBuy_canBuyNum")}};
    // The purchase is sent through the stepper's own requests, and its callback toasts and closes
    // that stepper. This screen is not captured, so the callback does not depend on it.
    auto stepper = BaseUi::make<CommonBuyTimesDialog>(params, [](BaseDialog& dialog, long long count) {
        dialog.requests().buyarenanum(nlohmann::json{{"buyNum", count}},
                                      onSuccess([shown = &dialog](const nlohmann::json&) {
                                          CommonDialogTool::tips(getlocal("shop_buySuccess"));
                                          shown->close();
                                      }));
    });
    stepper->show();
}

void ArenaDialog::viewLogButtonClick() {
    requests().arenalog(onSuccess([](const nlohmann::json& data) {
        SceneDialogs::open("ArenaFightLogDialog",
                           nlohmann::json::array({1, getlocal("arena_viewlog"), data}));
    }));
}

void ArenaDialog::luckRankButtonClick() {
    CommonDialogTool::tips(getlocal("unopened"));
}

// closed_ is set before the base class closes, so a late reply to a change of rivals finds it and
// leaves the list alone. Clearing frozen_ stops fastTick from raising the global touch flag for a
// screen that is going away. The sheets are removed last, once the base close has run.
void ArenaDialog::close() {
    closed_ = true;
    frozen_ = false;
    BaseDialog::close();
    for (const char* sheet : kSheets)
        resCfg::instance().removeSpritesPlist(sheet);
}
