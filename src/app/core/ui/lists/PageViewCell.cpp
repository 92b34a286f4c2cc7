/*
 * Builds a fixed-size sample page whose label updateView rewrites for the item shown.
 */
#include "app/core/ui/lists/PageViewCell.h"

#include "app/config/GlobalFunctions.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(PageViewCell, PageViewCell);

namespace {
constexpr double kSide = 400;
constexpr int kFontSize = 26;
}  // namespace

std::shared_ptr<PageViewCell> PageViewCell::create() {
    auto cell = std::make_shared<PageViewCell>();
    // The constructor makes and places the label but does not attach it, so a cell made without
    // create holds a label that is not among its children.
    cell->addChild(cell->label_);
    return cell;
}

PageViewCell::PageViewCell() : label_(engine::Label::create("cell", getFont(), kFontSize)) {
    setContentSize({kSide, kSide});
    setBackgroundColorType(BackgroundColorType::Solid);
    setBackgroundColor({0, 125, 125});
    setBackgroundColorOpacity(125);
    label_->setPosition(100, 100);
}

void PageViewCell::updateView(int idx) {
    label_->setString("cell:" + std::to_string(idx));
}
