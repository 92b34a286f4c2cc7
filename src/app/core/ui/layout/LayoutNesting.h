#pragma once
// Bounds what one build of a layout makes through the screens it nests. Layouts nest screens that build
// layouts of their own, so a file that nests itself, directly or through others, would build for ever,
// and one that nests itself twice would double at every level. One build (the outermost layout and every
// layout built while it is, all the way down) refuses a nested layout that is already being built,
// builds no more than `kMaxNesting` layouts inside each other and makes at most `kMaxNodes` nodes in all.
// A refusal is logged once per build and layout; the refused screen is left out, the rest is built.
// Layout modules and exported trees share the one count. Each layout of the build also says what display
// the screens nested in it fit against (the display its canvas covers, in its units).

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

class LayoutNesting {
  public:
    static constexpr std::size_t kMaxNesting = 16;
    static constexpr std::size_t kMaxNodes = 10000;

    // Enters the build of the layout at `path`, which makes `nodes` nodes of its own.
    LayoutNesting(const std::string& path, std::size_t nodes);
    ~LayoutNesting();
    LayoutNesting(const LayoutNesting&) = delete;
    LayoutNesting& operator=(const LayoutNesting&) = delete;

    // Whether the build may go on; when not, the reason is logged.
    bool admitted() const { return admitted_; }

    // Whether a screen nested in the build under way may build the layout at `path`: not when that
    // layout is being built, the build is as deep as it may go or its nodes are spent (logged).
    static bool mayNest(const std::string& path);

    // Whether no other layout is being built: this one is built by itself, not nested.
    bool outermost() const { return outermost_; }
    // The display that the screens nested in this layout fit against.
    void setNestedDisplay(engine::Size display);
    // The display that the layout being built gives the screens nested in it; nothing outside a build.
    static std::optional<engine::Size> nestedDisplay();

  private:
    bool admitted_ = false;
    bool outermost_ = false;
};
