/*
 * Runs two animations side by side from init, one on the rank number and one on the section
 * emblems, each a one-second fade out followed by a one-second fade in. The constructor settles
 * both ranks and sections and loads the effect sheet, so everything the animations read is fixed
 * before they start. playSection raises playing_ and the end of the emblem change clears it;
 * closeButtonClick checks that flag before it releases the sheet and closes.
 */
#include "app/ui/arena/ArenaSectionUpDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/resCfg.h"
#include "app/core/ui/FrameAnimation.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Arena.h"
#include "app/platform/PlatformManager.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ArenaSectionUpDialog, std::optional<long long>, std::optional<long long>);

namespace {

const DevOpener devOpener{
    "ArenaSectionUpDialog",
    {.arguments = {{"newRank", DevOpener::Kind::Number}, {"oldRank", DevOpener::Kind::Number}},
     .sample = "50,250"}};

constexpr long long kPlainFrom = 100;
constexpr double kBurstDrop = 40;

// The result is within 1 to kSections whatever the rank, because it becomes part of the panel
// names and of the title's text key. An index of 0 or of 5 gives 4.
int sectionOf(long long rank) {
    const int section = Arena::getSectionIndex(static_cast<double>(rank));
    return section >= 1 && section <= ArenaSectionUpDialog::kSections ? section
                                                                      : ArenaSectionUpDialog::kSections;
}

// The lower bound matters: a rank that was not given is stored as 0 and must not ask for a picture
// numbered 0.
bool topThree(long long rank) {
    return rank >= 1 && rank <= 3;
}

std::shared_ptr<engine::FadeOut> fadeOut() {
    return std::make_shared<engine::FadeOut>(ArenaSectionUpDialog::kFadeSeconds);
}

std::shared_ptr<engine::FadeIn> fadeIn() {
    return std::make_shared<engine::FadeIn>(ArenaSectionUpDialog::kFadeSeconds);
}

}  // namespace

// The sections are computed from newRank_ and oldRank_, so the ranks must stay declared before
// them in the class. A rank that is not given counts as 0.
ArenaSectionUpDialog::ArenaSectionUpDialog(std::optional<long long> newRank, std::optional<long long> oldRank)
    : BaseDialog(uiPath("arena", "ArenaSectionUpDialog")),
      newRank_(newRank.value_or(0)),
      oldRank_(oldRank.value_or(0)),
      newSection_(sectionOf(newRank_)),
      oldSection_(sectionOf(oldRank_)) {
    // The sheet is loaded here so that the burst's frames are there when init reaches playSection;
    // closeButtonClick takes it out again.
    resCfg::instance().addSpritesPlist(kEffectSheet);
}

ArenaSectionUpDialog::~ArenaSectionUpDialog() = default;

void ArenaSectionUpDialog::bindLocalString() {
    setStringForLabel("labelTitle", getlocal("arena_section_rank_title"));
    setStringForLabel("labelTitle2", getlocal("arena_section_rank_" + std::to_string(newSection_)));
    setStringForButton("closeButton", getlocal("close"));
}

void ArenaSectionUpDialog::init() {
    BaseDialog::init();
    // The dialog's own backdrop darkens the screen.
    setDialogOuterOpacity(0);
    playNumber();
    playSection();
}

engine::Node* ArenaSectionUpDialog::sectionPanel(int section) const {
    return findField("sectionPanel" + std::to_string(section));
}

std::shared_ptr<engine::Node> ArenaSectionUpDialog::fontFigure(long long rank) const {
    const bool bitmap = engine::FileUtils::instance().isFileExist(kNumberFont);
    auto label = engine::Label::create(std::to_string(rank), bitmap ? kNumberFont : getFont(),
                                       engine::Label::kDefaultFontSize);
    label->setScale(kNumberScale);
    return label;
}

// Called only for ranks that topThree has accepted, so the picture number is 1, 2 or 3.
std::shared_ptr<engine::Node> ArenaSectionUpDialog::rankImage(long long rank) const {
    auto image = PlatformManager::instance().createSprite(
        FrameAnimation::frameName(kRankImage, static_cast<int>(rank)));
    image->setScale(kNumberScale);
    return image;
}

// Three ways to change the number. From rank 100 on, numberLabel4 itself changes its text. Below
// that the label is blanked and a figure is placed over it: going from 250 to 50, a font figure
// fades out as 250 and back in as 50. Into the top three, a picture takes over: from 5 to 2 a font
// 5 gives way to picture 2, and from 3 to 1 both are pictures.
void ArenaSectionUpDialog::playNumber() {
    auto* number = field<engine::Label>("numberLabel4");
    if (!number || !number->parent()) return;
    engine::Node* parent = number->parent();
    // The parent owns the node once it is added, which keeps the returned raw pointer usable after
    // the shared pointer here has gone.
    const auto place = [number, parent](std::shared_ptr<engine::Node> node, const char* name) {
        node->setName(name);
        node->setPosition(number->position());
        parent->addChild(node);
        return node.get();
    };
    const long long newRank = newRank_;
    if (newRank >= kPlainFrom) {
        number->setString(std::to_string(oldRank_));
        // The text is swapped between the two fades, while the label is fully transparent, so the
        // change itself is not seen.
        number->runAction(engine::sequence(fadeOut(), std::make_shared<engine::CallFunc>([number, newRank] {
                                               number->setString(std::to_string(newRank));
                                           }),
                                           fadeIn()));
        return;
    }
    number->setString("");
    // The old rank is a picture only when both ranks are in the top three. When the new rank is
    // not, the old figure has to be a label, because the last step of this method rewrites its
    // text.
    auto* old = place(topThree(oldRank_) && topThree(newRank) ? rankImage(oldRank_) : fontFigure(oldRank_),
                      kOldFigure);
    if (topThree(newRank)) {
        auto* image = place(rankImage(newRank), kNewFigure);
        // The new picture starts transparent and fades in only from the old figure's callback, so
        // the two never overlap. RemoveSelf stands last, after that callback has run.
        image->setOpacity(0);
        old->runAction(engine::sequence(
            fadeOut(), std::make_shared<engine::CallFunc>([image] { image->runAction(fadeIn()); }),
            std::make_shared<engine::RemoveSelf>()));
        return;
    }
    old->runAction(engine::sequence(fadeOut(), std::make_shared<engine::CallFunc>([old, newRank] {
                                        if (auto* label = dynamic_cast<engine::Label*>(old))
                                            label->setString(std::to_string(newRank));
                                    }),
                                    fadeIn()));
}

void ArenaSectionUpDialog::playSection() {
    // Leaves only the old and new sections' panels visible; the others are hidden whatever the
    // layout had set.
    for (int section = 1; section <= kSections; ++section)
        setShown(sectionPanel(section), section == oldSection_ || section == newSection_);
    engine::Node* from = sectionPanel(oldSection_);
    engine::Node* to = sectionPanel(newSection_);
    if (to) {
        // Cascading makes the emblem's children fade along with the panel. The new panel goes
        // transparent at once, or it would cover the old one during the first fade.
        to->setCascadeOpacityEnabled(true);
        to->setOpacity(0);
    }
    playing_ = true;
    const auto finish = [this] { playing_ = false; };
    const auto done = std::make_shared<engine::CallFunc>(guarded(finish));
    // The second fade starts from the end of the first, on the other panel, and done follows it,
    // so the flag falls after both seconds. Without two distinct panels no such chain exists, and
    // a timer of 2 × 1 s clears the flag instead.
    if (from && to && from != to) {
        from->setCascadeOpacityEnabled(true);
        from->runAction(engine::sequence(fadeOut(), std::make_shared<engine::CallFunc>([to, done] {
                                             to->runAction(engine::sequence(fadeIn(), done));
                                         })));
    } else {
        after(2 * kFadeSeconds, finish);
    }

    auto* content = findField("contentPanel");
    if (!content) return;
    auto burst = PlatformManager::instance().createSprite(FrameAnimation::frameName(kBurstFrames0, 1));
    burst->setScale(kBurstScale);
    burst->setPosition({content->contentSize().width / 2, content->contentSize().height / 2 - kBurstDrop});
    content->addChild(burst);
    // The animation is kept in a member because it has to go on after this method returns. Its
    // callback holds the sprite weakly, so it does not keep the sprite alive and does nothing if
    // the sprite has gone first.
    burst_ = std::make_unique<FrameAnimation>(burst);
    std::weak_ptr<engine::Sprite> weakBurst = burst;
    burst_->setCallBack([weakBurst] {
        if (auto node = weakBurst.lock()) node->removeFromParent();
    });
    burst_->play(kBurstFrames0, 1, kBurstFrames, kBurstFrameSeconds, 1);
}

void ArenaSectionUpDialog::closeButtonClick() {
    if (playing_) return;
    resCfg::instance().removeSpritesPlist(kEffectSheet);
    close();
}
