#pragma once
// One milestone row of the every-recharge page.
// Built from its layout; until its texts and handlers are set the design texts show and its buttons do
// nothing.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class EverychargeCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void(const std::string& key)>;

    // The row's layout, whose canvas is the row's size (getStaticSize).
    static std::string filePath();

    EverychargeCellUi(std::string key, Callback callback = {});

    const std::string& key() const { return key_; }

  private:
    std::string key_;
    Callback callback_;
};
