#pragma once
// One page of the ship training dialog: the ship's four trainable attributes (hp, attack, the two defences)
// without their kept training, the training kept, and the pending result with its arrows or, with none,
// the caps; the three training modes with the cost of one training, as one choice that stays as it is for
// the next ship shown; the training items held, with the way to more.

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "app/ui/camp/CampTankGrowthPageUi.h"

class CampTankTrainPageUi : public CampTankGrowthPageUi {
  public:
    static constexpr int kModes = 3;
    static constexpr int kGetMoreTrainingItems = 4;
    static constexpr const char* kUpArrow = "ccs/UiImages/common/common_img_jiantou.png";
    static constexpr const char* kDownArrow = "ccs/UiImages/common/common_img_jiantou02.png";

    CampTankTrainPageUi();

    // The pending result of a ship record: four numbers (hp, attack, df1, df2), else none.
    static std::optional<std::array<double, 4>> pendingResult(const nlohmann::json& ship);
    // A pending result of the ship none of whose changes is negative: one a training would lose.
    static bool hasAllGainResult(const std::string& tankId);

    void updateView(const std::string& tankId) override;
    void loadTankInfo() override;

    // The selected mode: the highest-numbered selected box, 1 when none is.
    int trainButtonCallBack() const;
    // Selects mode 1 to 3 alone.
    void selectTrainType(int mode);
    void trainTypeCheckBoxEvent(int mode);
    void trainSuccessCallback();
    void saveSuccessCallback();
    void getMoreButtonClick();

  protected:
    void bindUiEvent() override;
    void bindLocalString() override;

  private:
    // Attribute values without the kept training, set on a fill only.
    void drawUntrainedValues(const nlohmann::json& ship);
    void restart(const char* particle, bool run);
};
