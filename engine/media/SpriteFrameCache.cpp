/*
 * Loads sprite sheets and keeps their frames by name. sheet() reads a description once, brings its
 * three possible frame forms into FrameLayout and keeps the result in sheets_;
 * addSpriteFramesWithFile joins those layouts with a texture and registers them in frames_ through
 * addSpriteFrame, which does not replace a held name. Removal goes through the same parsed
 * description to learn which names to erase. Frames are shared pointers, so one that is erased
 * here lives on while someone still holds it.
 */
#include "engine/media/SpriteFrameCache.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/media/PropertyList.h"
#include "engine/storage/FileUtils.h"

namespace engine {
namespace {
// The numbers in a text such as "{{2,4},{30,40}}", in order.
std::vector<double> numbersIn(const std::string& text) {
    std::vector<double> out;
    const char* p = text.c_str();
    while (*p) {
        // A sign or a point may begin a number, but need not: strtod decides below, and a lone "-"
        // is passed over as any other character. Each turn moves p on by at least one, so the loop
        // ends.
        bool starts = std::isdigit(static_cast<unsigned char>(*p)) || *p == '-' || *p == '+' || *p == '.';
        if (!starts) {
            ++p;
            continue;
        }
        char* end = nullptr;
        double v = std::strtod(p, &end);
        if (end == p) {
            ++p;
            continue;
        }
        out.push_back(v);
        p = end;
    }
    return out;
}

// The numbers of a setting: a number, or the numbers written in a text.
std::vector<double> numbersOf(const nlohmann::json& dict, const char* key) {
    const auto& value = member(dict, key);
    if (auto number = numberOf(value)) return {*number};
    if (auto text = textOf(value)) return numbersIn(*text);
    return {};
}

double firstNumberOf(const nlohmann::json& dict, const char* key, double fallback) {
    auto n = numbersOf(dict, key);
    return n.empty() ? fallback : n[0];
}

bool flagOf(const nlohmann::json& dict, const char* key) {
    return boolOr(member(dict, key), false);
}

// The order is x, y, width, height: "{{2,4},{30,40}}" gives a 30 by 40 rect at (2, 4). With fewer
// than four numbers the rect is a default one.
Rect rectOf(const std::vector<double>& n) {
    if (n.size() < 4) return {};
    return {{n[0], n[1]}, {n[2], n[3]}};
}

// Numbers beyond the first two are ignored; with fewer than two the fallback stands in whole, not
// for one side alone.
Size sizeOf(const std::vector<double>& n, Size fallback) {
    return n.size() < 2 ? fallback : Size{n[0], n[1]};
}

Vec2 pointOf(const std::vector<double>& n) {
    return n.size() < 2 ? Vec2{} : Vec2{n[0], n[1]};
}
}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

// Gives the parsed description, reading the file on first use, or null when it is missing or
// unreadable. The pointer leads into sheets_; later insertions leave it valid, but reset() ends
// it.
const SpriteFrameCache::Sheet* SpriteFrameCache::sheet(const std::string& plistPath) {
    if (auto it = sheets_.find(plistPath); it != sheets_.end()) return &it->second;
    // Like a missing picture, a missing sheet is no error: its frames are simply not there. Layouts name
    // their sheets on every build, so the miss is remembered until files may have changed.
    const std::uint64_t files = FileUtils::instance().generation();
    // A remembered miss counts only while the file generation is the one it was recorded under;
    // after a change the file is looked for again.
    if (auto it = missing_.find(plistPath); it != missing_.end() && it->second == files) return nullptr;
    auto text = FileUtils::instance().getStringFromFile(plistPath);
    if (!text) {
        missing_[plistPath] = files;
        return nullptr;
    }
    auto root = parsePropertyList(*text);
    if (!root || !root->is_object() || !root->contains("frames") || !(*root)["frames"].is_object()) {
        log("sprite sheet unreadable: ", plistPath);
        return nullptr;
    }
    Sheet sheet;
    const auto& meta = member(*root, "metadata");
    sheet.textureFile = textOr(member(meta, "textureFileName"));
    if (sheet.textureFile.empty()) sheet.textureFile = textOr(member(meta, "realTextureFileName"));
    // The keys a frame has decide its form: "textureRect" first, then "frame", and otherwise
    // separate numbers such as "x" and "width". The forms can be mixed within one sheet, since
    // each frame is tested by itself.
    for (const auto& [name, f] : (*root)["frames"].items()) {
        if (!f.is_object()) continue;
        FrameLayout layout;
        layout.name = name;
        if (f.contains("textureRect")) {
            layout.rect = rectOf(numbersOf(f, "textureRect"));
            layout.rotated = flagOf(f, "textureRotated");
            layout.offset = pointOf(numbersOf(f, "spriteOffset"));
            // Without an untrimmed size the frame counts as untrimmed, and its original size is
            // that of its rect.
            layout.originalSize = sizeOf(numbersOf(f, "spriteSourceSize"), layout.rect.size);
            if (auto aliases = f.find("aliases"); aliases != f.end() && aliases->is_array())
                for (const auto& alias : *aliases)
                    if (alias.is_string()) layout.aliases.push_back(alias.get<std::string>());
        } else if (f.contains("frame")) {
            layout.rect = rectOf(numbersOf(f, "frame"));
            layout.rotated = flagOf(f, "rotated");
            layout.offset = pointOf(numbersOf(f, "offset"));
            layout.originalSize = sizeOf(numbersOf(f, "sourceSize"), layout.rect.size);
        } else {
            // This form reads no rotation or aliases, so the frame stays unrotated and has its one
            // name. Each missing number has its own fallback: 0, or for the original size the
            // matching side of the rect.
            layout.rect = {{firstNumberOf(f, "x", 0), firstNumberOf(f, "y", 0)},
                           {firstNumberOf(f, "width", 0), firstNumberOf(f, "height", 0)}};
            layout.offset = {firstNumberOf(f, "offsetX", 0), firstNumberOf(f, "offsetY", 0)};
            layout.originalSize = {firstNumberOf(f, "originalWidth", layout.rect.size.width),
                                   firstNumberOf(f, "originalHeight", layout.rect.size.height)};
        }
        sheet.frames.push_back(std::move(layout));
    }
    return &sheets_.emplace(plistPath, std::move(sheet)).first->second;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath) {
    const Sheet* description = sheet(plistPath);
    if (!description) return false;
    std::string texturePathUsed = texturePath;
    // For "ui/a.plist" a description naming "b.png" gives "ui/b.png"; one that names no texture
    // gives "ui/a.png".
    if (texturePathUsed.empty()) {
        std::filesystem::path plist(plistPath);
        texturePathUsed = description->textureFile.empty()
                              ? std::filesystem::path(plist).replace_extension(".png").generic_string()
                              : (plist.parent_path() / description->textureFile).generic_string();
    }
    std::shared_ptr<Texture> texture = TextureCache::instance().addImage(texturePathUsed);
    for (const FrameLayout& layout : description->frames) {
        // A frame is built when at least one of its names is still free. If its main name is held
        // but an alias is not, the alias alone gets the new frame, as addSpriteFrame leaves the
        // held name as it was.
        bool wanted = !has(layout.name);
        for (const auto& alias : layout.aliases)
            wanted = wanted || !has(alias);
        if (!wanted) continue;
        auto frame = std::make_shared<SpriteFrame>();
        // The frame keeps its main name even when it is found by an alias, because all its names
        // share this one object.
        frame->name = layout.name;
        frame->texture = texture;
        frame->rect = layout.rect;
        frame->rotated = layout.rotated;
        frame->offset = layout.offset;
        frame->originalSize = layout.originalSize;
        frame->sheet = plistPath;
        addSpriteFrame(frame, layout.name);
        for (const auto& alias : layout.aliases)
            addSpriteFrame(frame, alias);
    }
    return true;
}

bool SpriteFrameCache::addSpriteFrame(std::shared_ptr<const SpriteFrame> frame, const std::string& name) {
    if (!frame) return false;
    // emplace does nothing when the name exists, and its second result tells whether the frame
    // went in. The rule that the first sheet wins rests on this.
    return frames_.emplace(name, std::move(frame)).second;
}

std::shared_ptr<const SpriteFrame> SpriteFrameCache::find(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath) {
    // This may read and parse the file if its description is not held yet. When there is no
    // description, nothing is removed.
    const Sheet* description = sheet(plistPath);
    if (!description) return;
    for (const FrameLayout& layout : description->frames) {
        frames_.erase(layout.name);
        for (const auto& alias : layout.aliases)
            frames_.erase(alias);
    }
}

// Goes further than removeAll, which keeps the parsed sheets: after this the next request for a
// sheet reads its file again, even one remembered as missing.
void SpriteFrameCache::reset() {
    frames_.clear();
    sheets_.clear();
    missing_.clear();
}

namespace {
const ResetRegistry::Entry kReset{"SpriteFrameCache", ResetRegistry::Layer::Engine,
                                  [] { SpriteFrameCache::instance().reset(); }};
}  // namespace

}  // namespace engine
