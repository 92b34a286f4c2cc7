#pragma once
// A small framed dialog with one line of text input and two buttons, in one of two modes chosen by its
// type:
// - gift codes (any type but 3): the typed code goes to the server, which grants the gift or names the
//   reason of its refusal; a refused code leaves the dialog open to correct it;
// - text input (type 3): edits a short text and hands it back. The callback gets (0, the new text) when
//   the text changed and (index, content) exactly as passed in when it did not; a text with a blocked word
//   is refused and the dialog stays open.
// It shows at once, without a show animation, and only its buttons close it.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

namespace engine {
class EditBox;
}

class ActivationCodeDialog : public BaseDialog {
  public:
    using Callback = std::function<void(int index, const std::string& text)>;
    static constexpr int kTextInput = 3;
    static constexpr int kTextLength = 20;
    static constexpr int kCodeLength = 16;
    static constexpr int kFontSize = 22;

    ActivationCodeDialog(std::optional<int> index, std::optional<int> tType, Callback callback = {},
                         std::optional<std::string> content = std::nullopt);

    void okButtonClick();
    void cancelButtonClick();
    engine::EditBox* input() const { return pEditInput.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    bool textMode() const { return type == kTextInput; }
    void refused(const nlohmann::json& flag);

    int index;
    int type;
    Callback call;
    std::string contet;
    std::shared_ptr<engine::EditBox> pEditInput;
};
