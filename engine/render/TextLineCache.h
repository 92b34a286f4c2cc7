#pragma once
// Lines of text drawn by SDL2_ttf into white pictures that the renderer tints, kept while they are
// drawn: a label's text is drawn from one picture frame after frame. Lines not drawn for a while are
// dropped by sweep().

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FontTrueType;

struct TextLineImage {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class TextLineCache {
  public:
    // Frames a line may go undrawn before it is dropped.
    static constexpr std::uint64_t kKeepFrames = 120;

    explicit TextLineCache(SDL_Renderer* renderer);
    ~TextLineCache();
    TextLineCache(const TextLineCache&) = delete;
    TextLineCache& operator=(const TextLineCache&) = delete;

    // The line drawn with the font's glyphs, or with only their outline of that width; nothing for an
    // empty line or one the font cannot draw.
    const TextLineImage* line(const FontTrueType& font, std::string_view text, int outline,
                              std::uint64_t frame);
    void sweep(std::uint64_t frame);
    std::size_t size() const { return lines_.size(); }

  private:
    struct Entry {
        TextLineImage image;
        std::uint64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> lines_;
    std::string key_;
};

}  // namespace engine
