#pragma once
// One medal exploration sent for a screen: the single normal and advanced explorations of the medal page
// and the four batches of the quick draw (normal ten and fifty, advanced ten and fifty). Before anything is
// sent the medals held are counted against the bag's limit; at the limit a toast says so and nothing goes.
// The callback gets what a successful reply found, and only while the screen lives; a refused reply shows
// the server's error and changes nothing.
//
// What a reply found is the server's: `data.medals`, the medal type ids in the order found; `data.extra`,
// a reward string of what the batch gave besides; `data.costgold`, the gold it spent.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

class BaseUi;

class ShopMedalDraw {
  public:
    // The batches by number, as the quick draw and the results dialog name them.
    enum Batch { NormalTen = 1, NormalFifty = 2, AdvancedTen = 3, AdvancedFifty = 4 };
    // The `spy` value of the commands: one, ten or fifty explorations.
    static constexpr int kOne = 1;
    static constexpr int kTen = 2;
    static constexpr int kFifty = 3;

    struct Found {
        std::vector<std::string> medals;
        std::string extra;
        long long costGold = 0;

        static Found fromReply(const nlohmann::json& data);
    };
    using Done = std::function<void(Found found)>;

    static bool isBatch(int batch) { return batch >= NormalTen && batch <= AdvancedFifty; }
    static bool isAdvanced(int batch) { return batch == AdvancedTen || batch == AdvancedFifty; }
    static bool isFifty(int batch) { return batch == NormalFifty || batch == AdvancedFifty; }
    static int spyOf(int batch) { return isFifty(batch) ? kFifty : kTen; }
    // The `bigSwitchCfg` key of the VIP level that opens the batch; none for the advanced ten.
    static std::optional<std::string> gateKey(int batch);
    // The VIP level that opens the batch, when it has a gate.
    static std::optional<long long> gateLevel(int batch);
    static bool isOpenToPlayer(int batch);

    static long long medalsHeld();
    // True, with the toast, when the medals held reach the bag's limit.
    static bool refuseAtLimit();
    // The price factor of the medal sale while "medalsale" runs.
    static std::optional<double> saleRate();
    // A price times the sale's factor, as the pages show it.
    static std::string salePrice(double price, double rate);

    // False when nothing was sent (the bag is full).
    static bool send(BaseUi& screen, bool advanced, int spy, Done done);
    static bool sendBatch(BaseUi& screen, int batch, Done done);
};
