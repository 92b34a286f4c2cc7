#pragma once
// One tab of the rankings board's strip: the main tab (`rankButton`) or the green child tab
// (`rankChildButton`) under a caption. A tap tells the board, which selects the tab by disabling its
// button (a tab's disabled picture is its selected one), so the selected tab takes no tap.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

namespace engine {
class Button;
}

class RankBottonCellUi : public BaseListViewCellUi {
  public:
    using OnTap = std::function<void()>;

    RankBottonCellUi(std::string caption, bool child, OnTap onTap);

    // The shown button.
    engine::Button* button() const;
    void setSelected(bool selected);

    void rankButtonClick();
    void rankChildButtonClick() { rankButtonClick(); }

  protected:
    void bindLocalString() override;

  private:
    std::string caption_;
    bool child_;
    OnTap onTap_;
};
