#pragma once
// One step of the seven-day plan: the normal campaign stage to clear (its chapter and section), the step's
// rewards in thirds of the reward panel and the claim button, enabled when the row is made if the stage is
// cleared and the step unclaimed; only the row's own successful claim changes it afterwards.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class SevenPlanCellUi : public BaseListViewCellUi {
  public:
    static constexpr double kIconsTop = 2;
    static constexpr int kIconsInPanel = 3;
    static constexpr int kSectionsAChapter = 4;

    static std::string filePath();

    explicit SevenPlanCellUi(std::string key);

    // The chapter number (from 1) and the section's text key of a six-digit normal stage id; a shorter id
    // gives chapter 0 and no key.
    static std::pair<long long, std::string> stageTitle(const std::string& cid);
    // True once the highest cleared normal stage is at least `cid`, both read as numbers.
    static bool reached(const std::string& cid);

    const std::string& key() const { return positionIndex_; }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    const nlohmann::json& chapterData() const;
    void GetButtonClick();

    std::string positionIndex_;
};
