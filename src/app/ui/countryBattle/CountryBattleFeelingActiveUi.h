#pragma once
// The camp battle's activity information as a dialog, opened from the war map's heads-up bar: during a
// camp battle the three camps' resources and held nodes with the time left (the bar's rule: the end second
// excluded), in the 600 s before one a notice with the time to its start, and while a peak war runs the
// peak war's standings and time left instead. It pops in and closes by its button or a tap beside it.
// The older war bar shows the same panel in place, as a plain screen of this layout that it refreshes
// through `refreshPanel`.

#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class CountryBattleFeelingActiveUi : public BaseDialog {
  public:
    CountryBattleFeelingActiveUi();

    // The older panel's time functions (CountryBattleActiveUi), asked of this class.
    static std::optional<std::string> overTime();
    static std::optional<std::string> ShowTime();

    void fastTick(double dt) override;
    // The fixed and the per-frame texts of a screen built from this dialog's layout.
    static void setPanelTexts(BaseUi& panel);
    static void refreshPanel(BaseUi& panel);

  protected:
    void bindLocalString() override;
};
