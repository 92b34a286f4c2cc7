/*
 * Shows one medal, or a bare medal type, and offers the actions that fit its owner and its place.
 * The constructor arguments fix the source: isOther_ picks the record that is read, position_ and
 * slot_ say where the medal should be worn, and viewType_ decides whether the type comes from the
 * record or from setMedalType(). draw() turns these into the worn and owned flags that control the
 * buttons, and the click handlers test the state again before they act. Replacing, remoulding and
 * upgrading open other dialogs; taking off is a request sent from here.
 */
#include "app/ui/medal/MedalDetailDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/dev/DevOpener.h"
#include "app/models/CampModels.h"
#include "app/models/Medal.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/medal/MedalBigIconUi.h"
#include "app/ui/medal/MedalChangeDialog.h"
#include "app/ui/medal/MedalSelectDialog.h"
#include "app/ui/medal/MedalText.h"
#include "app/ui/medal/MedalUpgradeDialog.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, MedalDetailDialog, std::optional<std::string>, std::optional<int>, std::optional<int>,
               std::optional<bool>, std::optional<int>);
// The account's best medal, worn in the first slot of the leader's line-up place.
static const DevOpener devOpener{"MedalDetailDialog",
                                 {.arguments = {{"medalId", DevOpener::Kind::Text, true},
                                                {"position", DevOpener::Kind::Number, true},
                                                {"slot", DevOpener::Kind::Number, true},
                                                {"isOther", DevOpener::Kind::Flag, true},
                                                {"viewType", DevOpener::Kind::Number, true}},
                                  .sample = "w1,1,1"}};

// Omitted arguments become an empty id, position -1 and slot 0. Positions and slots count from 1,
// so these defaults name no place and the medal counts as not worn.
MedalDetailDialog::MedalDetailDialog(std::optional<std::string> medalId, std::optional<int> position,
                                     std::optional<int> slot, std::optional<bool> isOther,
                                     std::optional<int> viewType)
    : BaseDialog(uiPath("medal", "MedalDetailDialog")),
      medalId_(medalId.value_or("")),
      position_(position.value_or(-1)),
      slot_(slot.value_or(0)),
      isOther_(isOther.value_or(false)),
      viewType_(viewType.value_or(0)) {
    FLEET_HANDLERS(MedalDetailDialog, changeButtonClick, unLoadButtonClick, partChangeButtonClick,
                   upgradeButtonClick);
}

void MedalDetailDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("medal_details"));
    setLocalStringForLabel("typeTitleLabel", "type_str");
    setLocalStringForLabel("rankTitleLabel", "class");
    setLocalStringForLabel("levelTitleLabel", "level");
    setLocalStringForLabel("medalDescTitleLabel", "medal_desc_title");
    setLocalStringForButton("changeButton", "exchange");
    setLocalStringForButton("unLoadButton", "unload");
    setLocalStringForButton("partChangeButton", "change");
    setLocalStringForButton("upgradeButton", "upgrade");
    draw();
}

// The type is used in the type view alone; in the other views shownType() reads it from the
// medal's record. A type view shows an empty type until this is called.
void MedalDetailDialog::setMedalType(const std::string& medalType) {
    medalType_ = medalType;
    draw();
}

std::string MedalDetailDialog::shownType() const {
    if (viewType_ == kTypeView) return medalType_;
    return MedalText::typeOf(MedalText::medals(isOther_), medalId_);
}

// True only if the slot holds this very medal now, so it turns false once the medal is moved or
// replaced while the dialog is open.
bool MedalDetailDialog::isWornThere() const {
    // The position and slot are checked before the line-up is read with them. The empty id is
    // ruled out because it would equal the empty id of an unfilled slot.
    if (viewType_ == kTypeView || medalId_.empty() || !MedalText::validPosition(position_) ||
        !MedalText::validSlot(slot_))
        return false;
    return MedalText::medalIdAt(CampModels(isOther_).entry(position_), slot_) == medalId_;
}

void MedalDetailDialog::fastTick(double) {
    draw();
}

void MedalDetailDialog::draw() {
    const MedalRecord& medals = MedalText::medals(isOther_);
    const bool bare = viewType_ == kTypeView;
    // One branch is a temporary, so the whole expression yields a temporary: the medal is copied,
    // and the reference keeps that copy alive to the end of draw().
    const nlohmann::json& medal = bare ? nlohmann::json::object() : medals.getMedalByMedalId(medalId_);
    const std::string type = shownType();
    const bool worn = isWornThere();
    const bool owned = !bare && !isOther_ && medal.is_object();
    // Both flags are in the key because a medal can be put on or taken off without its own data
    // changing, and the buttons must still follow.
    const nlohmann::json key = {type, medal, worn, owned};
    onValueChange("medal", key, [&] {
        if (auto* icon = dynamic_cast<MedalBigIconUi*>(findField("medalBigIconUi"))) icon->setMedalType(type);
        setStringForLabel("nameLabel",
                          bare ? MedalRecord::getNameByType(type) : medals.getMedalNameWithChange(medalId_));
        MedalText::colourByQuality(field<engine::Label>("nameLabel"), MedalText::quality(type));
        setLocalStringForLabel("typeLabel", "medal_type_" + MedalText::kind(type));
        setStringForLabel("rankLabel", std::to_string(MedalText::quality(type)));
        // An empty object has no levels to read, so the type view sets its own: level 1 and
        // remould 0.
        const long long level = bare ? 1 : MedalText::level(medal);
        const long long remould = bare ? 0 : MedalText::remould(medal);
        // Only the level pair is hidden in the type view; the bonuses below are still worked out
        // from the level set above.
        for (const char* name : {"levelTitleLabel", "levelLabel"})
            setShown(field(name), !bare);
        setStringForLabel("levelLabel", std::to_string(level));
        setStringForLabel("attri1TitleLabel", MedalText::levelTitle(type));
        setStringForLabel("attri1Label", Medal::getLevelValue(type, level));
        setStringForLabel("attri2TitleLabel", MedalText::remouldTitle(type));
        setStringForLabel("attri2Label", Medal::getClvValue(type, remould));
        setLocalStringForLabel("medalDescLabel", "medal_desc_" + MedalText::kind(type));
        // Replacing and taking off need the slot as well as ownership. An own medal opened without
        // a position therefore offers only the remould and the upgrade.
        setShown(field("changeButton"), owned && worn);
        setShown(field("unLoadButton"), owned && worn);
        setShown(field("partChangeButton"), owned);
        setShown(field("upgradeButton"), owned);
    });
}

void MedalDetailDialog::changeButtonClick() {
    // The buttons were drawn from an earlier state, so the slot is tested again: it may have
    // changed since, and the request or choice would then concern another medal.
    if (!isWornThere() || isOther_) return;
    auto select = BaseUi::make<MedalSelectDialog>(position_, slot_);
    // The choice is handed this dialog as the one it replaces; shared_from_this() requires that
    // the dialog is owned by a shared_ptr, as BaseUi::make provides.
    select->setReplacedFrom(std::static_pointer_cast<BaseDialog>(shared_from_this()));
    select->show();
}

void MedalDetailDialog::unLoadButtonClick() {
    if (!isWornThere() || isOther_) return;
    // The dialog closes only in the success callback, so a refused take-off leaves it open with
    // the medal still shown.
    requests().unLoadMedal(position_, medalId_, slot_, onSuccess([this](const nlohmann::json&) { close(); }));
}

void MedalDetailDialog::partChangeButtonClick() {
    if (isOther_ || medalId_.empty()) return;
    // This type makes the arrows page through the medals worn at the wearer's position, not
    // through the whole collection.
    BaseUi::make<MedalChangeDialog>(medalId_, MedalChangeDialog::kSlotMedals)->show();
}

void MedalDetailDialog::upgradeButtonClick() {
    if (isOther_ || medalId_.empty()) return;
    BaseUi::make<MedalUpgradeDialog>(medalId_)->show();
}
