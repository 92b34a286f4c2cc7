/*
 * Puts the shared drag swap in front of an animated sea and adds a tutorial message. init raises
 * the cards, builds the position list from them, starts the sea and only then allows the message;
 * fastTick looks on each tick whether that message is due. The sprite sheets added by startSea are
 * removed again in onExit. Card drawing is left to showEntry, while touch handling and the swap
 * request come from the base class.
 */
#include "app/ui/lineupExchange/LineupExchangeDialog.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/resCfg.h"
#include "app/core/ui/FrameAnimation.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/dev/DevOpener.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/models/Setting.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/camp/CampDialog.h"
#include "app/ui/camp/CampGuideMarks.h"
#include "app/ui/camp/CampShipArrayUi.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace {
std::shared_ptr<BaseUi> makeDialog(std::function<void()> callback) {
    return BaseUi::make<LineupExchangeDialog>(std::move(callback));
}
// Registered with its own factory, since the constructor needs a callback. The development opener
// passes one that does nothing.
const engine::ClassRegistrar<BaseUi, LineupExchangeDialog> registrar{"LineupExchangeDialog", &makeDialog};
const DevOpener devOpener{"LineupExchangeDialog",
                          {.make = [](const nlohmann::json&) { return makeDialog([] {}); }}};

// The value getLeadData() must have for the instructor's message to be due.
constexpr int kNoPendingGuide = 100;
}  // namespace

LineupExchangeDialog::LineupExchangeDialog(Callback callback)
    : LineupExchangeBoardDialog(uiPath("lineupExchange", "LineupExchangeDialog"), std::move(callback)) {
    FLEET_HANDLERS(LineupExchangeDialog, returnButtonClick);
}

// Defined here, where FrameAnimation is complete; the header only declares it, and destroying the
// unique_ptr needs the full type.
LineupExchangeDialog::~LineupExchangeDialog() = default;

void LineupExchangeDialog::bindLocalString() {
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui")))
        frame->setTitle(getlocal("formation"));
}

void LineupExchangeDialog::init() {
    LineupExchangeBoardDialog::init();
    // The cards must be raised before initArray records their touch areas; the other way round,
    // the areas would lie 50 below the cards on screen.
    formationInfo();
    initArray();
    setShown(field("moveNode"), false);
    setSelectImg(0);
    startSea();
    kaifangyindaoTrue_ = true;
}

// The raise is added to the present position, so a second call would lift the cards by another 50.
void LineupExchangeDialog::formationInfo() {
    setShown(field("buttonPanel"), true);
    setLocalStringForButton("returnButton", "back");
    for (int position = 1; position <= kPositions; ++position)
        if (CampShipArrayUi* shown = card(position))
            shown->setPosition(shown->position().x, shown->position().y + kCardRaise);
}

void LineupExchangeDialog::showEntry(CampShipArrayUi& card, const nlohmann::json& entry) {
    card.setShipInfo(entry);
}

void LineupExchangeDialog::startSea() {
    // The sheets are added before the picture and the frames are set, and only if the resource
    // configuration is loaded; onExit makes the same check.
    if (resCfg::isLoaded())
        for (const char* sheet : kSeaSheets)
            resCfg::instance().addSpritesPlist(sheet);
    auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi());
    if (!frame) return;
    frame->setBgImage(kSeaPicture);
    auto* image = frame->field<engine::Sprite>("imgBg");
    if (!image) return;
    const engine::Size picture = image->contentSize();
    const engine::Size screen = engine::Director::instance().winSize();
    // A picture of no size is left unscaled.
    if (picture.width > 0 && picture.height > 0)
        image->setScale(std::max(screen.height / picture.height, screen.width / picture.width));
    sea_ =
        std::make_unique<FrameAnimation>(std::static_pointer_cast<engine::Sprite>(image->shared_from_this()));
    sea_->setImagePath(kSeaFrames);
    sea_->setFrames(1, kSeaFrameCount);
    sea_->setFps(kSeaFrameSeconds);
    sea_->setRepeat(-1);
    sea_->play();
}

void LineupExchangeDialog::onExit() {
    LineupExchangeBoardDialog::onExit();
    if (resCfg::isLoaded())
        for (const char* sheet : kSeaSheets)
            resCfg::instance().removeSpritesPlist(sheet);
}

void LineupExchangeDialog::fastTick(double dt) {
    LineupExchangeBoardDialog::fastTick(dt);
    // Asked on each tick because the conditions can become true while the dialog is already open.
    setLeadUi();
}

// All four conditions must hold together, and they are read afresh from the models at each call.
bool LineupExchangeDialog::leadMessageDue() {
    return Player::instance().tutorial().compulsoryGuidesDone() &&
           Misc::instance().getLeadData() == kNoPendingGuide && !Misc::instance().getShowLead() &&
           CampDialog::nextLeadGuide() == kGuide;
}

// Looks the message up by its tag instead of keeping a pointer, so nothing is left dangling once
// the panel is removed.
engine::Node* LineupExchangeDialog::leadMessage() const {
    auto* root = findField("rootPanel");
    return root ? root->getChildByTag(CampGuideMarks::kTalkPanelTag) : nullptr;
}

void LineupExchangeDialog::setLeadUi() {
    auto* root = findField("rootPanel");
    // An existing message stops a second one from being stacked on top at the next tick, and the
    // flag cleared on dismissal stops it from coming back in this opening.
    if (!root || !kaifangyindaoTrue_ || leadMessage() || !leadMessageDue()) return;
    auto panel = CampGuideMarks::makeTalkPanel(contentSize(), getlocal("LeadTank_49"),
                                               guarded([this] { dismissLeadMessage(); }), 0);
    root->addChild(panel, CampGuideMarks::kTalkPanelOrder);
}

void LineupExchangeDialog::dismissLeadMessage() {
    if (auto* message = leadMessage()) message->removeFromParent();
    // Cleared at once, without waiting for the server's reply, since the next tick would otherwise
    // be free to build the message again.
    kaifangyindaoTrue_ = false;
    // Marked done here and on the server, so that the message does not come back on every opening.
    const std::string flag = "lead" + std::to_string(kGuide);
    Setting::instance().setGuildFlag(flag);
    requests().settingSetGuild(flag, true, [](const engine::Reply& reply) { base().checkServerData(reply); });
}
