#include "app/dev/DevHostDialog.h"

#include <algorithm>

#include "app/core/ui/lists/ListViewCell.h"

void DevHostDialog::hold(const std::shared_ptr<BaseUi>& panel) {
    engine::Node* content = field("contentPanel");
    if (!content || !panel) return;
    if (auto old = panel_.lock()) old->removeFromParent();
    content->addChild(panel);
    centreInHolder(*panel, *content);
    // A panel of a landscape dialog is wider than the portrait display: it is shown whole, as the
    // dialog's canvas shows it there.
    const engine::Size room = content->contentSize(), size = panel->contentSize();
    double scale = 1;
    if (size.width > room.width) scale = room.width / size.width;
    if (size.height > room.height) scale = std::min(scale, room.height / size.height);
    panel->setScale(scale);
    panel_ = panel;
}
