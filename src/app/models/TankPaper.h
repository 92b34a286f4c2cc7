#pragma once
// The player's blueprints as the server last sent them: blueprints held and their order, the collected
// catalogue, the universal blueprints of the two kinds, the exchanges done, the blueprint draw's state and
// the ship bonds; with the badges of the blueprint exchange and of the two free draws.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

class TankPaper {
  public:
    static TankPaper& instance();

    // Takes the blueprint part: `info`, `handbook`, the draw times of `sinfo` (kept when a reply lacks
    // them), `up1`, `up2`, `uinfo`, `sinfo`, `friendship`; then sorts, sets the exchange badges, rebuilds
    // the collected ships and times the free-draw badges.
    void update(const nlohmann::json& part);
    // The logout reset: blueprints, order, exchanges, catalogue, draw state, draw times and universal
    // blueprints go; the collected ships, the bond states and the badges stay.
    void clear();
    void reset();

    const nlohmann::json& getAllPapers() const;
    // The blueprint ids held, by `sortId` ascending.
    const std::vector<std::string>& getAllPaperIdsForTankSortId() const;
    double getCountByPaperId(const std::string& paperId) const;
    double getPaperCountByPaperId(const std::string& paperId) const { return getCountByPaperId(paperId); }
    // Blueprint id -> value as sent; a blueprint is collected when its id is a key.
    const nlohmann::json& getHandBook() const;
    // The collected blueprints of quality 4 and 5, by `sortId` ascending.
    const std::vector<std::string>& getMainChangeShowHandBook() const;
    void refreshIhaveShips();
    const nlohmann::json& getSinfo() const;
    double getLastSpy2Time() const;
    double getLastSpy3Time() const;
    // The last free draw of kind 2 or 3; nothing for another kind.
    std::optional<double> getLastSpyTime(int kind) const;
    // Refills the five draw records {own, pt, gem, cd, itemId} from the draw times and `spyCfg`.
    void setSpyDialogData();
    const nlohmann::json& getSpyDialogData() const;
    // Universal blueprints held: kind 1 (`up1`) for 0, kind 2 (`up2`) for any other value.
    double getUniversalPaperCountByPaperType(int paperType) const;
    double getAlreadyExchangedByPaperType(const std::string& paperId) const;
    void sort();
    // Bond id -> the bond's state as sent.
    const nlohmann::json& getFriendship() const;
    // "REDPOINT_ADVANCE_EXCHANGE" while a kind-1 exchange is open to the player (VIP level and universal
    // blueprints of kind 1 enough), "REDPOINT_GENERAL_EXCHANGE" while a kind-2 one is; each on its own.
    void checkRedPoint();

  private:
    TankPaper();
    ~TankPaper();
    void timeFreeDraws();
    struct State;
    std::unique_ptr<State> state_;
};
