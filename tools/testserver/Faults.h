#pragma once
// Faults that tests ask for: the next answer (or the next few) to a chosen command or page is delayed,
// dropped or spoiled in a chosen way.

#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace testserver {

struct Fault {
    std::string channel;  // "game", "chat" or "http"
    std::string match;    // the command, the chat message type, or the end of an HTTP path
    std::string kind;
    int ms = 0;           // delay
    int status = 500;     // HTTP status
    long long bytes = 0;  // size of a big HTTP body
    // The length an oversize header announces; absent: one byte over the frame limit.
    std::optional<long long> length;
    nlohmann::json reply;  // the answer that a "reply" fault sends in place of the real one
    int times = 1;         // answers it spoils; 0 for all
};

// The fault that `description` describes; throws std::invalid_argument when it is not one.
Fault parseFault(const nlohmann::json& description);

class Faults {
  public:
    void add(Fault fault);
    void clear();
    // The fault for this answer, if any, counting it against its `times`. Any thread.
    std::optional<Fault> take(const std::string& channel, const std::string& name);

  private:
    std::mutex mutex_;
    std::vector<Fault> faults_;
};

}  // namespace testserver
