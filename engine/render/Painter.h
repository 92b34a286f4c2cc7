#pragma once
// The renderer's drawing state over one SDL software renderer: the canvas, the clip rectangles in
// force, the layers that stencils are drawn through, and the caches of decoded pictures and text. The
// drawing operations of DrawContext and the tree walk of SoftwareRenderer meet here; drawers never
// use it directly.
//
// Everything is in canvas pixels, y down from the top-left corner.

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/media/TextLayout.h"
#include "engine/render/PictureStore.h"
#include "engine/render/TextLineCache.h"

namespace engine {

class Painter {
  public:
    // The sweep of unused pictures and text runs this often.
    static constexpr std::uint64_t kSweepEvery = 60;
    // Two layers a stencil: this bounds stencils inside stencils, and a stencil that contains its own
    // clipping node.
    static constexpr std::size_t kMaxLayers = 16;

    Painter(SDL_Renderer* renderer, int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t frame() const { return frame_; }
    PictureStore& pictures() { return pictures_; }
    TextLineCache& lines() { return lines_; }

    // Starts a frame on a canvas cleared to opaque black.
    void beginFrame();
    // Finishes the drawing and, now and then, drops what was not drawn for a while.
    void endFrame();

    // A quadrilateral by its corners in order around it, with the texture or plain colour.
    void quad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]);
    // Triangles of three vertices each. Nothing is drawn outside the clip. While stencil shapes are
    // drawn, everything is drawn solid, whatever it shows. `additive` adds their colours to the canvas's
    // rather than laying them over it.
    void triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count, bool additive = false);

    // --- Clipping: each new rectangle is cut by the one in force.
    const SDL_Rect& clip() const { return clips_.back(); }
    bool clipEmpty() const { return clips_.back().w <= 0 || clips_.back().h <= 0; }
    void pushClip(const SDL_Rect& rect);
    void popClip();

    // --- Stencils. Drawing goes into a fresh transparent layer from beginLayer(); composeLayers() takes
    // the top layer as the mask and the one below it as the content, closes both, and draws the content
    // where the mask lets it through, within the clip.
    // False, with a log line, when no layer can be made; nothing changed then.
    bool beginLayer();
    void composeLayers(bool inverted, double alphaThreshold);
    // Closes the top layer, dropping what was drawn in it.
    void dropLayer();
    // Shapes drawn solid, for a stencil that counts wherever it covers.
    bool coverage() const { return coverage_; }
    void setCoverage(bool on) { coverage_ = on; }

    // The layout of a placeholder's label, centred in its box or from its top-left corner; kept while it
    // is drawn.
    const TextLayoutResult& placeholderLabel(const std::string& text, const Font& font, float width,
                                             float height, bool centred);

  private:
    bool shows(const SDL_Vertex* vertices, int count) const;
    // Draws a quad that shows a whole-pixel part of the texture turned or mirrored as a turned copy;
    // false for other quads.
    bool copyTurned(SDL_Texture* texture, const SDL_Vertex (&corners)[4]);
    void solid(const SDL_Vertex* vertices, int count, const int* indices, int indexCount);
    SDL_Texture* target(std::size_t depth) const;
    void useTarget(std::size_t depth);
    bool readRegion(const SDL_Rect& region, std::vector<std::uint32_t>& into);

    SDL_Renderer* renderer_;
    int width_;
    int height_;
    std::uint64_t frame_ = 0;
    PictureStore pictures_;
    TextLineCache lines_;
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Texture*> layers_;
    std::size_t depth_ = 0;
    SDL_Texture* composite_ = nullptr;
    bool coverage_ = false;
    bool tooDeepReported_ = false;
    // Vertices rewritten before drawing.
    std::vector<SDL_Vertex> solid_;
    std::vector<std::uint32_t> maskPixels_, contentPixels_;

    struct Label {
        TextLayoutResult layout;
        std::uint64_t lastUsed = 0;
    };
    std::unordered_map<std::string, Label> labels_;
};

}  // namespace engine
