#include "app/dev/DevHostDialog.h"

#include "app/core/ui/lists/ListViewCell.h"

void DevHostDialog::hold(const std::shared_ptr<BaseUi>& panel) {
    engine::Node* content = field("contentPanel");
    if (!content || !panel) return;
    if (auto old = panel_.lock()) old->removeFromParent();
    content->addChild(panel);
    centreInHolder(*panel, *content);
    panel_ = panel;
}
