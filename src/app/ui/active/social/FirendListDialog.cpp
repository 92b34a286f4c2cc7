/*
 * Lists the friends who play and collects oil from all of them at once. The phone's friend list is
 * stored in Friend first; after a short delay the dialog sends it to the server, and the answer
 * triggers rebuild(), which makes a cell for each row of the friend table. From then on tick()
 * compares the table's length with the listed one and rebuilds on a difference. A weak pointer
 * remembers the open dialog, so a new friend list refreshes it instead of opening a second one.
 */
#include "app/ui/active/social/FirendListDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Friend.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/ui/active/social/FirendListCellUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

namespace {

// Made from [the phone's friend list], or without arguments.
const engine::ClassRegistrar<BaseUi> registrar{
    "FirendListDialog", [](const nlohmann::json& args) {
        const bool given = args.is_array() && !args.empty();
        return BaseUi::make<FirendListDialog>(given ? args[0] : nlohmann::json::array());
    }};
const DevOpener devOpener{"FirendListDialog", {.arguments = {{"fbFriends", DevOpener::Kind::Json, true}}}};

// A weak pointer does not keep a closed dialog alive. Callers also check for a parent, since a
// dialog can still exist after it has left the scene.
std::weak_ptr<FirendListDialog>& openDialog() {
    static std::weak_ptr<FirendListDialog> shown;
    return shown;
}

const nlohmann::json& friendRows() {
    return engine::member(Friend::instance().getFriends(), "c");
}

}  // namespace

// The argument is not kept: requests read the phone's list from Friend, so it has to be stored
// there beforehand, as fbFriendsArrived() does.
FirendListDialog::FirendListDialog(nlohmann::json) : BaseDialog(uiPath("active", "FirendListDialog")) {
    FLEET_HANDLERS(FirendListDialog, allLingQuButtonClick);
}

void FirendListDialog::fbFriendsArrived(const nlohmann::json& fbFriends) {
    Friend::instance().setFbFriends(fbFriends);
    if (auto shown = openDialog().lock(); shown && shown->parent()) {
        shown->requestFriends();
        return;
    }
    auto dialog = BaseUi::make<FirendListDialog>(fbFriends);
    openDialog() = dialog;
    dialog->show();
}

void FirendListDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui")))
        frame->setTitle(getlocal("inviteFriends_friendList"));
    setLocalStringForButton("allLingQuButton", "inviteFriends_getOils");
    if (auto* panel = field("listViewPanel")) {
        const engine::Size row =
            BaseUi::getStaticSize("FirendListCellUi", uiPath("active", "FirendListCellUi"));
        list_ = ListView::create(*panel, row.width, row.height, 1);
    }
    // Fills the count label before the first frame; the list is not touched, because listed_ is
    // still false.
    tick(0);
}

void FirendListDialog::onEnter() {
    BaseDialog::onEnter();
    // A dialog opened through the class registry has not passed fbFriendsArrived(), so it enters
    // itself here unless another one is still alive.
    if (openDialog().expired()) openDialog() = std::static_pointer_cast<FirendListDialog>(shared_from_this());
    after(kRequestDelay, [this] { requestFriends(); });
}

void FirendListDialog::requestFriends() {
    requests().getFBFriends(Friend::instance().getFbFriends(),
                            onSuccess([this](const nlohmann::json&) { rebuild(); }));
}

// Replaces the cells and returns to the top. The new length is recorded here, so the next tick()
// finds both lengths equal and does not rebuild again. A table without rows leaves the list empty.
void FirendListDialog::rebuild() {
    if (!list_) return;
    list_->clear();
    list_->jumpToTop();
    const auto& rows = friendRows();
    listedRows_ = rows.is_array() ? rows.size() : 0;
    listed_ = true;
    for (std::size_t row = 0; row < listedRows_; ++row)
        list_->addCell([row]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<FirendListCellUi>(static_cast<int>(row));
        });
}

void FirendListDialog::tick(double) {
    const auto& table = Friend::instance().getFriends();
    setStringForLabel("labelNumber",
                      getlocal("inviteFriends_getCount",
                               {engine::numberOrTextOf(engine::member(table, "num")).value_or(0)}));
    // The cells draw rows by number: once the table has another length, the list follows it.
    const auto& rows = friendRows();
    const std::size_t now = rows.is_array() ? rows.size() : 0;
    // Without listed_, rows left from an earlier request would be listed before this dialog's own
    // answer. A change that keeps the length needs no rebuild, since the cells redraw their
    // records every frame.
    if (listed_ && now != listedRows_) rebuild();
}

void FirendListDialog::allLingQuButtonClick() {
    // One request with kAllFriends and an empty friend id covers the whole list, where a cell
    // sends a single id.
    requests().getFriendsOil(kAllFriends, "", Friend::instance().getFbFriends(),
                             [this](const engine::Reply& reply) {
                                 // The reply is checked first: a refused one shows the failure tip
                                 // and leaves the list and its scroll position alone.
                                 if (!base().checkServerData(reply).first) {
                                     CommonDialogTool::tips(getlocal("inviteFriends_getOils_fail"));
                                     return;
                                 }
                                 rebuild();
                                 CommonDialogTool::tips(getlocal("inviteFriends_getOils_sucess"));
                             });
}
