/*
 * Draws each line of text once into a texture and returns that picture again on later frames.
 * line() builds a key from font, size, outline, colour and text, renders on a miss, and stamps the
 * entry with the frame number. sweep() compares those stamps with its own frame number, so both
 * need the same running count. The cache owns the pictures; a returned pointer lasts until the
 * line is swept or the cache is destroyed.
 */
#include "engine/render/TextLineCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/media/FontTrueType.h"
#include "engine/render/Compositor.h"

namespace engine {

TextLineCache::TextLineCache(SDL_Renderer* renderer, PixelSources* pixels)
    : renderer_(renderer), pixels_(pixels) {}

TextLineCache::~TextLineCache() {
    for (auto& [key, entry] : lines_)
        release(entry);
}

void TextLineCache::release(const Entry& entry) {
    if (!entry.image.texture) return;
    // The pixels are filed under the texture's pointer, so they are taken out while that pointer
    // still names this texture.
    if (pixels_) pixels_->remove(entry.image.texture);
    SDL_DestroyTexture(entry.image.texture);
}

const TextLineImage* TextLineCache::line(const FontTrueType& font, std::string_view text, int outline,
                                         Color3B colour, std::uint64_t frame) {
    if (text.empty() || !font.handle()) return nullptr;
    // Keyed by file and size rather than by the font object, which the font cache may replace.
    key_.assign(font.path()).append(1, '\0').append(std::to_string(font.pointSize()));
    key_.append(1, '\0').append(std::to_string(outline)).append(1, '\0');
    // The colour takes exactly three bytes, so the text can follow it without a separator.
    key_.append({char(colour.r), char(colour.g), char(colour.b)}).append(text);
    auto it = lines_.find(key_);
    if (it == lines_.end()) {
        Entry entry;
        TTF_Font* handle = font.handle();
        const int before = TTF_GetFontOutline(handle);
        TTF_SetFontOutline(handle, outline);
        const std::string nulTerminated(text);
        SDL_Surface* drawn = TTF_RenderUTF8_Blended(handle, nulTerminated.c_str(),
                                                    SDL_Color{colour.r, colour.g, colour.b, 255});
        // Measuring shares the font, and measures without an outline.
        TTF_SetFontOutline(handle, before);
        if (drawn) {
            entry.image = {SDL_CreateTextureFromSurface(renderer_, drawn), drawn->w, drawn->h};
            if (entry.image.texture && pixels_) pixels_->add(entry.image.texture, *drawn);
            SDL_FreeSurface(drawn);
            if (entry.image.texture) SDL_SetTextureBlendMode(entry.image.texture, SDL_BLENDMODE_BLEND);
        }
        // A failed drawing is stored too, with a null texture, so it is not tried again on each
        // call while its entry lasts.
        it = lines_.emplace(key_, entry).first;
    }
    it->second.lastUsed = frame;
    return it->second.image.texture ? &it->second.image : nullptr;
}

bool TextLineCache::sweep(std::uint64_t frame) {
    bool dropped = false;
    for (auto it = lines_.begin(); it != lines_.end();) {
        // A line last drawn in frame 10 survives the sweep of frame 130 and goes in that of frame
        // 131.
        if (it->second.lastUsed + kKeepFrames < frame) {
            release(it->second);
            it = lines_.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    return dropped;
}

}  // namespace engine
