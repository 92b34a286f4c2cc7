#pragma once
// The side notices that the server attaches to replies: a level-up, blueprints, medals and officers new to
// the catalogue, a change of fighting power, a changed arena list, new items and parts to badge, and parts
// that did not fit into the store. Badges and toasts are raised at once where they can be; the rest waits
// here for the fight result dialogs, which show it when the fight is over.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>

class Notification {
  public:
    static Notification& instance();

    // Takes the notice part: the arena flag, a level-up (reported to the platform layer), the catalogue
    // lists, a fighting-power change shown at once unless one is held back, the badges of new items, parts
    // and limited activities, and parts that did not fit (a toast at once for mode 1, held for later
    // otherwise; a `part` that is not two numbers is ignored).
    void update(const nlohmann::json& part);
    // Type 1 drops a pending level-up, type 2 pending blueprints (their list stays); without a type (the
    // logout) the notices go, except the arena flag and the catalogue officers.
    void clear(std::optional<int> type = std::nullopt);
    void reset();

    const nlohmann::json& getNotificationData() const;
    // The part's `upLevel`, or null.
    const nlohmann::json& getUpLevel() const;

    bool getHaveUpLevel() const;
    void setHaveUpLevel(bool pending);

    const nlohmann::json& getUnLockPaper() const;
    bool getHaveUnLockPaper() const;
    // False also empties the list.
    void setHaveUnLockPaper(bool pending);

    const nlohmann::json& getUnLockMedal() const;
    bool getHaveLockMedal() const;
    void resetHaveLockMedal();
    // One toast for each medal of the pending list, "handbook_MedalTip" with the medal's name and its
    // catalogue attribute's name, then the plain value of `medalBookCfg`; then the list goes.
    void showMedalLockTip();

    // Null until a notice has named catalogue officers.
    const nlohmann::json& getUnLockOfficer() const;
    // Nothing until a notice has named catalogue officers.
    std::optional<bool> getHaveLockOfficer() const;
    void resetHaveLockOfficer();
    // One toast for each officer of the pending list, in list order, "handbook_tip" with the officer's name
    // and its catalogue attribute's name, then the value of `officerBookCfg` as attributes show; then the
    // list goes.
    void showOfficerLockTips();

    // The held-back fighting-power change; 0 for none.
    double getHaveWarPoint() const;
    void setHaveWarPoint(double change);

    // True while parts that did not fit wait for their toast.
    bool getExcessPart() const;
    // Toasts "excessTip_part" with `count`; without one, with the held count, which then goes.
    void tipsExcessPart(std::optional<double> count = std::nullopt);

    const nlohmann::json& getNewItems() const;
    // The player has seen the inventory: the new items are no longer new and the storage badge goes off
    // until the next notice names new items.
    void clearNewItems();
    const nlohmann::json& getNewParts() const;

    void setArenaListChange(bool changed);
    // True once after the arena list changed, then false.
    bool getArenaListChange();

  private:
    Notification();
    ~Notification();
    struct State;
    std::unique_ptr<State> state_;
};
