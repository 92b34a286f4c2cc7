/*
 * Fills the invitation page and passes its two buttons on to socialBridge. bindUiNode creates an
 * empty list and writes the invited count; the rows come later, from fastTick, which calls
 * buildList when the stored state differs from the one last noted. Each row reads the state for
 * itself, so the page hands it only a tier number.
 */
#include "app/ui/active/social/InviteFriendsUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/social/InviteFriendsCellUi.h"
#include "app/ui/active/social/SocialBridge.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, InviteFriendsUi, std::optional<int>);

static const DevOpener devOpener{"InviteFriendsUi",
                                 {.arguments = {{"index", DevOpener::Kind::Number, true}}}};

namespace {

const nlohmann::json& inviteState() {
    return Activity::instance().getActivityDataByKey(InviteFriendsCellUi::kKey);
}

}  // namespace

InviteFriendsUi::InviteFriendsUi(std::optional<int>) : BaseUi(uiPath("active", "InviteFriendsUi")) {
    FLEET_HANDLERS(InviteFriendsUi, friendListButtonClick, InviteFriendsButtonClick);
}

void InviteFriendsUi::bindLocalString() {
    setLocalStringForLabel("infoLabel", "inviteFriendsDes");
    setLocalStringForLabel("leftTimeTitleLabel", "limtankalltime");
    setLocalStringForLabel("leftTimeLabel", "lastforver");
    setLocalStringForButton("friendListButton", "inviteFriends_friendList");
    setLocalStringForButton("InviteFriendsButton", "inviteFriends_invite");
}

void InviteFriendsUi::bindUiNode() {
    if (auto* panel = field("rewardPanel")) {
        // The row size comes from the cell's layout, because the list needs it before a cell
        // exists.
        const engine::Size row =
            BaseUi::getStaticSize("InviteFriendsCellUi", uiPath("active", "InviteFriendsCellUi"));
        list_ = ListView::create(*panel, row.width, row.height, 1);
    }
    setStringForLabel(
        "Text_20",
        getlocal("inviteFriend_num",
                 {engine::numberOrTextOf(engine::member(inviteState(), "totalinvit")).value_or(0)}));
    activityPage::placeEndlessTimeLine(*this);
}

void InviteFriendsUi::buildList() {
    // The list is null when the layout has no "rewardPanel".
    if (!list_) return;
    list_->clear();
    const auto& tiers = engine::member(engine::member(inviteState(), "rewardscfg"), "inviteRewards");
    // Tiers are addressed as 1 to the number of entries, so the keys must run without gaps: three
    // entries ask for "1", "2" and "3". A missing table gives no rows.
    const int count = tiers.is_object() ? static_cast<int>(tiers.size()) : 0;
    // Each factory holds its own copy of the tier, so it still makes the right cell if it is
    // called after the loop has ended.
    for (int tier = 1; tier <= count; ++tier)
        list_->addCell([tier]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<InviteFriendsCellUi>(tier, [] {});
        });
}

void InviteFriendsUi::fastTick(double) {
    const auto& state = inviteState();
    // The object test comes first, so a missing state is not noted as a change and the rows
    // already listed stay.
    if (state.is_object() && onValueChange("inviteState", state)) buildList();
}

void InviteFriendsUi::friendListButtonClick() {
    socialBridge::askFriendList();
}

void InviteFriendsUi::InviteFriendsButtonClick() {
    socialBridge::inviteFriends();
}
