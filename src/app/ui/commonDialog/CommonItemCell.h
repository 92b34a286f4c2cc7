#pragma once
// The small square icon through which screens show one reward of a reward string: the quality frame, the
// reward's picture with the marks of its reward type and, by display type, its count and its name below.
// Built in code (no layout): an 80 by 80 touchable panel, anchored at its centre. Besides the reward it
// offers a selection frame, a "new" mark, a have/need count pair, the live badges of one part or medal
// instance (the player's own or, with `isOther`, a viewed player's), a live store count and a one-shot
// effect. It joins base's refresh list while it is on the scene; only cells with something live to show
// do any work there.
//
// The class registry makes it by name from [display type, reward string].
//
// Display types: 1 frame, picture, count and name; 2 without the name; 3 without the count; 4 picture only.
// Count operations exist on types 1 and 2, name operations on types 1 and 3.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "app/config/gameConfig/Reward.h"
#include "app/network/Refreshable.h"
#include "engine/ui/Panel.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class FrameAnimation;
class MedalRecord;

class CommonItemCell : public engine::Panel, public Refreshable {
  public:
    using Callback = std::function<void(CommonItemCell&)>;

    static constexpr double kSide = 80;
    static constexpr int kCountFontSize = 18;
    static constexpr int kNameFontSize = 16;
    static constexpr double kCountRight = 77;
    static constexpr double kNameWrapWidth = 80;
    static constexpr double kNameWrapWidthJp = 95;
    static constexpr engine::Size kNameBox{120, 100};
    static constexpr engine::Size kNameBoxJp{92, 100};
    static constexpr int kBadgeFontSize = 20;
    static constexpr const char* kCountPlate = "#ccs/UiImages/common/common_img_level.png";
    static constexpr const char* kPieceOverlay = "#ccs/UiImages/common/fragmentSquarePuzzle.png";
    static constexpr const char* kFragmentMark = "#ccs/UiImages/commonIcon/Fragment.png";
    static constexpr const char* kSelectFrame = "#ccs/UiImages/commonB/EquipmentFrameHove.png";
    static constexpr const char* kRedDot = "#ccs/UiImages/common/commonPanel_tips_red_1.png";
    static constexpr const char* kMedalLevelBadge = "#ccs/UiImages/commonIcon/IconLevel.png";
    static constexpr const char* kMedalRefitPlate = "#ccs/UiImages/commonB/NumberShadow.png";
    static constexpr const char* kEquipmentFrame = "#ccs/UiImages/commonB/EquipmentFrame.png";
    static constexpr const char* kEffectFrames = "ccs/UiImages/icon/keji_%d.png";
    static constexpr int kEffectFrameCount = 12;
    static constexpr double kEffectFrameTime = 0.15;

    // `wrapText` boxes the name; when the reward's id equals `storageItemId` and a callback is given, the
    // callback runs once during construction (before the name exists).
    static std::shared_ptr<CommonItemCell> create(int cType, const std::string& reward,
                                                  Callback callback = {}, bool wrapText = false,
                                                  const std::optional<std::string>& storageItemId = {},
                                                  bool needTick = false);
    CommonItemCell(int cType, bool needTick, Callback callback);
    ~CommonItemCell() override;

    std::string kind() const override { return "CommonItemCell"; }

    void setSelect(bool flag);
    bool getSelect() const;
    void setNew(bool isNew, int redType = 1);
    void hideBg();
    void nameLableSeting();
    void setNameLeft();
    void setNumLabel(const std::string& text);
    void setCountEnough(bool flag);
    void setPlayCountEnough(bool flag);
    // Shows "/" and the count, sets the have count to `text`, then compares have and count (mode 1 as
    // numbers, mode 2 as texts) and colours the have count (which 1) or the count (which 2).
    void setPlayNumLabelText(const std::string& text, int which, int mode);
    // The level badge and, by `showType`, the refit plate (1) or the refit in the name (2) of one part or
    // medal; refreshed about once a second from the same model.
    void setPartsInstanceId(const std::string& partId, int showType, bool isOther);
    void setMedalInstanceId(const std::string& medalId, int showType, bool isOther);
    void createOneAnimate(int kind);
    engine::Size getSizeForType(int cType);

    void tick(double dt) override;
    void fastTick(double dt) override;
    void onEnter() override;
    void onExit() override;

    int cType() const { return cType_; }
    bool needTick() const { return needTick_; }
    const std::string& itemId() const { return itemId_; }
    const RewardRecord& record() const { return record_; }
    engine::Sprite* kuangBg() const { return kuangBg_; }
    engine::Sprite* picture() const { return picture_; }
    engine::Sprite* pieceOverlay() const { return pieceOverlay_; }
    engine::Sprite* fragmentMark() const { return fragmentMark_; }
    engine::Sprite* holdKuang() const { return holdKuang_; }
    engine::Label* numLabel() const { return numLabel_; }
    engine::Label* SlashLabel() const { return slashLabel_; }
    engine::Label* playNumLabel() const { return playNumLabel_; }
    engine::Sprite* bg() const { return bg_; }
    engine::Label* nameLabel() const { return nameLabel_; }
    engine::Sprite* newIcon() const { return newIcon_; }
    engine::Label* partsLevelLabel() const { return levelLabel_; }
    engine::Label* partsChangeLabel() const { return changeLabel_; }
    engine::Sprite* changeBg() const { return changeBg_; }
    bool isNew() const { return isNew_; }
    int redType() const { return redType_; }
    const std::string& partsInstanceId() const { return partsInstanceId_; }
    int partsShowType() const { return showType_; }
    const std::string& MedalInstanceId() const { return medalInstanceId_; }
    bool isOther() const { return isOther_; }

    // The picture scale of a reward type.
    static double pictureScale(int rewardType);

  private:
    void build(const std::string& reward, bool wrapText, const std::optional<std::string>& storageItemId);
    void buildCount();
    void buildName(bool wrapText);
    void tapped();
    const MedalRecord& medalSource() const;
    // The instance's record from the own or the viewed player's parts or medals; null when it is gone.
    const nlohmann::json& partRecord() const;
    const nlohmann::json& medalRecord() const;
    // Whether the cell has anything that the refresh loops keep up to date.
    bool isLive() const;
    void joinRefresh();
    void addRefitLabel(const nlohmann::json& text, const char* plate, bool plateShown);
    void refreshPart();
    void refreshMedal();

    int cType_;
    bool needTick_;
    Callback callback_;
    RewardRecord record_;
    std::string itemId_;
    engine::Sprite* kuangBg_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::Sprite* pieceOverlay_ = nullptr;
    engine::Sprite* fragmentMark_ = nullptr;
    engine::Sprite* holdKuang_ = nullptr;
    engine::Label* numLabel_ = nullptr;
    engine::Label* slashLabel_ = nullptr;
    engine::Label* playNumLabel_ = nullptr;
    engine::Sprite* bg_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
    engine::Sprite* newIcon_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    engine::Label* changeLabel_ = nullptr;
    engine::Sprite* changeBg_ = nullptr;
    std::shared_ptr<engine::Sprite> effect_;
    std::unique_ptr<FrameAnimation> effectFrames_;
    bool isNew_ = false;
    int redType_ = 1;
    std::string partsInstanceId_;
    std::string medalInstanceId_;
    int showType_ = 0;
    bool isOther_ = false;
    std::optional<engine::Size> frameSize_;
};
