#pragma once
// One remould step of an own medal, as both remould screens show and send it: the remould level now and
// after the step, the remould bonus now and after it, the step's cost in the remould item and the count
// held. No step exists at the top remould level, for a medal without remould (`remouldType` 0) or past the
// end of its cost list.

#include <functional>
#include <optional>
#include <string>

class BaseUi;

struct MedalRemould {
    std::string type;
    long long level = 0;
    // The remould level after the step; none without a step.
    std::optional<long long> next;
    long long cost = 0;
    long long held = 0;
    std::string bonusNow;
    std::string bonusNext;

    static MedalRemould of(const std::string& medalId);

    bool hasStep() const { return next.has_value(); }
    bool shortOfItems() const { return held < cost; }
    // The cost as a reward string: the remould item with the cost as its count.
    std::string costReward() const;

    // Sends the step for `owner` (its reply is dropped once `owner` is gone) unless there is none or the
    // items held are short, which a toast says; a success shows its toast, then runs `succeeded`.
    static void send(BaseUi& owner, const std::string& medalId, std::function<void()> succeeded = {});
};
