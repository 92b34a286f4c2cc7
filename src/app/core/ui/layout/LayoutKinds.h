#pragma once
// The table of design node kinds by the name a layout file gives them. The framework's kinds are in it
// from the start: "node", "sprite" and "nested" (LayoutBasicKinds) and the widget kinds
// (LayoutWidgetKinds).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/core/ui/layout/LayoutNodeKind.h"

class LayoutKinds {
  public:
    static LayoutKinds& instance();

    // Adds or replaces a kind; layouts parsed before keep the kind they were parsed with.
    void add(const std::string& name, LayoutNodeKind kind);
    std::shared_ptr<const LayoutNodeKind> find(std::string_view name) const;
    // Back to the framework's kinds alone.
    void reset();

  private:
    LayoutKinds();
    std::map<std::string, std::shared_ptr<const LayoutNodeKind>, std::less<>> kinds_;
};
