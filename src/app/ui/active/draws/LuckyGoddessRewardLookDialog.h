#pragma once
// The wishing well's prize preview, the content of a message box: the prizes of `activeWishwellGiftCfg`'s
// first set by key number, four a row, each with its detail box on tap. The well's gem prizes are shares of
// its total: their second name line reads the count with "%" and the "gem" text.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class LuckyGoddessRewardLookDialog : public BaseUi {
  public:
    static constexpr engine::Size kCellSize{120, 155};
    static constexpr int kPerRow = 4;
    static constexpr double kItemScale = 0.8;

    LuckyGoddessRewardLookDialog();

    // The second name line of a prize: the share of a gem prize, else none (the cell's own title).
    static std::optional<std::string> shareText(const std::string& reward);

    ListView* list() const { return list_.get(); }
    const std::vector<std::string>& prizes() const { return pSortLvRewardData_; }

  protected:
    void bindUiNode() override;

  private:
    std::string pActiveKey_;
    std::vector<std::string> pSortLvRewardData_;
    std::shared_ptr<ListView> list_;
};
