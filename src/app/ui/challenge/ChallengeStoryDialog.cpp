/*
 * Builds a chapter's title, picture, scrolling story and marker map once in init, then leaves them
 * to the scene. The factory settles the chapter number, and init passes through initLoadingUi to
 * addRightImage, so all three panels are filled in one run. The chapter number picks the texts,
 * the picture and the blinking marker, while the campaign's current index decides which markers
 * are red. close either ends the dialog directly or starts one flight whose last step does so, and
 * flying_ keeps a second close out meanwhile.
 */
#include "app/ui/challenge/ChallengeStoryDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/dev/DevOpener.h"
#include "app/models/Challenge.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/challenge/ChallengeJuniorUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Action.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

// Made by name with the chapter; the development driver's default is the current gate's chapter.
std::shared_ptr<BaseUi> makeStory(const nlohmann::json& args) {
    // The conditional yields a temporary value whose life the reference extends, so first stays
    // valid to the end of the function. A missing argument and an explicit null both end up as
    // null here.
    const nlohmann::json& first = args.is_array() && !args.empty() ? args[0] : nlohmann::json();
    // Null means the chapter the player is in now; any other value is read as a whole number, with
    // 1 as the fallback.
    const long long chapter =
        first.is_null() ? Challenge::instance().getCurChapter(false) : engine::wholeOr(first, 1, "chapter");
    return BaseUi::make<ChallengeStoryDialog>(static_cast<int>(chapter));
}
const engine::ClassRegistrar<BaseUi, ChallengeStoryDialog> registrar{"ChallengeStoryDialog", &makeStory};
const DevOpener devOpener{"ChallengeStoryDialog",
                          {.arguments = {{"chapter", DevOpener::Kind::Number, true}}}};

constexpr double kTextViewMarginX = 30;
constexpr double kTextViewMarginY = 38;
constexpr double kTextInset = 5;
constexpr double kTextWrapMargin = 10;
constexpr double kTextViewBelowMiddle = 1;
constexpr int kMarkerOrder = 1;

// The middle in the node's own coordinates, which is what a child's position needs and what
// convertToWorldSpace takes in close.
engine::Vec2 centreOf(const engine::Node& node) {
    const engine::Size size = node.contentSize();
    return {size.width / 2, size.height / 2};
}

}  // namespace

ChallengeStoryDialog::ChallengeStoryDialog(int pWaveIndex)
    : BaseDialog(uiPath("challenge", "ChallengeStoryDialog")), pWaveIndex_(pWaveIndex) {}

void ChallengeStoryDialog::init() {
    BaseDialog::init();
    // The frame is known to the dialog only once its own set-up has run.
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("challenge_chapter" + std::to_string(pWaveIndex_)));
    setDialogOuterOpacityEnabled(false);
    initLoadingUi();
}

void ChallengeStoryDialog::initLoadingUi() {
    if (auto* left = field("leftPanel")) {
        auto picture = PlatformManager::instance().createSprite("ccs/BigImages/background/MapWave" +
                                                                std::to_string(pWaveIndex_) + ".png");
        picture->setPosition(centreOf(*left));
        picture->setScale(kPictureScale);
        picture->setName("chapterPicture");
        left->addChild(picture);
    }
    if (auto* textPanel = field("textPanel")) {
        const engine::Size panel = textPanel->contentSize();
        // A panel of 400 by 300 gives a view of 370 by 262, with its middle at (200, 149).
        const engine::Size view{panel.width - kTextViewMarginX, panel.height - kTextViewMarginY};
        storyView_ = engine::ScrollView::create(view, engine::ScrollView::Direction::Vertical);
        storyView_->setName("storyScrollView");
        storyView_->setAnchorPoint({0.5, 0.5});
        storyView_->setPosition(panel.width / 2, panel.height / 2 - kTextViewBelowMiddle);
        textPanel->addChild(storyView_);

        auto text = engine::Label::create(getlocal("challenge_chapterStroy" + std::to_string(pWaveIndex_)),
                                          getFont(), kTextSize);
        text->setName("storyLabel");
        // The width must be set before the height is read below: zero leaves the height free, so
        // the label grows with its wrapped lines.
        text->setDimensions({view.width - kTextWrapMargin, 0});
        text->setAnchorPoint({0, 1});
        const double height = text->contentSize().height;
        const bool taller = height > view.height;
        storyView_->setBounceEnabled(taller);
        // The content is never lower than the view. With a view 262 high, a text of 500 gives
        // content of 500 and bounces, while a text of 120 gives content of 262 and does not.
        storyView_->setInnerContainerSize({view.width, taller ? height : view.height});
        storyView_->jumpToTop();
        // With the anchor at the label's upper left, the content's full height as y hangs the text
        // from the top, also when it is shorter than the view.
        text->setPosition(kTextInset, storyView_->innerContainerSize().height);
        storyView_->innerContainer().addChild(text);
    }
    addRightImage();
}

void ChallengeStoryDialog::addRightImage() {
    auto* right = field("rightPanel");
    if (!right) return;
    // The markers become children of this sprite, so their table points are in the map picture's
    // coordinates and move with it.
    holder_ = PlatformManager::instance().createSprite(kMapPicture);
    holder_->setName("chapterMap");
    holder_->setAnchorPoint({0.5, 0.5});
    holder_->setPosition(centreOf(*right));
    right->addChild(holder_);

    // Four steps of the campaign index make one chapter. The division is whole, so a max_chapter
    // of 30 gives 7 markers at most.
    const long long chapters = engine::wholeOr(gameCfg::get("max_chapter"), 0, "max_chapter") / 4;
    // Kept as a double so that current / 4 below keeps its fraction. At index 9 the limit is 2.25
    // and chapters 1 and 2 are red; whole division would give 2 and leave chapter 2 out.
    const double current = static_cast<double>(Challenge::instance().getCurIndex(false));
    for (int i = 1; i <= chapters; ++i) {
        // The first chapter without a point ends the loop instead of being skipped: marker() finds
        // a chapter by its place in markers_, so the list may have no gaps.
        const auto point = commonCfg::isLoaded() ? commonCfg::instance().challengeMapPoint(i) : std::nullopt;
        if (!point) break;
        auto marker = PlatformManager::instance().createSprite(kMarkerPicture);
        marker->setName("marker" + std::to_string(i));
        marker->setAnchorPoint({0.5, 0.5});
        marker->setPosition(point->x, point->y);
        if (i < current / 4)
            marker->setColor({255, 0, 0});
        else
            marker->setVisible(false);
        // The dialog's own chapter is shown even if the test above hid it, and keeps the red if it
        // was passed. It starts at opacity 0 so that the first fade in begins from nothing; one
        // blink takes 0.8 + 0.3 + 1.5 = 2.6 s.
        if (i == pWaveIndex_) {
            marker->setVisible(true);
            marker->setOpacity(0);
            marker->runAction(std::make_shared<engine::RepeatForever>(
                engine::sequence(std::make_shared<engine::FadeIn>(kBlinkInSeconds),
                                 std::make_shared<engine::DelayTime>(kBlinkHoldSeconds),
                                 std::make_shared<engine::FadeOut>(kBlinkOutSeconds))));
        }
        holder_->addChild(marker, kMarkerOrder);
        markers_.push_back(std::move(marker));
    }
}

// Chapters count from 1 and the list from 0, so chapter 1 is markers_[0]. Zero, negative and too
// large numbers are turned away before the cast to an unsigned index.
engine::Node* ChallengeStoryDialog::marker(int chapter) const {
    if (chapter < 1 || chapter > static_cast<int>(markers_.size())) return nullptr;
    return markers_[static_cast<std::size_t>(chapter - 1)].get();
}

void ChallengeStoryDialog::close() {
    // A further close during the flight must not start a second set of actions or cut the first
    // one short.
    if (flying_) return;
    ChallengeJuniorUi* map = ChallengeJuniorUi::instance();
    engine::Node* target = map ? map->getChildByTag(ChallengeJuniorUi::kStoryTargetTag) : nullptr;
    if (!target || !parent()) {
        BaseDialog::close();
        return;
    }
    flying_ = true;
    // MoveTo works in the parent's coordinates, so the target's middle goes through world space
    // into the parent's space.
    const engine::Vec2 into = parent()->convertToNodeSpace(target->convertToWorldSpace(centreOf(*target)));
    // Taken before the anchor changes, because it depends on the old one. A box of 600 by 400 at
    // (480, 320) with a middle anchor and scale 1 has its corner at (180, 120); putting the new
    // anchor there keeps the box from jumping.
    const engine::Vec2 corner = position() - engine::Vec2{anchorPoint().x * contentSize().width * scaleX(),
                                                          anchorPoint().y * contentSize().height * scaleY()};
    setAnchorPoint({0, 0});
    setPosition(corner);
    // Shrinking and moving run side by side, and the close follows when both are done. It has to
    // be the base class's close, since this class's own returns at once while flying_ is set.
    runAction(engine::sequence(engine::spawn(std::make_shared<engine::ScaleTo>(kFlightSeconds, 0.0),
                                             std::make_shared<engine::MoveTo>(kFlightSeconds, into)),
                               std::make_shared<engine::CallFunc>(guarded([this] { BaseDialog::close(); }))));
}
