/*
 * Resolves a font name and size to a font that the cache owns. A request is first looked up in
 * byRequest_; on a miss the file is found and opened or parsed, with fallback standing in on
 * failure, and the answer is remembered under the same request. byRequest_ holds bare pointers
 * into trueTypes_, bitmaps_ and estimates_, so it has to be emptied whenever fonts in those maps
 * are dropped. The maps and the scratch key_ are used without locking, so calls must not overlap
 * between threads.
 */
#include "engine/media/FontCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/media/BitmapFont.h"
#include "engine/media/FontEstimate.h"
#include "engine/media/FontTrueType.h"
#include "engine/media/TextLayoutCache.h"
#include "engine/storage/FileUtils.h"

namespace engine {
namespace {

// Only the text is lowered, so the suffix must be given in lower case: "A.FNT" matches ".fnt".
bool endsWithNoCase(const std::string& text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<long>(suffix.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

bool isBitmapName(const std::string& name) {
    return endsWithNoCase(name, ".fnt");
}

// System font names ("Arial", "Helvetica") and the empty name carry no file to look for.
bool isFileName(const std::string& name) {
    // A separator is enough by itself, so a path with an unlisted ending is still looked up.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return true;
    for (std::string_view ending : {".ttf", ".ttc", ".otf", ".fnt"})
        if (endsWithNoCase(name, ending)) return true;
    return false;
}

// Into `key`, whose room is kept from one request to the next.
const std::string& requestKey(std::string& key, char kind, const std::string& name, int pointSize) {
    // Size 24 of "a.ttf" becomes "t24:a.ttf". The colon ends the digits, so size 2 of "4x" and
    // size 24 of "x" stay apart, and the kind separates the two sorts of request for one name.
    key.assign(1, kind);
    key.append(std::to_string(pointSize)).append(1, ':').append(name);
    return key;
}

}  // namespace

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

// The layout cache is made first so that it is still there when the fonts are closed at exit.
FontCache::FontCache() {
    TextLayoutCache::instance();
}

FontCache::~FontCache() {
    clear();
}

// Keeps reported_ and fallbackPath_, which reset handles. The request pointers go before the fonts
// they point to.
void FontCache::clear() {
    ++generation_;
    TextLayoutCache::instance().clear();
    byRequest_.clear();
    trueTypes_.clear();
    files_.clear();
    bitmaps_.clear();
    estimates_.clear();
    // Fonts must be closed before the library is released.
    if (ttfReady_) TTF_Quit();
    // With both flags down, the next openTrueType tries to start the library again, even after an
    // earlier failure.
    ttfReady_ = false;
    ttfFailed_ = false;
}

void FontCache::reset() {
    clear();
    // Names that were already logged can be logged again after this.
    reported_.clear();
    fallbackPath_ = kSystemFontPath;
}

// Unlike clear, this keeps the font library running and the estimates, which depend on nothing but
// the point size. Cached requests must go, since some may point to the old fallback.
void FontCache::setFallbackPath(const std::string& path) {
    ++generation_;
    TextLayoutCache::instance().clear();
    byRequest_.clear();
    trueTypes_.clear();
    files_.clear();
    bitmaps_.clear();
    fallbackPath_ = path;
}

// Keyed by name alone: a second message for the same name is dropped, whatever its text or size.
void FontCache::reportOnce(const std::string& name, const std::string& message) {
    if (reported_.insert(name).second) log("font: ", message);
}

// Returns null when the face cannot be opened, and that null is cached too, so the same path and
// size is not tried again until the maps are emptied.
const Font* FontCache::openTrueType(const std::string& path, int pointSize) {
    auto key = std::make_pair(path, pointSize);
    if (auto it = trueTypes_.find(key); it != trueTypes_.end()) return it->second.get();
    if (!ttfReady_ && !ttfFailed_) {
        ttfReady_ = TTF_Init() == 0;
        ttfFailed_ = !ttfReady_;
        if (ttfFailed_) log("font: cannot start the font library: ", TTF_GetError());
    }
    std::unique_ptr<Font> font;
    if (ttfReady_) {
        auto file = files_.find(path);
        // A null result from readFile is stored as well, so an unreadable file is read once for
        // all its sizes.
        if (file == files_.end()) file = files_.emplace(path, FontTrueType::readFile(path)).first;
        font = FontTrueType::open(file->second, path, pointSize);
    }
    return (trueTypes_[key] = std::move(font)).get();
}

// Always yields a font: the fallback file at this size, or else an estimate. Sizes below 1 are
// raised to 1.
const Font& FontCache::fallback(int pointSize) {
    pointSize = std::max(pointSize, 1);
    if (const Font* font = openTrueType(fallbackPath_, pointSize)) return *font;
    reportOnce(fallbackPath_, "cannot read the system font " + fallbackPath_ + "; text sizes are estimated");
    auto& estimate = estimates_[pointSize];
    if (!estimate) estimate = std::make_unique<FontEstimate>(pointSize);
    return *estimate;
}

const Font& FontCache::font(const std::string& name, int pointSize) {
    return isBitmapName(name) ? bitmap(name, pointSize) : trueType(name, pointSize);
}

const Font& FontCache::trueType(const std::string& name, int pointSize) {
    pointSize = std::max(pointSize, 1);
    if (auto it = byRequest_.find(requestKey(key_, 't', name, pointSize)); it != byRequest_.end())
        return *it->second;
    // Copied so that storing the answer below does not depend on key_ staying unchanged in
    // between.
    const std::string key = key_;
    const Font* font = nullptr;
    if (isFileName(name)) {
        if (auto path = FileUtils::instance().fullPathForFilename(name)) {
            // Faces are keyed by the resolved path, so two names that lead to one file share a
            // face.
            font = openTrueType(path->string(), pointSize);
            if (!font) reportOnce(name, "cannot read font file " + name + ", using " + fallbackPath_);
        } else {
            reportOnce(name, "missing font file " + name + ", using " + fallbackPath_);
        }
    }
    if (!font) font = &fallback(pointSize);
    byRequest_[key] = font;
    return *font;
}

const Font& FontCache::bitmap(const std::string& name, int pointSize) {
    pointSize = std::max(pointSize, 1);
    if (auto it = byRequest_.find(requestKey(key_, 'b', name, pointSize)); it != byRequest_.end())
        return *it->second;
    const std::string key = key_;
    const Font* font = nullptr;
    if (auto known = bitmaps_.find(name); known != bitmaps_.end()) {
        font = known->second.get();
    } else if (auto text = FileUtils::instance().getStringFromFile(name)) {
        std::string error;
        auto parsed = BitmapFont::parse(*text, name, &error);
        // The slot is made before the result is checked, so a description that fails to parse
        // leaves a null entry and is not parsed again for another size. A missing file leaves no
        // entry.
        auto& slot = bitmaps_[name];
        if (parsed) {
            slot = std::make_unique<BitmapFont>(std::move(*parsed));
            font = slot.get();
        } else {
            reportOnce(name, "bad bitmap font " + name + " (" + error + "), using " + fallbackPath_);
        }
    } else {
        reportOnce(name, "missing bitmap font " + name + ", using " + fallbackPath_);
    }
    if (!font) font = &fallback(pointSize);
    byRequest_[key] = font;
    return *font;
}

namespace {
const ResetRegistry::Entry kReset{"FontCache", ResetRegistry::Layer::Engine,
                                  [] { FontCache::instance().reset(); }};
}  // namespace

}  // namespace engine
