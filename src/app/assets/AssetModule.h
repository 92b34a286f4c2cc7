#pragma once
// The asset module: the rules by which a picture name becomes what a sprite or image view shows (a frame
// of the loaded sheets, a file, or nothing), which mask file it draws with, and how sheets and pictures
// are added to and removed from the caches (`ResourceCache::current()`) by name. The screen framework,
// the configuration and the platform manager ask it; which module a run has is the app's choice,
// installed when it starts.

#include <memory>
#include <optional>
#include <string>

class AssetModule {
  public:
    // What a sprite or image view shows: nothing (an empty node), a cached frame, or a file.
    struct Picture {
        enum class Kind { None, Frame, File };
        Kind kind = Kind::None;
        std::string name;
        bool operator==(const Picture&) const = default;
    };

    virtual ~AssetModule() = default;

    // The file that is shipped for a picture named `name`.
    virtual std::string picNameFix(const std::string& name) const = 0;
    // The file ending of the picture shipped beside a sheet description.
    virtual std::string imageType() const = 0;
    // What a sprite made from a name shows, and what an existing sprite or image view shows when given one.
    virtual Picture spritePicture(const std::optional<std::string>& name) const = 0;
    virtual Picture imagePicture(const std::optional<std::string>& name) const = 0;
    // The mask files of a sprite and of an image view showing `name`: the given one, else the module's own.
    virtual std::optional<std::string> spriteMaskFile(const std::string& name,
                                                      const std::optional<std::string>& maskFile) const = 0;
    virtual std::optional<std::string> imageMaskFile(const std::string& name,
                                                     const std::optional<std::string>& maskFile) const = 0;

    // The sheet named by `key`, with its texture, into the caches; and a picture or a sheet out of them.
    virtual void addSpriteFrames(const std::string& key, const std::optional<std::string>& texturePath) = 0;
    virtual void removeSprite(const std::string& path) = 0;
    virtual void removeSpriteByPlist(const std::string& key,
                                     const std::optional<std::string>& texturePath) = 0;

    // The module in force for the process. Asking before one is installed is a wiring fault and throws
    // std::logic_error.
    static AssetModule& current();
    // Passing nullptr uninstalls.
    static void install(std::shared_ptr<AssetModule> module);
};
