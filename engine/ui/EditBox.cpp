/*
 * Edits one UTF-8 string and shows it, or a placeholder, through a single label. A tap starts
 * editing, which takes the text focus and enables a listener that ends editing on a touch outside
 * the box. Typing and deleting work only in that state; they change `text_`, refresh the label and
 * then fire an event. Setters refresh the label too but fire nothing, and `endEditing` undoes what
 * `openKeyboard` set up.
 */
#include "engine/ui/EditBox.h"

#include <limits>

#include "engine/media/TextLayoutUtf8.h"
#include "engine/scene/DumpText.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TouchDispatcher.h"

namespace engine {

namespace {
// Sees every touch before the other listeners (only the modal wait layer comes earlier), never claims it.
constexpr int kOutsidePriority = std::numeric_limits<int>::min() + 1;

std::size_t countCharacters(std::string_view text) {
    std::size_t count = 0;
    // Counts decoded characters, not bytes; the loop relies on `decodeUtf8` moving `pos` forward.
    for (std::size_t pos = 0; pos < text.size(); ++count)
        decodeUtf8(text, pos);
    return count;
}

// The leading `characters` characters of `text`.
std::string_view leading(std::string_view text, std::size_t characters) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < characters && pos < text.size(); ++i)
        decodeUtf8(text, pos);
    // The cut falls between characters: of "aé", three bytes long, one character is 1 byte and two
    // are 3. Asking for more than there is gives the whole text.
    return text.substr(0, pos);
}

}  // namespace

std::shared_ptr<EditBox> EditBox::create(Size size, const std::string& background, TextureType type) {
    auto box = std::make_shared<EditBox>();
    loadPicture(*box->background_, background, type);
    box->setContentSize(size);
    return box;
}

EditBox::EditBox()
    : background_(std::make_shared<NineSliceSprite>()),
      display_(Label::create("", "", Label::kDefaultFontSize, {}, TextAlignH::Left, TextAlignV::Center)) {
    setAnchorPoint({0.5, 0.5});
    setTouchEnabled(true);
    outsideListener_ = std::make_shared<TouchListener>();
    outsideListener_->setEnabled(false);
    outsideListener_->onBegan = [this](const Touch& touch) {
        // Touches on the box itself leave the editing alone. Returning false lets the touch go on
        // to other listeners.
        if (editing_ && !hitTestTouch(touch.location)) endEditing();
        return false;
    };
    TouchDispatcher::instance().attach(*this, outsideListener_, kOutsidePriority);
}

std::string EditBox::describe() const {
    std::string line = Widget::describe();
    if (!placeholder_.empty()) line += " placeholder=" + dumpQuoted(placeholder_);
    // For password and private boxes the text is replaced by a bare word, which keeps the typed
    // content out of the description.
    if (password_)
        line += " password";
    else if (private_)
        line += " private";
    else
        line += " text=" + dumpQuoted(text_);
    if (editing_) line += " editing";
    return line;
}

void EditBox::setText(const std::string& text) {
    text_ = text;
    refreshDisplay();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refreshDisplay();
}

void EditBox::setFont(const std::string& fontName, int size) {
    fontName_ = fontName;
    fontSize_ = size;
    refreshDisplay();
}

void EditBox::setFontColor(Color4B color) {
    fontColor_ = color;
    refreshDisplay();
}

void EditBox::setPlaceholderFont(const std::string& fontName, int size) {
    placeholderFontName_ = fontName;
    placeholderFontSize_ = size;
    refreshDisplay();
}

void EditBox::setPlaceholderFontColor(Color4B color) {
    placeholderColor_ = color;
    refreshDisplay();
}

void EditBox::setPasswordEnabled(bool password) {
    password_ = password;
    refreshDisplay();
}

void EditBox::openKeyboard() {
    if (editing_) return;
    // Set before the event fires, so a listener that calls `openKeyboard` again returns at the
    // check above.
    editing_ = true;
    outsideListener_->setEnabled(true);
    KeyDispatcher::instance().setTextFocus(*this);
    fire(EventType::EditingDidBegin);
}

void EditBox::insertText(const std::string& utf8) {
    if (!editing_) return;
    std::string typed = utf8;
    // Line breaks go before the length is measured, so they use up no room. With a limit of 5 and
    // "abc" present, typing "d\nef" becomes "def", is cut to "de" and gives "abcde".
    if (mode_ == InputMode::SingleLine) std::erase_if(typed, [](char c) { return c == '\n' || c == '\r'; });
    if (maxLength_ > 0) {
        const std::size_t have = countCharacters(text_);
        // `setText` applies no limit, so the text may already be too long; the test keeps the
        // unsigned subtraction from wrapping. A limit of 0 or less means none.
        const std::size_t room = have >= static_cast<std::size_t>(maxLength_) ? 0 : maxLength_ - have;
        typed = std::string(leading(typed, room));
    }
    if (typed.empty()) return;
    text_ += typed;
    refreshDisplay();
    fire(EventType::TextChanged);
}

void EditBox::deleteBackward() {
    if (!editing_ || text_.empty()) return;
    const std::size_t characters = countCharacters(text_);
    // Removes a whole character: "aé" shrinks from 3 bytes to 1. The count is at least 1 here
    // because empty text has returned above.
    text_.resize(leading(text_, characters - 1).size());
    refreshDisplay();
    fire(EventType::TextChanged);
}

void EditBox::submit() {
    if (!editing_) return;
    // Fired while still editing. If the listener ends the editing itself, the call below does
    // nothing and EditingDidEnd is not fired twice.
    fire(EventType::Return);
    endEditing();
}

void EditBox::endEditing() {
    if (!editing_) return;
    editing_ = false;
    outsideListener_->setEnabled(false);
    KeyDispatcher::instance().clearTextFocus(*this);
    fire(EventType::EditingDidEnd);
}

std::vector<const Node*> EditBox::renderParts() const {
    std::vector<const Node*> parts;
    if (!background_->pictureName().empty()) parts.push_back(background_.get());
    // The label is listed even when it has nothing to show, unlike a background without a picture.
    parts.push_back(display_.get());
    return parts;
}

void EditBox::onSizeChanged() {
    fitPicture(*background_, true);
    const Size size = contentSize();
    // The label covers the whole box and is centred on it, so its left alignment starts at the
    // box's edge.
    display_->setDimensions({size.width, size.height});
    display_->setAnchorPoint({0.5, 0.5});
    display_->setPosition(size.width / 2, size.height / 2);
}

void EditBox::onTapped() {
    openKeyboard();
}

// Leaving the scene ends the editing quietly: the screen around the box is closing.
void EditBox::onExit() {
    Widget::onExit();
    if (!editing_) return;
    editing_ = false;
    outsideListener_->setEnabled(false);
    KeyDispatcher::instance().clearTextFocus(*this);
}

void EditBox::refreshDisplay() {
    // Both styles share one label, so each branch sets font, size, colour and string anew;
    // otherwise the placeholder's style would stay on typed text.
    if (text_.empty()) {
        display_->setFontName(placeholderFontName_);
        display_->setFontSize(placeholderFontSize_);
        display_->setTextColor(placeholderColor_);
        display_->setString(placeholder_);
    } else {
        display_->setFontName(fontName_);
        display_->setFontSize(fontSize_);
        display_->setTextColor(fontColor_);
        // One star per character, not per byte: "aé" shows as "**". `text_` itself stays unmasked.
        display_->setString(password_ ? std::string(countCharacters(text_), '*') : text_);
    }
}

void EditBox::fire(EventType type) {
    // Calls a copy, so a listener that replaces the stored callback does not destroy the one
    // running.
    if (EventCallback callback = eventCallback_) callback(*this, type);
}

}  // namespace engine
