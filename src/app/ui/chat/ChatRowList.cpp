/*
 * Turns a controller buffer into list rows, adding just what is new where it can. sync looks for
 * `lastSeen_` in the buffer and appends what follows it, or rebuilds when it is not there. Both
 * paths go through addRow, which moves the markers, and end by trimming and scrolling to the
 * newest row.
 */
#include "app/ui/chat/ChatRowList.h"

#include <algorithm>

#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/chat/ChatCellUi.h"
#include "app/ui/chat/controller/ChatController.h"
#include "engine/core/JsonRead.h"

namespace {

constexpr long long kDefaultRows = 50;

// The text is not compared, so two different messages from one sender with equal send times share
// a row. A null `a` means no row yet and matches nothing.
bool sameSending(const nlohmann::json& a, const nlohmann::json& b) {
    return !a.is_null() && engine::member(a, "sender") == engine::member(b, "sender") &&
           engine::member(engine::member(a, "content"), "sendtime") ==
               engine::member(engine::member(b, "content"), "sendtime");
}

}  // namespace

ChatRowList::ChatRowList(std::shared_ptr<ListView> list, int tab) : list_(std::move(list)), tab_(tab) {}

void ChatRowList::fill() {
    rebuild(ChatController::instance().getChatByChannel(tab_));
    trimAndScroll();
}

bool ChatRowList::sync() {
    ChatController& chat = ChatController::instance();
    // The flag is tested before the buffer is taken, because taking it lowers the flag.
    if (!chat.getCurChannelIsChanged(tab_)) return false;
    const nlohmann::json& buffer = chat.getChatByChannel(tab_);
    // The search runs from the newest end, and base() of the match is the entry after it: with A B
    // C D and B last seen, rows are added for C and D.
    const auto last = std::find(buffer.rbegin(), buffer.rend(), lastSeen_);
    if (lastSeen_.is_null() || last == buffer.rend()) {
        rebuild(buffer);
    } else {
        for (auto entry = last.base(); entry != buffer.end(); ++entry)
            addRow(*entry);
    }
    trimAndScroll();
    return true;
}

void ChatRowList::empty() {
    list_->clear();
    lastSeen_ = nullptr;
    lastRow_ = nullptr;
}

void ChatRowList::rebuild(const nlohmann::json& buffer) {
    empty();
    for (const auto& record : buffer)
        addRow(record);
}

void ChatRowList::addRow(const nlohmann::json& record) {
    // Marked before the duplicate test, so a skipped record still counts as handled.
    lastSeen_ = record;
    if (sameSending(lastRow_, record)) return;
    lastRow_ = record;
    list_->addCell([record]() -> std::shared_ptr<engine::Node> { return BaseUi::make<ChatCellUi>(record); });
}

void ChatRowList::trimAndScroll() {
    // The cap is at least 1, which keeps a zero or negative setting from emptying the list or
    // wrapping to a huge unsigned value. With a cap of 50, 53 rows lose their first three.
    const auto cap = static_cast<std::size_t>(
        std::max(engine::wholeOr(gameCfg::get("maxChatCount"), kDefaultRows, "maxChatCount"), 1LL));
    while (list_->cells().size() > cap)
        list_->removeItem(0);
    list_->jumpToBottom();
}
