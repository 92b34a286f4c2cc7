#pragma once
// Bounds how deep screens built from layout files nest. Layouts nest screens that build layouts of their
// own; a file that nests itself, directly or through others, would otherwise build for ever. Layout
// modules and exported trees share the one count.

class LayoutNesting {
  public:
    static constexpr int kMaxNesting = 16;

    LayoutNesting() { ++depth_; }
    ~LayoutNesting() { --depth_; }
    LayoutNesting(const LayoutNesting&) = delete;
    LayoutNesting& operator=(const LayoutNesting&) = delete;

    bool tooDeep() const { return depth_ > kMaxNesting; }

  private:
    static inline int depth_ = 0;
};
