#pragma once
// The base of page screens. Like list cells, their buttons let touches pass on, so a swipe that starts on a
// button still turns the page.

#include <memory>
#include <string>

#include "app/core/ui/BaseUi.h"

namespace engine {
class PageView;
}
class PageView;

class BasePageViewCellUi : public BaseUi {
  public:
    explicit BasePageViewCellUi(std::string filePath = {});

    // Wraps the page in a plain panel of its own size, adds the panel as a page and returns the page.
    std::shared_ptr<BasePageViewCellUi> addToPageView(engine::PageView& pageView);
    std::shared_ptr<BasePageViewCellUi> addToPageView(PageView& pageView);

  protected:
    bool isCellScreen() const override { return true; }

  private:
    std::shared_ptr<engine::Panel> wrapped();
};
