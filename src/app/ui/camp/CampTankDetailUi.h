#pragma once
// The first and largest item of the ship detail: the large ship card, the name in its quality's colour,
// nine attribute rows (class, country, quality with its star, level against the player's, hit points,
// attack of the type's kind, the two defences, speed), the three skills with level and description, the
// five refit effects, green up to the refit level, and the evolution row.
//
// It shows a ship of a fleet (the player's own, or one of another player's line-up from the mirror
// models) or a ship type as the catalogue knows it (level 1, refit level 0, the type's base skills and
// attributes). A fleet ship's attributes are its line-up slot's fight attributes while it stands on the
// line-up, its total attributes otherwise; `setTankDetailInfo` re-reads its level, refit level and name.

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "app/models/CampModels.h"

class CampTankDetailUi : public BaseListViewCellUi {
  public:
    static constexpr int kSkills = 3;
    static constexpr int kRefitRows = 5;
    static constexpr int kEvolvedRefit = 6;
    static constexpr int kEvolvingQuality = 5;

    CampTankDetailUi();

    // 1 a ship of a fleet, 2 a ship type.
    void setShowType(int showType) { showType_ = showType; }
    void setTankId(const std::string& tankId);
    void setTankInstanceId(const std::string& tankInstanceId, bool isOtherTank = false);
    void setTankDetailInfo();

    int showType() const { return showType_; }
    const std::string& tankId() const { return tankId_; }
    const std::optional<std::string>& tankInstanceId() const { return tankInstanceId_; }
    bool isOtherTank() const { return isOtherTank_; }
    const nlohmann::json& tankAttr() const { return tankAttr_; }

  protected:
    void bindLocalString() override;

  private:
    void drawValues();
    void drawSkills();
    void drawRefitRows();
    void placeValue(int row);
    double attribute(const char* name) const;

    int showType_ = 1;
    std::string tankId_;
    std::optional<std::string> tankInstanceId_;
    bool isOtherTank_ = false;
    // Own or mirror models for a fleet ship; none for a ship type.
    std::optional<CampModels> models_;
    std::string tankName_;
    long long tankLevel_ = 1;
    long long tankChangeLevel_ = 0;
    int tankQuality_ = 1;
    std::string tankCountry_;
    std::array<std::string, kSkills> tankSkillIds_{};
    nlohmann::json tankAttr_ = nlohmann::json::object();
    std::optional<double> evolutionRowX_;
};
