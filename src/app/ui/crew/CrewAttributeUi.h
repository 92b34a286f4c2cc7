#pragma once
// The panel of one crew member: name, level, country, quality, post, rank, its two attribute values and its
// four specialty slots, each growth row with what the player holds against what the next step costs.
// Owned view (1): level up with gold (one level, or automatic where the VIP level allows), quality up with
// pieces, rank up with military credit and unload from the line-up. Piece view (any other): the member as
// freshly recruited (level 1, rank 1, its base quality) with the compose button, which only calls the host.
//
// The host says what to show through `initDataUi` (the crew dialog every frame, the roster on a change);
// the panel redraws its labels every frame from its fields and the models, and its specialty icons only
// when the member changes or after a quality rise. The major member has no gold level-up, no auto box and
// no rank-up, and is promoted with the item `crewBaseCfg.majorNeed`.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/BaseUi.h"

class CrewAttributeUi : public BaseUi {
  public:
    // 1: compose was pressed; 2: the member was unloaded.
    using CompoundCallBack = std::function<void(int backType)>;
    static constexpr double kMajorPieceScale = 0.3;
    static constexpr int kSkillSlots = 4;

    CrewAttributeUi();

    // id: a crew id, or 0 / false / null / "" for none; isOrNo 1 the owned view, else the piece view.
    void initDataUi(const nlohmann::json& id, int isOrNo, bool showOrFales);
    void setCompoundButtoCallBack(CompoundCallBack callBack) { callBack_ = std::move(callBack); }
    void setShowSkill();

    void fastTick(double dt) override;

    void goldButtonClick();
    void crewButtonClick();
    void MilitaryButtonClick();
    void unladeButtonClick();
    void compoundButtonClick();
    void LevelCheckBoxEvent();

    const std::string& showId() const { return showId_; }
    int isOrNo() const { return isOrNo_; }
    long long showLevel() const { return ShowLevel_; }
    long long showQuality() const { return ShowQuality_; }
    long long showRank() const { return ShowRank_; }
    long long showIdNumber() const { return ShowIdNumber_; }
    bool isAutoLevel() const { return isAutoLevel_; }

  protected:
    void bindUiEvent() override;
    void bindLocalString() override;

  private:
    bool hasMember() const { return !showId_.empty(); }
    bool ownedView() const { return isOrNo_ == 1; }
    void readMember();
    void setVisibility();
    // The held label in green when it reaches the need (or the need reads "/--"), else red; the need label
    // right after it.
    void drawPair(const char* held, const char* need, const std::string& heldText,
                  const std::string& needText, bool enough);

    std::string showId_;
    int isOrNo_ = 1;
    bool showOrFales_ = false;
    long long ShowLevel_ = 1;
    long long ShowQuality_ = 1;
    long long ShowRank_ = 1;
    long long ShowIdNumber_ = 0;
    long long crewAddType1_ = 0;
    long long crewAddType2_ = 0;
    std::string AmemberId_;
    CompoundCallBack callBack_;
    bool isAutoLevel_ = false;
};
