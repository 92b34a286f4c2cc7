#pragma once
// One member of the player's alliance, opened from the member list: portrait, name, fighting strength,
// contributions, rank and level, two arrows that page through the members in the list's order, and the
// actions the viewer's rank allows on this member (`permissions`): the member's line-up, a private chat,
// promotion, hand-over, demotion, kick, impeachment of the leader and, on the player's own entry, leaving.
//
// Every action that changes the alliance asks in the shared confirm box and sends its request from there;
// only a successful reply closes the box and the dialog (a refused one leaves both, so the player may try
// again or cancel). The success check alone decides: the data-changed flag is not read.
//
// The page keeps its own copy of the member record from its opening or its last page turn; the arrows and
// the counts read the model's current member table. Uids compare as whole numbers.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class AllianceUserDetailDialog : public BaseDialog {
  public:
    enum class Button { Hidden, Disabled, Enabled };
    enum class Action { None, Promote, HandOver, Leave, Impeach, Kick, Demote };

    // What one page offers, by the viewer's rank and the page.
    struct Permissions {
        Button transfer = Button::Disabled;
        std::string transferTitle = "alliance_transferP2";
        Action transferAction = Action::None;
        Button check = Button::Enabled;
        Button remove = Button::Disabled;
        std::string removeTitle = "alliance_tick";
        Action removeAction = Action::None;
        Button chat = Button::Enabled;
        bool redPoint = false;
    };
    // `viewerPo` and `memberPo` are ranks 0 to 2; `members` is the alliance's `mn`. An action is named only
    // where its button is enabled.
    static Permissions permissions(long long viewerPo, bool ownEntry, long long memberPo, bool impeachable,
                                   double members);

    AllianceUserDetailDialog(int index, nlohmann::json data);

    // The page of the current record: portrait, level and the action buttons.
    void initPage();
    void fastTick(double dt) override;

    void leftButtonClick();
    void rightButtonClick();
    void transferButtonClick();
    void removeButtonClick();
    void checkButtonClick();
    void chatButtonClick();

    int index() const { return index_; }
    const nlohmann::json& data() const { return data_; }
    const Permissions& page() const { return page_; }

  protected:
    void bindLocalString() override;
    void init() override;

  private:
    void turnTo(int place);
    // The confirm box of an action, which sends `request` on confirm.
    void confirm(Action action);
    void send(Action action, const std::weak_ptr<BaseUi>& box);
    void succeeded(Action action, const std::shared_ptr<BaseUi>& box);

    int index_;
    nlohmann::json data_;
    Permissions page_;
};
