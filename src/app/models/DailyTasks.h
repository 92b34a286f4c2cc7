#pragma once
// The daily tasks as the server last sent them (`info`: task id to its state, `f` 1 while its reward can be
// claimed; `score`: the day's score `s` and the flags of the score chests by their score, 1 while a chest
// can be opened), replaced whole by each fill and emptied at logout. Each fill lights `REDPOINT_DAILYTASKS`
// exactly while a task or a chest can be claimed.

#include <nlohmann/json.hpp>

class DailyTasks {
  public:
    static DailyTasks& instance();

    void update(const nlohmann::json& part);
    void clear();

    bool hasClaimable() const;
    const nlohmann::json& getTasks() const { return tasks_; }
    const nlohmann::json& getScore() const { return score_; }

  private:
    DailyTasks() = default;

    nlohmann::json tasks_ = nlohmann::json::object();
    nlohmann::json score_ = nlohmann::json::object();
};
