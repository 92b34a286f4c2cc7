#pragma once
// The player's alliance as the server last sent it, from the `alliance` part of a reply: the own alliance
// record (`alliance_me`) and the player's own membership record (`myguild`: `po` rank, `ctv` contribution
// points, `nextt`, `info`), each replaced whole when a part carries it; a part without one leaves that one
// as it was. The own alliance record is empty while the player belongs to no alliance; the screens choose
// between the own-alliance and the join screen by that.
//
// The account's own data: the logout puts it back to its start, so that the next account never sees this
// one's alliance.

#include <nlohmann/json.hpp>

class Alliance {
  public:
    static Alliance& instance();

    void update(const nlohmann::json& allianceData);
    void reset();

    // The own alliance record; an empty record when the player has no alliance.
    const nlohmann::json& getAlianceMe() const { return allianceMe_; }
    // The membership record; null before a reply carried one.
    const nlohmann::json& getMyguildList() const { return myguild_; }

  private:
    Alliance() = default;

    nlohmann::json allianceMe_ = nlohmann::json::object();
    nlohmann::json myguild_;
};
