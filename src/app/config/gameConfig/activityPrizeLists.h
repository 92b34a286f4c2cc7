#pragma once
// The prize lists and draw pools of the draw activities, as their reward windows show them. A prize list
// is a table of sets "1", "2", ...; a set maps entry keys "1", "2", ... to display entries {"1": reward
// string of one item, `quality`: the designer's grade, which the windows do not show}. A pool maps slot
// keys to {`type`, `item`, `count`, `rnd`}; the server draws, the client only shows what can be won.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "app/config/gameConfig/GameConfigStore.h"

namespace prizeLists {

// The rewards of a set in display order. Walked sets are read from entry 1 up to the first missing key,
// the others take the keys present in number order, so a missing key only leaves its place out.
enum class Order { Walked, SortedByNumber };
std::vector<std::string> rewards(const nlohmann::json& set, Order order);

// The slot keys of a pool in display order: the slot's reward (`type`, `count`, `item` joined by "_") of
// higher quality first, at equal quality by key compared as text ("10" before "2").
std::vector<std::string> poolOrder(const nlohmann::json& pool);

}  // namespace prizeLists

// The egg smashing's lists: set 1 while the activity's `code` is 1, set 2 for any other code or none.
class activeEggGiftCfg : public TableView<activeEggGiftCfg> {
  public:
    static constexpr const char* tableName = "activeEggGiftCfg";
    static const nlohmann::json& setFor(const nlohmann::json& state);
};

// The gunner mini-game's lists, one set per reward tab (1 to 4), sorted by number.
class activegunnergiftcfg : public TableView<activegunnergiftcfg> {
  public:
    static constexpr const char* tableName = "activegunnergiftcfg";
};

// The lucky turntable's lists: set 1 the luxury awards, set 2 the general ones, sorted by number.
class activeluckyturngiftcfg : public TableView<activeluckyturngiftcfg> {
  public:
    static constexpr const char* tableName = "activeluckyturngiftcfg";
};

// The new limited-ship draw's lists: set 1 under the purple button, set 2 under the orange one, walked.
class activenewlimshipgiftcfg : public TableView<activenewlimshipgiftcfg> {
  public:
    static constexpr const char* tableName = "activenewlimshipgiftcfg";
};

// The secret lab's list: set 1, sorted by number.
class activesecretlabgiftcfg : public TableView<activesecretlabgiftcfg> {
  public:
    static constexpr const char* tableName = "activesecretlabgiftcfg";
};

// The wishing well's list: set 1, sorted by number (key 29 is absent). A gems entry is a share in percent.
class activeWishwellGiftCfg : public TableView<activeWishwellGiftCfg> {
  public:
    static constexpr const char* tableName = "activeWishwellGiftCfg";
};

// The secret lab's draw pools keyed by the activity's `code` as text, "1" when the state has none.
class activesecretlabrandcfg : public TableView<activesecretlabrandcfg> {
  public:
    static constexpr const char* tableName = "activesecretlabrandcfg";
    static const nlohmann::json& poolFor(const nlohmann::json& state);
};
