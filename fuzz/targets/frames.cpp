// The socket framing (engine/net/Frame): a byte stream cut into payloads however it is split.
//
// Properties beyond not crashing:
// - the payloads that come out of the input fed in one piece are the payloads that come out of it fed a
//   byte at a time, and the decoder fails in both or in neither;
// - each payload is at most kMaxFrameBytes long, and encoding it again gives back its frame's bytes;
// - a failed decoder yields nothing more.

#include <optional>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/net/Frame.h"

namespace {

struct Decoded {
    std::vector<std::string> payloads;
    bool failed = false;
};

Decoded decode(std::string_view input, std::size_t piece) {
    engine::FrameDecoder decoder;
    Decoded out;
    for (std::size_t at = 0; at < input.size(); at += piece) {
        decoder.feed(input.data() + at, std::min(piece, input.size() - at));
        while (auto payload = decoder.next())
            out.payloads.push_back(std::move(*payload));
    }
    out.failed = decoder.failed();
    if (out.failed) {
        decoder.feed("\0\0\0\0", 4);
        fuzz::require(!decoder.next(), "a failed decoder yields nothing more");
    }
    return out;
}

void run(std::string_view input) {
    const Decoded whole = decode(input, input.size() + 1);
    const Decoded bytewise = decode(input, 1);
    fuzz::require(whole.payloads == bytewise.payloads, "the split of the stream changes no payload");
    fuzz::require(whole.failed == bytewise.failed, "the split of the stream changes no failure");
    std::string again;
    for (const auto& payload : whole.payloads) {
        fuzz::require(payload.size() <= engine::kMaxFrameBytes, "a payload is within the cap");
        const auto frame = engine::encodeFrame(payload);
        fuzz::require(frame.has_value(), "a decoded payload encodes again");
        if (frame) again += *frame;
    }
    fuzz::require(input.substr(0, again.size()) == again, "the frames encode back to the input's bytes");
}

const fuzz::Targets::Registration registration{{"frames", {}, run}};

}  // namespace
