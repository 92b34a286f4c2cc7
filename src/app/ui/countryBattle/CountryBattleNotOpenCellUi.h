#pragma once
// One expedition mode in the notice shown while the country battle is closed to the player: the mode's
// picture, title and description, kept up to date each frame. A tap passes the mode's name to the cell's
// callback, when it has one.

#include <functional>
#include <optional>
#include <string>

#include "app/config/commonCfg.h"
#include "app/core/ui/lists/BaseListViewCellUi.h"

class CountryBattleNotOpenCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void(const std::string& name)>;
    static constexpr const char* kPictureFolder = "ccs/BigImages/background/";

    // The part id is not used; it is kept for the makers that pass one.
    explicit CountryBattleNotOpenCellUi(std::optional<int> partId = std::nullopt, Callback callback = {});

    // Keeps the record of the mode from `expeditionCfg`; a mode without one leaves the cell as it is.
    void setChallengeId(int id);
    const std::optional<commonCfg::ExpeditionEntry>& mode() const { return mode_; }

    void fastTick(double dt) override;
    void btnCellClick();

    // A description as plain text: the colour tags that the hub's rich text reads are taken out.
    static std::string plainDescription(const std::string& text);

  private:
    Callback callback_;
    std::optional<commonCfg::ExpeditionEntry> mode_;
};
