#pragma once
// A JSON object's text decoded a share at a time, so that a large file spreads over several frames: the
// text is cut between its members into about equal shares once, and each decodeNext() decodes the next
// share into the value. Decoded so, a text gives what decodeJson gives for the whole of it: the same value,
// or nothing with the same problem. A text that is no object of members, or that cannot be cut safely, is
// decoded whole by the last share.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StagedJsonObject {
  public:
    StagedJsonObject(std::string text, std::size_t shares);

    // Decodes the next share; true once every share is decoded.
    bool decodeNext();
    bool done() const { return next_ >= shares_; }
    std::size_t shares() const { return shares_; }
    // Once done: the value, or nothing with the problem (as decodeJson words it).
    std::optional<nlohmann::json> take(std::string* problem = nullptr);
    // The members decoded since the last call, moved out, so that a reader builds its own structure share
    // by share instead of all of it after the last; `take` then gives the members not taken yet. A text
    // decoded whole gives none here. What was taken counts only if `take` gives a value.
    nlohmann::json takeDecoded();

    // The members of an object's text (between its braces) in at most `shares` runs of about equal length,
    // each of whole members; nothing when the text is no object whose members can be told apart.
    static std::optional<std::vector<std::string_view>> memberRuns(std::string_view text, std::size_t shares);

  private:
    std::string text_;
    std::size_t shares_;
    std::size_t next_ = 0;
    std::vector<std::string_view> runs_;
    bool whole_ = false;
    nlohmann::json value_ = nlohmann::json::object();
    std::string problem_;
};

}  // namespace engine
