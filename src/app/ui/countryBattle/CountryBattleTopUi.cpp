/*
 * Fills and drives the heads-up bar of a war map on top of the shared bar code. init binds the
 * hold buttons, adds the shared parts, lays out the button row and embeds the activity box; after
 * that each frame refreshes the header and that box. The ranking tap builds an empty pop-up first
 * and fills it when the reply arrives, so `rankingPanel_`, `rankingShares_` and `popupShown_` must
 * change together. Hold bubbles share the one `tipBubble_` field, which showTip and closeTip
 * manage.
 */
#include "app/ui/countryBattle/CountryBattleTopUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/countryMapActiveCfg.h"
#include "app/config/gameConfig/countryMapBaseCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/MilitaryRank.h"
#include "app/models/Player.h"
#include "app/models/Storage.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonCountDownDialog.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/countryBattle/CountryBattleFeelingActiveUi.h"
#include "app/ui/countryBattle/CountryBattleSpyPurchase.h"
#include "app/ui/countryBattle/CountryBattleSystemMessageUi.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

REGISTER_CLASS(BaseUi, CountryBattleTopUi, std::optional<int>);
// No screen places this bar: the driver shows it in the plain host after the war's map arrived.
static const DevOpener devOpener{
    "CountryBattleTopUi",
    {.arguments = {{"countryType", DevOpener::Kind::Number, true}},
     .request = [](const nlohmann::json& args, DevOpener::Ready ready) {
         // A missing or unreadable argument gives type 1, and the request below sends anything but
         // 2 as 1. `ready` is called from the map request's callback, since the bar reads that
         // map.
         const int type =
             args.is_array() && !args.empty() ? static_cast<int>(engine::wholeOr(args[0], 1)) : 1;
         CountryBattleController::instance().getMapInfo(type == 2 ? 2 : 1, [ready] { ready(true); });
     }}};

namespace {

constexpr std::pair<const char*, const char*> kCaptions[] = {
    {"rankingLabel", "countryBattleTopUi_btn1"},         {"battleLabel", "countryBattleTopUi_btn2"},
    {"militaryExploitLabel", "countryBattleTopUi_btn3"}, {"jumpEventLabel", "countryBattleTopUi_btn4"},
    {"explainLabel", "countryBattleTopUi_btn5"},         {"battleLogLabel", "countryBattleTopUi_btn6"}};
// The row from the corner leftwards; the event and exploit buttons have no behaviour on this bar.
constexpr const char* kShownButtons[] = {"battleLogButton", "explainButton", "battleButton", "rankingButton"};
// Their captions are still set by bindLocalString; layOutButtonRow hides the buttons themselves.
constexpr const char* kHiddenButtons[] = {"jumpEventButton", "militaryExploitButton"};
constexpr int kCaptionSize = 24;
constexpr int kCaptionOutline = 2;
constexpr int kRankFontSize = 24;
constexpr double kTitleTop = 30;
constexpr double kColumnTitleTop = 70;
constexpr double kFirstRowTop = 110;
constexpr double kPeakDividerScale = 1.3;
// Pictures named by a number exist for these levels only.
constexpr long long kMaxVipLevel = 20;
constexpr long long kMaxRankLevel = 30;
constexpr long long kMaxCamp = 3;
constexpr const char* kDivider = "ccs/UiImages/commonB/CrossLine.png";

// Server time, so the opening windows don't depend on the clock of the device.
double now() {
    return static_cast<double>(base().serverTime);
}

// A level for a picture path: a whole number in 0..max, else none and the layout's picture stays.
std::optional<long long> pictureLevel(const nlohmann::json& value, long long max, std::string_view field) {
    // Both ends are allowed: with a maximum of 20, the values 0 and 20 pass while 21, -1 and text
    // give none. This keeps a picture path from being built for a file that does not exist.
    const auto level = engine::wholeOf(value, field);
    if (!level || *level < 0 || *level > max) return std::nullopt;
    return level;
}

}  // namespace

// A bar made without a type gets 0, which is neither war: `peakWar` is false, setUpVariant changes
// nothing, and checkActiveIsOpen would refuse that type.
CountryBattleTopUi::CountryBattleTopUi(std::optional<int> countryType)
    : CountryBattleTopBar({.layout = uiPath("countryBattle", "CountryBattleTopUi"),
                           .peakWar = countryType == 2,
                           .chatClass = "MainChatUi",
                           .chatHost = "chatPanel",
                           .supplyScreen = "CommandCenterDialog"},
                          countryType.value_or(0)) {
    FLEET_HANDLERS(CountryBattleTopUi, vipButtonClick, leftButtonClick, leftTipButtonClick, middleButtonClick,
                   explainButtonClick, battleButtonClick, rankingButtonClick);
    // Only the peak war has the message strip. Adding it here does not yet register its map
    // listener; the strip does that in its own onEnter.
    if (peakWar()) {
        systemMessageUi_ = CountryBattleSystemMessageUi::create();
        addChild(systemMessageUi_);
    }
}

// Open means that the present moment lies in the window of at least one start. An unknown war type
// or a schedule that can't be read counts as closed.
bool CountryBattleTopUi::checkActiveIsOpen(int countryType) {
    if (countryType != 1 && countryType != 2) return false;
    const auto starts = CountryBattleUtil::getActiveStart(countryType);
    if (!starts) return false;
    // One length serves every start of the list; if the setting is missing it is 0.
    const double last = engine::numberOr(countryMapActiveCfg::get("activelast"), 0);
    for (double start : *starts)
        if (CountryBattleUtil::windowHolds(start, last, now(), true)) return true;
    return false;
}

// --- Set-up ------------------------------------------------------------------------------------------

void CountryBattleTopUi::bindLocalString() {
    // The text, the size and the outline are set before scalePlate, because the plate is fitted to
    // the label's measured width. Scaling it earlier would fit it to the layout's own text.
    for (const auto& [caption, key] : kCaptions) {
        auto* label = dynamic_cast<engine::Label*>(findField(caption));
        if (!label) continue;
        // The peak war's battle button has another caption, so its key is swapped here and the
        // table stays the same for both wars.
        setLocalStringForLabel(caption, peakWar() && std::string_view(caption) == "battleLabel"
                                            ? std::string("worldButtonFont")
                                            : std::string(key));
        label->setFontSize(kCaptionSize);
        label->enableOutline({0, 0, 0, 255}, kCaptionOutline);
        scalePlate(caption);
    }
}

void CountryBattleTopUi::init() {
    // The base set-up comes first, since the steps below look up fields of the layout and replace
    // listeners on them.
    BaseUi::init();
    bindPressAndHold("leftTipButton", &CountryBattleTopUi::leftTipButtonTouchPressed,
                     &CountryBattleTopUi::leftTipButtonTouchRelease);
    bindPressAndHold("fightingTipButton", &CountryBattleTopUi::fightingTipButtonTouchPressed,
                     &CountryBattleTopUi::fightingTipButtonTouchRelease);
    if (auto* name = dynamic_cast<engine::Label*>(findField("nicknameLabel"))) name->setFontName(getFont(1));
    // This area later holds the ranking pop-up, so whatever the layout put there is removed first.
    if (auto* area = findField("showPanel")) area->removeAllChildren();

    addTroopUi(kTroopHeight);
    setUpVariant();
    layOutButtonRow();
    addActiveInfo();
}

void CountryBattleTopUi::addActiveInfo() {
    auto* host = findField("activeBattlePanel");
    if (!host) return;
    // The activity dialog's box, shown in place: a dialog here would join the dialog stack and take
    // every tap on the bar as a tap beside its box.
    countryBattleFeelingActiveUi_ =
        BaseUi::make<BaseUi>(uiPath("countryBattle", "CountryBattleFeelingActiveUi"));
    countryBattleFeelingActiveUi_->setName("countryBattleFeelingActiveUi");
    CountryBattleFeelingActiveUi::setPanelTexts(*countryBattleFeelingActiveUi_);
    const engine::Size hostSize = host->contentSize();
    const engine::Vec2 hostCentre{hostSize.width / 2, hostSize.height / 2};
    auto* box = countryBattleFeelingActiveUi_->findField("dialogPanel");
    const engine::Size boxSize = box ? box->contentSize() : engine::Size{};
    // The box, scaled down to fit the host, centred on it.
    double scale = 1;
    // The smaller ratio wins, so the box fits both ways and keeps its shape, and the 1.0 stops it
    // from growing. A host of 300 x 200 and a box of 600 x 300 give 0.5 and 0.67, so the scale is
    // 0.5. A box without a size would divide by zero and keeps scale 1.
    if (boxSize.width > 0 && boxSize.height > 0)
        scale = std::min({1.0, hostSize.width / boxSize.width, hostSize.height / boxSize.height});
    const engine::Vec2 boxCentre = box ? box->position() : engine::Vec2{};
    countryBattleFeelingActiveUi_->setScale(scale);
    // The box sits inside the scaled layout, so its offset shrinks by the same factor. With a host
    // centre of 150, a box position of 400 and scale 0.5, the layout goes to 150 - 200 = -50,
    // which puts the box at 150.
    countryBattleFeelingActiveUi_->setPosition(hostCentre.x - boxCentre.x * scale,
                                               hostCentre.y - boxCentre.y * scale);
    host->addChild(countryBattleFeelingActiveUi_);
}

// Takes member functions so that each hold button can name its own pair of handlers. A name the
// layout lacks, or a node that is no widget, is passed over.
void CountryBattleTopUi::bindPressAndHold(const char* name, void (CountryBattleTopUi::*pressed)(),
                                          void (CountryBattleTopUi::*released)()) {
    auto* button = dynamic_cast<engine::Widget*>(findField(name));
    if (!button) return;
    // Press and release take the place of the tap: a press that ends on the button must not buy as well.
    button->addClickEventListener({});
    button->addTouchEventListener([this, pressed, released](engine::Widget&, engine::TouchEventType type) {
        if (type == engine::TouchEventType::Began) (this->*pressed)();
        // A cancelled touch releases as well; without it the bubble would stay up when the touch
        // ends in any way other than a normal lift.
        if (type == engine::TouchEventType::Ended || type == engine::TouchEventType::Canceled)
            (this->*released)();
    });
}

void CountryBattleTopUi::layOutButtonRow() {
    // x moves left by one pitch after each button that is found. A missing button is skipped
    // before that step, so the row closes up and leaves no gap. The y of the layout is kept.
    double x = kFirstButtonX;
    for (const char* name : kShownButtons) {
        auto* button = findField(name);
        if (!button) continue;
        setShown(button, true);
        button->setPosition(x, button->position().y);
        x -= kButtonPitch;
    }
    for (const char* name : kHiddenButtons)
        setShown(findField(name), false);
}

// --- Every frame -------------------------------------------------------------------------------------

void CountryBattleTopUi::fastTick(double dt) {
    // The shared tick calls the virtual refreshHeader, so the override below runs from here and
    // must not be called a second time.
    CountryBattleTopBar::fastTick(dt);
    // The box is absent when the layout has no `activeBattlePanel`, as addActiveInfo then returns
    // early.
    if (countryBattleFeelingActiveUi_)
        CountryBattleFeelingActiveUi::refreshPanel(*countryBattleFeelingActiveUi_);
}

void CountryBattleTopUi::refreshHeader() {
    CountryBattleTopBar::refreshHeader();
    const Player& player = Player::instance();
    showText("nicknameLabel", player.nickname());
    showText("zhandoushuzhi", std::to_string(player.warpoint()));
    // Loads a picture only when its path changed, with the node's name as the key of the check.
    // This matters because the header is refreshed in each frame.
    const auto picture = [this](const char* node, const std::string& path) {
        if (auto* target = findField(node))
            onValueChange(node, path, [target, path] { target->showPicture(path); });
    };
    picture("userHeadSprite", player.getIcon());
    picture("countrySprite", player.getCampIcon());
    const nlohmann::json& vip = player.get("vip");
    // The raw value is compared, not the checked level, so a bad value is examined once when it
    // appears and not in each frame. It also leaves the picture already shown in place.
    onValueChange("vip", vip, [this, vip] {
        if (const auto level = pictureLevel(vip, kMaxVipLevel, "vip"))
            loadTextureForImage(dynamic_cast<engine::ImageView*>(findField("vipImage")),
                                "ccs/UiImages/charge/vip" + std::to_string(*level) + ".png");
    });
    const long long rank = MilitaryRank::instance().getMilitaryRankLV();
    onValueChange("militaryRank", rank, [this, rank] {
        if (const auto level = pictureLevel(rank, kMaxRankLevel, "military rank"))
            loadTextureForSprite(dynamic_cast<engine::Sprite*>(findField("militaryRankSprite")),
                                 "ccs/UiImages/militaryRank/Rank" + std::to_string(*level) + ".png");
        // The rank is shown by the picture alone, so the layout's label text is cleared.
        setStringForLabel("militaryRankLabel", "");
    });
}

// --- Taps --------------------------------------------------------------------------------------------

void CountryBattleTopUi::vipButtonClick() {
    SceneDialogs::open("VipDialog");
}

void CountryBattleTopUi::leftButtonClick() {
    leftTipButtonClick();
}

void CountryBattleTopUi::leftTipButtonClick() {
    // init takes the click listener off `leftTipButton` to make room for the hold bubble, so the
    // tap that buys comes in through leftButtonClick. The `true` asks for the extra toast on a
    // refusal.
    CountryBattleSpyPurchase::open(CountryBattleController::getMapBaseCfg(1), true);
}

void CountryBattleTopUi::middleButtonClick() {
    middleTipButtonClick();
}

void CountryBattleTopUi::battleButtonClick() {
    // The war type goes along as the single argument of the dialog's argument list.
    SceneDialogs::open("ContestDialog", nlohmann::json::array({countryType()}));
}

void CountryBattleTopUi::explainButtonClick() {
    showExplainUI(countryType());
}

void CountryBattleTopUi::showExplainUI(int countryType) {
    const auto [title, text] = rulesTexts(countryType);
    CommonDescDialog::makeBox(title, text)->show();
}

// --- Bubbles -----------------------------------------------------------------------------------------

void CountryBattleTopUi::leftTipButtonTouchPressed() {
    // The count is read when the press begins, so the bubble shows the stock of that moment and
    // does not follow later changes while it is held.
    const std::string spyItem = engine::valueText(countryMapBaseCfg::get("spyitem"));
    showTip(
        getlocal("countryBattleTop_InfoSpy", {std::to_string(Storage::instance().getItemNumById(spyItem))}),
        findField("upPanel"));
}

void CountryBattleTopUi::leftTipButtonTouchRelease() {
    closeTip();
}

void CountryBattleTopUi::fightingTipButtonTouchPressed() {
    showTip(getlocal("tipFightingInfo", {std::to_string(Player::instance().warpoint())}),
            findField("fightingTipButton"));
}

void CountryBattleTopUi::fightingTipButtonTouchRelease() {
    closeTip();
}

void CountryBattleTopUi::showTip(const std::string& text, engine::Node* under) {
    // Closing first keeps it to one bubble at a time, even if a second button is pressed while the
    // first is still held.
    closeTip();
    CommonCountDownDialog::Params params;
    params.type = 1;
    params.desc = text;
    tipBubble_ = CommonCountDownDialog::create(std::move(params));
    // One order above the troop card, so the card can't cover the bubble.
    addChild(tipBubble_, kTroopOrder + 1);
    if (!under) return;
    // Its top-left corner at the lower-left corner of what it explains.
    const engine::Vec2 corner = convertToNodeSpace(under->convertToWorldSpace({0, 0}));
    tipBubble_->setAnchorPoint({0, 1});
    tipBubble_->setPosition(corner.x, corner.y);
}

void CountryBattleTopUi::closeTip() {
    // A release with no bubble up does nothing. The field takes over the result of close(), so it
    // no longer keeps the old bubble by itself.
    if (tipBubble_) tipBubble_ = tipBubble_->close();
}

// --- Ranking pop-ups ---------------------------------------------------------------------------------

void CountryBattleTopUi::rankingButtonClick() {
    // The same button opens and closes the pop-up. Closing resets `rankingPanel_` too, so a reply
    // still on its way finds no panel to fill.
    if (popupShown_) {
        if (auto* area = findField("showPanel")) area->removeAllChildren();
        rankingPanel_.reset();
        popupShown_ = false;
        return;
    }
    if (peakWar())
        showRankingPeakWarNode();
    else
        showRankingNode();
}

// Draws the frame, the title and the column heads, and leaves the rows to fillRanking. `titles`
// and `shares` run in parallel, each share being a column's centre as a part of the width: 0.5 is
// the middle. Any pop-up already in the area is removed first.
std::shared_ptr<engine::Panel> CountryBattleTopUi::buildRankingPanel(double width,
                                                                     const std::vector<std::string>& titles,
                                                                     const std::vector<double>& shares) {
    auto* area = findField("showPanel");
    if (area) area->removeAllChildren();
    auto panel = engine::Panel::create({width, kRankPanelHeight});
    panel->setBackgroundColorType(engine::Panel::BackgroundColorType::Solid);
    panel->setBackgroundColor({0, 0, 0});
    panel->setBackgroundColorOpacity(kRankPanelOpacity);
    // The panel takes the touches that land on it, so they don't reach the map below.
    panel->setTouchEnabled(true);
    panel->setSwallowTouches(true);
    // To the left of the area, its foot on the area's foot.
    panel->setPosition(-width, 0);
    auto title = engine::Label::create(getlocal("countryBattleTop_RankingTitle"), getFont(), kRankFontSize);
    title->setTextColor({255, 255, 0, 255});
    title->setPosition(width / 2, kRankPanelHeight - kTitleTop);
    panel->addChild(title);
    // Stops at the shorter of the two lists, so a title without a share is not drawn.
    for (std::size_t i = 0; i < titles.size() && i < shares.size(); ++i) {
        auto column = engine::Label::create(getlocal(titles[i]), getFont(), kRankFontSize);
        column->setPosition(width * shares[i], kRankPanelHeight - kColumnTitleTop);
        panel->addChild(column);
    }
    if (area) area->addChild(panel);
    rankingPanel_ = panel;
    // Kept for the reply, so that the rows line up with the column heads whichever war's ranking
    // is open.
    rankingShares_ = shares;
    popupShown_ = true;
    return panel;
}

void CountryBattleTopUi::showRankingNode() {
    auto panel = buildRankingPanel(kCampRankWidth,
                                   {"countryBattleTop_RankingTitle1", "countryBattleTop_RankingTitle2",
                                    "countryBattleTop_RankingTitle3"},
                                   {0.15, 0.5, 0.85});
    // The argument 0 asks for the camp battle's ranking, and the peak war's pop-up sends 1. The
    // callback holds the panel weakly, so a pending reply does not keep a closed pop-up alive.
    requests().countryBattleGetactiverank(
        0, onSuccess([this, weak = std::weak_ptr<engine::Panel>(panel)](const nlohmann::json& data) {
            // The pop-up this reply belongs to may have been cleared, or the bar may have left.
            if (!isRunning() || weak.lock() != rankingPanel_) return;
            fillRanking(engine::member(data, "activeRank"), false);
        }));
}

void CountryBattleTopUi::showRankingPeakWarNode() {
    auto panel = buildRankingPanel(kPeakRankWidth,
                                   {"countryBattleTop_RankingTitle1", "countryBattleTop_RankingTitle4",
                                    "countryBattleTop_RankingTitle2", "countryBattleTop_RankingTitle3"},
                                   {0.10, 0.26, 0.55, 0.85});
    requests().countryBattleGetactiverank(
        1, onSuccess([this, weak = std::weak_ptr<engine::Panel>(panel)](const nlohmann::json& data) {
            // If the pop-up was closed and opened again meanwhile, `rankingPanel_` is a new panel
            // and the reply to the earlier request is dropped, so rows are not drawn twice.
            if (!isRunning() || weak.lock() != rankingPanel_) return;
            fillRanking(engine::member(data, "activeRank"), true);
        }));
}

void CountryBattleTopUi::fillRanking(const nlohmann::json& rows, bool peakWar) {
    // The null check matters after a close: the weak pointer and `rankingPanel_` are then both
    // null, so the comparison in the reply handlers passes and the call gets this far.
    if (!rankingPanel_ || !rows.is_array()) return;
    const double width = rankingPanel_->contentSize().width;
    // The centre of column i in the panel's coordinates; an index beyond the stored shares gives
    // the left edge.
    const auto column = [&](std::size_t i) {
        return width * (i < rankingShares_.size() ? rankingShares_[i] : 0);
    };
    for (int i = 0; i < kMaxRankRows; ++i) {
        const nlohmann::json& row = listAt(rows, i + 1);
        // The first missing row ends the list, so a short ranking draws just the rows it has, and
        // a long one stops at `kMaxRankRows`.
        if (!row.is_array()) break;
        // Rows go downwards from 110 below the panel's top, one pitch apart: row 0 at that line,
        // row 2 two pitches lower.
        const double y = kRankPanelHeight - kFirstRowTop - i * kRankRowPitch;
        // Only a JSON `true` colours the row red; a number 1 in that position is not equal to
        // `true` and leaves it white.
        const engine::Color4B colour =
            listAt(row, 4) == true ? engine::Color4B{255, 0, 0, 255} : engine::Color4B{255, 255, 255, 255};
        const auto cell = [&](const std::string& text, double x, const std::string& font) {
            auto label = engine::Label::create(text, font, kRankFontSize);
            label->setTextColor(colour);
            label->setPosition(x, y);
            // The cells of a row share one name, counted from 1, so a lookup by name does not tell
            // its columns apart.
            label->setName("rankRow" + std::to_string(i + 1));
            rankingPanel_->addChild(label);
        };
        if (peakWar) {
            cell(engine::valueText(listAt(row, 1)), column(0), getFont());
            // A camp outside 0-3 leaves its column empty, while the other cells of the row are
            // still drawn.
            if (pictureLevel(listAt(row, 6), kMaxCamp, "ranking camp")) {
                auto camp = engine::Sprite::create(Player::instance().getCampIcon(listAt(row, 6)));
                camp->setScale(kCampIconScale);
                camp->setPosition(column(1), y);
                camp->setName("rankCamp" + std::to_string(i + 1));
                rankingPanel_->addChild(camp);
            }
            // Area and name are joined in one cell, so the peak war fits its extra camp column
            // into four columns.
            cell(getlocal("countryBattleTop_RankingArea", {engine::valueText(listAt(row, 5))}) + " " +
                     engine::valueText(listAt(row, 2)),
                 column(2), getFont(1));
            cell(engine::valueText(listAt(row, 3)), column(3), getFont());
        } else {
            cell(engine::valueText(listAt(row, 1)), column(0), getFont());
            cell(engine::valueText(listAt(row, 2)), column(1), getFont(1));
            cell(engine::valueText(listAt(row, 3)), column(2), getFont());
        }
        auto divider = engine::Sprite::create(kDivider);
        // Half a pitch below the row's centre, which is midway to the next row.
        divider->setPosition(width / 2, y - kRankRowPitch / 2);
        if (peakWar) divider->setScaleX(kPeakDividerScale);
        rankingPanel_->addChild(divider);
    }
}
