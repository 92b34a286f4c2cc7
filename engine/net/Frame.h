#pragma once
// The socket framing shared by the game and chat connections: each message is a 4-byte unsigned
// big-endian length followed by that many bytes of UTF-8 JSON.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The largest payload either side accepts; a longer frame is a protocol error.
inline constexpr std::size_t kMaxFrameBytes = 16u * 1024u * 1024u;

// The header and payload of one frame, or nothing when the payload is over the cap.
std::optional<std::string> encodeFrame(std::string_view payload);

// Cuts a byte stream into frame payloads, however the bytes are split across reads.
class FrameDecoder {
  public:
    void feed(const char* bytes, std::size_t count);
    // The next complete payload, or nothing until more bytes arrive. Once a header announces a frame over
    // the cap the decoder stays failed and yields nothing more.
    std::optional<std::string> next();
    bool failed() const { return failed_; }
    // True while bytes of an unfinished frame are held.
    bool midFrame() const { return offset_ < buffer_.size(); }

  private:
    std::string buffer_;
    std::size_t offset_ = 0;
    bool failed_ = false;
};

}  // namespace engine
