#pragma once
// The player's alliance as the server last sent it: the own alliance record (`alliance_me` of the reply's
// `alliance` part), replaced whole by each reply that carries it. The record is empty while the player
// belongs to no alliance; the screens choose between the own-alliance and the join screen by that.
//
// The logout puts it back to its start, so that the next account never sees this one's alliance.

#include <nlohmann/json.hpp>

class Alliance {
  public:
    static Alliance& instance();

    // Takes the `alliance` part of a reply; a part without `alliance_me` leaves the record as it was.
    void update(const nlohmann::json& allianceData);
    void reset();

    // The own alliance record; an empty record when the player has no alliance.
    const nlohmann::json& getAlianceMe() const { return allianceMe_; }

  private:
    Alliance() = default;

    nlohmann::json allianceMe_ = nlohmann::json::object();
};
