#pragma once
// A sample page of 400 x 400: a translucent teal panel with a label that names the item it shows.

#include <memory>
#include <string>

#include "engine/ui/Panel.h"

namespace engine {
class Label;
}

class PageViewCell : public engine::Panel {
  public:
    static std::shared_ptr<PageViewCell> create();
    PageViewCell();

    std::string kind() const override { return "PageViewCell"; }

    // The label reads "cell:" and the index.
    void updateView(int idx);
    const engine::Label& label() const { return *label_; }

  private:
    std::shared_ptr<engine::Label> label_;
};
