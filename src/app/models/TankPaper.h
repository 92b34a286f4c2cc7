#pragma once
// The player's blueprints as the server last sent them: the universal blueprints of the two kinds, the
// collected catalogue and the state of the ship bonds.

#include <memory>
#include <nlohmann/json_fwd.hpp>

class TankPaper {
  public:
    static TankPaper& instance();

    // Takes the blueprint part: `up1`, `up2`, `handbook`, `friendship`.
    void update(const nlohmann::json& part);
    // The logout reset: the catalogue and the universal blueprints go; the bond states stay.
    void clear();
    void reset();

    // Blueprint id -> value as sent; a blueprint is collected when its id is a key.
    const nlohmann::json& getHandBook() const;
    // Bond id -> the bond's state as sent.
    const nlohmann::json& getFriendship() const;
    // Universal blueprints held: kind 1 (`up1`) for 0, kind 2 (`up2`) for any other value.
    double getUniversalPaperCountByPaperType(int paperType) const;

  private:
    TankPaper();
    ~TankPaper();
    struct State;
    std::unique_ptr<State> state_;
};
