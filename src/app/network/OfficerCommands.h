#pragma once
// The three officer commands that the officer screens send for the player's own officers: upgrade,
// promotion and break-up. Each sends one request of the catalogue (`upgrade`, `change`,
// `breakupofficer`), checks the reply and toasts the outcome. None changes a model: the changed officer
// record arrives with the reply's data. The callbacks belong to the requests' owner (a screen's
// `requests()`), so none runs once that screen has closed.

#include <functional>
#include <string>
#include <vector>

#include "app/network/GameRequests.h"

class OfficerCommands {
  public:
    using Done = std::function<void()>;

    explicit OfficerCommands(GameRequests requests) : requests_(std::move(requests)) {}

    // One level up, or the automatic upgrade when `automatic` is set (sent as it is); on success the toast
    // of the kind of upgrade, then `done` when given.
    void officerUpgrade(const std::string& id, bool automatic, Done done = {});
    // Promotion; on success the toast "promotetip", then `done`.
    void officerChange(const std::string& id, Done done);
    // Break-up of the officers, plain (kind 1) or advanced (2); a toast on success and on failure.
    void officerBreakup(const std::vector<std::string>& ids, int kind);

  private:
    GameRequests requests_;
};
