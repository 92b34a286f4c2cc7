#pragma once
// What a draw activity can yield and what its ranking pays, by tab, in three variants (`variants()`): the
// secret lab (its two lists built at once, the featured ship shown and its catalogue view on tap), the
// gunner game (four tabs) and the lucky turn (three tabs and the bonus note); the last two build a tab's
// list the first time it is shown. It pops in; every variant opens on `rewardButton`.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class SecretLabInfoDialog : public BaseDialog {
  public:
    static constexpr const char* kTabButtons[] = {"rewardButton", "RankingButton", "rewardButton2",
                                                  "rewardButton3"};
    struct Tab {
        int list;  // the index of SecretLabRewardUi
        std::string textKey;
    };
    struct Variant {
        std::vector<Tab> tabs;  // in the order of kTabButtons; the buttons past them are hidden
        bool buildAtOnce;
    };

    static const Variant* variantOf(int variant);

    explicit SecretLabInfoDialog(std::optional<int> variant = std::nullopt);

    int variant() const { return variant_; }
    TabViewComponent* tabs() const { return tabs_.get(); }
    // The featured ship of the secret lab (its blueprint's `tankId`); empty without one.
    static std::string featuredShip();

    void tankInfoButtonClick();

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    int variant_;
    std::unique_ptr<TabViewComponent> tabs_;
};
