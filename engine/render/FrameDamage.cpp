/*
 * Finds the canvas area that changed between two frames by comparing two lists of node records.
 * Noting fills noted_ in walk order: beginNoting(), then noteNode() ahead of that node's note()
 * and noteValue() calls. finishNoting() compares the list with last_, builds the damage region and
 * swaps the lists, so from then on last_ is the current frame. The drawing walk steps cursor_
 * through last_, one nextNodeDamaged() call per noted node in the same order; an extra or missing
 * call would shift the answers onto other nodes.
 */
#include "engine/render/FrameDamage.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace engine {
namespace {

// Depends on the order of the words, so the same things drawn in another order give another
// fingerprint. The shift brings high bits of the product back into the low ones, which the
// multiplication alone never does.
std::uint64_t mix(std::uint64_t h, std::uint64_t word) {
    h ^= word;
    h *= 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

}  // namespace

FrameDamage::FrameDamage() {
    pixman_region32_init(&damage_);
    pixman_region32_init(&wide_);
}

FrameDamage::~FrameDamage() {
    pixman_region32_fini(&damage_);
    pixman_region32_fini(&wide_);
}

std::uint64_t FrameDamage::mixed(std::uint64_t seed, std::uint64_t value) {
    return mix(seed, value);
}

std::uint64_t FrameDamage::mixed(std::uint64_t h, const void* bytes, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        h = mix(h, word);
    }
    // The last 0 to 7 bytes are padded with zeros. The size is mixed in so that the padding cannot
    // make two inputs alike: three zero bytes and five zero bytes give the same `rest` but differ
    // in size.
    std::uint64_t rest = 0;
    std::memcpy(&rest, p + i, size - i);
    return mix(mix(h, rest), size);
}

void FrameDamage::beginNoting() {
    noted_.clear();
    noting_ = true;
}

void FrameDamage::noteNode(const Node* node) {
    constexpr int kNone = std::numeric_limits<int>::max();
    // The box starts inside out, so the first note() sets all four edges through min and max. A
    // node that notes nothing keeps x1 below x0, which the later checks read as an empty box.
    noted_.push_back({node, 0x84222325cbf29ce4ull, kNone, kNone, -kNone, -kNone});
}

void FrameDamage::note(const SDL_Rect& bounds, const void* bytes, std::size_t size) {
    if (noted_.empty()) return;
    Record& r = noted_.back();
    r.x0 = std::min(r.x0, bounds.x);
    r.y0 = std::min(r.y0, bounds.y);
    r.x1 = std::max(r.x1, bounds.x + bounds.w);
    r.y1 = std::max(r.y1, bounds.y + bounds.h);
    r.fingerprint = mixed(r.fingerprint, bytes, size);
    // The record's box is only the union, so each drawing's own bounds go into the fingerprint
    // too: a piece moving inside an unchanged union still counts as a change. Casting y to 32 bits
    // keeps a negative y from overwriting the half that holds x.
    const std::uint64_t h = mix(r.fingerprint, std::uint64_t(bounds.x) << 32 | std::uint32_t(bounds.y));
    r.fingerprint = mix(h, std::uint64_t(bounds.w) << 32 | std::uint32_t(bounds.h));
}

void FrameDamage::noteValue(std::uint64_t value) {
    if (!noted_.empty()) noted_.back().fingerprint = mix(noted_.back().fingerprint, value);
}

void FrameDamage::damageBox(const Record& r) {
    if (r.x1 > r.x0 && r.y1 > r.y0) boxes_.push_back({r.x0, r.y0, r.x1, r.y1});
}

void FrameDamage::finishNoting(int width, int height, bool everything, bool oneBox) {
    // Ends a narrowing left over from the last frame; otherwise a later widen() would put the old
    // damage back over the new one.
    widen();
    noting_ = false;
    pixman_region32_fini(&damage_);
    boxes_.clear();
    cursor_ = 0;
    whole_ = everything;
    sameOrderFront_ = 0;
    if (everything) {
        pixman_region32_init_rect(&damage_, 0, 0, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height));
    } else {
        // Nodes before the first difference of order and after the last keep their order against all
        // others; the nodes between are drawn anew wherever they were and are.
        std::size_t front = 0;
        const std::size_t shorter = std::min(last_.size(), noted_.size());
        while (front < shorter && last_[front].node == noted_[front].node)
            ++front;
        sameOrderFront_ = front;
        // The back run is limited to what the front run left, so no record is counted in both.
        // With A B C D before and A C B D now, front and back are both 1, and B and C are damaged;
        // with A B before and A X B now, only X is.
        std::size_t back = 0;
        while (back < shorter - front &&
               last_[last_.size() - 1 - back].node == noted_[noted_.size() - 1 - back].node)
            ++back;
        for (std::size_t i = 0; i < last_.size(); ++i) {
            const bool kept = i < front || i >= last_.size() - back;
            // Back nodes are paired by their distance from the end: with 5 records before and 3
            // now, i = 4 pairs with j = 2. For a node between the runs j means nothing and may
            // wrap around, so `kept` has to be tested before noted_[j] is read.
            const std::size_t j = i < front ? i : noted_.size() - (last_.size() - i);
            if (kept && last_[i].sameAs(noted_[j])) continue;
            damageBox(last_[i]);
            if (kept) damageBox(noted_[j]);
        }
        for (std::size_t j = front; j < noted_.size() - back; ++j)
            damageBox(noted_[j]);
        pixman_region32_init_rects(&damage_, boxes_.data(), static_cast<int>(boxes_.size()));
        pixman_region32_intersect_rect(&damage_, &damage_, 0, 0, static_cast<unsigned>(width),
                                       static_cast<unsigned>(height));
        // Blending is cut at every edge of the damage: many pieces cost more than the pixels they save.
        const pixman_box32_t* extents = pixman_region32_extents(&damage_);
        // The share times the canvas size is the damaged area in pixels. With 20 pieces in a box
        // of 10000 pixels, 6000 damaged pixels make it one box, while 4000 leave the pieces as
        // they are.
        const double boxArea = double(extents->x2 - extents->x1) * double(extents->y2 - extents->y1);
        if (pixman_region32_n_rects(&damage_) > kMostPieces &&
            share(width, height) * width * height > boxArea / 2)
            oneBox = true;
        if (oneBox && pixman_region32_n_rects(&damage_) > 1) {
            // Copied by value, because the extents belong to the region that is finished on the
            // next line.
            const pixman_box32_t box = *pixman_region32_extents(&damage_);
            pixman_region32_fini(&damage_);
            pixman_region32_init_rect(&damage_, box.x1, box.y1, static_cast<unsigned>(box.x2 - box.x1),
                                      static_cast<unsigned>(box.y2 - box.y1));
        }
    }
    // noted_ now holds the previous frame, and frontDamage() reads it there until beginNoting()
    // clears it.
    last_.swap(noted_);
}

bool FrameDamage::nothingDamaged() const {
    return !pixman_region32_not_empty(&damage_);
}

double FrameDamage::share(int width, int height) const {
    if (width <= 0 || height <= 0) return 0;
    int count = 0;
    // The rectangles of a pixman region do not overlap, so their areas can simply be added.
    const pixman_box32_t* boxes =
        pixman_region32_rectangles(const_cast<pixman_region32_t*>(&damage_), &count);
    double area = 0;
    for (int i = 0; i < count; ++i)
        area += double(boxes[i].x2 - boxes[i].x1) * double(boxes[i].y2 - boxes[i].y1);
    return area / (double(width) * double(height));
}

void FrameDamage::frontDamage(std::size_t until, pixman_region32_t& into) const {
    std::vector<pixman_box32_t> boxes;
    const std::size_t end = std::min(until, sameOrderFront_);
    // Within the same-order front an index means the same node in both lists, so records are
    // compared without a search. A changed node gives both its boxes, where it was and where it
    // is.
    for (std::size_t i = 0; i < end; ++i) {
        const Record& now = last_[i];
        const Record& before = noted_[i];
        if (now.sameAs(before)) continue;
        for (const Record* r : {&now, &before})
            if (r->x1 > r->x0 && r->y1 > r->y0) boxes.push_back({r->x0, r->y0, r->x1, r->y1});
    }
    // `into` must come in initialized, as its old contents are released here. The result is cut to
    // the current damage, which is only the narrowed part while a narrowing is on.
    pixman_region32_fini(&into);
    pixman_region32_init_rects(&into, boxes.data(), static_cast<int>(boxes.size()));
    pixman_region32_intersect(&into, &into, const_cast<pixman_region32_t*>(&damage_));
}

void FrameDamage::narrowTo(const pixman_region32_t& part) {
    // Narrowings do not nest: a second one before widen() is ignored, which keeps wide_ holding
    // the full damage.
    if (narrowed_) return;
    pixman_region32_copy(&wide_, &damage_);
    pixman_region32_copy(&damage_, const_cast<pixman_region32_t*>(&part));
    wholeWide_ = whole_;
    // Cleared so that nextNodeDamaged() tests boxes against the part instead of answering true for
    // each node.
    whole_ = false;
    narrowed_ = true;
}

void FrameDamage::widen() {
    if (!narrowed_) return;
    pixman_region32_copy(&damage_, &wide_);
    whole_ = wholeWide_;
    narrowed_ = false;
}

std::size_t FrameDamage::lastCanvasCover(int width, int height, std::size_t least) const {
    // Counts down from the last record to `least` itself, so the cover found is the topmost one.
    for (std::size_t i = last_.size(); i-- > least;) {
        const Record& r = last_[i];
        if (r.x0 <= 0 && r.y0 <= 0 && r.x1 >= width && r.y1 >= height) return i;
    }
    return 0;
}

bool FrameDamage::nextNodeDamaged() {
    // A node beyond the noted ones is drawn rather than lost. The cursor moves on before the
    // whole-canvas answer, so that nodesPassed() stays in step in that case too.
    if (cursor_ >= last_.size()) return true;
    const Record& r = last_[cursor_++];
    if (whole_) return true;
    if (r.x1 <= r.x0 || r.y1 <= r.y0) return false;
    const pixman_box32_t box{r.x0, r.y0, r.x1, r.y1};
    return pixman_region32_contains_rectangle(const_cast<pixman_region32_t*>(&damage_), &box) !=
           PIXMAN_REGION_OUT;
}

}  // namespace engine
