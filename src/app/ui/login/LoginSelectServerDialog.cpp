/*
 * Builds the server choice from the saved accounts and the server table, and turns a tap into a
 * new server configuration plus one callback. `init` creates three list views and fills them;
 * `fillGroups` shows the newest group and makes the group buttons, whose taps return through
 * `leftButtonClick` to refill the server list. The table length is read once in `init`, and the
 * grouping and later refills all work from that stored number. The registrars at the top let the
 * dialog and its cells be made by name from JSON arguments.
 */
#include "app/ui/login/LoginSelectServerDialog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

#include "app/config/AccountUtils.h"
#include "app/config/ServerCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/ui/login/LoginRecentServerCell.h"
#include "app/ui/login/LoginSelectServerButtonCell.h"
#include "app/ui/login/LoginSelectServerCell.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace {

// Made by name, the dialog hands its choice to nobody; the server is still selected.
const engine::ClassRegistrar<BaseUi, LoginSelectServerDialog> registrar{
    "LoginSelectServerDialog",
    [](const nlohmann::json&) { return BaseUi::make<LoginSelectServerDialog>(nullptr, nullptr); }};
const engine::ClassRegistrar<BaseUi, LoginSelectServerButtonCell> groupCell{
    "LoginSelectServerButtonCell", [](const nlohmann::json& args) {
        // An absent argument is passed on as JSON null, for which the fallback is 1: [11, 9] gives
        // first 11, further 9 and selected 1.
        auto number = [&](std::size_t i) {
            return engine::wholeOr(args.is_array() && i < args.size() ? args[i] : nlohmann::json(), 1);
        };
        return BaseUi::make<LoginSelectServerButtonCell>(number(0), number(1), number(2), nullptr);
    }};
const engine::ClassRegistrar<BaseUi, LoginSelectServerCell> serverCell{
    "LoginSelectServerCell", [](const nlohmann::json& args) {
        // The conditional yields a temporary, and binding it to a const reference keeps it alive
        // until the lambda ends.
        const nlohmann::json& first = args.is_array() && !args.empty() ? args[0] : nlohmann::json();
        const bool byZone = args.is_array() && args.size() > 1 && engine::boolOr(args[1], false);
        return BaseUi::make<LoginSelectServerCell>(engine::wholeOr(first, 1), nullptr, byZone);
    }};
const engine::ClassRegistrar<BaseUi, LoginRecentServerCell> recentCell{
    "LoginRecentServerCell", [](const nlohmann::json& args) {
        SignedAccount record;
        // Both sizes bound the loop, so surplus arguments are ignored and fields without an
        // argument stay as constructed.
        for (std::size_t i = 0; i < record.size() && args.is_array() && i < args.size(); ++i)
            record[i] = engine::valueText(args[i]);
        return BaseUi::make<LoginRecentServerCell>(record, nullptr, true);
    }};
const DevOpener devOpenerOfLoginSelectServerButtonCell{
    "LoginSelectServerButtonCell",
    {.arguments = {{"first", DevOpener::Kind::Number, true},
                   {"further", DevOpener::Kind::Number, true},
                   {"selected", DevOpener::Kind::Number, true}}}};
const DevOpener devOpenerOfLoginSelectServerCell{
    "LoginSelectServerCell",
    {.arguments = {{"number", DevOpener::Kind::Number, true}, {"byZone", DevOpener::Kind::Flag, true}}}};

// Accepts a text only when the whole of it is one base-ten integer that fits `long long`: "12"
// gives 12, while "12a", " 12", "+12", an empty text and an overflowing number give nothing.
std::optional<long long> decimal(const std::string& text) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

bool listed(long long zone) {
    for (const auto& entry : serverEntries())
        if (entry.zone == zone) return true;
    return false;
}

}  // namespace

LoginSelectServerDialog::LoginSelectServerDialog(AccountCallback callBack, std::function<void()> callBack2)
    : BaseDialog(uiPath("login", "LoginSelectServerDialog")),
      callBack_(std::move(callBack)),
      callBack2_(std::move(callBack2)) {
    FLEET_HANDLERS(LoginSelectServerDialog, backButtonClick);
}

void LoginSelectServerDialog::bindLocalString() {
    setLocalStringForLabel("recentTitleLabel", "loginrecentTitle");
    setLocalStringForLabel("allTitleLabel", "loginallTitleLabel");
}

void LoginSelectServerDialog::init() {
    // Must be set before `fillGroups`, which derives every group boundary from it.
    _length = getServerTableLength();
    BaseDialog::init();
    setDialogOuterOpacity(kDim);
    const engine::Size group =
        getStaticSize("LoginSelectServerButtonCell", uiPath("login", "LoginSelectServerPositionCellUi1"));
    const engine::Size server =
        getStaticSize("LoginSelectServerCell", uiPath("login", "LoginSelectServerPositionCellUi2"));
    const engine::Size recent =
        getStaticSize("LoginRecentServerCell", uiPath("login", "LoginSelectServerPositionCellUi3"));
    // A layout without one of these panels leaves that list null, and the fill methods then skip
    // it.
    if (auto* panel = field("buttonListPanel"))
        buttonList_ = ListView::create(*panel, group.width, group.height, 1);
    if (auto* panel = field("serverListPanel"))
        serverList_ = ListView::create(*panel, server.width, server.height, 1);
    if (auto* panel = field("recentListPanel"))
        recentList_ = ListView::create(*panel, recent.width, recent.height, 2);
    fillRecent();
    fillGroups();
}

void LoginSelectServerDialog::fillRecent() {
    if (!recentList_) return;
    for (const auto& record : GetSignedAccountList()) {
        // Field 2 of a record is its zone as text; a record whose zone is unreadable or no longer
        // in the server table gets no cell.
        const auto zone = decimal(record[2]);
        if (!zone || !listed(*zone)) continue;
        recentList_->addCell(BaseUi::make<LoginRecentServerCell>(
            record, guarded([this](long long chosen, const std::string& pid, const std::string& plugin) {
                accountChosen(chosen, pid, plugin);
            }),
            true));
    }
}

void LoginSelectServerDialog::fillGroups() {
    // The newest group holds the positions above the largest multiple of ten below N.
    const long long last = _length > 0 ? kGroupSize * ((_length - 1) / kGroupSize) : 0;
    fillServers(last + 1, _length);
    // For 23 servers `first` takes 21, 11 and 1. With an empty table it starts at 1, which already
    // exceeds the length, so no button is made.
    for (long long first = last + 1; first >= 1 && first <= _length; first -= kGroupSize) {
        const long long further = std::min(_length - first, kGroupSize - 1);
        // True only in the first pass. It has to precede the making of the cell, because each
        // button is given the selected group's first position.
        if (first + further == _length) _clickIndex = first;
        auto cell = BaseUi::make<LoginSelectServerButtonCell>(
            first, further, _clickIndex, guarded([this](long long chosen) { leftButtonClick(chosen); }));
        _ButtonTable.push_back(cell);
        if (buttonList_) buttonList_->addCell(cell);
    }
}

// Adds the highest position first. An empty range, such as 1 to 0 for an empty table, just leaves
// the list cleared.
void LoginSelectServerDialog::fillServers(long long from, long long to) {
    if (!serverList_) return;
    serverList_->clear();
    for (long long position = to; position >= from && position >= 1; --position)
        serverList_->addCell(BaseUi::make<LoginSelectServerCell>(
            position, guarded([this](long long zone) { serverChosen(zone); })));
}

void LoginSelectServerDialog::leftButtonClick(long long first) {
    _clickIndex = first;
    for (const auto& cell : _ButtonTable)
        cell->setTouchButtonCell(first);
    // The upper bound is cut at the table's end: with 23 servers, 21 shows 21 to 23, while 11
    // shows 11 to 20.
    fillServers(first, std::min(first + kGroupSize - 1, _length));
}

void LoginSelectServerDialog::serverChosen(long long zone) {
    // Set before the callback runs, so that the callback already finds the chosen server in force.
    setServerConfig(zone);
    if (callBack2_) callBack2_();
    close();
}

void LoginSelectServerDialog::accountChosen(long long zone, const std::string& pid,
                                            const std::string& pluginId) {
    setServerConfig(zone);
    if (callBack_) callBack_(pid, pluginId);
    close();
}

void LoginSelectServerDialog::backButtonClick() {
    close();
    if (backCallback_) backCallback_();
}
