/*
 * Stands in for the engine's resource cache with plain maps. Each change is written to `calls`
 * first and then applied, and frame names come from the sheet's description file when a sheet is
 * added or removed.
 */
#include "support/RecordingResourceCache.h"

#include "engine/storage/FileUtils.h"

namespace testing_support {

// Gives an empty list when there is no frames dictionary, and the names found so far when the text
// breaks off.
std::vector<std::string> sheetFrameNames(const std::string& text) {
    std::vector<std::string> names;
    auto at = text.find("<key>frames</key>");
    if (at == std::string::npos) return names;
    at = text.find("<dict>", at);
    if (at == std::string::npos) return names;
    at += 6;
    // Depth 1 is the frames dictionary itself. Keys inside a frame's own dictionary are at depth 2
    // and are skipped.
    int depth = 1;
    while (depth > 0) {
        at = text.find('<', at);
        if (at == std::string::npos) break;
        if (text.compare(at, 6, "<dict>") == 0) {
            ++depth;
            at += 6;
        } else if (text.compare(at, 7, "</dict>") == 0) {
            --depth;
            at += 7;
        } else if (depth == 1 && text.compare(at, 5, "<key>") == 0) {
            auto end = text.find("</key>", at);
            if (end == std::string::npos) break;
            names.push_back(text.substr(at + 5, end - at - 5));
            at = end + 6;
        } else {
            // Any other tag is passed by one character, so that the next find moves on.
            ++at;
        }
    }
    return names;
}

namespace {
std::vector<std::string> framesOf(const std::string& plistPath) {
    auto text = engine::FileUtils::instance().getStringFromFile(plistPath);
    return text ? sheetFrameNames(*text) : std::vector<std::string>{};
}
}  // namespace

void RecordingResourceCache::makeTexture(const std::string& path) {
    // A texture that exists keeps its format. A new one takes the format registered for its path,
    // or else the default at that moment.
    if (textures.count(path)) return;
    auto registered = registeredFormats.find(path);
    textures[path] = registered != registeredFormats.end() ? registered->second : defaultFormat;
}

void RecordingResourceCache::addSpriteFrames(const std::string& plistPath, const std::string& texturePath) {
    calls.push_back("sheet+ " + plistPath + " " + texturePath);
    makeTexture(texturePath);
    // emplace leaves a name that is already there, so the first sheet keeps it.
    for (const auto& name : framesOf(plistPath))
        frames.emplace(name, plistPath);
}

void RecordingResourceCache::removeSpriteFramesFromFile(const std::string& plistPath) {
    calls.push_back("sheet- " + plistPath);
    // The file is read again for its names, and each is erased whichever sheet added it.
    for (const auto& name : framesOf(plistPath))
        frames.erase(name);
}

void RecordingResourceCache::removeSpriteFrameByName(const std::string& name) {
    calls.push_back("frame- " + name);
    frames.erase(name);
}

void RecordingResourceCache::addImage(const std::string& path) {
    calls.push_back("image+ " + path);
    makeTexture(path);
}

void RecordingResourceCache::removeTextureForKey(const std::string& path) {
    calls.push_back("texture- " + path);
    textures.erase(path);
}

void RecordingResourceCache::setDefaultPixelFormat(PixelFormat format) {
    calls.push_back(std::string("default ") + engine::pixelFormatName(format));
    defaultFormat = format;
}

void RecordingResourceCache::registerTexturePixelFormat(const std::string& texturePath, PixelFormat format) {
    calls.push_back("format " + texturePath + " " + engine::pixelFormatName(format));
    registeredFormats[texturePath] = format;
}

std::vector<std::string> RecordingResourceCache::callsOf(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& call : calls)
        if (call.starts_with(prefix)) found.push_back(call.substr(prefix.size()));
    return found;
}

}  // namespace testing_support
