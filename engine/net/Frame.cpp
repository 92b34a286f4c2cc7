/*
 * Converts between payloads and length-prefixed frames. `encodeFrame` builds a whole frame, while
 * FrameDecoder gathers bytes through `feed` and gives up one payload per `next`, with `offset_`
 * marking how far the buffer has been consumed.
 */
#include "engine/net/Frame.h"

namespace engine {

std::optional<std::string> encodeFrame(std::string_view payload) {
    if (payload.size() > kMaxFrameBytes) return std::nullopt;
    auto length = static_cast<std::uint32_t>(payload.size());
    std::string frame;
    frame.reserve(4 + payload.size());
    // Highest byte first: a payload of 300 bytes gets the header 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8)
        frame.push_back(static_cast<char>((length >> shift) & 0xFF));
    frame.append(payload);
    return frame;
}

void FrameDecoder::feed(const char* bytes, std::size_t count) {
    if (failed_) return;
    // Drop consumed bytes only now and then, so a run of small frames is not quadratic.
    if (offset_ > 0 && offset_ * 2 >= buffer_.size()) {
        buffer_.erase(0, offset_);
        offset_ = 0;
    }
    buffer_.append(bytes, count);
}

std::optional<std::string> FrameDecoder::next() {
    if (failed_ || buffer_.size() - offset_ < 4) return std::nullopt;
    std::uint32_t length = 0;
    for (int i = 0; i < 4; ++i)
        length = (length << 8) | static_cast<unsigned char>(buffer_[offset_ + i]);
    if (length > kMaxFrameBytes) {
        failed_ = true;
        return std::nullopt;
    }
    // The header stays unconsumed and is read again once more bytes have come.
    if (buffer_.size() - offset_ - 4 < length) return std::nullopt;
    std::string payload = buffer_.substr(offset_ + 4, length);
    offset_ += 4 + length;
    if (offset_ == buffer_.size()) {
        buffer_.clear();
        offset_ = 0;
    }
    return payload;
}

}  // namespace engine
