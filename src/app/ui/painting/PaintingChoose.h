#pragma once
// The choice panel of the paint preview, for one ship: the portraits of the schemes made for its type
// along the path, the chosen one in front (at first the one the ship wears, else the first); a tap on
// another portrait brings that scheme to the front. The state line says "未获得" for a scheme not owned,
// and names the ship wearing it for a worn one; the attributes follow on one line.
//
// Buttons, shown by the rules of the state: `btnEquip` for an owned scheme this ship does not wear (the
// ship wears it: "painting.wear" with the ship and the instance), `btnReset` while the ship wears one (its
// own look again: "painting.wear" with `pid` 0), `btnRemould` for an owned scheme whose `ifremould` is not 0
// (the remould screen of the instance). The scheme's `requirelevel` is the server's to check. Everything
// follows the models while the panel is shown.

#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class PaintingChoose : public BaseUi {
  public:
    static constexpr int kPictures = 4;

    explicit PaintingChoose(std::string tankId);

    const std::string& tankId() const { return tankId_; }
    const std::vector<std::string>& schemes() const { return schemes_; }
    // The scheme in front, empty when the ship's type has none.
    std::string frontScheme() const;
    // Brings the scheme shown at `place` (1 the front, 2 to 4 those behind) to the front.
    void choosePicture(int place);

    void fastTick(double dt) override;

  protected:
    void bindLocalString() override;
    void bindUiNode() override;

  private:
    void btnResetClick();
    void btnEquipClick();
    void btnRemouldClick();
    void showPictures();
    void showState();
    void showButtons();

    std::string tankId_;
    std::vector<std::string> schemes_;
    std::size_t front_ = 0;
};
