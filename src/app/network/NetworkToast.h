#pragma once
// The floating toast through which the network layer tells the player that a request failed or was
// refused: the text over the running scene, above the toasts still showing, for three seconds. The app
// puts the shared dialogs' toast in its place (`setPresenter`).

#include <functional>
#include <string>

class NetworkToast {
  public:
    using Presenter = std::function<void(const std::string& text)>;

    static constexpr int kZOrder = 1001;
    static constexpr double kSeconds = 3;
    // The name of a toast's label on the scene.
    static constexpr const char* kNodeName = "tips";

    static void show(const std::string& text);
    // nullptr restores the built-in toast.
    static void setPresenter(Presenter presenter);
};
