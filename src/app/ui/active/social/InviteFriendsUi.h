#pragma once
// The page of the permanent invitation activity ("facebookinvit"): the reward tiers by friends invited,
// rebuilt whenever the server replaces the invitation state, the count of friends invited, and the two
// phone buttons that invite friends and ask for the friend list. Its opener shows it only once the
// invitation state exists.

#include <memory>
#include <optional>

#include "app/core/ui/BaseUi.h"

class ListView;

class InviteFriendsUi : public BaseUi {
  public:
    // The index is accepted and not used: pages are made without arguments.
    explicit InviteFriendsUi(std::optional<int> index = std::nullopt);

    ListView* list() const { return list_.get(); }
    void fastTick(double dt) override;

    void friendListButtonClick();
    void InviteFriendsButtonClick();

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void buildList();

    std::shared_ptr<ListView> list_;
};
