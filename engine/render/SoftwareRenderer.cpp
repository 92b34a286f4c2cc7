#include "engine/render/SoftwareRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/DrawContext.h"
#include "engine/render/NodeDrawers.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr double kAxisTolerance = 1e-9;

// The clip rectangle in canvas pixels when the node's space is not turned off the axes.
std::optional<SDL_Rect> axisAlignedClip(const AffineTransform& t, const Rect& local) {
    const bool straight = (std::abs(t.b) < kAxisTolerance && std::abs(t.c) < kAxisTolerance) ||
                          (std::abs(t.a) < kAxisTolerance && std::abs(t.d) < kAxisTolerance);
    if (!straight) return std::nullopt;
    const Rect r = t.apply(local);
    const long x0 = std::lround(r.minX()), x1 = std::lround(r.maxX());
    const long y0 = std::lround(r.minY()), y1 = std::lround(r.maxY());
    auto toInt = [](long v) { return static_cast<int>(std::clamp(v, -(1L << 24), 1L << 24)); };
    return SDL_Rect{toInt(x0), toInt(y0), toInt(x1) - toInt(x0), toInt(y1) - toInt(y0)};
}

class TreeWalk {
  public:
    TreeWalk(Painter& painter, const NodeDrawers& drawers) : painter_(painter), drawers_(drawers) {}

    void visit(const Node& node, const AffineTransform& parent) {
        if (!node.isVisible()) return;
        const AffineTransform world = parent * node.nodeToParentTransform();
        const NodeDrawers::Drawer* drawer = drawers_.find(node);
        const ChildClip clip = drawer && drawer->clip ? drawer->clip(node) : ChildClip{};
        const auto& kids = node.children();
        const std::size_t front = static_cast<std::size_t>(
            std::partition_point(kids.begin(), kids.end(),
                                 [](const auto& k) { return k->localZOrder() < 0; }) -
            kids.begin());
        const std::size_t all = kids.size();
        auto drawKids = [&](std::size_t from, std::size_t to) {
            for (std::size_t i = from; i < to; ++i)
                visit(*kids[i], world);
        };
        switch (clip.kind) {
            case ChildClip::Kind::None:
                drawKids(0, front);
                own(node, drawer, world);
                drawKids(front, all);
                return;
            case ChildClip::Kind::Rect:
                if (auto rect = axisAlignedClip(world, clip.rect)) {
                    clipped(*rect, [&] { drawKids(0, front); });
                    own(node, drawer, world);
                    clipped(*rect, [&] { drawKids(front, all); });
                } else {
                    own(node, drawer, world);
                    masked([&] { drawKids(0, all); },
                           [&] {
                               DrawContext(painter_, node, world).fillRect(clip.rect, {255, 255, 255, 255});
                           },
                           false, 1);
                }
                return;
            case ChildClip::Kind::Stencil:
                own(node, drawer, world);
                if (!clip.stencil) {
                    if (clip.inverted) drawKids(0, all);
                    return;
                }
                masked([&] { drawKids(0, all); }, [&] { visit(*clip.stencil, world); }, clip.inverted,
                       clip.alphaThreshold);
                return;
        }
    }

  private:
    void own(const Node& node, const NodeDrawers::Drawer* drawer, const AffineTransform& world) {
        if (!drawer || !drawer->draw) return;
        DrawContext context(painter_, node, world);
        // Stencil shapes count even where they are transparent.
        if (context.opacity() == 0 && !painter_.coverage()) return;
        drawer->draw(node, context);
    }

    template <class Draw>
    void clipped(const SDL_Rect& rect, Draw&& draw) {
        painter_.pushClip(rect);
        if (!painter_.clipEmpty()) draw();
        painter_.popClip();
    }

    template <class Content, class Mask>
    void masked(Content&& content, Mask&& mask, bool inverted, double alphaThreshold) {
        if (painter_.clipEmpty() || !painter_.beginLayer()) return;
        content();
        if (!painter_.beginLayer()) {
            painter_.dropLayer();
            return;
        }
        const bool before = painter_.coverage();
        painter_.setCoverage(alphaThreshold >= 1);
        mask();
        painter_.setCoverage(before);
        painter_.composeLayers(inverted, alphaThreshold);
    }

    Painter& painter_;
    const NodeDrawers& drawers_;
};

}  // namespace

struct SoftwareRenderer::Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;

    Canvas(int width, int height) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) {
            log("renderer: cannot make a ", width, " x ", height, " canvas: ", SDL_GetError());
            return;
        }
        painter = std::make_unique<Painter>(renderer, width, height);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
    }

    ~Canvas() {
        // The painter's textures belong to the renderer.
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

namespace {

int canvasLength(double v) {
    return std::isfinite(v) ? static_cast<int>(std::clamp(std::lround(v), 1L, 16384L)) : 1;
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(Size canvas) {
    setCanvasSize(canvas);
}

SoftwareRenderer::~SoftwareRenderer() = default;

bool SoftwareRenderer::ready() const {
    return canvas_ && canvas_->painter;
}

void SoftwareRenderer::setCanvasSize(Size canvas) {
    canvas_.reset();
    canvas_ = std::make_unique<Canvas>(canvasLength(canvas.width), canvasLength(canvas.height));
}

Size SoftwareRenderer::canvasSize() const {
    if (!canvas_ || !canvas_->surface) return {};
    return {double(canvas_->surface->w), double(canvas_->surface->h)};
}

void SoftwareRenderer::render(const Scene& scene) {
    renderTree(scene);
}

void SoftwareRenderer::renderTree(const Node& root) {
    if (!ready()) return;
    Painter& painter = *canvas_->painter;
    painter.beginFrame();
    TreeWalk(painter, NodeDrawers::instance()).visit(root, {1, 0, 0, -1, 0, double(painter.height())});
    painter.endFrame();
    ++frames_;
}

Color4B SoftwareRenderer::pixelAt(Vec2 design) const {
    if (!canvas_ || !canvas_->surface) return {0, 0, 0, 0};
    const SDL_Surface* s = canvas_->surface;
    const double column = std::floor(design.x), row = std::floor(s->h - design.y);
    if (!(column >= 0 && column < s->w && row >= 0 && row < s->h)) return {0, 0, 0, 0};
    const auto* line =
        static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(row) * s->pitch;
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(line)[static_cast<std::ptrdiff_t>(column)];
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
}

bool SoftwareRenderer::savePng(const std::filesystem::path& file, std::string* error) const {
    if (!canvas_ || !canvas_->surface) {
        if (error) *error = "there is no canvas";
        return false;
    }
    if (IMG_SavePNG(canvas_->surface, file.string().c_str()) != 0) {
        if (error) *error = IMG_GetError();
        return false;
    }
    return true;
}

SDL_Surface* SoftwareRenderer::surface() const {
    return canvas_ ? canvas_->surface : nullptr;
}

std::uint64_t SoftwareRenderer::framesDrawn() const {
    return frames_;
}

std::size_t SoftwareRenderer::picturesHeld() const {
    return ready() ? canvas_->painter->pictures().size() : 0;
}

}  // namespace engine
