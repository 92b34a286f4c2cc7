#pragma once
// One chest of the boss-challenge page: a number of boss challenges during the window (the count shown
// capped at it), the chest closed, open (reached and not claimed) or emptied (claimed). A tap on a
// reached chest claims it and calls the page back at once; otherwise it previews the chest's rewards
// (with the claimed mark once claimed).

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class ChallengeBossCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void(const std::string& key)>;
    static constexpr const char* kKey = "challengeboss";
    static constexpr const char* kClosed = "ccs/UiImages/battle/challenge_chest.png";
    static constexpr const char* kOpen = "ccs/UiImages/battle/challenge_chest_open.png";
    static constexpr const char* kEmptied = "ccs/UiImages/battle/challenge_chest_opened.png";
    // The preview's mark of a claimed chest.
    static constexpr int kClaimedPreview = 2;
    static std::string filePath();

    ChallengeBossCellUi(std::string key, Callback callback = {});
    const std::string& key() const { return key_; }

    double needed() const;
    // The state's count, capped at `needed`.
    double progress() const;
    bool claimed() const;
    std::string chest() const;

    void fastTick(double dt) override;
    void getButtonClick();

  protected:
    void bindUiNode() override;

  private:
    const nlohmann::json& state() const;
    const nlohmann::json& step() const;
    void refresh();

    std::string key_;
    Callback callback_;
};
