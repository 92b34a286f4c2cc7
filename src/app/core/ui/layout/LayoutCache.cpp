/*
 * Answers layout requests from two levels of memory. The map modules_ remembers the result for
 * each requested path until reset; behind it, load checks the path, reads the file and passes its
 * text to a parse cache that reset leaves alone. Failures are logged where they occur and come
 * back as null.
 */
#include "app/core/ui/layout/LayoutCache.h"

#include <nlohmann/json.hpp>

#include "app/core/ui/layout/LayoutModule.h"
#include "app/core/ui/layout/LayoutReader.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/ParseCache.h"
#include "engine/core/ResetRegistry.h"
#include "engine/storage/FileUtils.h"

namespace {

std::shared_ptr<const LayoutModule> parse(const std::string& path, const std::string& text) {
    std::string problem;
    auto file = engine::decodeJson(text, &problem);
    if (!file) {
        engine::log("layout ", path, ": ", problem);
        return nullptr;
    }
    // Only format errors become a null result; an exception of another type passes on to the
    // caller.
    try {
        return LayoutModule::parse(path, *file);
    } catch (const LayoutFormatError& e) {
        engine::log("layout ", path, ": ", e.what());
        return nullptr;
    }
}

}  // namespace

LayoutCache& LayoutCache::instance() {
    static LayoutCache cache;
    return cache;
}

std::shared_ptr<const LayoutModule> LayoutCache::module(const std::string& path) {
    auto it = modules_.find(path);
    if (it != modules_.end()) return it->second;
    auto loaded = load(path);
    // A null result is stored too, so a broken path is not read or logged again before a reset.
    modules_.emplace(path, loaded);
    return loaded;
}

std::shared_ptr<const LayoutModule> LayoutCache::load(const std::string& path) const {
    if (!LayoutReader::isSafeResourcePath(path)) {
        engine::log("layout ", path, ": not a path inside the package");
        return nullptr;
    }
    const auto& files = engine::FileUtils::instance();
    auto found = files.fullPathForFilename(path);
    auto text = found ? files.getStringFromFile(found->string()) : std::nullopt;
    if (!text) {
        engine::log("layout ", path, ": no such file");
        return nullptr;
    }
    static engine::ParseCache<LayoutModule> parsed;
    // The key holds the requested path beside the file's full path because parse is given that
    // path: two paths that lead to one file get separate parses.
    return parsed.get(found->string() + "\n" + path, *text,
                      [&](const std::string& t) { return parse(path, t); });
}

void LayoutCache::reset() {
    // Screens that still hold a module keep it alive through their own shared pointer.
    modules_.clear();
}

namespace {
const engine::ResetRegistry::Entry kReset{"LayoutCache", engine::ResetRegistry::Layer::Game,
                                          [] { LayoutCache::instance().reset(); }};
}  // namespace
