/*
 * Builds a campaign chapter page with four gate spots and opens a gate or an elite stage when a
 * spot is released. init() makes the spots and the header but no background, which setBg() adds on
 * its first call. The click of a spot goes to the virtual onSpotReleased(), so the derived page
 * replaces that method and the picture name and keeps the rest. gateOf() turns the spot's number
 * on the page into a campaign-wide gate number before it reaches a dialog or a fight.
 */
#include "app/ui/challenge/ChallengeChapterUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/models/Challenge.h"
#include "app/platform/PlatformManager.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/battle/controller/AttackChallengeController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ChallengeChapterUi, bool, int);
static const DevOpener devOpener{
    "ChallengeChapterUi",
    {.arguments = {{"elite", DevOpener::Kind::Flag}, {"chapter", DevOpener::Kind::Number}},
     .sample = "true,1"}};
REGISTER_CLASS(BaseUi, ChallengeJuniorChapterUiNew, bool, int);
static const DevOpener devOpenerOfChallengeJuniorChapterUiNew{
    "ChallengeJuniorChapterUiNew",
    {.arguments = {{"elite", DevOpener::Kind::Flag}, {"chapter", DevOpener::Kind::Number}},
     .sample = "false,1"}};

namespace {

constexpr int kBackgroundOrder = 0;
constexpr int kSpotOrder = 1;
constexpr int kHeaderOrder = 2;

}  // namespace

ChallengeChapterUi::ChallengeChapterUi(bool isElite, int index) : isElite_(isElite), index_(index) {}

void ChallengeChapterUi::init() {
    BaseUi::init();
    const engine::Size page = engine::Director::instance().winSize();
    setContentSize(page);
    setTouchEnabled(true);
    for (int spot = 1; spot <= kSpots; ++spot) {
        const engine::Vec2 at = kSpotPoints[static_cast<std::size_t>(spot - 1)];
        auto plate = PlatformManager::instance().createSprite("#ccs/UiImages/challenge/PillboxPlate.png");
        plate->setPosition(at);
        addChild(plate, kSpotOrder);
        const std::string picture = "ccs/UiImages/challenge/Pillbox.png";
        // The button gets the bare frame name with TextureType::Frame, while createSprite takes a
        // sheet frame by the leading "#".
        auto button = engine::Button::create(picture, picture, picture, engine::TextureType::Frame);
        button->setName("spot" + std::to_string(spot));
        button->setPosition(at);
        // `spot` is captured by value, so each button keeps its own number after the loop has
        // moved on.
        button->addClickEventListener(guarded([this, spot](engine::Widget&) { onSpotReleased(spot); }));
        addChild(button, kSpotOrder);
        spots_[static_cast<std::size_t>(spot - 1)] = button;
    }
    auto header = PlatformManager::instance().createSprite("#ccs/UiImages/common/PanelSmallHeaderBig.png");
    header->setName("header");
    header->setAnchorPoint({0.5, 0});
    header->setPosition(page.width / 2, 0);
    auto title =
        engine::Label::create(getlocal("challenge_chapter" + std::to_string(index_)), getFont(), kTitleSize);
    title->setName("titleLabel");
    title->setPosition(header->contentSize().width / 2, header->contentSize().height / 2);
    header->addChild(title);
    addChild(header, kHeaderOrder);
}

std::string ChallengeChapterUi::backgroundPicture() const {
    return "#ccs/UiImages/battle/chapter" + std::to_string(index_) + ".png";
}

void ChallengeChapterUi::setBg() {
    if (hasBg_) return;
    hasBg_ = true;
    auto background = PlatformManager::instance().createSprite(backgroundPicture());
    background->setName("background");
    const engine::Size page = contentSize();
    const double width = background->contentSize().width;
    // Fits the width and scales the height by the same factor: a picture 600 wide on a page 1200
    // wide is doubled. A picture without width keeps its scale, because the division would give no
    // usable factor.
    if (width > 0) background->setScale(page.width / width);
    background->setPosition(page.width / 2, page.height / 2);
    addChild(background, kBackgroundOrder);
}

// The range check must come before the array access. Until init() has run the entries are empty,
// so the result is nullptr then too.
engine::Button* ChallengeChapterUi::getSpot(int chapter, int spot) const {
    if (chapter != index_ || spot < 1 || spot > kSpots) return nullptr;
    return spots_[static_cast<std::size_t>(spot - 1)].get();
}

void ChallengeChapterUi::openGate(int spot) const {
    // Spot 3 of chapter 2 is gate (2 - 1) x 4 + 3 = 7, so the dialog receives [2, 7].
    SceneDialogs::open("ChallengeBigChallengeDialog", nlohmann::json::array({index_, gateOf(spot)}));
}

void ChallengeChapterUi::onSpotReleased(int spot) {
    if (isElite_) {
        SceneDialogs::open("ChallengeSeniorChallengeDialog", nlohmann::json::array({gateOf(spot)}));
        return;
    }
    openGate(spot);
}

std::string ChallengeJuniorChapterUiNew::backgroundPicture() const {
    return "ccs/BigImages/background/chapter" + std::to_string(getIndex()) + ".png";
}

void ChallengeJuniorChapterUiNew::onSpotReleased(int spot) {
    if (isElite()) {
        // The stage id is made from the campaign-wide gate, not from the spot's number on the
        // page.
        attackChallengeController().attack(Challenge::eliteStageId(gateOf(spot)), true);
        return;
    }
    openGate(spot);
}
