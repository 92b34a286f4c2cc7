/*
 * Builds the name field inside its background image, writes the price line on each tick and, on
 * confirm, checks the typed name before sending it. The price line and the gem check both read
 * `price()`, so the amount shown and the amount tested come from one config entry. The reply
 * handler captures nothing of the dialog, which lets it run after `close()` and answer through
 * toasts alone.
 */
#include "app/ui/alliance/AllianceRenameDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/allianceBaseCfg.h"
#include "app/core/ui/dialogs/CommonDialogFrame5Ui.h"
#include "app/models/Alliance.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/EditBox.h"

REGISTER_CLASS(BaseUi, AllianceRenameDialog);

namespace {

void toast(const std::string& key) {
    CommonDialogTool::tips(getlocal(key));
}

// An entry that is missing or not a number counts as 0, and then the gem check in `okButtonClick`
// turns away nobody who holds 0 gems or more.
double price() {
    return engine::numberOr(allianceBaseCfg::get("modNameNeedGem"), 0);
}

// The toast of the reply's `nameflag`; nothing for a value outside 0 to 4.
const char* verdict(const nlohmann::json& flag) {
    static const char* const keys[] = {"player_renameSuccess", "checkNameError_1", "alliance_longNot",
                                       "checkNameError_3", "checkNameError_4"};
    const std::optional<long long> value = engine::wholeOf(flag, "nameflag");
    // The empty case is tested first because the comparisons dereference the value. The bound 4 is
    // the last index of the five `keys`, so a sixth text needs the bound raised with it.
    if (!value || *value < 0 || *value > 4) return nullptr;
    return keys[*value];
}

}  // namespace

AllianceRenameDialog::AllianceRenameDialog() : BaseDialog(uiPath("alliance", "AllianceRenameDialog")) {
    FLEET_HANDLERS(AllianceRenameDialog, okButtonClick, cancelButtonClick);
}

AllianceRenameDialog::~AllianceRenameDialog() = default;

void AllianceRenameDialog::bindLocalString() {
    setLocalStringForButton("cancelButton", "cancel");
    setLocalStringForButton("okButton", "confirm");
}

void AllianceRenameDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame5Ui*>(findField("commonDialogFrame5Ui"))) {
        frame->setTitle(getlocal("alliance_rename"));
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    auto* background = field("inputBGImage");
    // Without the background there is no field: `pEditInput_` stays null, and `okButtonClick`
    // returns at its first test.
    if (!background) return;
    const engine::Size size = background->contentSize();
    // A background 300 wide gives a field 270 wide, with the height taken over unchanged.
    pEditInput_ =
        engine::EditBox::create({size.width - kInputNarrower, size.height},
                                "ccs/UiImages/image9/CommonClearBtn.png", engine::TextureType::Frame);
    pEditInput_->setName("pEditInput");
    pEditInput_->setPosition(size.width / 2, size.height / 2);
    pEditInput_->setFont(getFont(1), kFontSize);
    pEditInput_->setPlaceholderFont(getFont(1), kFontSize);
    pEditInput_->setInputMode(engine::EditBox::InputMode::SingleLine);
    pEditInput_->setReturnType(engine::EditBox::ReturnType::Done);
    pEditInput_->setMaxLength(kNameLength);
    pEditInput_->setPlaceHolder("");
    const nlohmann::json& name = engine::member(Alliance::instance().getAlianceMe(), "name");
    // A missing name starts the field empty instead of showing the text form of a null value.
    pEditInput_->setText(name.is_null() ? std::string() : engine::valueText(name));
    background->addChild(pEditInput_, 1);
}

void AllianceRenameDialog::fastTick(double) {
    setLocalStringForLabel("desc2Label", "alliance_rename_cost");
    setStringForLabel("desc2goldLabel", engine::valueText(price()));
}

void AllianceRenameDialog::okButtonClick() {
    if (!pEditInput_) return;
    const std::string name = pEditInput_->text();
    // Both checks leave the dialog open when they refuse, so the typed name is kept and can be
    // corrected.
    if (shiled(name)) {
        toast("content_shiled");
        return;
    }
    // Gems equal to the price are enough: at a price of 500, a player with 500 passes and one with
    // 499 gets the toast.
    if (Player::instance().gem() < price()) {
        toast("error_gemNotEnough");
        return;
    }
    // The dialog is gone when the reply comes: the reply touches no screen.
    GameRequests::unguarded().changeAlliancename(name, [](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) {
            toast("player_renameFail");
            return;
        }
        if (const char* key = verdict(engine::member(engine::member(envelope, "data"), "nameflag")))
            toast(key);
    });
    close();
}
