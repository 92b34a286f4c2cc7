#pragma once
// Access to the packaged resources and to the writable folder. A resource name is looked up in the search
// paths in order, so update folders placed before the package override its files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
  public:
    static FileUtils& instance();

    // The package's resource folder, kept absolute; relative search paths are taken from it. A root given
    // relative is taken from the working folder at this call.
    void setResourceRoot(const std::filesystem::path& root);
    const std::filesystem::path& resourceRoot() const { return resourceRoot_; }

    // The folder the client may write to; created when missing.
    void setWritablePath(const std::filesystem::path& path);
    const std::filesystem::path& writablePath() const { return writablePath_; }
    // $XDG_DATA_HOME/fleet, or ~/.local/share/fleet.
    static std::filesystem::path defaultWritablePath();

    // Replaces the search paths; the resource root is always searched last.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::filesystem::path> searchPaths() const;

    // The absolute path of the first file named `name` in the search paths, or nothing. It names the same
    // file when it is passed back as a name.
    std::optional<std::filesystem::path> fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return fullPathForFilename(name).has_value(); }
    std::optional<std::string> getStringFromFile(const std::string& name) const;
    std::optional<std::vector<std::uint8_t>> getDataFromFile(const std::string& name) const;

    // Writes `content` to `relative` under the writable folder, creating folders; false on failure or when
    // the path would leave that folder.
    bool writeStringToFile(const std::string& content, const std::string& relative) const;
    // Deletes a file or folder tree inside the writable folder. Refuses (false) any path that, with links
    // resolved, is the writable folder itself or lies outside it.
    bool removePath(const std::filesystem::path& path) const;
    // The absolute form of `relative` under the writable folder, when it stays inside it.
    std::optional<std::filesystem::path> insideWritable(const std::filesystem::path& relative) const;

    // Changes whenever a name may come to find another file or none: the search paths, the folders, or a
    // write or deletion through this class. Lets a cache remember that a file was missing.
    std::uint64_t generation() const { return generation_; }

    void reset();

  private:
    // The resource root until one is set: "res" in the working folder.
    static constexpr const char* kDefaultRoot = "res";

    FileUtils();
    std::filesystem::path resolve(const std::string& path) const;

    std::filesystem::path resourceRoot_;
    std::filesystem::path writablePath_;
    std::vector<std::filesystem::path> searchPaths_;
    mutable std::uint64_t generation_ = 0;
};

}  // namespace engine
