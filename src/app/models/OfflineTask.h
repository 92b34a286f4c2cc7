#pragma once
// The offline dispatch ("sailing") tasks: ships sent away for a time, which the ship screens then treat as
// unavailable. The fields are kept as the server sends them; the sailing screen reads the rest of a task's
// record. It belongs to the account: the logout returns it to its start state.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

class OfflineTask {
  public:
    static OfflineTask& instance();

    // `tasknum`, `info`, `lastfresh`, `freeuse` and `lastday` each take the part's value (null when the
    // part lacks it).
    void update(const nlohmann::json& part);
    void clear();
    void reset();

    const nlohmann::json& getInfo() const;
    const nlohmann::json& getFreeuse() const;
    const nlohmann::json& getLastfresh() const;
    const nlohmann::json& getTaskNum() const;
    const nlohmann::json& getLastday() const;
    // The record of task `id`, or null.
    const nlohmann::json& getOfflineDataById(const std::string& id) const;
    // True when the ship instance stands in the `ships` list of any task.
    bool isShipDispatch(const std::string& shipId) const;

  private:
    OfflineTask();
    ~OfflineTask();
    struct State;
    std::unique_ptr<State> state_;
};
