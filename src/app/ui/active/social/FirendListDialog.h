#pragma once
// The Facebook friends who play, with the oil they send each other: 0.3 s after the dialog enters the
// scene it asks the server for the friend table (sending the phone's list back) and lists its rows; the
// header shows the oil gifts counted today, once a second; "collect all" takes every friend's oil.
//
// The phone's friend list reaches `fbFriendsArrived`: it is kept in Friend, and the dialog opens, or,
// when one is already open, asks for the friend table again instead of opening a second.

#include <memory>
#include <nlohmann/json.hpp>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;

class FirendListDialog : public BaseDialog {
  public:
    static constexpr double kRequestDelay = 0.3;
    static constexpr int kAllFriends = 2;

    // The list is the phone's, kept in Friend; the dialog reads Friend.
    explicit FirendListDialog(nlohmann::json fbFriends = nlohmann::json::array());

    static void fbFriendsArrived(const nlohmann::json& fbFriends);

    ListView* list() const { return list_.get(); }
    // Asks for the friend table and lists it on success.
    void requestFriends();

    void allLingQuButtonClick();
    void onEnter() override;
    void tick(double dt) override;

  protected:
    void init() override;

  private:
    void rebuild();

    std::shared_ptr<ListView> list_;
    std::size_t listedRows_ = 0;
    bool listed_ = false;
};
