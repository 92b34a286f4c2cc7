#pragma once
// Using an item of the store, as the inventory, its result dialogs and the reward dialog's item modes all
// do it: the client's refusals (nothing held, the medal-box cap, a key whose boxes are all gone), the
// request, the toasts of a failed or a successful batch, the box-opening activity's points and the
// wording of a batch's again button. A refused use shows its toast and sends nothing; a reply that comes
// after the asking screen left the scene shows nothing and calls nothing.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class BaseUi;

class ItemUse {
  public:
    enum class Kind {
        One,       // "storage.useitem", all three refusals
        Ten,       // "storage.tenuseitem", without the medal-box cap, with the points
        TenPlain,  // "storage.usetenitem": only the count is checked, no points
    };
    struct Outcome {
        std::string rewards;
        // The reply's `data`.
        nlohmann::json data;
        // The box-opening points of a batch while the activity counts it; none otherwise.
        std::optional<double> points;
    };
    using Done = std::function<void(const Outcome&)>;

    static constexpr const char* kMedalBox = "1248";

    // The refusals of `kind` for the item; each shows its toast. True when the use may be sent.
    static bool allowed(const std::string& itemId, Kind kind);
    // Runs the use for `owner` (whose lifetime guards the reply): the refusals, then the request. A failed
    // reply toasts "storage_open_box_fail" after the server's own text; a successful batch toasts
    // "storage_open_box_success", then `done` gets the rewards. True when the request was sent.
    static bool use(const BaseUi& owner, const std::string& itemId, Kind kind, Done done);

    // The points that opening `usenum` of the item earns while the box-opening activity runs: `usenum`
    // times its `points` under "1018" for the special boxes and their key, under "1019" for the advanced
    // ones; none for other items, without the activity and once its end less one second has passed.
    static std::optional<double> boxPoints(const std::string& itemId, double usenum);

    // The VIP level from which a batch of boxes is worded as fifty: the lowest `vipCfg` row whose
    // `autoChestFiftyOpen` is 2; none when no row is so marked.
    static std::optional<long long> fiftyLockLevel();
    // A box (`itemCfg` type 1) of a player who has reached that level.
    static bool offersFifty(const std::string& itemId);
    // The again button of a batch: "storage_usefifty_again" where fifty are offered, else
    // "storage_useten_again".
    static std::string tenAgainTitle(const std::string& itemId);
};
