/*
 * Draws a box with an optional tick above it and flips the selection on each tap. The pictures are
 * loaded and fitted together, so a change of look only changes which of them `renderParts`
 * returns. `currentBox` and `currentTick` make that choice from the widget's disabled and pressed
 * states, while `selected_` decides whether the tick is drawn at all.
 */
#include "engine/ui/CheckBox.h"

#include "engine/ui/Panel.h"

namespace engine {

namespace {
const NineSliceSprite& orPlain(const std::shared_ptr<NineSliceSprite>& look,
                               const std::shared_ptr<NineSliceSprite>& plain) {
    // A look counts as missing when its picture name is empty. The result refers to a sprite the
    // check box owns, so it must not outlive it.
    return look->pictureName().empty() ? *plain : *look;
}
}  // namespace

std::shared_ptr<CheckBox> CheckBox::create(const std::string& box, const std::string& boxSelected,
                                           const std::string& tick, const std::string& boxDisabled,
                                           const std::string& tickDisabled, TextureType type) {
    auto check = std::make_shared<CheckBox>();
    check->loadTextures(box, boxSelected, tick, boxDisabled, tickDisabled, type);
    return check;
}

CheckBox::CheckBox()
    : box_(std::make_shared<NineSliceSprite>()),
      boxPressed_(std::make_shared<NineSliceSprite>()),
      boxDisabled_(std::make_shared<NineSliceSprite>()),
      tick_(std::make_shared<NineSliceSprite>()),
      tickDisabled_(std::make_shared<NineSliceSprite>()) {
    setAnchorPoint({0.5, 0.5});
    setTouchEnabled(true);
    ignoreContentAdaptWithSize(true);
}

std::string CheckBox::describe() const {
    return Widget::describe() + (selected_ ? " selected" : " unselected");
}

void CheckBox::loadTextures(const std::string& box, const std::string& boxSelected, const std::string& tick,
                            const std::string& boxDisabled, const std::string& tickDisabled,
                            TextureType type) {
    loadPicture(*box_, box, type);
    loadPicture(*boxPressed_, boxSelected, type);
    loadPicture(*tick_, tick, type);
    loadPicture(*boxDisabled_, boxDisabled, type);
    loadPicture(*tickDisabled_, tickDisabled, type);
    updateSizeFromContent();
}

const NineSliceSprite& CheckBox::currentBox() const {
    // Disabled comes before pressed, so a box in both states shows the disabled picture.
    if (isDisabledLook()) return orPlain(boxDisabled_, box_);
    if (isPressedLook()) return orPlain(boxPressed_, box_);
    return *box_;
}

const NineSliceSprite& CheckBox::currentTick() const {
    return isDisabledLook() ? orPlain(tickDisabled_, tick_) : *tick_;
}

std::vector<const Node*> CheckBox::renderParts() const {
    // The box is listed even when it has no picture, and comes first so that the tick lies over
    // it.
    std::vector<const Node*> parts{&currentBox()};
    if (selected_) parts.push_back(&currentTick());
    return parts;
}

void CheckBox::onSizeChanged() {
    for (auto* p : {box_.get(), boxPressed_.get(), boxDisabled_.get(), tick_.get(), tickDisabled_.get()})
        fitPicture(*p, false);
}

void CheckBox::onTapped() {
    selected_ = !selected_;
    // The selection is already flipped when the listener runs, so `isSelected` agrees with the
    // event. Calling a copy lets the listener replace itself through `addEventListener` without
    // destroying the function that is running.
    if (EventCallback callback = eventCallback_)
        callback(*this, selected_ ? EventType::Selected : EventType::Unselected);
}

}  // namespace engine
