/*
 * Places a text input on a background field, lets the dice fill it with a random name, and sends
 * its text to the server once three local checks have passed. A failed check or a refused reply
 * shows a toast and leaves the dialog open for another try, while success closes it. If the layout
 * has no background field there is no input, and confirming does nothing.
 */
#include "app/ui/mainUi/MainUserRenameDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/FrameAnimation.h"
#include "app/core/ui/dialogs/CommonDialogFrame5Ui.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"

REGISTER_CLASS(BaseUi, MainUserRenameDialog);

namespace {
// Numbering starts at 1, so the dice runs through login_sz_1.png to login_sz_4.png.
constexpr int kDiceFaces = 4;
// The highest `nameflag` with a text of its own. A further refusal code needs this raised and a
// matching "checkNameError_n" text.
constexpr long long kLastRefusal = 4;
}  // namespace

MainUserRenameDialog::MainUserRenameDialog() : BaseDialog(uiPath("mainUi", "MainUserRenameDialog")) {
    FLEET_HANDLERS(MainUserRenameDialog, okButtonClick, cancelButtonClick, diceButtonClick);
}

// Defined here, where FrameAnimation is a complete type. The header only declares it, and the
// unique_ptr needs the full type to delete it.
MainUserRenameDialog::~MainUserRenameDialog() = default;

void MainUserRenameDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame5Ui*>(findField("commonDialogFrame5Ui")))
        frame->setTitle(getlocal("player_rename_title"));
    if (auto* background = field("inputBGImage")) {
        const engine::Size size = background->contentSize();
        input_ =
            engine::EditBox::create({size.width - kInputNarrower, size.height},
                                    "ccs/UiImages/image9/CommonClearBtn.png", engine::TextureType::Frame);
        input_->setPosition(size.width / 2, size.height / 2);
        input_->setFont(getFont(1), kFontSize);
        input_->setPlaceholderFont(getFont(), kFontSize);
        input_->setInputMode(engine::EditBox::InputMode::SingleLine);
        input_->setReturnType(engine::EditBox::ReturnType::Done);
        input_->setMaxLength(kNameLength);
        input_->setPlaceHolder(getlocal("chat_inputHolder"));
        input_->setText(Player::instance().nickname());
        background->addChild(input_, 1);
    }
    // The lookup gives a raw pointer. shared_from_this joins the ownership the node already has,
    // where a new shared_ptr built from the raw pointer would delete the sprite a second time.
    if (auto* face = dynamic_cast<engine::Sprite*>(findField("diceImage")))
        dice_ = std::make_unique<FrameAnimation>(
            std::static_pointer_cast<engine::Sprite>(face->shared_from_this()));
}

void MainUserRenameDialog::bindLocalString() {
    setLocalStringForLabel("nameLabel", "player_rename_name");
    setLocalStringForLabel("desc1Label", "player_rename_desc1");
    setLocalStringForLabel("desc2Label", "player_rename_desc2");
    setLocalStringForButton("okButton", "confirm");
    setLocalStringForButton("cancelButton", "cancel");
}

void MainUserRenameDialog::diceButtonClick() {
    // Rolling only replaces the text in the input; nothing is sent until the player confirms, so
    // the name can be rolled again or edited.
    if (input_) input_->setText(Player::instance().getRandomName());
    if (dice_) dice_->play("ccs/UiImages/login/login_sz_%d.png", 1, kDiceFaces, kDiceFrameSeconds);
}

void MainUserRenameDialog::okButtonClick() {
    if (!input_) return;
    const std::string name = input_->text();
    // The checks run one after another and each returns with its own toast, so the player sees one
    // reason at a time and the request goes out only when all three pass.
    if (name.empty()) {
        CommonDialogTool::tips(getlocal("chooseNameNil"));
        return;
    }
    if (shiled(name)) {
        CommonDialogTool::tips(getlocal("content_shiled"));
        return;
    }
    if (!checkUserName(name)) {
        CommonDialogTool::tips(getlocal("content_error"));
        return;
    }
    requests().changename(name, [this](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) {
            CommonDialogTool::tips(getlocal("player_renameFail"));
            return;
        }
        // The flag may be empty when the reply holds no usable number. It then equals neither 0
        // nor a refusal and ends in the general failure toast.
        const auto flag =
            engine::wholeOf(engine::member(engine::member(envelope, "data"), "nameflag"), "nameflag");
        if (flag == 0) {
            CommonDialogTool::tips(getlocal("player_renameSuccess"));
            close();
            return;
        }
        // The flag is tested for a value before it is read. A 2 shows "checkNameError_2", while a
        // 5 or a negative number falls through to the general failure.
        if (flag && *flag >= 1 && *flag <= kLastRefusal) {
            CommonDialogTool::tips(getlocal("checkNameError_" + std::to_string(*flag)));
            return;
        }
        CommonDialogTool::tips(getlocal("player_renameFail"));
    });
}
