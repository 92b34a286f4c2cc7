/*
 * Turns texture files into SDL textures on demand and keeps them until their owners are gone. A
 * lookup finds the slot by the texture's address, then the variant by greyness and mask name, and
 * decodes only when that variant has no entry. Decoding edits the pixels on a surface, uploads
 * them and, when pixel sources were given, registers the same pixels there. Slots hold their
 * textures weakly, so a sweep can find the ones to free.
 */
#include "engine/render/PictureStore.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"
#include "engine/media/TextureCache.h"
#include "engine/render/AlphaMaskFile.h"
#include "engine/render/Compositor.h"
#include "engine/storage/FileUtils.h"

namespace engine {
namespace {

// SDL's pitch is in bytes, so it is divided by four to step in 32-bit pixels; the surface must
// have four bytes a pixel.
PixelRows rowsOf(SDL_Surface* s) {
    return {static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
}

}  // namespace

PictureStore::PictureStore(SDL_Renderer* renderer, PixelSources* pixels)
    : renderer_(renderer), pixels_(pixels) {}

// Uses both the renderer's textures and the pixel sources, so both must still exist here.
PictureStore::~PictureStore() {
    for (auto& [texture, slot] : slots_)
        release(slot);
}

void PictureStore::release(Slot& slot) {
    for (auto& [variant, picture] : slot.variants) {
        if (!picture) continue;
        // The texture is the key of its pixels, so the entry goes before the texture is destroyed.
        if (pixels_) pixels_->remove(picture->texture);
        SDL_DestroyTexture(picture->texture);
    }
    slot.variants.clear();
}

// Counts variants that failed to decode too, as they keep an empty entry.
std::size_t PictureStore::size() const {
    std::size_t n = 0;
    for (const auto& [texture, slot] : slots_)
        n += slot.variants.size();
    return n;
}

void PictureStore::reportOnce(const std::string& key, const std::string& message) {
    if (reported_.insert(key).second) log(message);
}

const DecodedPicture* PictureStore::get(const std::shared_ptr<Texture>& texture, bool grey,
                                        const std::string& mask) {
    if (!texture || texture->missing()) return nullptr;
    Slot& slot = slots_[texture.get()];
    // A texture made at the address of a released one.
    if (slot.owner.lock() != texture) {
        release(slot);
        slot.owner = texture;
    }
    Variant variant{grey, mask};
    auto it = slot.variants.find(variant);
    // A failure is stored as an empty entry, so the file is not loaded again at each call.
    if (it == slot.variants.end()) it = slot.variants.emplace(variant, decode(*texture, variant)).first;
    return it->second ? &*it->second : nullptr;
}

std::optional<DecodedPicture> PictureStore::decode(const Texture& texture, const Variant& variant) {
    const std::string file = texture.file->string();
    SDL_Surface* decoded = IMG_Load(file.c_str());
    if (!decoded) {
        reportOnce(file, "picture " + texture.path + " cannot be decoded (" + IMG_GetError() +
                             "); drawn as a placeholder");
        return std::nullopt;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!argb) return std::nullopt;
    SDL_LockSurface(argb);
    // The effects run in this order on the same pixels: format, mask, then grey.
    reduceToFormat(rowsOf(argb), texture.format);
    if (!variant.mask.empty())
        if (const AlphaImage* alpha = mask(variant.mask)) applyAlphaMask(rowsOf(argb), *alpha);
    if (variant.grey) makeGrey(rowsOf(argb));
    SDL_UnlockSurface(argb);
    DecodedPicture picture{SDL_CreateTextureFromSurface(renderer_, argb), argb->w, argb->h};
    if (picture.texture && pixels_) pixels_->add(picture.texture, *argb);
    SDL_FreeSurface(argb);
    if (!picture.texture) {
        reportOnce(file, "picture " + texture.path + " cannot be made a texture (" + SDL_GetError() + ")");
        return std::nullopt;
    }
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    return picture;
}

const AlphaImage* PictureStore::mask(const std::string& name) {
    auto it = masks_.find(name);
    if (it == masks_.end()) {
        std::optional<AlphaImage> image;
        if (auto file = FileUtils::instance().fullPathForFilename(name)) {
            image = loadAlphaMask(*file);
            if (!image) reportOnce(name, "alpha mask " + name + " cannot be decoded; drawn without it");
        } else {
            reportOnce(name, "alpha mask " + name + " is missing; drawn without it");
        }
        // Kept as long as the store, failures included; sweep() leaves masks alone.
        it = masks_.emplace(name, std::move(image)).first;
    }
    return it->second ? &*it->second : nullptr;
}

bool PictureStore::sweep() {
    bool dropped = false;
    for (auto it = slots_.begin(); it != slots_.end();) {
        if (it->second.owner.expired()) {
            release(it->second);
            it = slots_.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    return dropped;
}

}  // namespace engine
