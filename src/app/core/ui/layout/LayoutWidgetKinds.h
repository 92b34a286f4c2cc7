#pragma once
// The design node kinds built from the widget toolkit: "panel", "label", "image", "button", "checkbox",
// "input" (a text input box), "progress" (a bar filling from the left), "scroll" and "particle". The keys
// each reads are in docs/layout-format.md.

class LayoutKinds;

class LayoutWidgetKinds {
  public:
    static void addTo(LayoutKinds& kinds);
};
