#pragma once
// The toolkit's text input box: a widget of a given size with a nine-slice background, showing its text or,
// while empty, a placeholder in fonts, sizes and colours of their own. A tap starts editing: the keyboard's
// text, Backspace and the return key (KeyDispatcher) then go to the box; the return key, the back key, a
// touch outside the box or another box taking the focus end the editing.
//
// Typed text keeps to the maximum length (in characters; 0 for none), and a single-line box drops line
// breaks from it. A password box shows one "*" per character and never puts its text in the scene dump
// (describe) or in a log line; text() still gives the text to the code that sends it. A box with private
// text shows it as it stands (a proposed password the player must note) but keeps it out of the dump and the
// log the same way.
//
// Drawing: renderParts() gives the background, then displayLabel(): the masked or plain text, or the
// placeholder, left-aligned and centred vertically.

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/KeyDispatcher.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Widget.h"

namespace engine {

class EditBox : public Widget, public TextInputTarget {
  public:
    enum class EventType { EditingDidBegin, TextChanged, Return, EditingDidEnd };
    enum class InputMode { Any, SingleLine };
    enum class ReturnType { Default, Done };
    using EventCallback = std::function<void(EditBox& box, EventType type)>;

    static std::shared_ptr<EditBox> create(Size size, const std::string& background = "",
                                           TextureType type = TextureType::File);
    EditBox();

    std::string kind() const override { return "EditBox"; }
    std::string describe() const override;

    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& placeHolder() const { return placeholder_; }

    void setFont(const std::string& fontName, int size);
    void setFontColor(Color4B color);
    void setPlaceholderFont(const std::string& fontName, int size);
    void setPlaceholderFontColor(Color4B color);

    void setMaxLength(int characters) { maxLength_ = characters < 0 ? 0 : characters; }
    int maxLength() const { return maxLength_; }
    void setInputMode(InputMode mode) { mode_ = mode; }
    InputMode inputMode() const { return mode_; }
    void setReturnType(ReturnType type) { returnType_ = type; }
    ReturnType returnType() const { return returnType_; }
    void setPasswordEnabled(bool password);
    bool isPasswordEnabled() const { return password_; }
    void setPrivateText(bool isPrivate) { private_ = isPrivate; }
    bool isPrivateText() const { return private_; }

    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    // Starts editing as a tap does.
    void openKeyboard();
    bool isEditing() const { return editing_; }

    // TextInputTarget
    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    void submit() override;
    void endEditing() override;

    const NineSliceSprite& background() const { return *background_; }
    // What the box shows: the text (masked in a password box) or the placeholder.
    const Label& displayLabel() const { return *display_; }
    bool isShowingPlaceholder() const { return text_.empty(); }
    std::vector<const Node*> renderParts() const override;

  protected:
    void onSizeChanged() override;
    void onTapped() override;
    void onExit() override;

  private:
    void refreshDisplay();
    void fire(EventType type);

    std::shared_ptr<NineSliceSprite> background_;
    std::shared_ptr<Label> display_;
    std::shared_ptr<TouchListener> outsideListener_;
    std::string text_;
    std::string placeholder_;
    std::string fontName_, placeholderFontName_;
    int fontSize_ = Label::kDefaultFontSize, placeholderFontSize_ = Label::kDefaultFontSize;
    Color4B fontColor_{255, 255, 255, 255};
    Color4B placeholderColor_{128, 128, 128, 255};
    int maxLength_ = 0;
    InputMode mode_ = InputMode::Any;
    ReturnType returnType_ = ReturnType::Default;
    bool password_ = false;
    bool private_ = false;
    bool editing_ = false;
    EventCallback eventCallback_;
};

}  // namespace engine
