#pragma once
// The renderer's drawing state over one SDL renderer: the canvas, the clip rectangles in force, the
// layers that stencils are drawn through, the caches of decoded pictures and text, and the damage of the
// frame. The drawing operations of DrawContext and the tree walk of the renderers meet here; drawers
// never use it directly.
//
// A frame is walked twice: once noting what each node draws (nothing is drawn), then drawing only the
// nodes within the damage that the noting found (see FrameDamage). On a software canvas, fills and
// pictures are blended by the Compositor; the rest, and everything on a GPU, by SDL's renderer.
//
// Everything is in canvas pixels, y down from the top-left corner.

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/media/TextLayout.h"
#include "engine/render/Compositor.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/PictureStore.h"
#include "engine/render/TextLineCache.h"

namespace engine {

class Node;

class Painter {
  public:
    // The sweep of unused pictures and text runs this often.
    static constexpr std::uint64_t kSweepEvery = 60;
    // Two layers a stencil: this bounds stencils inside stencils, and a stencil that contains its own
    // clipping node.
    static constexpr std::size_t kMaxLayers = 16;
    // A full-canvas layer with at least this many nodes under it keeps what they drew (see Backdrop).
    static constexpr std::size_t kLeastBackdropNodes = 64;

    // `canvas`: the surface a software renderer draws into, which the compositor then blends into too.
    // Without one, the canvas is `target`, a texture the renderer can draw into (a GPU's renderer).
    Painter(SDL_Renderer* renderer, int width, int height, SDL_Surface* canvas,
            SDL_Texture* target = nullptr);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t frame() const { return frame_; }
    PictureStore& pictures() { return pictures_; }
    TextLineCache& lines() { return lines_; }

    // Starts a frame by noting what it draws: the walk that follows draws nothing.
    void beginFrame();
    // Ends the noting and starts drawing the damage, cleared to opaque black, with a walk in the same
    // order. False when nothing is damaged: the canvas stays as it is and no walk is needed.
    bool beginDrawing();
    // Finishes the drawing and, now and then, drops what was not drawn for a while.
    void endFrame();
    // The next frame draws the whole canvas.
    void damageAll() { damageAll_ = true; }
    bool noting() const { return noting_; }
    // The region the frame draws; the whole canvas when nothing was drawn before.
    const FrameDamage& damage() const { return damage_; }

    // Around a node's drawer. Each node drawn outside another node's drawer counts for damage; the parts
    // it draws count as its own. False when the node is not to be drawn (it is outside the damage); then
    // there is no leaveNode().
    bool enterNode(const Node& node);
    void leaveNode();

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

    // --- Stencils. Drawing goes into a transparent layer from beginLayer(), the content, and into another
    // from beginMaskLayer(), the mask; composeLayers() closes both and draws the content where the mask lets
    // it through, within the clip. `key` names the stencil within its frame, the same in both walks (the
    // node whose children or part it cuts).
    //
    // The layers draw only what the composition can show where the frame is damaged: the clip, cut to what
    // the content (and, unless inverted, the mask) drew as the noting walk found it, and to the damage. A
    // composition is kept while its stencil draws the same and is drawn again from what was kept.
    // False, with a log line, when no layer can be made; nothing changed then.
    bool beginLayer(const Node* key);
    bool beginMaskLayer();
    void composeLayers(bool inverted, double alphaThreshold);
    // Closes the stencil begun, whose mask layer could not be made, dropping what it drew.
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
    // The canvas pixels the vertices may touch, cut to the clip.
    SDL_Rect reach(const SDL_Vertex* vertices, int count) const;
    // Adds a drawing to the node's fingerprint; false when it was noted, not to be drawn.
    bool noted(SDL_Texture* texture, const SDL_Vertex* vertices, int count, int kind);
    // Runs an SDL drawing within `bounds` cut to each damaged rectangle in turn, on the canvas.
    template <class Draw>
    void throughDamage(const SDL_Rect& bounds, Draw&& draw);
    // Blends the quad with the compositor; false when it cannot.
    bool composite(SDL_Texture* texture, const SDL_Vertex (&corners)[4]);
    void sdlQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]);
    void sdlTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count, bool additive);
    void applyClip();
    void flushSdl();
    // Draws a quad that shows a whole-pixel part of the texture turned or mirrored as a turned copy;
    // false for other quads.
    bool copyTurned(SDL_Texture* texture, const SDL_Vertex (&corners)[4]);
    void solid(const SDL_Vertex* vertices, int count, const int* indices, int indexCount);
    SDL_Texture* target(std::size_t depth) const;
    void useTarget(std::size_t depth);
    bool readRegion(const SDL_Rect& region, std::vector<std::uint32_t>& into);
    // The clip SDL draws with: the clip in force, cut to the region of the stencil being drawn.
    SDL_Rect sdlClip() const;
    // The part of `rect` the frame draws: its box around the damage within it.
    SDL_Rect damagedPart(const SDL_Rect& rect) const;
    // Opens layer `depth` (made when there is none yet) cleared to transparent in `region`.
    bool openLayer(std::size_t depth, const SDL_Rect& region);
    // Adds a drawing to the stencils open while noting.
    void noteInStencils(std::uint64_t drawing, const SDL_Rect& bounds);
    // Whether every stencil begun before the node `at` closes by then.
    bool stencilsCloseBefore(std::size_t at) const;
    // A node outside any drawer, in the drawing walk: whether it is damaged.
    bool nextTopNodeDamaged();
    void keepBackdrop();
    void restoreBackdrop();
    std::uint32_t* canvasPixels() const;
    void copyRegion(const pixman_region32_t& region, const std::uint32_t* from, std::uint32_t* to) const;
    // Draws the composition's pixels of `out`, from pixels of `region` row by row.
    void drawComposed(const SDL_Rect& out, const SDL_Rect& region, const std::uint32_t* pixels);

    SDL_Renderer* renderer_;
    SDL_Surface* canvas_;
    SDL_Texture* canvasTarget_;
    int width_;
    int height_;
    std::uint64_t frame_ = 0;
    std::unique_ptr<PixelSources> sources_;
    std::unique_ptr<Compositor> compositor_;
    FrameDamage damage_;
    bool damageAll_ = true;
    bool noting_ = false;
    int nodeDepth_ = 0;
    bool sdlQueued_ = false;
    PictureStore pictures_;
    TextLineCache lines_;
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Texture*> layers_;
    std::size_t depth_ = 0;

    static constexpr std::size_t kNoStencil = std::size_t(-1);
    // What a stencil of the frame draws, as the noting walk found it.
    struct StencilNote {
        const Node* key;
        // The nodes the walk had passed when it began.
        std::size_t at;
        SDL_Rect content, mask;
        std::uint64_t fingerprint;
        bool inverted = false;
        // The nodes the walk had passed when it closed.
        std::size_t end = 0;
    };
    // A composition kept from an earlier frame, by its stencil's fingerprint.
    struct Composed {
        SDL_Rect region;
        std::vector<std::uint32_t> pixels;
    };
    // A stencil whose layers are open.
    struct OpenStencil {
        std::size_t note = kNoStencil;
        bool masking = false;
        // Where its layers draw (nowhere when empty), and, drawing from a kept composition, what it shows.
        SDL_Rect region{0, 0, 0, 0};
        SDL_Rect out{0, 0, 0, 0};
        const Composed* kept = nullptr;
    };
    std::vector<StencilNote> stencils_;
    std::size_t nextStencil_ = 0;
    std::vector<OpenStencil> open_;
    std::unordered_map<std::uint64_t, Composed> composed_;
    SDL_Texture* composite_ = nullptr;

    // The software canvas as it stood before the last node that covers it whole (a dialog's dim), kept
    // from a frame that drew every pixel. While the nodes before that one draw as they did, a frame copies
    // its damage from here instead of drawing them again: a dialog opening over a busy scene redraws only
    // itself.
    struct Backdrop {
        std::vector<std::uint32_t> pixels;
        std::size_t at = 0;
        bool held = false;
    };
    Backdrop backdrop_;
    // In a frame drawn over the backdrop, the nodes before this one are drawn only where they changed,
    // frontDamage_.
    std::size_t restoredUntil_ = 0;
    pixman_region32_t frontDamage_;
    bool drawsEveryPixel_ = false;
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
