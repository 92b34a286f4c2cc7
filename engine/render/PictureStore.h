#pragma once
// The renderer's decoded pictures, one per texture of the texture cache (so one per picture path),
// decoded on first use in the pixel format the texture was made with. A texture's grey and masked forms
// are made from the file on first use as well. Pictures of textures that nothing holds any more are
// dropped by sweep(). A picture that cannot be decoded is logged once and drawn as a placeholder.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/render/PixelEffects.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class PixelSources;
struct Texture;

struct DecodedPicture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class PictureStore {
  public:
    // `pixels`, when given, keeps each picture's pixels for the compositor.
    PictureStore(SDL_Renderer* renderer, PixelSources* pixels);
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // Nothing when the texture's file is missing or cannot be decoded. A mask that cannot be read leaves
    // the picture unmasked.
    const DecodedPicture* get(const std::shared_ptr<Texture>& texture, bool grey, const std::string& mask);
    // True when pictures were dropped.
    bool sweep();
    std::size_t size() const;

  private:
    struct Variant {
        bool grey;
        std::string mask;
        friend auto operator<=>(const Variant&, const Variant&) = default;
    };
    struct Slot {
        std::weak_ptr<Texture> owner;
        std::map<Variant, std::optional<DecodedPicture>> variants;
    };

    std::optional<DecodedPicture> decode(const Texture& texture, const Variant& variant);
    const AlphaImage* mask(const std::string& name);
    void release(Slot& slot);
    void reportOnce(const std::string& key, const std::string& message);

    SDL_Renderer* renderer_;
    PixelSources* pixels_;
    std::unordered_map<const Texture*, Slot> slots_;
    std::map<std::string, std::optional<AlphaImage>> masks_;
    std::set<std::string> reported_;
};

}  // namespace engine
