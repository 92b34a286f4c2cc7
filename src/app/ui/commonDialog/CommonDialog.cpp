/*
 * Shows a title and a text and either asks a question or simply informs, depending on whether a
 * callback was given. The title is written once in `init`; the text is watched from `fastTick`,
 * which leads to `drawContent`, so `setContent` only has to store the new string. Both may hold
 * markup, in which case the plain label is turned into rich text after its string is set.
 */
#include "app/ui/commonDialog/CommonDialog.h"

#include <nlohmann/json.hpp>

#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CommonDialog, std::string, std::string);
static const DevOpener devOpener{
    "CommonDialog",
    {.arguments = {{"title", DevOpener::Kind::Text}, {"content", DevOpener::Kind::Text}},
     .sample = "Notice,The harbour is quiet today."}};

namespace {
constexpr engine::Color3B kWhite{255, 255, 255};

bool hasValueMarkup(const std::string& text) {
    return text.find("[txt") != std::string::npos;
}
}  // namespace

CommonDialog::CommonDialog(std::string title, std::string content, Callback callback)
    : BaseDialog(uiPath("commonDialog", "CommonDialog")),
      title_(std::move(title)),
      content_(std::move(content)),
      callback_(std::move(callback)) {
    FLEET_HANDLERS(CommonDialog, bottomButton1Click, bottomButton2Click, bottomButton3Click);
}

void CommonDialog::init() {
    BaseDialog::init();
    setActionType(kNoAction);
    const bool asks = static_cast<bool>(callback_);
    // A callback shows the pair 1 and 3 and hides 2; without one only button 2 shows. A button
    // absent from the layout is skipped.
    if (auto* cancel = field("bottomButton1")) cancel->setVisible(asks);
    if (auto* alone = field("bottomButton2")) alone->setVisible(!asks);
    if (auto* confirm = field("bottomButton3")) confirm->setVisible(asks);
    setStringForLabel("dialogTitleLabel", title_);
    if (hasValueMarkup(title_))
        changeLabel2UiRich(field<engine::Label>("dialogTitleLabel"), kWhite, kRichFontSize);
}

void CommonDialog::bindLocalString() {
    setLocalStringForButton("bottomButton1", "cancel");
    setLocalStringForButton("bottomButton2", "confirm");
    setLocalStringForButton("bottomButton3", "confirm");
}

void CommonDialog::fastTick(double) {
    // The drawing hangs on the value, not on the setter: several `setContent` calls between two
    // ticks end in one drawing of the last text.
    onValueChange("content", content_, [this] { drawContent(); });
}

void CommonDialog::drawContent() {
    auto* label = field<engine::Label>("contentLabel");
    if (!label) return;
    label->setString(content_);
    if (hasValueMarkup(content_))
        changeLabel2UiRich(label, kWhite, kRichFontSize);
    else if (content_.find("[/color]") != std::string::npos)
        changeLabel2Rich(label, kRichFontSize);
    else if (auto rich = labelRich(*label)) {
        // Plain text that follows a rich one: the rich node made earlier still covers for the
        // label, so it is hidden and the label brought back.
        rich->setVisible(false);
        label->setVisible(true);
    }
}

void CommonDialog::bottomButton1Click() {
    close();
}

void CommonDialog::bottomButton2Click() {
    close();
}

void CommonDialog::bottomButton3Click() {
    // Calling an empty `std::function` throws, hence the test.
    if (callback_) callback_(*this);
}
