#pragma once
// The user record of another player whose line-up is being viewed. It is not reset at logout: the viewed
// record stays until the next one replaces it.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

class OtherPlayer {
  public:
    static OtherPlayer& instance();

    void update(const nlohmann::json& record);
    void clear();
    void reset() { clear(); }

    const nlohmann::json& get(std::string_view key) const;
    void set(const std::string& key, const nlohmann::json& value);

  private:
    OtherPlayer();
    ~OtherPlayer();
    std::unique_ptr<nlohmann::json> playerInfo_;
};
