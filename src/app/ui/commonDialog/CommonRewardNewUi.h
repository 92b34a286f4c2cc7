#pragma once
// The popup through which activity pages show the rewards just collected: one or more rewards in a
// framed panel under a title image, with a confirm button (form 0) or, after a lottery draw, a
// draw-again button beside its price and a confirm button (form 1). One to four rewards stand in one
// centred row; five or more in rows of four that scroll. A tap on a reward opens its detail box.
//
// The caller's callback runs when the popup closes: in form 0 by confirm or by a tap beside the panel,
// in form 1 only by the draw-again button (a paid draw); form 1's confirm and a tap beside its panel close
// it without the callback.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;

class CommonRewardNewUi : public BaseDialog {
  public:
    using Callback = std::function<void()>;

    static constexpr int kMostInARow = 4;
    static constexpr engine::Size kOneRowArea{450, 170};
    static constexpr engine::Size kCellSize{110, 160};

    // `rewards` that are not a text show an empty list; `bttitle` ({btnName, consume}) titles form 1's
    // draw-again button and its price.
    CommonRewardNewUi(nlohmann::json rewards, Callback callback = {}, std::optional<int> utype = std::nullopt,
                      nlohmann::json bttitle = nullptr);

    // Form 0: the callback, then the base close; form 1: the base close alone.
    void close() override;
    // The base close alone.
    void close2();

    int utype() const { return utype_; }
    const nlohmann::json& rewards() const { return rewardId_; }
    ListView* listView() const { return listView_; }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void blueButtonClick();
    void luckD1ButtonClick();
    void okButtonClick();
    void runCallback();

    nlohmann::json rewardId_;
    Callback callBack_;
    int utype_;
    nlohmann::json bttitle_;
    ListView* listView_ = nullptr;
};
