/*
 * Shows one of three pictures with a title over it, and keeps all of them sized and zoomed
 * together. Loading a picture or changing the title leads to a new size or a refit, and
 * `onSizeChanged` ends in `onPressStateChanged`, which settles the grey tint and the press zoom.
 * Drawing asks `look` for the current state and falls back to the normal picture where that state
 * has none. `zoomShown_` records the zoom already applied, so it must change together with the
 * scales of the parts.
 */
#include "engine/ui/Button.h"

#include "engine/scene/DumpText.h"
#include "engine/ui/Panel.h"

namespace engine {

namespace {
constexpr int kTitleFontSize = 14;
}

std::shared_ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled, TextureType type) {
    auto button = std::make_shared<Button>();
    button->loadTextures(normal, pressed, disabled, type);
    return button;
}

Button::Button()
    : normal_(std::make_shared<NineSliceSprite>()),
      pressed_(std::make_shared<NineSliceSprite>()),
      disabled_(std::make_shared<NineSliceSprite>()),
      title_(Label::create("", "", kTitleFontSize, {}, TextAlignH::Center, TextAlignV::Center)) {
    setAnchorPoint({0.5, 0.5});
    setTouchEnabled(true);
    ignoreContentAdaptWithSize(true);
}

std::string Button::describe() const {
    std::string line = Widget::describe();
    if (!titleText().empty()) line += " title=" + dumpQuoted(titleText());
    if (!normal_->pictureName().empty()) line += " picture=" + dumpQuoted(normal_->pictureName());
    return line;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureType type) {
    loadInto(*normal_, normal, type);
    loadInto(*pressed_, pressed, type);
    loadInto(*disabled_, disabled, type);
    updateSizeFromContent();
}

void Button::loadTextureNormal(const std::string& picture, TextureType type) {
    loadInto(*normal_, picture, type);
    updateSizeFromContent();
}

void Button::loadTexturePressed(const std::string& picture, TextureType type) {
    loadInto(*pressed_, picture, type);
    // The pressed picture has no say in the natural size, so the new picture is only fitted to the
    // size the button already has.
    onSizeChanged();
}

void Button::loadTextureDisabled(const std::string& picture, TextureType type) {
    loadInto(*disabled_, picture, type);
    onSizeChanged();
}

void Button::loadInto(NineSliceSprite& picture, const std::string& name, TextureType type) {
    // Applies the stored insets, so a picture loaded after `setCapInsets` gets them too.
    picture.setCapInsets(insets_);
    loadPicture(picture, name, type);
}

void Button::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    // Turning nine-slicing off again does not undo this; the button goes on keeping its own size.
    if (enabled) ignoreContentAdaptWithSize(false);
    onSizeChanged();
}

void Button::setCapInsets(Rect insets) {
    insets_ = insets;
    for (auto* p : {normal_.get(), pressed_.get(), disabled_.get()})
        p->setCapInsets(insets);
}

void Button::setTitleText(const std::string& text) {
    title_->setString(text);
    // The title decides the natural size only while there is no normal picture, so otherwise its
    // text can change without a new measurement.
    if (normal_->pictureName().empty()) updateSizeFromContent();
}

void Button::setTitleFontName(const std::string& fontName) {
    title_->setFontName(fontName);
    onSizeChanged();
}

void Button::setTitleFontSize(int size) {
    title_->setFontSize(size);
    onSizeChanged();
}

void Button::setTitleColor(Color3B color) {
    title_->setTextColor({color.r, color.g, color.b, 255});
}

Button::Look Button::look() const {
    // Disabled is tested first, so it wins if both states hold.
    if (isDisabledLook()) return Look::Disabled;
    return isPressedLook() ? Look::Pressed : Look::Normal;
}

bool Button::hasPicture(Look look) const {
    return !picture(look).pictureName().empty();
}

const NineSliceSprite& Button::picture(Look look) const {
    switch (look) {
        case Look::Pressed:
            return *pressed_;
        case Look::Disabled:
            return *disabled_;
        case Look::Normal:
            break;
    }
    return *normal_;
}

const NineSliceSprite& Button::currentPicture() const {
    const Look now = look();
    // The normal picture is returned even if it has no name itself; `renderParts` then leaves it
    // out and a button with only a title draws just that.
    return hasPicture(now) ? picture(now) : *normal_;
}

std::vector<const Node*> Button::renderParts() const {
    std::vector<const Node*> parts;
    const NineSliceSprite& shown = currentPicture();
    if (!shown.pictureName().empty()) parts.push_back(&shown);
    if (!title_->string().empty()) parts.push_back(title_.get());
    return parts;
}

Size Button::contentNaturalSize() const {
    // Measures the normal picture whatever the current look, so pressing or disabling the button
    // does not alter its natural size.
    if (!normal_->pictureName().empty()) return normal_->pictureSize();
    return title_->contentSize();
}

void Button::setPressedActionEnabled(bool enabled) {
    pressedAction_ = enabled;
    onPressStateChanged();
}

void Button::setZoomScale(double zoom) {
    zoomScale_ = zoom;
    onPressStateChanged();
}

void Button::onSizeChanged() {
    const Size size = contentSize();
    for (auto* p : {normal_.get(), pressed_.get(), disabled_.get()})
        fitPicture(*p, scale9_);
    title_->setScale(1);
    // Reset along with the title's scale, so that the call below applies the whole zoom again if
    // the button is still pressed.
    zoomShown_ = 1;
    title_->setPosition(size.width / 2, size.height / 2);
    onPressStateChanged();
}

void Button::onPressStateChanged() {
    // The normal picture stands in for a missing disabled one, in grey.
    normal_->setGrey(look() == Look::Disabled && !hasPicture(Look::Disabled));
    const double zoom = pressedAction_ && isPressedLook() ? 1 + zoomScale_ : 1;
    // A zoom of zero or less is ignored: stored in `zoomShown_`, zero would make the next change a
    // division by zero.
    if (zoom <= 0 || zoom == zoomShown_) return;
    // Scales by the ratio to keep the fitted scale underneath. With a zoom scale of 0.1, a part at
    // 0.5 goes to 0.55 on press (1.1 / 1), and the release multiplies by 1 / 1.1, back to 0.5.
    const double change = zoom / zoomShown_;
    for (Node* part : {static_cast<Node*>(normal_.get()), static_cast<Node*>(pressed_.get()),
                       static_cast<Node*>(disabled_.get()), static_cast<Node*>(title_.get())}) {
        part->setScaleX(part->scaleX() * change);
        part->setScaleY(part->scaleY() * change);
    }
    zoomShown_ = zoom;
}

}  // namespace engine
