/*
 * Checks the framing of messages on a stream: a four-byte length, highest byte first, then the
 * payload. encodeFrame refuses a payload over kMaxFrameBytes, and FrameDecoder takes bytes in any
 * portions through feed() and hands out whole frames through next(). Expected headers are built
 * here by hand, so that encoder and decoder aren't tested only against each other.
 */
#include "engine/net/Frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::FrameDecoder;
using engine::kMaxFrameBytes;

namespace {
// Each cast keeps the low eight bits: 0x010203 becomes the bytes 0, 1, 2, 3.
std::string header(std::uint32_t length) {
    return {static_cast<char>(length >> 24), static_cast<char>(length >> 16), static_cast<char>(length >> 8),
            static_cast<char>(length)};
}

// Takes frames until next() has none ready. An empty payload is still a frame, so it does not end
// the loop.
std::vector<std::string> drain(FrameDecoder& decoder) {
    std::vector<std::string> frames;
    while (auto frame = decoder.next())
        frames.push_back(*frame);
    return frames;
}
}  // namespace

TEST(Frame, HeaderIsBigEndianLength) {
    EXPECT_EQ(*engine::encodeFrame("{}"), header(2) + "{}");
    std::string payload(0x010203, 'a');
    // The length 4 is given because the text starts with a zero byte, where a plain C string would
    // end.
    EXPECT_EQ(engine::encodeFrame(payload)->substr(0, 4), std::string("\x00\x01\x02\x03", 4));
}

TEST(Frame, PayloadOverTheCapIsNotEncoded) {
    EXPECT_TRUE(engine::encodeFrame(std::string(kMaxFrameBytes, ' ')).has_value());
    EXPECT_FALSE(engine::encodeFrame(std::string(kMaxFrameBytes + 1, ' ')).has_value());
}

TEST(Frame, DecodesHoweverTheBytesAreSplit) {
    std::string stream =
        *engine::encodeFrame("{\"a\":1}") + *engine::encodeFrame("") + *engine::encodeFrame("[2]");
    // The stream is 11 + 4 + 7 = 22 bytes, so the cuts run from 0 to 22 and fall inside headers,
    // inside payloads and between frames.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameDecoder decoder;
        decoder.feed(stream.data(), cut);
        auto frames = drain(decoder);
        decoder.feed(stream.data() + cut, stream.size() - cut);
        auto rest = drain(decoder);
        frames.insert(frames.end(), rest.begin(), rest.end());
        EXPECT_EQ(frames, (std::vector<std::string>{"{\"a\":1}", "", "[2]"})) << "cut at " << cut;
        EXPECT_FALSE(decoder.midFrame());
    }
}

TEST(Frame, ByteAtATimeKeepsMidFrameState) {
    std::string stream = *engine::encodeFrame("hello");
    FrameDecoder decoder;
    // Feeds all but the last of the 9 bytes. Even one byte of the header counts as being inside a
    // frame.
    for (std::size_t i = 0; i + 1 < stream.size(); ++i) {
        decoder.feed(&stream[i], 1);
        EXPECT_FALSE(decoder.next().has_value());
        EXPECT_TRUE(decoder.midFrame());
    }
    decoder.feed(&stream.back(), 1);
    EXPECT_EQ(decoder.next(), "hello");
}

TEST(Frame, HeaderOverTheCapFailsForGood) {
    FrameDecoder atCap;
    std::string exact = header(kMaxFrameBytes);
    atCap.feed(exact.data(), exact.size());
    EXPECT_FALSE(atCap.next().has_value());
    EXPECT_FALSE(atCap.failed());  // a frame of exactly the cap is allowed; it just has not arrived

    FrameDecoder overCap;
    // The good frame ahead of the bad header is still delivered. The one behind it is lost, as a
    // refused length leaves no way to tell where the next frame starts.
    std::string stream =
        *engine::encodeFrame("ok") + header(kMaxFrameBytes + 1) + *engine::encodeFrame("late");
    overCap.feed(stream.data(), stream.size());
    EXPECT_EQ(overCap.next(), "ok");
    EXPECT_FALSE(overCap.next().has_value());
    EXPECT_TRUE(overCap.failed());
    // Failure is final: more bytes don't bring the decoder back.
    overCap.feed("more", 4);
    EXPECT_FALSE(overCap.next().has_value());
}
