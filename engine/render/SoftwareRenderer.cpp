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

// The canvas pixels a shape of a node's space covers, to keep a stencil's layers small.
SDL_Rect boundsOnCanvas(const AffineTransform& t, const std::vector<Vec2>& shape) {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 p = t.apply(shape[i]);
        x0 = i == 0 ? p.x : std::min(x0, p.x);
        x1 = i == 0 ? p.x : std::max(x1, p.x);
        y0 = i == 0 ? p.y : std::min(y0, p.y);
        y1 = i == 0 ? p.y : std::max(y1, p.y);
    }
    auto toInt = [](double v) {
        return std::isfinite(v) ? static_cast<int>(std::clamp(v, -double(1 << 24), double(1 << 24))) : 0;
    };
    const int left = toInt(std::floor(x0)), top = toInt(std::floor(y0));
    return {left, top, toInt(std::ceil(x1)) - left, toInt(std::ceil(y1)) - top};
}

class TreeWalk : public PartWalker {
  public:
    TreeWalk(Painter& painter, const NodeDrawers& drawers) : painter_(painter), drawers_(drawers) {}

    // `inherited`: the look of the node whose part this node is (or is below), if it is one.
    void visit(const Node& node, const AffineTransform& parent, const InheritedLook* inherited = nullptr) {
        if (!node.isVisible()) return;
        const AffineTransform world = parent * node.nodeToParentTransform();
        const NodeDrawers::Drawer* drawer = drawers_.find(node);
        const ChildClip clip = drawer && drawer->clip ? drawer->clip(node) : ChildClip{};
        const auto& kids = node.children();
        const std::size_t front = static_cast<std::size_t>(
            std::partition_point(kids.begin(), kids.end(),
                                 [](const auto& k) { return k->localZOrder() < 0; }) -
            kids.begin());
        auto drawKids = [&](std::size_t from, std::size_t to) {
            if (from == to) return;
            within(clip, world, [&] {
                for (std::size_t i = from; i < to; ++i)
                    visit(*kids[i], world, inherited);
            });
        };
        drawKids(0, front);
        own(node, drawer, world, inherited);
        drawKids(front, kids.size());
    }

    void drawPart(const Node& part, const DrawContext& owner, const ChildClip& clip) override {
        const InheritedLook look = owner.look();
        within(clip, owner.toCanvas(), [&] { visit(part, owner.toCanvas(), &look); });
    }

  private:
    void own(const Node& node, const NodeDrawers::Drawer* drawer, const AffineTransform& world,
             const InheritedLook* inherited) {
        if (!drawer || !drawer->draw) return;
        DrawContext context(painter_, node, world, inherited, this);
        // Stencil shapes count even where they are transparent.
        if (context.opacity() == 0 && !painter_.coverage()) return;
        drawer->draw(node, context);
    }

    // Runs `draw` with what it draws cut by `clip`, a clip of the space `toCanvas` maps.
    template <class Draw>
    void within(const ChildClip& clip, const AffineTransform& toCanvas, Draw&& draw) {
        switch (clip.kind) {
            case ChildClip::Kind::None:
                draw();
                return;
            case ChildClip::Kind::Rect:
                if (auto rect = axisAlignedClip(toCanvas, clip.rect)) {
                    clipped(*rect, draw);
                    return;
                }
                masked(
                    draw, [&] { solidShape(toCanvas, corners(clip.rect)); }, false, 1);
                return;
            case ChildClip::Kind::Shape:
                if (clip.shape.size() < 3) return;
                clipped(boundsOnCanvas(toCanvas, clip.shape), [&] {
                    masked(
                        draw, [&] { solidShape(toCanvas, clip.shape); }, false, 1);
                });
                return;
            case ChildClip::Kind::Stencil:
                if (!clip.stencil) {
                    if (clip.inverted) draw();
                    return;
                }
                masked(
                    draw, [&] { visit(*clip.stencil, toCanvas); }, clip.inverted, clip.alphaThreshold);
                return;
        }
    }

    static std::vector<Vec2> corners(const Rect& r) {
        return {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
    }

    // A shape all of which its first point sees, drawn solid as triangles about that point.
    void solidShape(const AffineTransform& toCanvas, const std::vector<Vec2>& shape) {
        std::vector<SDL_Vertex> fan;
        fan.reserve(3 * shape.size());
        auto vertex = [&](Vec2 p) {
            const Vec2 c = toCanvas.apply(p);
            return SDL_Vertex{{float(c.x), float(c.y)}, {255, 255, 255, 255}, {0, 0}};
        };
        for (std::size_t i = 1; i + 1 < shape.size(); ++i) {
            fan.push_back(vertex(shape[0]));
            fan.push_back(vertex(shape[i]));
            fan.push_back(vertex(shape[i + 1]));
        }
        painter_.triangles(nullptr, fan.data(), static_cast<int>(fan.size()));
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
