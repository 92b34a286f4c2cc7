#pragma once
// Keeps a chat tab's list of message rows in step with its buffer of the chat controller. Every message
// that entered the buffer since the last one given a row gets its row, in order, however many came between
// two frames; when that last one has left the buffer (a full buffer turned over, or the chat login emptied
// it), the list is built again from the buffer. A message with the same sender and send time as the one
// before it gets no second row. The list keeps at most `maxChatCount` rows, dropping the oldest.

#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>

class ListView;

class ChatRowList {
  public:
    static constexpr double kRowWidth = 640;
    static constexpr double kRowHeight = 120;

    // Rows of the buffer of `tab` (a tab id of the chat controller) in `list`.
    ChatRowList(std::shared_ptr<ListView> list, int tab);

    // A row for every message of the buffer; this takes the buffer, which lowers its flag.
    void fill();
    // When the buffer's flag is up, the rows of the messages that came since the last row; true when any
    // row came or went.
    bool sync();
    // No rows, and nothing counted as shown.
    void empty();

    ListView& list() const { return *list_; }
    int tab() const { return tab_; }

  private:
    void rebuild(const nlohmann::json& buffer);
    void addRow(const nlohmann::json& record);
    void trimAndScroll();

    std::shared_ptr<ListView> list_;
    int tab_;
    // The newest buffer entry already handled, and the record of the newest row; null for none.
    nlohmann::json lastSeen_;
    nlohmann::json lastRow_;
};
