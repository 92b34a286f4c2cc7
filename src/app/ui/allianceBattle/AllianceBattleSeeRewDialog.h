#pragma once
// The alliance battle's reward browser, a framed dialog of up to three tabs. Mode 1 (the battle's rewards):
// the pairing results and the ranking rewards. Modes 2 and 3 (the alliance contest's rewards and rankings)
// take the same frame; their pages belong to the contest's screens, made by name.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class AllianceBattleSeeRewDialog : public BaseDialog {
  public:
    explicit AllianceBattleSeeRewDialog(std::optional<int> openIndex = std::nullopt,
                                        std::optional<nlohmann::json> showData = std::nullopt);

    int openIndex() const { return openIndex_; }
    TabViewComponent* tabViewComponent() const { return tabViewComponent_.get(); }

  protected:
    void init() override;

  private:
    int openIndex_;
    nlohmann::json ShowData_;
    std::unique_ptr<TabViewComponent> tabViewComponent_;
};
