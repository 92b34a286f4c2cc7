#pragma once
// The player's tutorial value, the "tutorial" of the user record, kept and raised by the server: 0 for a
// player who has logged in but not created the character yet, 1 up to the last compulsory guide
// (`deployGameLead[1]` of userLeaderCfg, 9 in the shipped table) the compulsory guide to run, above it
// the compulsory guides are done. The record holds none until the player's data has arrived.
//
// A number or the decimal text of one is the step; anything else counts as no step. The predicates name
// the rules the client applies; those that compare with the last compulsory guide read the table when
// they are asked.

#include <nlohmann/json_fwd.hpp>
#include <optional>

class TutorialStep {
  public:
    static TutorialStep read(const nlohmann::json& value);

    // The step, when the record holds one.
    std::optional<long long> value() const { return value_; }
    bool known() const { return value_.has_value(); }

    // 0: logged in without a character; the intro and the country choice come first.
    bool noCharacterYet() const;
    // Above 0: the character exists.
    bool characterMade() const;
    // At most the last compulsory guide: the main scene runs the guide of this number.
    bool inCompulsoryGuide() const;
    // Below the last compulsory guide, as the store's login record counts the player as in the guide.
    bool beforeLastCompulsoryGuide() const;
    // Above the last compulsory guide.
    bool compulsoryGuidesDone() const;
    // Done, or no step yet: the screen framework counts a player whose data has not arrived as past the
    // tutorial.
    bool pastCompulsoryGuides() const;

  private:
    explicit TutorialStep(std::optional<long long> value) : value_(value) {}
    std::optional<long long> value_;
};
