#pragma once
// Lines of text drawn by SDL2_ttf into pictures, kept while they are drawn: a label's text is drawn from
// one picture frame after frame. Each picture is made in its colour, since SDL's software renderer copies
// a picture many times faster than it tints one. Lines not drawn for a while are dropped by sweep().

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FontTrueType;
class PixelSources;

struct TextLineImage {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class TextLineCache {
  public:
    // Frames a line may go undrawn before it is dropped.
    static constexpr std::uint64_t kKeepFrames = 120;

    // `pixels`, when given, keeps each line's pixels for the compositor.
    TextLineCache(SDL_Renderer* renderer, PixelSources* pixels);
    ~TextLineCache();
    TextLineCache(const TextLineCache&) = delete;
    TextLineCache& operator=(const TextLineCache&) = delete;

    // The line drawn in that colour (its alpha is left to the drawing) with the font's glyphs, or with
    // their outline of that width; nothing for an empty line or one the font cannot draw.
    const TextLineImage* line(const FontTrueType& font, std::string_view text, int outline, Color3B colour,
                              std::uint64_t frame);
    // True when lines were dropped.
    bool sweep(std::uint64_t frame);
    std::size_t size() const { return lines_.size(); }

  private:
    struct Entry {
        TextLineImage image;
        std::uint64_t lastUsed = 0;
    };

    void release(const Entry& entry);

    SDL_Renderer* renderer_;
    PixelSources* pixels_;
    std::unordered_map<std::string, Entry> lines_;
    std::string key_;
};

}  // namespace engine
