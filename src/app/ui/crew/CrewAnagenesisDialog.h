#pragma once
// The result of a crew member's quality rise: the member's head at the old and the new quality, its two
// attribute values before and after, and the specialty that the new quality unlocks (or a line saying
// none does). Filled once when it is built; it reads nothing later and sends nothing.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class CrewAnagenesisDialog : public BaseDialog {
  public:
    // {Cid: the member, Quality: its quality after the rise}.
    explicit CrewAnagenesisDialog(const nlohmann::json& data);

    const std::string& showCrewId() const { return ShowCrewId_; }
    long long showCrewQuality() const { return ShowCrewQuality_; }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void showSpecialty();

    std::string ShowCrewId_;
    long long ShowCrewQuality_;
    long long crewAddType1_ = 0;
    long long crewAddType2_ = 0;
    long long ShowLevel_ = 1;
    long long ShowRank_ = 1;
};
