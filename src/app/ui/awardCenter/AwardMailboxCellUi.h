#pragma once
// One mail of the mailbox: its title, body and age, and a NEW mark right of the title while the mail is
// newer than the read time. The mail is read before the layout is built, since the button's text hook
// depends on its type: an arena defence record (type 21) offers the replay of its fight, every other type
// hides the button. The row is filled once, when it is built.
//
// The bodies of arena defence records (21) and part-robbing records (22) are built from the parts of the
// server's body joined by "|" and shown as rich text; the names in them are other players' and show as
// typed.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "app/ui/awardCenter/AwardAge.h"

namespace engine {
class Sprite;
}

class AwardMailboxCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void()>;
    static constexpr double kNewGap = 26;
    static constexpr int kArenaRecord = 21;
    static constexpr int kRobRecord = 22;

    AwardMailboxCellUi(long long keyId, Callback callback);

    static std::string titleOf(const nlohmann::json& mail);
    // The body and whether it is rich text.
    struct Body {
        std::string text;
        bool rich = false;
    };
    static Body bodyOf(const nlohmann::json& mail);
    static awardAge::LeftTime getLeftTime(long long seconds) { return awardAge::getLeftTime(seconds); }

    void deleteButtonClick();

    const nlohmann::json& rewardData() const { return rewardData_; }
    engine::Sprite* newImage() const { return newImage_.get(); }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    int type() const;
    void initInfo();

    long long keyId_;
    Callback callback_;
    nlohmann::json rewardData_;
    std::vector<std::string> parts_;
    std::shared_ptr<engine::Sprite> newImage_;
};
