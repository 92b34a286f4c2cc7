#pragma once
// Which canvas pixels a frame must draw anew. Before drawing, the renderer walks the tree once without
// drawing and notes, for each node drawn, a fingerprint of everything it draws (pictures, corners,
// colours, clips) and the canvas box it draws in. A node whose fingerprint or box changed since the last
// frame damages its old and its new box; nodes that came, went or changed their order damage theirs.
// Pixels outside the damage are left as the last frame drew them, which is the picture the new frame
// would draw there.
//
// The drawing walk then asks, node by node in the same order, whether a node's box meets the damage,
// and draws only those that do, cut to the damage.

#include <pixman.h>

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Rect;

namespace engine {

class Node;

class FrameDamage {
  public:
    // A damage of more pieces than this that covers half the box around it is drawn as that box.
    static constexpr int kMostPieces = 16;

    FrameDamage();
    ~FrameDamage();
    FrameDamage(const FrameDamage&) = delete;
    FrameDamage& operator=(const FrameDamage&) = delete;

    // --- Noting a frame.
    void beginNoting();
    // What `node` draws from now on, until the next node.
    void noteNode(const Node* node);
    // Something drawn within `bounds` (canvas pixels, already cut to the clip), described by `bytes`.
    void note(const SDL_Rect& bounds, const void* bytes, std::size_t size);
    void noteValue(std::uint64_t value);
    // Compares the frame noted with the last one; `everything`: the whole canvas is damaged (a new
    // canvas, pictures dropped). `oneBox`: the damage is the box around all of it, for a GPU, which
    // draws a large box faster than many small ones. The noted frame becomes the last one.
    void finishNoting(int width, int height, bool everything, bool oneBox = false);

    // --- Drawing the frame just noted.
    const pixman_region32_t& damage() const { return damage_; }
    bool nothingDamaged() const;
    // The damaged share of a canvas of that size.
    double share(int width, int height) const;
    bool wholeCanvas() const { return whole_; }
    // The next node of the walk, in the order noted: whether it draws within the damage.
    bool nextNodeDamaged();

    // How many nodes at the front of the frame just noted are the last frame's, in the same order; none
    // after a frame drawn whole.
    std::size_t sameOrderFront() const { return sameOrderFront_; }
    // Where the nodes before `until` (within the same-order front) drew anew, in the last frame and this.
    void frontDamage(std::size_t until, pixman_region32_t& into) const;
    // The drawing walk asks about and draws within `part` of the damage until widen().
    void narrowTo(const pixman_region32_t& part);
    void widen();
    // The last node of the frame just noted, from `least` on, that draws over the whole canvas (the dim
    // under a dialog); 0 when there is none.
    std::size_t lastCanvasCover(int width, int height, std::size_t least) const;

    // How many nodes the walk has passed: noted so far while noting, asked about so far while drawing; the
    // same at the same point of both walks.
    std::size_t nodesPassed() const { return noting_ ? noted_.size() : cursor_; }

    // `seed` with `bytes` mixed in.
    static std::uint64_t mixed(std::uint64_t seed, const void* bytes, std::size_t size);
    static std::uint64_t mixed(std::uint64_t seed, std::uint64_t value);

  private:
    struct Record {
        const Node* node;
        std::uint64_t fingerprint;
        int x0, y0, x1, y1;
        bool sameAs(const Record& o) const {
            return node == o.node && fingerprint == o.fingerprint && x0 == o.x0 && y0 == o.y0 && x1 == o.x1 &&
                   y1 == o.y1;
        }
    };
    void damageBox(const Record& r);

    std::vector<Record> last_, noted_;
    std::vector<pixman_box32_t> boxes_;
    pixman_region32_t damage_;
    bool whole_ = true;
    bool noting_ = false;
    std::size_t cursor_ = 0;
    std::size_t sameOrderFront_ = 0;
    // The damage while the walk is narrowed to a part of it.
    pixman_region32_t wide_;
    bool narrowed_ = false;
    bool wholeWide_ = false;
};

}  // namespace engine
