#pragma once
// The server's event records as it last sent them, merged key by key (a key's record replaced whole, keys
// a part lacks kept) and emptied at logout. Read here: the next-day gift `tomorrow` {`flag` 0 while not
// taken, `st` from when it can be taken, `et` until when}.

#include <nlohmann/json.hpp>

class GameEvent {
  public:
    static GameEvent& instance();

    void update(const nlohmann::json& part);
    void clear();

    // The next-day gift record, or null when the server sent none.
    const nlohmann::json& getTomorrowData() const;

  private:
    GameEvent() = default;

    nlohmann::json events_ = nlohmann::json::object();
};
