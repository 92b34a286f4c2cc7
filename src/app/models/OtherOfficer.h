#pragma once
// The officers of another player whose line-up is being viewed: the read side of the officer record
// against the viewed line-up and ships, with the viewed player's level capping the officers (the own
// level when the viewed record has none). It sets no badge and sends no command: a command would act on
// the logged-in player's own officers of the viewed kinds. The logout keeps it; the next viewed player's
// record replaces it.

#include <string>

#include "app/models/OfficerRecord.h"

class OtherOfficer : public OfficerRecord {
  public:
    static OtherOfficer& instance();

    // Stores the record; no badge changes.
    void update(const nlohmann::json& record);

    // The officer's head in the officer icon sheet; an id that is not a plain id has no picture.
    static std::string getImageById(const std::string& id);

  protected:
    std::optional<std::string> shipOf(const std::string& officerId) const override;
    const nlohmann::json& shipRowOf(const std::string& shipId) const override;
    long long playerLevel() const override;

  private:
    OtherOfficer() = default;
};
