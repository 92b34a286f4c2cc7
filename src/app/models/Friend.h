#pragma once
// The player's Facebook friends who play: the server's friend table (reply part "friend": `c`, the rows in
// display order, and `num`, the oil gifts counted today) and the Facebook friend list as the phone
// delivered it, which every friend request sends back unchanged. The logout empties both, so that the next
// account neither sees nor sends this one's friends.

#include <memory>
#include <nlohmann/json_fwd.hpp>

class Friend {
  public:
    static Friend& instance();

    // A part that is not a table keeps the old one.
    void update(const nlohmann::json& part);
    const nlohmann::json& getFriends() const;
    void setFbFriends(const nlohmann::json& list);
    // An empty list before the phone delivered one.
    const nlohmann::json& getFbFriends() const;
    void clear();

  private:
    Friend();
    ~Friend();
    std::unique_ptr<nlohmann::json> friendsData_;
    std::unique_ptr<nlohmann::json> fbFriends_;
};
