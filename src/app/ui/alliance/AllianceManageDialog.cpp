/*
 * Edits the join mode and the notice locally and sends them together, while the other facts are
 * read from the Alliance model each frame. init fills the edit box and the mode first and then
 * remembers both as the saved state; hasUnsavedChange compares against that state, and both close
 * and modifyOkButtonClick rely on it. The badge takes another path: the chooser hands back an id
 * that is already applied, so it does not count as unsaved. Upgrade and save requests go out
 * through AllianceController after the local checks.
 */
#include "app/ui/alliance/AllianceManageDialog.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/allianceBaseCfg.h"
#include "app/config/gameConfig/allianceCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Alliance.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/alliance/AllianceBadgeArt.h"
#include "app/ui/alliance/AllianceDialogFrame.h"
#include "app/ui/alliance/AllianceSelectBadgeDialog.h"
#include "app/ui/alliance/controller/AllianceController.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

REGISTER_CLASS(BaseUi, AllianceManageDialog);

namespace {

void toast(const std::string& key) {
    CommonDialogTool::tips(getlocal(key));
}

const nlohmann::json& me() {
    return Alliance::instance().getAlianceMe();
}

// The construction the alliance's current level needs to rise; null for a level without a row.
const nlohmann::json& levelNeed() {
    // Gives the returned reference something lasting to refer to when the level cannot be read.
    static const nlohmann::json none;
    const std::optional<long long> level = engine::wholeOf(engine::member(me(), "level"), "level");
    if (!level) return none;
    return engine::member(allianceCfg::row(*level), "exp");
}

}  // namespace

AllianceManageDialog::AllianceManageDialog() : BaseDialog(uiPath("alliance", "AllianceManageDialog")) {
    FLEET_HANDLERS(AllianceManageDialog, upgradeButtonClick, modifyButtonClick, renameButtonClick,
                   modifyOkButtonClick, leftButtonClick, rightButtonClick);
}

AllianceManageDialog::~AllianceManageDialog() = default;

int AllianceManageDialog::shownBadge(const nlohmann::json& pic) {
    const std::optional<double> number = engine::numberOf(pic);
    if (!number || *number != std::floor(*number) || *number < 1 || *number > engine::kWholeNumberLimit)
        return 0;
    // Taking 1 off before the remainder and adding it back keeps the last badge in range: 15 gives
    // 14 % 15 + 1 = 15, where a plain remainder would give 0, which means no badge. 17 gives 2.
    return static_cast<int>(
        (engine::wholeNumber(*number).value_or(1) - 1) % AllianceSelectBadgeDialog::kBadges + 1);
}

void AllianceManageDialog::bindLocalString() {
    setLocalStringForButton("modifyButton", "alliance_modifyPic");
    setLocalStringForButton("upgradeButton", "upgrade");
    setLocalStringForButton("renameButton", "alliance_modifyName");
    AllianceDialogFrame::fitLink(field<engine::Button>("renameButton"));
    setLocalStringForLabel("idTitleLabel", "alliance_ID");
    setLocalStringForLabel("levelTitleLabel", "level");
    setLocalStringForLabel("constructionTitleLabel", "alliance_construction");
    setLocalStringForLabel("nameTitleLabel", "alliance_name");
    setLocalStringForLabel("countrypicLabel", "alliance_allinceBadge");
    setLocalStringForLabel("noticeTitleLabel", "alliance_notice");
    setLocalStringForLabel("stateTitleLabel", "alliance_state");
    setLocalStringForButton("modifyOkButton", "alliance_confirmModify");
}

void AllianceManageDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi"))) {
        frame->setTitle(getlocal("alliance_allianceManage"));
        // The frame's close button is led to this class's close(), so it too meets the question
        // about unsaved changes.
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    addNoticeBox();
    addGlow();
    // Both ids start equal and are later changed together, so they differ only if new code sets
    // one alone.
    pBannerId_ = shownBadge(engine::member(me(), "pic"));
    pDefaultId_ = pBannerId_;
    for (int mode = 1; mode <= kModes; ++mode)
        stateArr_[mode - 1] = getlocal("alliance_join_state_" + std::to_string(mode));
    const long long mode = engine::wholeOr(engine::member(me(), "atype"), 1, "atype");
    // A mode outside 1 to 3 falls back to 1, because stateIndex_ minus 1 indexes stateArr_.
    stateIndex_ = mode >= 1 && mode <= kModes ? static_cast<int>(mode) : 1;
    // Must follow addNoticeBox: the text is read back from the box, so anything the box itself
    // does to the stored notice does not count as the player's edit.
    pSaveNotice_ = noticeText();
    pSaveAddType_ = stateIndex_;
}

void AllianceManageDialog::addNoticeBox() {
    // The layout's label is hidden and only lends its position to the edit box.
    auto* design = field("noticeLabel");
    setShown(design, false);
    auto* panel = field("noticePanel");
    if (!design || !panel) return;
    inputLabel_ = engine::EditBox::create({580, 165}, "ccs/UiImages/image9/CommonClearBtn.png",
                                          engine::TextureType::Frame);
    inputLabel_->setName("inputLabel");
    inputLabel_->setInputMode(engine::EditBox::InputMode::SingleLine);
    inputLabel_->setReturnType(engine::EditBox::ReturnType::Done);
    inputLabel_->setFont(getFont(1), kNoticeFontSize);
    inputLabel_->setPlaceholderFont(getFont(1), kNoticeFontSize);
    inputLabel_->setPlaceHolder(getlocal("alliance_emptyMessage"));
    inputLabel_->setMaxLength(kNoticeLength);
    inputLabel_->setAnchorPoint({0, 0.5});
    inputLabel_->setPosition(design->position());
    // Filled once at opening; a notice that changes in the model later does not overwrite what the
    // player is typing.
    inputLabel_->setText(engine::valueText(engine::member(me(), "intr")));
    panel->addChild(inputLabel_);
}

void AllianceManageDialog::addGlow() {
    auto* badge = field<engine::Sprite>("legionSprite");
    const std::optional<std::string> glow = AllianceBadgeArt::badgeGlow(engine::member(me(), "pic"));
    if (!badge || !glow) return;
    auto particles = engine::ParticleSystem::create(*glow);
    particles->setName("badgeGlow");
    const engine::Size size = badge->contentSize();
    // Half the sprite's size puts the glow at its centre: a badge of 100 by 80 gives 50, 40. As a
    // child of the badge it moves along with it.
    particles->setPosition({size.width / 2, size.height / 2});
    badge->addChild(particles);
}

std::string AllianceManageDialog::noticeText() const {
    // Without an edit box the stored notice stands in, so a changed join mode can still be saved.
    return inputLabel_ ? inputLabel_->text() : engine::valueText(engine::member(me(), "intr"));
}

// Shows the construction owned over the construction needed, such as "1200/5000". Both fastTick
// and allianceRefresh come here.
void AllianceManageDialog::upgradeDataRefresh() {
    setStringForLabel("constructionLabel",
                      engine::valueText(engine::member(me(), "ctv")) + "/" + engine::valueText(levelNeed()));
    setStringForLabel("levelLabel", engine::valueText(engine::member(me(), "level")));
}

void AllianceManageDialog::fastTick(double) {
    setStringForLabel("nameLabel", engine::valueText(engine::member(me(), "name")));
    setStringForLabel("idLabel", engine::valueText(engine::member(me(), "id")));
    upgradeDataRefresh();
    // Relies on stateIndex_ staying within 1 to 3, which init and the two arrow handlers ensure.
    setStringForLabel("stateLabel", stateArr_[stateIndex_ - 1]);
    // The arrows are hidden at the ends, so the player sees a row of modes with a first and a last
    // one.
    setShown(field("leftButton"), stateIndex_ != 1);
    setShown(field("rightButton"), stateIndex_ != kModes);
    // Handed to onValueChange with the id as the watched value, so the picture follows pBannerId_
    // without the click handlers having to draw it.
    onValueChange("badgeIconId", pBannerId_,
                  [this] { AllianceBadgeArt::showBadge(field<engine::Sprite>("legionSprite"), pBannerId_); });
}

void AllianceManageDialog::leftButtonClick() {
    // Steps 3, 2, 1 and from 1 round to 3, so the index stays valid even if a tap arrives at the
    // end of the row.
    stateIndex_ = stateIndex_ == 1 ? kModes : stateIndex_ - 1;
}

void AllianceManageDialog::rightButtonClick() {
    // The mirror of leftButtonClick: 3 goes round to 1.
    stateIndex_ = stateIndex_ == kModes ? 1 : stateIndex_ + 1;
}

void AllianceManageDialog::upgradeButtonClick() {
    // The level limit is tested first, so at the top level the player is told of the limit and not
    // of lacking construction. A missing level counts as 0.
    if (engine::numberOr(engine::member(me(), "level"), 0) >= allianceCfg::kMaxLevel) {
        toast("alliance_level_limit");
        return;
    }
    // With 500 in hand and a need of 800 the request is not sent. A level without a row has a need
    // of 0, so it passes and the decision is left to the server.
    if (engine::numberOr(engine::member(me(), "ctv"), 0) < engine::numberOr(levelNeed(), 0)) {
        toast("alliance_lessConstruction");
        return;
    }
    // No callback is needed, since fastTick shows the new level and construction as soon as the
    // model has them.
    AllianceController::instance().upgradeAlliance({});
}

void AllianceManageDialog::modifyButtonClick() {
    // The badge chooser hands an id back only once it is applied: from then on it is the alliance's
    // badge, so that choosing it again costs nothing and the notice's save does not send it again.
    BaseUi::make<AllianceSelectBadgeDialog>(pBannerId_, guarded([this](int id) {
                                                pBannerId_ = id;
                                                pDefaultId_ = id;
                                            }),
                                            1, pDefaultId_)
        ->show();
}

void AllianceManageDialog::renameButtonClick() {
    SceneDialogs::open("AllianceRenameDialog");
}

void AllianceManageDialog::modifyOkButtonClick() {
    const std::string notice = noticeText();
    // The notice is judged before anything else, so a blocked or empty one stops the save even
    // when only the join mode was changed.
    if (shiled(notice)) {
        toast("content_shiled");
        return;
    }
    if (notice.empty()) {
        toast("alliance_notchar");
        return;
    }
    // Nothing to send. close() finds no unsaved change either, so it closes without asking and
    // does not lead back here.
    if (!hasUnsavedChange()) {
        close();
        return;
    }
    // The badge argument is 0 while the two ids are equal. After success the dialog is removed
    // directly: the remembered values are still the old ones, so close() would see a change and
    // ask again.
    AllianceController::instance().modifyAlliance(notice, pBannerId_ != pDefaultId_ ? pBannerId_ : 0,
                                                  stateIndex_, guarded([this] { removeFromParent(); }));
}

bool AllianceManageDialog::hasUnsavedChange() const {
    // Compares values instead of noting edits, so a mode moved from 2 to 3 and back to 2 counts as
    // unchanged.
    return stateIndex_ != pSaveAddType_ || noticeText() != pSaveNotice_;
}

void AllianceManageDialog::close() {
    // The base close is reached only without unsaved changes; otherwise the dialog stays open
    // behind the question.
    if (!hasUnsavedChange()) {
        BaseDialog::close();
        return;
    }
    // Saving goes through the confirm button's handler, so its checks apply here too: a refused
    // notice toasts and leaves the dialog open for correction.
    auto save = guarded([this] { modifyOkButtonClick(); });
    CommonDialogTool::dialog(
        getlocal("defenseOilWave_OverTitle"),
        getlocal("alliance_confirm", {engine::numberOr(allianceBaseCfg::get("modPicNeedGem"), 0)}),
        [save](CommonDialog& box) {
            // The question is closed before the save runs, so it is gone when the save toasts or
            // removes the dialog.
            box.close();
            save();
        });
}
