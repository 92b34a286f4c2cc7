/*
 * Finds and reads resources through an ordered list of folders, and confines writes and deletions
 * to one writable folder. Lookups go through fullPathForFilename, which tries the search paths and
 * then the resource root; writes and deletions go through insideWritable, which compares paths
 * with links resolved. Every change that could alter a lookup raises the generation count, so
 * callers can drop remembered results.
 */
#include "engine/storage/FileUtils.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// The root, and so every search path and found path, is absolute: a found path handed back to readers and
// caches as a file's name names the same file, whatever the working folder.
fs::path absoluteForm(const fs::path& path) {
    std::error_code ec;
    fs::path whole = fs::absolute(path, ec);
    // When the working folder can't be read the path is kept as given.
    return ec ? path : whole.lexically_normal();
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils files;
    return files;
}

FileUtils::FileUtils() : resourceRoot_(absoluteForm(kDefaultRoot)) {}

void FileUtils::reset() {
    resourceRoot_ = absoluteForm(kDefaultRoot);
    writablePath_.clear();
    searchPaths_.clear();
    // Raised rather than set back to zero, so a cache holding an older number notices the reset.
    ++generation_;
}

void FileUtils::setResourceRoot(const fs::path& root) {
    resourceRoot_ = absoluteForm(root);
    ++generation_;
}

void FileUtils::setWritablePath(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // Links are resolved here because insideWritable compares its resolved targets with this path
    // by text alone.
    writablePath_ = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) writablePath_ = path;
    ++generation_;
}

fs::path FileUtils::defaultWritablePath() {
    // A variable set to empty text counts as unset; with neither set, the system's temporary
    // folder is used.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "fleet";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/fleet";
    return fs::temp_directory_path() / "fleet";
}

fs::path FileUtils::resolve(const std::string& path) const {
    fs::path p(path);
    return p.is_absolute() ? p : resourceRoot_ / p;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    // Relative paths are fixed against the root of this moment. A later setResourceRoot does not
    // move them, so the root must be set first.
    for (const auto& p : paths)
        searchPaths_.push_back(resolve(p));
    ++generation_;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    fs::path p = resolve(path);
    if (front)
        searchPaths_.insert(searchPaths_.begin(), p);
    else
        searchPaths_.push_back(p);
    ++generation_;
}

std::vector<fs::path> FileUtils::searchPaths() const {
    std::vector<fs::path> all = searchPaths_;
    all.push_back(resourceRoot_);
    return all;
}

std::optional<fs::path> FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return std::nullopt;
    std::error_code ec;
    fs::path n(name);
    // An absolute name skips the search paths, which lets a path found earlier be passed back in.
    if (n.is_absolute()) return fs::is_regular_file(n, ec) ? std::optional(n) : std::nullopt;
    for (const auto& dir : searchPaths()) {
        fs::path candidate = dir / n;
        // Folders don't match, and a lookup error counts as a missing file, so the search goes on.
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const {
    auto path = fullPathForFilename(name);
    if (!path) return std::nullopt;
    // Binary mode keeps the bytes unchanged, which getDataFromFile also relies on.
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

std::optional<std::vector<std::uint8_t>> FileUtils::getDataFromFile(const std::string& name) const {
    auto text = getStringFromFile(name);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<fs::path> FileUtils::insideWritable(const fs::path& relative) const {
    if (writablePath_.empty()) return std::nullopt;
    std::error_code ec;
    fs::path target = fs::weakly_canonical(relative.is_absolute() ? relative : writablePath_ / relative, ec);
    if (ec) return std::nullopt;
    auto rel = target.lexically_relative(writablePath_);
    // With /data/w as the folder, "a/../b" gives "b" and passes, while "../w2/x" and the folder
    // itself are refused. Comparing whole path parts keeps a sibling such as /data/w2 out, which a
    // plain prefix test would let in.
    if (rel.empty() || rel == "." || *rel.begin() == "..") return std::nullopt;
    return target;
}

bool FileUtils::writeStringToFile(const std::string& content, const std::string& relative) const {
    auto target = insideWritable(relative);
    if (!target) return false;
    std::error_code ec;
    fs::create_directories(target->parent_path(), ec);
    // Raised before the write, so a failed one counts too: it may already have created or emptied
    // the file.
    ++generation_;
    std::ofstream out(*target, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out);
}

bool FileUtils::removePath(const fs::path& path) const {
    auto target = insideWritable(path);
    if (!target) {
        log("refused to delete ", path.string(), ": it is not inside the writable folder");
        return false;
    }
    std::error_code ec;
    ++generation_;
    // Removing a path that doesn't exist is no error and returns true.
    fs::remove_all(*target, ec);
    return !ec;
}

namespace {
const ResetRegistry::Entry kReset{"FileUtils", ResetRegistry::Layer::Engine,
                                  [] { FileUtils::instance().reset(); }};
}  // namespace

}  // namespace engine
