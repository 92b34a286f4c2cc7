#pragma once
// The 100 by 100 icon cell that its owner fills through setters: a reward's picture in its quality frame
// with level, count, refit and red-point badges. List rows, reward panels and the fleet screen's part slots
// reuse it; in the part-slot mode (`E_CampParts`) an empty slot shows its placeholder picture and name.
// The frame is redrawn only when the quality to show changes.

#include <functional>
#include <optional>
#include <string>

#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/lists/BaseListViewCellUi.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class CommonItemCellIconUi : public BaseListViewCellUi {
  public:
    enum SpecialType { E_Normal = 1, E_CampParts = 2 };
    struct Shadow {
        const char* image;
        const char* nameKey;
    };
    // The empty part slot's placeholder, by slot 1 to 4.
    static constexpr Shadow imgShadow[] = {
        {"ccs/UiImages/common/camp_img_daodan.png", "parts_type_1"},
        {"ccs/UiImages/common/camp_img_leida.png", "parts_type_2"},
        {"ccs/UiImages/common/camp_img_zhaungjia.png", "parts_type_3"},
        {"ccs/UiImages/common/camp_img_fadongji.png", "parts_type_4"},
    };
    static constexpr const char* kClearPicture = "ccs/UiImages/image9/CommonClearBtn.png";
    static constexpr double kPartScale = 0.5;

    CommonItemCellIconUi();

    void setInfo(const std::string& icon, std::optional<int> quality,
                 const std::optional<RewardRecord>& reward, std::optional<long long> level,
                 std::optional<long long> count, const std::string& name);
    void setFromRewardData(const RewardRecord& record, std::optional<long long> level = std::nullopt);
    void setIcon(const std::string& icon, std::optional<int> quality,
                 const std::optional<RewardRecord>& reward);
    void setLevel(std::optional<long long> level);
    void setCount(std::optional<long long> count);
    void itemSetNumVisable(bool flag);
    void setChangeLevel(long long level);
    void setSpecialType(int type = E_Normal, int slot = 1);
    void setNameLabel(engine::Label* label);
    void setNameText(const std::string& name, std::optional<int> quality,
                     const std::optional<RewardRecord>& reward);
    void setItemClick(std::function<void()> callback);
    void showRedPoint(bool flag);
    void setClipPic(const std::optional<std::string>& shipId);
    void setIconScale(std::optional<double> scale);
    void setItemName(const std::string& name, int quality);

    int specialType() const { return specialType_; }
    int specialData() const { return specialData_; }

  protected:
    // Clears the slot, hides the red point, the piece marks, the class label and the flag, and empties
    // the count, level and refit texts.
    void init() override;

  private:
    void ItemButtonClick();
    const Shadow* slotShadow() const;

    int specialType_ = E_Normal;
    int specialData_ = 0;
    std::function<void()> call_;
    engine::Label* lbName_ = nullptr;
};

// Places a ship picture in a clipping panel so that the ship's reference point (entries 5 and 6 of its
// `posList`) lands at (10, 35) of the panel. Both layout reward cells clip ships this way.
void clipShipPicture(engine::Node* picture, const std::string& shipId);
