/*
 * Shows one row of the friend table and sends its two oil requests. The cell keeps just its row
 * number: draw() and both click handlers fetch the record again through record(), so a replaced
 * table shows up on the next frame. The answers go to checkServerData() and touch no label or
 * button here.
 */
#include "app/ui/active/social/FirendListCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/models/Friend.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, FirendListCellUi, int);
static const DevOpener devOpener{"FirendListCellUi",
                                 {.arguments = {{"row", DevOpener::Kind::Number}},
                                  .sample = "0",
                                  .request = [](const nlohmann::json&, DevOpener::Ready ready) {
                                      // The cell has nothing to draw without the friend table, so
                                      // the opener requests it first and passes `ready` on to be
                                      // called with the answer.
                                      GameRequests::unguarded().getFBFriends(
                                          Friend::instance().getFbFriends(),
                                          DevOpener::whenAnswered(std::move(ready)));
                                  }}};

namespace {

constexpr int kOneFriend = 1;

// Makes the button visible again each time, because draw() hides it while the row has no record.
void showButton(engine::Button* button, const std::string& title, bool enabled) {
    if (!button) return;
    button->setVisible(true);
    if (button->titleText() != title) button->setTitleText(title);
    button->setEnabled(enabled);
    button->setBright(enabled);
}

}  // namespace

FirendListCellUi::FirendListCellUi(int row)
    : BaseListViewCellUi(uiPath("active", "FirendListCellUi")), row_(row) {
    FLEET_HANDLERS(FirendListCellUi, zengSongButtonClick, lingQuButtonClick);
}

// Gives the row's record, or a static null value when the table is missing or shorter than the row
// number. The reference points into the friend table, so fetch it again for each use and do not
// keep it across a request.
const nlohmann::json& FirendListCellUi::record() const {
    static const nlohmann::json none;
    const auto& rows = engine::member(Friend::instance().getFriends(), "c");
    if (!rows.is_array() || row_ < 0 || static_cast<std::size_t>(row_) >= rows.size()) return none;
    return rows[static_cast<std::size_t>(row_)];
}

void FirendListCellUi::bindUiNode() {
    draw();
}

void FirendListCellUi::fastTick(double) {
    draw();
}

void FirendListCellUi::draw() {
    const auto& row = record();
    auto* send = field<engine::Button>("zengSongButton");
    auto* collect = field<engine::Button>("lingQuButton");
    // The labels are emptied as well, or the cell would go on showing the friend it drew before
    // the table shrank.
    if (!row.is_object()) {
        for (const char* label :
             {"labelUserName", "labelUserLv", "labelFbName", "labelAttack", "serverNameLabel"})
            setStringForLabel(label, "");
        if (send) send->setVisible(false);
        if (collect) collect->setVisible(false);
        return;
    }
    const auto text = [&row](const char* name) { return engine::valueText(engine::member(row, name)); };
    setStringForLabel("labelUserName", text("nickname"));
    setStringForLabel("labelUserLv", "LV." + text("level"));
    setStringForLabel("labelFbName", text("fb_name"));
    setStringForLabel("labelAttack", getlocal("warpoint") + text("warpoint"));
    setStringForLabel("serverNameLabel", getlocal("inviteFriends_serverName") + ": " + text("server_name"));
    // `st` decides the send button: 0 or none leaves it open, 1 closes it under the "already sent"
    // title, and another number closes it under the ordinary title.
    const long long sent = engine::wholeOr(engine::member(row, "st"), 0, "st");
    showButton(send, getlocal(sent == 1 ? "inviteFriends_sendOil_already" : "inviteFriends_sendOil"),
               sent == 0);
    // `rt` decides the collect button: it is open at 1 alone, takes the other title at 2, and
    // stays closed at 0 or when the value is missing.
    const long long ready = engine::wholeOr(engine::member(row, "rt"), 0, "rt");
    showButton(collect, getlocal(ready == 2 ? "GrowthPlanCellGet2" : "inviteFriends_getOil"), ready == 1);
}

// The record is checked again at the click, since the table may have changed after the last draw.
// The reply function captures nothing of the cell, so the answer may arrive after the cell is
// gone.
void FirendListCellUi::zengSongButtonClick() {
    const auto& row = record();
    if (!row.is_object()) return;
    requests().sendFriendOil(engine::member(row, "fb_id"), Friend::instance().getFbFriends(),
                             [](const engine::Reply& reply) { base().checkServerData(reply); });
}

void FirendListCellUi::lingQuButtonClick() {
    const auto& row = record();
    if (!row.is_object()) return;
    requests().getFriendsOil(kOneFriend, engine::member(row, "fb_id"), Friend::instance().getFbFriends(),
                             [](const engine::Reply& reply) { base().checkServerData(reply); });
}
