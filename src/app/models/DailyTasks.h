#pragma once
// The daily tasks as the server last sent them: the task map (`info`, daily-task key to its entry, `f` 1
// while its reward can be claimed, `num` the count done) and the score record (`score`: the day's score
// `s` and the flags of the three score chests under "1" to "3", 1 while a chest can be opened). Each fill
// replaces both whole and lights `REDPOINT_DAILYTASKS` exactly while a task or a chest can be claimed;
// the logout empties them.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class DailyTasks {
  public:
    static DailyTasks& instance();

    void update(const nlohmann::json& part);
    void clear();

    // The task map; an empty map before the first fill, never null: the month-card check indexes it.
    const nlohmann::json& GetDailyTasks() const { return dailyTasks_; }
    const nlohmann::json& getScoreData() const { return dailyScore_; }
    // The keys of the task map by the `sortId` of their `dailytaskCfg` rows; a key without a row comes
    // after them, in text order.
    std::vector<std::string> getDailyTasksKeys() const;
    // Sets `REDPOINT_DAILYTASKS` from the map and the chest flags (the score "s" never counts).
    void setredPointWithData() const;
    bool hasClaimable() const;

  private:
    DailyTasks() = default;

    nlohmann::json dailyTasks_ = nlohmann::json::object();
    nlohmann::json dailyScore_ = nlohmann::json::object();
};
