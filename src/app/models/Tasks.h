#pragma once
// The task chains' open tasks as the server last sent them (`info`: task key of `taskCfg` to its entry,
// `f` 1 while its reward can be claimed, `num` the progress). Each fill replaces the map whole and sets
// `REDPOINT_TASKS`, a badge of its own that lights no parent; the logout empties it.

#include <nlohmann/json.hpp>

class Tasks {
  public:
    static Tasks& instance();

    void update(const nlohmann::json& part);
    void clear();

    const nlohmann::json& GetTasks() const { return tasks_; }
    void setredPointWithData() const;

  private:
    Tasks() = default;

    nlohmann::json tasks_ = nlohmann::json::object();
};
