#pragma once
// One reward row of the open-box page.
// Built from its layout; until its texts and handlers are set the design texts show and its buttons do
// nothing.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class OpenboxCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void(const std::string& key)>;

    // The row's layout, whose canvas is the row's size (getStaticSize).
    static std::string filePath();

    OpenboxCellUi(std::string key, Callback callback = {});

    const std::string& key() const { return key_; }

  private:
    std::string key_;
    Callback callback_;
};
