#pragma once
// The new-comment (store review) record that the server last pushed, stored whole: its `rewards` is the
// reward string that the new-comment prompt offers. An empty record before the first one. The account's
// own data: the logout puts it back to empty.

#include <nlohmann/json.hpp>

class EventNewComment {
  public:
    static EventNewComment& instance();

    void update(const nlohmann::json& record);
    void reset();
    const nlohmann::json& getNewCommentData() const { return eventNewCommentData_; }

  private:
    EventNewComment() = default;

    nlohmann::json eventNewCommentData_ = nlohmann::json::object();
};
