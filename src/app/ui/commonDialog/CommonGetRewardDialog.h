#pragma once
// The dialog that shows the rewards the player has just received (or is about to), under a title and
// with one of sixteen button modes: OK alone (mode 1 and most openers), the plunder result (2), the month
// sign-in (3), using an item again (4, 5, 13, 14), the blueprint break-up (6), the secret-lab and
// officer-honour draws (8, 9, 15, 16), the ship retirement (10), a caller's own button (11) and the
// officer-piece note (12). The modes that repeat an action send its request again straight from the
// dialog; each success opens a fresh dialog of the same mode and closes this one.
//
// Up to three rewards fill the reward row from the left; more scroll along it. A tap beside the panel
// closes the dialog without calling anything. A reply that comes after the dialog closed does nothing.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/dialogs/BaseDialog.h"

namespace engine {
class Label;
struct Reply;
}  // namespace engine
class ListView;

class CommonGetRewardDialog : public BaseDialog {
  public:
    using Callback = std::function<void(CommonGetRewardDialog&)>;
    // What the mode's buttons call: a function, or, in mode 6, the dialog that opened the break-up.
    using CallBack = std::variant<std::monostate, Callback, std::weak_ptr<BaseDialog>>;

    static constexpr double kCellSize = 150;
    static constexpr int kRowCells = 3;
    static constexpr const char* kLevelupLight = "ccs/BigImages/commonPanel/LevelupLight.png";
    static constexpr int kOfficerPiece = 23;

    CommonGetRewardDialog(std::string title, std::string rewards, int type, CallBack callBack = {},
                          nlohmann::json data = nullptr, double goldNum = 0, double getRankNum = 0);

    // The base close, then the level-up glow's frame is released.
    void close() override;
    void onExit() override;

    int type() const { return type_; }
    const std::string& rewards() const { return rewards_; }
    ListView* listView() const { return listView_; }

  protected:
    // For the larger twin: its own layout and the same arguments.
    CommonGetRewardDialog(std::string layoutPath, std::string title, std::string rewards, int type,
                          CallBack callBack, nlohmann::json data, double goldNum, double getRankNum);

    void init() override;
    // Fills the reward area.
    virtual void showReward();
    // The plunder result's token line and the robbed piece's name.
    virtual void showRobTokens(engine::Label& numLabel, long long robs);
    virtual void showRobbedPiece(engine::Label& topEndLabel, const RewardRecord& piece);
    // The dialog a successful repetition opens.
    virtual std::shared_ptr<CommonGetRewardDialog> makeNext(const std::string& rewards, nlohmann::json data,
                                                            double goldNum, double getRankNum) const;

    const CallBack& callBack() const { return callBack_; }
    ListView* listView_ = nullptr;

  private:
    enum class Act {
        None,
        Close,
        CallbackClose,
        CallbackStay,
        UseOne,
        UseTen,
        UseTenShort,
        DrawOne,
        DrawTen,
        BreakUp,
        RobAgain,
    };
    struct Title {
        enum Kind { None, Key, DataField, FiftyOrTen } kind = None;
        const char* text = "";
    };
    struct Mode {
        Title left, right, ok;
        Act leftAct = Act::None, rightAct = Act::None, okAct = Act::None;
        bool vipLine = false;
    };
    static const Mode* modeOf(int type);

    void setHideUI();
    void setShowUI();
    void showMode(const Mode& mode);
    void showRobResult();
    void showOfficerPieceNote();
    void showRewardList();
    std::string titleText(const Title& title) const;

    void okButtonClick();
    void leftButtonClick();
    void rightButtonClick();
    void run(Act act);
    void callCallback();

    std::string itemId() const;
    bool useFifty() const;
    void useItem(Act act);
    void draw(bool ten);
    void breakUp();
    void robAgain();
    // The rewards of a successful reply, or nothing (the dialog closed or the reply was refused).
    std::optional<nlohmann::json> acceptedData(const engine::Reply& reply) const;
    void replaceBy(std::shared_ptr<CommonGetRewardDialog> next);

    std::string title_;
    std::string rewards_;
    int type_;
    CallBack callBack_;
    nlohmann::json data_;
    double goldNum_;
    double getRankNum_;
    bool robSucceeded_ = false;
};
