#pragma once
// The fonts of the client, each opened once per file and point size. A font name is a TrueType file
// ("languageRes/hk/Arial.ttf", looked up in the resource search paths, or an absolute path) or a bitmap
// font description ending ".fnt". A name that is no path ("Arial", "") means the system font; a file that
// is missing or unreadable is logged once and replaced by the system font at the same size. The system
// font is the CJK-capable WenQuanYi Micro Hei; when even that cannot be read, sizes are estimated.
//
// Fonts handed out stay valid until reset() or setFallbackPath(), which also empty the text layout cache
// (see TextLayoutCache). Lookups are cached by name, so a font file that appears in an update folder later
// is seen after reset().

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/media/Font.h"
#include "engine/media/FontTrueType.h"

namespace engine {

class BitmapFont;

class FontCache {
  public:
    static constexpr const char* kSystemFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    static FontCache& instance();
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // A bitmap font for names ending ".fnt", a TrueType font otherwise.
    const Font& font(const std::string& name, int pointSize);
    const Font& trueType(const std::string& name, int pointSize);
    // A bitmap font is measured at the size it was drawn at; `pointSize` is the size of the system font
    // that stands in when the description is missing or unreadable.
    const Font& bitmap(const std::string& name, int pointSize);
    // The system font at that size.
    const Font& fallback(int pointSize);

    // The font file that replaces missing ones; set at start-up, before text is measured.
    void setFallbackPath(const std::string& path);
    const std::string& fallbackPath() const { return fallbackPath_; }

    // Closes every font and forgets what was logged; the fallback goes back to the system font.
    void reset();
    // Changes whenever fonts are closed: a font found under an older generation may be gone.
    std::uint64_t generation() const { return generation_; }

  private:
    const Font* openTrueType(const std::string& path, int pointSize);
    void reportOnce(const std::string& name, const std::string& message);
    void clear();

    std::string fallbackPath_ = kSystemFontPath;
    bool ttfReady_ = false;
    bool ttfFailed_ = false;
    // Opened faces by file and size; a null entry remembers a file that could not be read.
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> trueTypes_;
    // File contents by path, shared by the sizes of one file; null for an unreadable file.
    std::map<std::string, FontTrueType::FileBytes> files_;
    // Descriptions by name, null for one that could not be parsed.
    std::map<std::string, std::unique_ptr<BitmapFont>> bitmaps_;
    std::map<int, std::unique_ptr<Font>> estimates_;
    std::unordered_map<std::string, const Font*> byRequest_;
    std::string key_;
    std::set<std::string> reported_;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
