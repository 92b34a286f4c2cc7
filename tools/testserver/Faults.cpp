/*
 * Turns a JSON description into a checked Fault and keeps the pending ones in a list. The checks
 * are all in parseFault; add stores what it is given, so a description has to be parsed first.
 * Answers then draw from the list through take, which finds a fault and counts it down under one
 * lock, so two threads cannot both use its last turn.
 */
#include "Faults.h"

#include <set>
#include <stdexcept>

namespace testserver {
namespace {
// An unknown channel gets the empty set, so parseFault refuses it by the same test as an unknown
// kind.
const std::set<std::string>& kindsOf(const std::string& channel) {
    static const std::set<std::string> socket{
        "delay",    "drop",     "close",      "invalid_json", "broken_json", "not_object", "empty",
        "oversize", "truncate", "wrong_rnum", "split",        "deep",        "bad_utf8",   "reply"};
    static const std::set<std::string> http{"delay", "drop",         "status",     "empty",
                                            "big",   "invalid_json", "not_object", "reply"};
    static const std::set<std::string> none;
    if (channel == "game" || channel == "chat") return socket;
    if (channel == "http") return http;
    return none;
}
}  // namespace

Fault parseFault(const nlohmann::json& description) {
    if (!description.is_object()) throw std::invalid_argument("a fault is an object");
    Fault fault;
    fault.channel = description.value("channel", "");
    fault.match = description.value("match", "");
    fault.kind = description.value("kind", "");
    fault.ms = description.value("ms", 0);
    fault.status = description.value("status", 500);
    fault.bytes = description.value("bytes", 0LL);
    fault.times = description.value("times", 1);
    // Set only when the key is there, so that an announced length of 0 stays distinct from no
    // length at all.
    if (description.contains("length")) fault.length = description.value("length", 0LL);
    fault.reply = description.value("reply", nlohmann::json());
    // Every HTTP path ends with the empty string, so an empty match would hit any page.
    if (fault.match.empty()) throw std::invalid_argument("a fault needs \"match\"");
    if (!kindsOf(fault.channel).count(fault.kind))
        throw std::invalid_argument("no fault \"" + fault.kind + "\" on channel \"" + fault.channel + "\"");
    // An absent length counts as 0 here and passes.
    if (fault.ms < 0 || fault.bytes < 0 || fault.times < 0 || fault.length.value_or(0) < 0)
        throw std::invalid_argument("negative fault value");
    // The largest value four bytes hold is 4294967295.
    if (fault.length && *fault.length > 0xffffffffLL)
        throw std::invalid_argument("a frame length has four bytes");
    if (fault.kind == "reply" && !fault.reply.is_object())
        throw std::invalid_argument("a \"reply\" fault needs the reply, an object");
    return fault;
}

void Faults::add(Fault fault) {
    std::lock_guard lock(mutex_);
    faults_.push_back(std::move(fault));
}

void Faults::clear() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::optional<Fault> Faults::take(const std::string& channel, const std::string& name) {
    std::lock_guard lock(mutex_);
    // Faults are appended by add, so the oldest one that fits is taken first.
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        // On "http" the match is the end of the path: "/b" fits "/a/b" but not "/b/a". The size
        // test comes first, since the subtraction would wrap for a name shorter than the match.
        // Other channels need the whole name.
        bool hit = it->channel == channel &&
                   (channel == "http"
                        ? name.size() >= it->match.size() &&
                              name.compare(name.size() - it->match.size(), it->match.size(), it->match) == 0
                        : name == it->match);
        if (!hit) continue;
        // Copied before the erase below destroys the element; the copy shows `times` as it was
        // before this answer.
        Fault fault = *it;
        // With `times` 2, the first answer leaves 1 and the second reaches 0 and removes the
        // fault. One that starts at 0 skips the countdown and stays until clear.
        if (it->times > 0 && --it->times == 0) faults_.erase(it);
        return fault;
    }
    return std::nullopt;
}

}  // namespace testserver
