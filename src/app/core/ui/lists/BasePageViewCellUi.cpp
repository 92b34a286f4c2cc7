/*
 * Wraps a page screen in a panel of the screen's size and hands that panel to either kind of page
 * view. Both overloads share `wrapped` and return the screen, not the panel, so callers can go on
 * using it. The screen must already be owned by a shared pointer.
 */
#include "app/core/ui/lists/BasePageViewCellUi.h"

#include "app/core/ui/lists/PageView.h"
#include "engine/ui/PageView.h"

static const engine::ClassRegistrar<BaseUi> registrar{"BasePageViewCellUi",
                                                      BaseUi::pathFactory<BasePageViewCellUi>()};

BasePageViewCellUi::BasePageViewCellUi(std::string filePath) : BaseUi(std::move(filePath)) {}

std::shared_ptr<engine::Panel> BasePageViewCellUi::wrapped() {
    auto panel = engine::Panel::create(contentSize());
    // Detached from its old parent first, so a screen already shown elsewhere can be moved into a
    // page.
    if (parent()) removeFromParent();
    panel->addChild(shared_from_this());
    return panel;
}

std::shared_ptr<BasePageViewCellUi> BasePageViewCellUi::addToPageView(engine::PageView& pageView) {
    auto self = std::static_pointer_cast<BasePageViewCellUi>(shared_from_this());
    pageView.addPage(wrapped());
    return self;
}

std::shared_ptr<BasePageViewCellUi> BasePageViewCellUi::addToPageView(PageView& pageView) {
    auto self = std::static_pointer_cast<BasePageViewCellUi>(shared_from_this());
    pageView.addPage(wrapped());
    return self;
}
