#pragma once
// The crew head icon: a crew member, a member's pieces or an empty crew slot, built in code (no layout)
// in one of five display types:
//   0 an empty slot (the empty-slot shadow only; also the size probe of lists), no refresh;
//   1 a filled slot: quality frame, head, level and post badges, red point;
//   2 an owned member in a list: as 1, with the line-up mark while the member sits on the own line-up;
//   3 a member's pieces: the table quality's frame when owned (else quality 1), post, piece mark and count,
//     a red point while the member is not owned and the pieces reach its `comNeed`;
//   4 a fixed picture at the `quality` given, with its post; never refreshed.
// Types 1 to 3 follow the models every frame while the cell is on the scene, redrawing only what changed;
// a cell of another player's crew (`isOtherCrew`) reads the viewed crew and does not refresh.
//
// A post other than 0 adds a name line under the icon: the player's nickname for the major member (the
// viewed player's for another crew), else the member's name; for type 0 the post's name. A tap calls the
// callback unless a list drag is under way, or, in a list, unless the list's touch is in progress.

#include <functional>
#include <memory>
#include <string>

#include "app/network/Refreshable.h"
#include "engine/ui/Panel.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class CrewIconHeadCell : public engine::Panel, public Refreshable {
  public:
    struct Params {
        int type = 0;
        std::string id;
        // A slot or post; any value other than 0 adds the name line.
        int pos = 0;
        bool select = false;
        // Read only by type 4.
        int quality = 0;
        bool wrapText = false;
        bool isOtherCrew = false;
    };
    // What the cell shows of a member (`getRelevantValue`): lv 0 hides the level badge, pos 0 the post
    // badge; isState: on the own line-up; isText: a name line.
    struct Values {
        long long lv = 1;
        long long quality = 1;
        long long pos = 0;
        bool isState = false;
        bool isText = false;
    };
    using Callback = std::function<void()>;

    static constexpr engine::Size kSize{105, 105};
    static constexpr engine::Size kSizeWithName{105, 125};
    static constexpr double kIconSide = 82;
    static constexpr double kNameRaise = 6;
    static constexpr int kFrameStyle = 4;
    static constexpr int kLevelFontSize = 36;
    static constexpr int kCountFontSize = 18;
    static constexpr int kNameFontSize = 18;
    static constexpr engine::Size kWrapBox{100, 100};
    static constexpr const char* kLevelBadge = "#ccs/UiImages/commonIcon/IconLevel.png";
    static constexpr const char* kLineupMark = "#ccs/UiImages/commonB/Equipped.png";
    static constexpr const char* kPieceMark = "#ccs/UiImages/commonIcon/Fragment.png";
    static constexpr const char* kRedPoint = "#ccs/UiImages/common/commonPanel_tips_red_1.png";
    static constexpr const char* kSelectFrame = "#ccs/UiImages/commonB/EquipmentFrameHove.png";

    static std::shared_ptr<CrewIconHeadCell> create(const Params& params, Callback callBack = {});
    CrewIconHeadCell(const Params& params, Callback callBack);
    ~CrewIconHeadCell() override;

    std::string kind() const override { return "CrewIconHeadCell"; }

    void setSelected(bool selected);
    bool isSelected() const { return select_; }
    Values getRelevantValue(int type, const std::string& id, int pos) const;

    void fastTick(double dt) override;
    void onEnter() override;
    void onExit() override;

    const Params& params() const { return params_; }
    const Values& values() const { return values_; }
    engine::Sprite* frame() const { return frame_; }
    engine::Sprite* head() const { return head_; }
    engine::Sprite* levelBadge() const { return levelBadge_; }
    engine::Label* levelLabel() const { return levelLabel_; }
    engine::Sprite* postBadge() const { return postBadge_; }
    engine::Sprite* lineupMark() const { return lineupMark_; }
    engine::Sprite* pieceMark() const { return pieceMark_; }
    engine::Label* countLabel() const { return countLabel_; }
    engine::Sprite* redPoint() const { return redPoint_; }
    engine::Sprite* selectFrame() const { return selectFrame_; }
    engine::Label* nameLabel() const { return nameLabel_; }
    long long shownCount() const { return count_; }

  private:
    void build();
    void buildBadges(engine::Vec2 centre);
    void buildName(engine::Vec2 centre);
    void tapped();
    bool refreshes() const;
    bool wantsRedPoint() const;
    std::string framePicture(long long quality) const;

    Params params_;
    Callback callBack_;
    Values values_;
    bool select_ = false;
    long long count_ = -1;
    bool redShown_ = false;
    engine::Sprite* frame_ = nullptr;
    engine::Sprite* head_ = nullptr;
    engine::Sprite* levelBadge_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    engine::Sprite* postBadge_ = nullptr;
    engine::Sprite* lineupMark_ = nullptr;
    engine::Sprite* pieceMark_ = nullptr;
    engine::Label* countLabel_ = nullptr;
    engine::Sprite* redPoint_ = nullptr;
    engine::Sprite* selectFrame_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
};
