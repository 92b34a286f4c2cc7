#pragma once
// The medals of another player whose line-up is being viewed, worn on the viewed line-up; the viewed
// player's level caps them (the own level when the viewed record has none). Its break-up and restore
// preview totals the experience and the honour instead of listing each medal. The logout keeps it; the
// next viewed player's part replaces it.

#include <string>
#include <vector>

#include "app/models/MedalRecord.h"

class OtherMedal : public MedalRecord {
  public:
    static OtherMedal& instance();

    // What restoring (mode 1) or breaking up the medals returns: the experience as medals 10908, then the
    // honour points (item 1241), each total rounded up to whole medals and points; no entry for the
    // medals themselves.
    std::string getPartsBreakItems(const std::vector<std::string>& ids, int mode) const;

  protected:
    std::optional<std::string> wearerOf(const std::string& medalId) const override;
    long long playerLevel() const override;

  private:
    OtherMedal() = default;
};
