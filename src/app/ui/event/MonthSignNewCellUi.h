#pragma once
// A day of the monthly sign-in page: the day's reward in its frame, the VIP level of its second claim on a
// corner badge, a tick once signed. A signed day shows the grey frame, the open day (today's sign-in, or
// the VIP second claim of the day signed today) the bright one; the pictures are those of the record when
// the cell was built. A tap opens the confirmation box of the day, whose one button claims or only closes
// by the live record; after a successful claim the cell shows the tick on the grey frame.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class MonthSignNewCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void()>;

    static constexpr const char* kNormalFrame = "ccs/UiImages/newactivity/newactivity_zhengc.png";
    static constexpr const char* kGreyFrame = "ccs/UiImages/newactivity/newactivity_hui.png";
    static constexpr const char* kBrightFrame = "ccs/UiImages/newactivity/newactivity_liangse.png";

    MonthSignNewCellUi(long long index, nlohmann::json dayRow, Callback callBack);

    long long index() const { return index_; }
    long long count() const { return count_; }
    const std::string& strReceive() const { return strReceive_; }
    // The frame the cell shows.
    const std::string& frame() const { return frame_; }

    void fastTick(double dt) override;
    void monthButtonClick();

  protected:
    void bindUiNode() override;

  private:
    void refresh();
    void setFrame(const char* picture);
    void markClaimed();

    long long index_;
    nlohmann::json data_;
    Callback callBack_;
    long long count_ = 0;
    std::string strReceive_;
    std::string frame_;
};
