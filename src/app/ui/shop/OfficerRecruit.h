#pragma once
// What the officer recruitment's screens share: the four recruit kinds (rows 1 to 4 of `officerSpyCfg`)
// with the ten-recruit row that spends the same item, the item each spends and its icon, the free recruit
// of kinds 2 and 3, the quality range shown for a kind, and the recruit itself: the refusal when items are
// short, the request, and the officers its reply reports.
//
// A recruit's reply carries `data.officers`, the results in order, each {`officerId`, `num`, `turn`}: `num`
// 0 is the officer itself, `num` n that many of its pieces, and `turn` 1 an officer already held that came
// as pieces. The models take the reply's other parts as usual.

#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

class BaseUi;

struct OfficerResult {
    std::string officerId;
    long long num = 0;
    bool turn = false;
};

namespace OfficerRecruit {

constexpr int kKinds = 4;
constexpr int kTenCount = 10;

// The ten-recruit row spending kind's item: 1 gives 6, 2 gives 7, 3 gives 5; nothing for kind 4.
std::optional<int> tenRow(int kind);
// The item a recruit row spends ("" for a row the table lacks), and how many of it are held.
std::string itemOf(int row);
long long held(int row);
// The kind's item icon on the common sheet, `common_general_2` to `_5`.
std::string itemIcon(int kind);
// Seconds until kind 2's or 3's free recruit is due, 0 once it is; nothing for a kind without one.
std::optional<long long> freeIn(int kind);
bool freeDue(int kind);
// "lowest-highest" quality the kind can bring, "1-4" when the weights name none.
std::string qualityRange(int kind);

// The results of a recruit's reply data in order, at most `most`; more are left out with a log line, and
// an entry that is no record is skipped. `num` is a whole number from 0, else 0.
std::vector<OfficerResult> results(const nlohmann::json& data, std::size_t most);

using Done = std::function<void(std::vector<OfficerResult> results)>;
// Recruits once (`ten` false, free while the kind's free recruit is due) or ten times for `kind` through
// `screen`'s requests, so the reply does nothing once the screen is gone; `done` gets the results of a
// successful reply. With too few items and no free recruit nothing is sent: a toast names the item, and
// kinds 2 and 3 offer the recruit-item packs (`CommonNewDialog` kind 3). False when nothing was sent.
bool recruit(BaseUi& screen, int kind, bool ten, Done done);

}  // namespace OfficerRecruit
