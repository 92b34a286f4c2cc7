/*
 * Builds and destroys the screen inside a list holder on request, and keeps the two aligned when
 * the holder is resized. uiLoad runs the stored builder, marks the result and adds it as a child;
 * uiUnload drops that child but keeps the builder, so the pair can repeat. A resize reaches the
 * screen first and the listener last.
 */
#include "app/core/ui/lists/ListViewCell.h"

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "engine/core/ClassRegistry.h"

static const engine::ClassRegistrar<ListViewCell> registrar{"ListViewCell", &ListViewCell::create};

namespace {
constexpr const char* kListViewCellField = "isListViewCell";
}

void markListViewCell(engine::Node& node) {
    node.setUserField(kListViewCellField, true);
    if (auto* screen = dynamic_cast<BaseUi*>(&node)) screen->setListViewCell(true);
}

bool isListViewCell(const engine::Node& node) {
    const bool* flag = node.userFieldAs<bool>(kListViewCellField);
    return flag && *flag;
}

void centreInHolder(engine::Node& node, const engine::Node& holder) {
    const engine::Size size = holder.contentSize();
    node.setAnchorPoint({0.5, 0.5});
    node.setPosition(size.width / 2, size.height / 2);
}

ListViewCell::ListViewCell(Builder builder) : builder_(std::move(builder)) {}

std::shared_ptr<ListViewCell> ListViewCell::create(Builder builder) {
    return std::make_shared<ListViewCell>(std::move(builder));
}

void ListViewCell::uiLoad() {
    if (ui_ || !builder_) return;
    std::shared_ptr<engine::Node> built = builder_();
    // ui_ stays empty after a null result, so the next uiLoad runs the builder again.
    if (!built) return;
    ui_ = std::move(built);
    markListViewCell(*ui_);
    centreInHolder(*ui_, *this);
    addChild(ui_);
}

void ListViewCell::uiUnload() {
    if (!ui_) return;
    std::shared_ptr<engine::Node> gone = std::move(ui_);
    ui_.reset();
    removeChild(gone.get());
}

void ListViewCell::setItemSize(std::optional<double> width, std::optional<double> height, bool animate) {
    // The listener may resize other holders and lay the list out; this holder must outlive the call.
    auto keep = weak_from_this().lock();
    const engine::Size oldSize = contentSize();
    const engine::Size newSize{width.value_or(0), height.value_or(0)};
    setContentSize(newSize);
    const double dw = newSize.width - oldSize.width;
    const double dh = newSize.height - oldSize.height;
    const engine::Vec2 anchor = anchorPoint();
    // With anchor 0, growing from 100 to 160 high moves the holder down 60 and its top stays; with
    // anchor 1 it does not move.
    setPosition(position() + engine::Vec2{-dw * (1 - anchor.x), -dh * (1 - anchor.y)});
    if (ui_) {
        // The holder's lower left corner has just moved by (-dw, -dh), so the opposite shift keeps
        // the screen still.
        ui_->setPosition(ui_->position() + engine::Vec2{dw, dh});
        if (auto* cell = dynamic_cast<BaseListViewCellUi*>(ui_.get())) cell->changeItemSizeCallBack(animate);
    }
    // The call goes through a copy, so a listener that replaces itself through onSizeChange is not
    // destroyed while it runs.
    if (SizeChangeListener listener = sizeListener_) listener(*this, newSize, oldSize, animate);
}
