/*
 * Builds a one-line input dialog and turns its OK button into either a callback with the edited
 * text or a gift code request. The type given to the constructor decides the mode for good: init()
 * sets up the edit box by it, bindLocalString() picks the texts and okButtonClick() branches on
 * it. In text mode the result goes straight to the callback and the dialog closes. In code mode
 * the dialog stays open until the reply, where flag 0 closes it and any other flag goes to
 * refused().
 */
#include "app/ui/activationCode/ActivationCodeDialog.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/CommonDialogFrame5Ui.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/EditBox.h"

namespace {

// Up to this size a double holds each whole number exactly; refused() quotes no flag beyond it,
// since its digits could be off.
constexpr double kLargestWhole = 9007199254740992.0;

// Made by name from [index, type, content], each optional; a caller that wants the text back makes it
// in code with its callback.
const engine::ClassRegistrar<BaseUi> registrar{
    "ActivationCodeDialog", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // A missing argument reads as null, so a short list or no list at all still makes a
        // dialog.
        auto at = [&](std::size_t i) {
            return args.is_array() && i < args.size() ? args[i] : nlohmann::json();
        };
        // No value here becomes 0 in the constructor, so an unusable type means gift code mode.
        // For example [5, 3, "abc"] opens the text mode on "abc", while [] opens the code mode.
        auto whole = [](const nlohmann::json& value) -> std::optional<int> {
            if (auto n = engine::wholeOf(value, "ActivationCodeDialog argument")) return static_cast<int>(*n);
            return std::nullopt;
        };
        std::optional<std::string> content;
        if (at(2).is_string()) content = at(2).get<std::string>();
        return BaseUi::make<ActivationCodeDialog>(whole(at(0)), whole(at(1)),
                                                  ActivationCodeDialog::Callback{}, content);
    }};
const DevOpener devOpener{"ActivationCodeDialog",
                          {.arguments = {{"index", DevOpener::Kind::Number, true},
                                         {"tType", DevOpener::Kind::Number, true},
                                         {"content", DevOpener::Kind::Text, true}}}};

}  // namespace

ActivationCodeDialog::ActivationCodeDialog(std::optional<int> index, std::optional<int> tType,
                                           Callback callback, std::optional<std::string> content)
    : BaseDialog(uiPath("activationCode", "ActivationCodeDialog")),
      index(index.value_or(0)),
      type(tType.value_or(0)),
      call(std::move(callback)),
      contet(content.value_or("")) {
    FLEET_HANDLERS(ActivationCodeDialog, okButtonClick, cancelButtonClick);
}

void ActivationCodeDialog::init() {
    BaseDialog::init();
    if (auto* frame = findField("commonDialogFrame5Ui");
        auto* framed = dynamic_cast<CommonDialogFrame5Ui*>(frame)) {
        framed->setCloseCallback(guarded([this] { close(); }));
    }
    // Without this background no edit box is made; pEditInput then stays null and okButtonClick()
    // does nothing.
    auto* background = field("inputBGImage");
    if (!background) return;
    const engine::Size size = background->contentSize();
    pEditInput =
        engine::EditBox::create(size, "ccs/UiImages/image9/CommonClearBtn.png", engine::TextureType::Frame);
    pEditInput->setPosition(size.width / 2, size.height / 2);
    pEditInput->setFont(getFont(), kFontSize);
    pEditInput->setPlaceholderFont(getFont(), kFontSize);
    pEditInput->setInputMode(engine::EditBox::InputMode::SingleLine);
    pEditInput->setReturnType(engine::EditBox::ReturnType::Done);
    // The content passed in is put into the box in text mode alone; a gift code starts from an
    // empty box.
    if (textMode()) {
        pEditInput->setMaxLength(kTextLength);
        pEditInput->setPlaceHolder(getlocal("chat_inputHolder"));
        pEditInput->setText(contet);
    } else {
        pEditInput->setMaxLength(kCodeLength);
        pEditInput->setPlaceHolder(getlocal("activationCodePlaceHolder"));
    }
    background->addChild(pEditInput, 1);
}

void ActivationCodeDialog::bindLocalString() {
    if (auto* frame = dynamic_cast<CommonDialogFrame5Ui*>(findField("commonDialogFrame5Ui")))
        frame->setTitle(getlocal(textMode() ? "GoldMine_UserSay" : "system_gifts"));
    setLocalStringForLabel("titleLabel", textMode() ? "goldMineCodeInputTitle" : "activationCodeInputTitle");
    setLocalStringForButton("okButton", "confirm");
    setLocalStringForButton("cancelButton", "cancel");
}

// With index 5 and content "abc", pressing OK at once calls back (5, "abc"), and editing to "abd"
// calls back (0, "abd"). An empty text is turned away here in code mode only.
void ActivationCodeDialog::okButtonClick() {
    if (!pEditInput) return;
    const std::string text = pEditInput->text();
    if (textMode()) {
        if (shiled(text)) {
            CommonDialogTool::tips(getlocal("content_shiled"));
            return;
        }
        // The dialog may be the last hold on itself and on the callback.
        auto keep = shared_from_this();
        Callback callback = call;
        if (callback) {
            if (text != contet)
                callback(0, text);
            else
                callback(index, contet);
        }
        close();
        return;
    }
    if (text.empty()) {
        CommonDialogTool::tips(getlocal("activationCodeFailure"));
        return;
    }
    requests().getActivationCode(text, onSuccess([this](const nlohmann::json& data) {
                                     const nlohmann::json& flag = engine::member(data, "flag");
                                     // A reply without a numeric flag does not compare equal to 0,
                                     // so it counts as a refusal and not as a granted gift.
                                     if (engine::numberOf(flag) == 0.0) {
                                         CommonDialogTool::tips(getlocal("activationCodeSuccess"));
                                         close();
                                         return;
                                     }
                                     refused(flag);
                                 }));
}

// Flag 3 looks up "activationCodeFailure3" and, where that text does not exist, shows the plain
// failure text followed by " 3". Flags such as 2.5, or a missing one, get the plain text alone.
void ActivationCodeDialog::refused(const nlohmann::json& flag) {
    const std::string plain = getlocal("activationCodeFailure");
    const auto number = engine::numberOf(flag);
    // A flag that is no whole number names no reason.
    if (!number || std::floor(*number) != *number || std::fabs(*number) > kLargestWhole) {
        CommonDialogTool::tips(plain);
        return;
    }
    const std::string code = std::to_string(engine::wholeNumber(*number).value_or(0));
    const std::string key = "activationCodeFailure" + code;
    CommonDialogTool::tips(getIsExist(key) ? getlocal(key) : plain + " " + code);
}

void ActivationCodeDialog::cancelButtonClick() {
    close();
}
