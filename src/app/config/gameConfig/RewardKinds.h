#pragma once
// The reward kinds: how the records of each reward type get their quality, icon, title, short title and
// description. The table that holds a kind's rows registers the kind beside its class, with one line:
//
//     static const RewardKinds::Registration rewardKind{26, &tankCfg::presentReward};
//
// The fill receives a record whose type, id and count are set and fills the rest; it returns false when
// its table lacks the id. A kind that is not registered, and a record whose fill returned false, show as
// quality 1 with the title of the kind's text key and no icon. An id from a reply or a reward string
// enters a picture path only when it is a plain name (`isPlainId` of GameTable.h); any other id gets
// the kind's default picture.
//
// The kinds without a table (the currencies, the no-drop marker and the kinds that only server replies
// carry) are registered here; their icons, qualities and text keys are listed in docs/tables.md.

#include <functional>
#include <string>

#include "app/config/gameConfig/Reward.h"

class RewardKinds {
  public:
    using Fill = std::function<bool(RewardRecord& record)>;

    // A kind's registration, a namespace-scope object in its table's source.
    class Registration {
      public:
        Registration(int type, Fill fill);
    };

    // Fills the presentation of `record` from its type and id; false when the record took the default
    // presentation (a kind not registered, or an id its table lacks).
    static bool present(RewardRecord& record);

    // The reward types the game knows (-1 among them), whether registered yet or not.
    static bool isKnownType(int type);
    // True for the kinds whose items carry an id (items, parts, blueprints, ships, ...).
    static bool needsId(int type);
    // The language key of the kind's name when its table is not there to name it: "item_" and the id for
    // items, "gold" for gold, empty for a kind without a name.
    static std::string textKey(int type, const std::optional<std::string>& id);

    // A test's stand-in for the kind of `type` until `reset`.
    static void add(int type, Fill fill);
    static void reset();
    // Changes whenever a kind is added or put back, so that parsed records know when to be made again.
    static unsigned generation();
};
