#pragma once
// The player's alliance state as the server last sent it, from the `alliance` part of a reply: the
// player's own membership record (`myguild`: `po` rank, `ctv` contribution points, `nextt`, `info`),
// replaced whole when a part carries it; a part without it leaves it as it was. Nothing before the first
// reply that carried it. The account's own data: the logout puts it back to nothing.

#include <nlohmann/json.hpp>

class Alliance {
  public:
    static Alliance& instance();

    void update(const nlohmann::json& allianceData);
    void reset();

    // The membership record; null before a reply carried one.
    const nlohmann::json& getMyguildList() const { return myguild_; }

  private:
    Alliance() = default;

    nlohmann::json myguild_;
};
