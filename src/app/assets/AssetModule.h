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

    // The rest is the same for every module: a name that leads outside the resource folders
    // (ResourcePath) is refused with a log line, and the module is not asked.

    // What a sprite made from a name shows, and what an existing sprite or image view shows when given one;
    // nothing for a refused name.
    Picture spritePicture(const std::optional<std::string>& name) const;
    Picture imagePicture(const std::optional<std::string>& name) const;
    // The mask files of a sprite and of an image view showing `name`: the given one, else the module's own;
    // nothing when either the name or the mask file is refused.
    std::optional<std::string> spriteMaskFile(const std::string& name,
                                              const std::optional<std::string>& maskFile) const;
    std::optional<std::string> imageMaskFile(const std::string& name,
                                             const std::optional<std::string>& maskFile) const;
    // The sheet named by `key`, with its texture, into the caches; nothing is added for a refused name.
    void addSpriteFrames(const std::string& key, const std::optional<std::string>& texturePath);

    // A picture or a sheet out of the caches.
    virtual void removeSprite(const std::string& path) = 0;
    virtual void removeSpriteByPlist(const std::string& key,
                                     const std::optional<std::string>& texturePath) = 0;

    // The module in force for the process. Asking before one is installed is a wiring fault and throws
    // std::logic_error.
    static AssetModule& current();
    // Passing nullptr uninstalls.
    static void install(std::shared_ptr<AssetModule> module);

  protected:
    // The module's own rules, asked with names that stay inside the resource folders.
    virtual Picture pictureOfSprite(const std::optional<std::string>& name) const = 0;
    virtual Picture pictureOfImage(const std::optional<std::string>& name) const = 0;
    virtual std::optional<std::string> maskOfSprite(const std::string& name,
                                                    const std::optional<std::string>& maskFile) const = 0;
    virtual std::optional<std::string> maskOfImage(const std::string& name,
                                                   const std::optional<std::string>& maskFile) const = 0;
    virtual void loadSpriteFrames(const std::string& key, const std::optional<std::string>& texturePath) = 0;
};
