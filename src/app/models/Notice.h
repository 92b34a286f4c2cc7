#pragma once
// The operator's announcements as the last "user.getnotice" reply brought them, kept whole: the
// announcements road fills it before it opens the announcement dialog, which reads it. No reply's data
// fills it by key, and the logout empties it.

#include <memory>
#include <nlohmann/json_fwd.hpp>

class Notice {
  public:
    static Notice& instance();

    void update(const nlohmann::json& data);
    // An empty object before any announcement arrived.
    const nlohmann::json& getNoticeData() const;
    void clear();

  private:
    Notice();
    ~Notice();
    std::unique_ptr<nlohmann::json> noticeData_;
};
