#pragma once
// One goal row of the card purchase page: "buy n cards of a kind", up to three rewards side by side in the
// reward panel (a fourth lies beyond its right edge), and the claim button, whose state follows the
// "buycard" state every frame: enabled once the kind's count reaches the goal and until it is claimed.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "app/ui/active/ActivityPage.h"

class BuyCardCellUi : public BaseListViewCellUi {
  public:
    // Called right after the claim is sent, without waiting for the reply; the page passes none.
    using Callback = std::function<void(const std::string& key)>;

    // The row's layout, whose canvas is the row's size (getStaticSize).
    static std::string filePath();

    explicit BuyCardCellUi(std::string key, Callback callback = {});

    // The cards of `kind` (decimal text) that the state counts as bought; 0 for a kind it lacks.
    static double cardsBought(const nlohmann::json& state, const std::string& kind);

    const std::string& key() const { return key_; }
    activityPage::MarkState markState() const;
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    const nlohmann::json& goal() const;
    void initLoading();
    void getButtonClick();

    std::string key_;
    Callback callback_;
};
