#pragma once
// A rank-range row of the secret lab's ranking rewards: the range (an open-ended last range reads
// "rankEndFont") and every item of the gift as title, " X", count, each followed by three spaces.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class SecretLabRinkingRewardCellUi : public BaseListViewCellUi {
  public:
    static constexpr long long kOpenEnd = 9999;
    static constexpr int kFontSize = 28;

    static std::string filePath();
    static std::string rankText(const nlohmann::json& record);
    static std::string rewardText(const std::string& gift);

    SecretLabRinkingRewardCellUi(std::string key, nlohmann::json record);

    const std::string& key() const { return key_; }

  protected:
    void bindUiNode() override;

  private:
    std::string key_;
    nlohmann::json record_;
};
