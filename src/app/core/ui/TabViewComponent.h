#pragma once
// A row of tab buttons over one content panel: each tab is bound to a view, or to a factory that builds
// the view the first time the tab opens (at once, or one frame later with `ansy`). Switching shows the
// tab's view, hides the previous one, pauses the hidden view's refresh and resumes the shown one's (unless
// `setDontStopTick`), and marks the current tab's button as selected (disabled and not bright). A
// disabled tab cannot be opened: a tap on it, or a switch to it, runs its factory as an action (a toast, a
// dialog, binding the tab again as an open one) and the current tab stays.
//
// A tab's name is its button's node name, the full design name ("TXN_seniorButton"). The component is a
// plain object that lives as long as the screen that holds it (in its field `tabViewComponent`).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/LifetimeToken.h"
#include "engine/ui/Widget.h"

// What a tab's view may do when its tab is shown or hidden.
class TabViewHooks {
  public:
    virtual ~TabViewHooks() = default;
    virtual void onTabShow() {}
    virtual void onTabHide() {}
};

// A screen whose tabs another screen chooses by number, without knowing its class.
class NumberedTabs {
  public:
    virtual ~NumberedTabs() = default;
    virtual void SetSwitchNumber(int index) = 0;
};

class TabViewComponent {
  public:
    enum BindType { TYPE_FUNCTION = 1, TYPE_VIEW = 2 };
    using Factory = std::function<std::shared_ptr<engine::Node>()>;
    using ChangeCallback = std::function<void(const std::string& tabName)>;

    struct Rule {
        std::weak_ptr<engine::Widget> tabButton;
        int sortid = 0;
        bool ansy = false;
        bool disable = false;
        BindType bindType = TYPE_FUNCTION;
        Factory bindFunction;
        std::shared_ptr<engine::Node> bindView;
    };

    // The tabs' titles are set in this size, or smaller where a title would not fit its tab.
    static constexpr int kTitleFontSize = 25;

    TabViewComponent(engine::Node& tabPanel, engine::Node& contentPanel,
                     ChangeCallback changeTabCallBack = {});
    ~TabViewComponent();
    TabViewComponent(const TabViewComponent&) = delete;
    TabViewComponent& operator=(const TabViewComponent&) = delete;

    // The tab by its button, or by the name of a descendant of the tab panel; binding a name again
    // replaces its rule. An unknown name is logged and binds nothing.
    void bindTabAndView(engine::Widget& tab, std::shared_ptr<engine::Node> view, bool ansy = false,
                        bool disable = false);
    void bindTabAndView(engine::Widget& tab, Factory factory, bool ansy = false, bool disable = false);
    void bindTabAndView(const std::string& tabName, std::shared_ptr<engine::Node> view, bool ansy = false,
                        bool disable = false);
    void bindTabAndView(const std::string& tabName, Factory factory, bool ansy = false, bool disable = false);

    void switchTab(const std::string& tabName);
    const std::optional<std::string>& getCurrentTabName() const { return currentTab_; }
    void onTabClick(engine::Widget& button);
    void loadTab(const std::string& tabName);
    // Lays the buttons out in one row in bind order, from their left-middle points, and puts each button's
    // badges at its top-right corner.
    void resizeButton(double offsetX = 25, double space = 5);
    // The tab's view; nullptr while a factory tab has not been opened.
    engine::Node* getTab(const std::string& tabName) const;
    void startTickForView(engine::Node& view);
    void stopTickForView(engine::Node& view);
    void setDontStopTick() { dontStopTick_ = true; }
    const Rule* rule(const std::string& tabName) const;

  private:
    void bind(engine::Widget& tab, Rule rule);
    engine::Widget* findTab(const std::string& tabName) const;
    void addView(Rule& rule, std::shared_ptr<engine::Node> view);
    void showView(const std::string& tabName);

    std::weak_ptr<engine::Node> tabPanel_;
    std::weak_ptr<engine::Node> contentPanel_;
    ChangeCallback changeTabCallBack_;
    std::map<std::string, Rule> bindRules_;
    std::optional<std::string> currentTab_;
    bool dontStopTick_ = false;
    // Ends with the component, so a tap or a delayed load for a component that is gone does nothing.
    engine::LifetimeToken lifetime_;
};
