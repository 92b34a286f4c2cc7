/*
 * Ties tab buttons to content views and keeps one tab current. Binding stores a rule under the
 * button's name, holding either a ready view or a factory that makes one at the first switch. A
 * tap goes through `onTabClick` to `switchTab`, which releases the old button, hides its view,
 * then loads and shows the new one. Views are hidden and shown rather than rebuilt, and their
 * ticks and hooks follow. The panels and buttons are held weakly, the views by shared ownership.
 */
#include "app/core/ui/TabViewComponent.h"

#include <algorithm>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/TextFit.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/managers/AudioManger.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace {
std::shared_ptr<TabViewComponent> makeComponent(engine::Node& tabPanel, engine::Node& contentPanel,
                                                TabViewComponent::ChangeCallback changeTabCallBack) {
    return std::make_shared<TabViewComponent>(tabPanel, contentPanel, std::move(changeTabCallBack));
}
const engine::ClassRegistrar<TabViewComponent> registrar{"TabViewComponent", &makeComponent};

// Unlike the shared helper of this name, it also matches the root itself.
engine::Node* seekNodeByName(engine::Node& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (const auto& child : root.children())
        if (engine::Node* found = seekNodeByName(*child, name)) return found;
    return nullptr;
}
}  // namespace

// Both panels must already be owned by a shared pointer, or the weak handles stay empty and
// nothing is found or attached.
TabViewComponent::TabViewComponent(engine::Node& tabPanel, engine::Node& contentPanel,
                                   ChangeCallback changeTabCallBack)
    : tabPanel_(tabPanel.weak_from_this()),
      contentPanel_(contentPanel.weak_from_this()),
      changeTabCallBack_(std::move(changeTabCallBack)) {}

TabViewComponent::~TabViewComponent() = default;

engine::Widget* TabViewComponent::findTab(const std::string& tabName) const {
    auto panel = tabPanel_.lock();
    auto* tab = panel ? dynamic_cast<engine::Widget*>(seekNodeByName(*panel, tabName)) : nullptr;
    if (!tab) engine::log("TabViewComponent: no tab button named ", tabName);
    return tab;
}

void TabViewComponent::bindTabAndView(engine::Widget& tab, std::shared_ptr<engine::Node> view, bool ansy,
                                      bool disable) {
    Rule rule;
    rule.bindType = TYPE_VIEW;
    rule.ansy = ansy;
    rule.disable = disable;
    rule.bindView = std::move(view);
    bind(tab, std::move(rule));
}

void TabViewComponent::bindTabAndView(engine::Widget& tab, Factory factory, bool ansy, bool disable) {
    Rule rule;
    rule.bindType = TYPE_FUNCTION;
    rule.ansy = ansy;
    rule.disable = disable;
    rule.bindFunction = std::move(factory);
    bind(tab, std::move(rule));
}

void TabViewComponent::bindTabAndView(const std::string& tabName, std::shared_ptr<engine::Node> view,
                                      bool ansy, bool disable) {
    if (auto* tab = findTab(tabName)) bindTabAndView(*tab, std::move(view), ansy, disable);
}

void TabViewComponent::bindTabAndView(const std::string& tabName, Factory factory, bool ansy, bool disable) {
    if (auto* tab = findTab(tabName)) bindTabAndView(*tab, std::move(factory), ansy, disable);
}

void TabViewComponent::bind(engine::Widget& tab, Rule rule) {
    rule.tabButton = std::static_pointer_cast<engine::Widget>(tab.shared_from_this());
    rule.sortid = static_cast<int>(bindRules_.size());
    if (auto* button = dynamic_cast<engine::Button*>(&tab)) TextFit::setDesignSize(*button, kTitleFontSize);
    // The view is taken out of the rule so that `addView` can attach it to the stored rule, after
    // any old view has left the panel.
    std::shared_ptr<engine::Node> view = std::move(rule.bindView);
    rule.bindView.reset();
    const std::string name = tab.name();
    if (auto old = bindRules_.find(name); old != bindRules_.end()) {
        // Binding a name again keeps its place in the row. The old view leaves its parent unless
        // the same view is bound once more.
        rule.sortid = old->second.sortid;
        if (old->second.bindView && old->second.bindView != view) old->second.bindView->removeFromParent();
    }
    Rule& stored = bindRules_[name] = std::move(rule);
    if (stored.bindType == TYPE_VIEW) addView(stored, std::move(view));
    // Taps are handled by the touch listener alone, so a click listener set earlier does not act
    // as well.
    tab.addClickEventListener(nullptr);
    tab.addTouchEventListener(
        lifetime_.lifetime().guard([this](engine::Widget& button, engine::TouchEventType type) {
            if (type != engine::TouchEventType::Ended) return;
            AudioManger::instance().playSound("click");
            onTabClick(button);
        }));
}

// Turns the rule into a view rule, so a factory that has delivered is not called again. The view
// starts hidden, and one that already has a parent stays there instead of moving to the content
// panel.
void TabViewComponent::addView(Rule& rule, std::shared_ptr<engine::Node> view) {
    rule.bindType = TYPE_VIEW;
    rule.bindView = view;
    if (!view) return;
    view->setVisible(false);
    if (view->parent()) return;
    if (auto content = contentPanel_.lock()) content->addChild(std::move(view));
}

void TabViewComponent::onTabClick(engine::Widget& button) {
    auto it = bindRules_.find(button.name());
    if (it != bindRules_.end()) {
        switchTab(button.name());
    }
    // Runs for a tap on an unbound button too.
    setNextUserLead();
}

void TabViewComponent::loadTab(const std::string& tabName) {
    auto it = bindRules_.find(tabName);
    if (it == bindRules_.end() || it->second.bindType != TYPE_FUNCTION || !it->second.bindFunction) return;
    // The factory may bind or rebind tabs while it runs, so it is called through a copy and the
    // rule is looked up afresh afterwards.
    Factory factory = it->second.bindFunction;
    std::shared_ptr<engine::Node> view = factory();
    it = bindRules_.find(tabName);
    if (it == bindRules_.end()) return;
    // The rule stays a factory rule, so the next switch to this tab tries again.
    if (!view) {
        engine::log("TabViewComponent: the tab ", tabName, " made no view");
        return;
    }
    addView(it->second, std::move(view));
}

void TabViewComponent::showView(const std::string& tabName) {
    auto it = bindRules_.find(tabName);
    if (it == bindRules_.end() || !it->second.bindView) return;
    // The local handle keeps the view alive if its own show hook drops it from the rule.
    std::shared_ptr<engine::Node> view = it->second.bindView;
    view->setVisible(true);
    startTickForView(*view);
}

void TabViewComponent::switchTab(const std::string& tabName) {
    auto next = bindRules_.find(tabName);
    if (next == bindRules_.end()) {
        engine::log("TabViewComponent: switchTab to the unbound tab ", tabName);
        return;
    }
    // A disabled tab never becomes current: its factory serves as a plain action, run at each
    // switch, and any result is ignored.
    if (next->second.disable) {
        // The action may bind the tab again, which replaces the rule that holds it.
        if (next->second.bindType == TYPE_FUNCTION && next->second.bindFunction) {
            Factory action = next->second.bindFunction;
            action();
        }
        return;
    }
    // Switching to the tab that is already current also passes here, so its view is hidden and
    // shown again and gets both hooks.
    if (currentTab_) {
        auto current = bindRules_.find(*currentTab_);
        if (current != bindRules_.end()) {
            if (auto button = current->second.tabButton.lock()) {
                button->setEnabled(true);
                button->setBright(true);
            }
            if (auto view = current->second.bindView) {
                view->setVisible(false);
                stopTickForView(*view);
            }
        }
    }
    if (auto button = next->second.tabButton.lock()) {
        // The current tab's button takes no taps until another tab is chosen.
        button->setEnabled(false);
        button->setBright(false);
    }
    Rule& rule = next->second;
    // True as well for a factory tab whose view was made earlier; only the first load takes the
    // branches below.
    if (rule.bindType == TYPE_VIEW) {
        showView(tabName);
    } else if (!rule.ansy) {
        loadTab(tabName);
        showView(tabName);
    } else if (auto content = contentPanel_.lock()) {
        // Loading is put off to a later scheduler pass, so the button changes look at once. Until
        // then `getTab` returns null for this tab, also inside the change callback below.
        content->scheduleOnce(lifetime_.lifetime().guard([this, tabName](double) {
            loadTab(tabName);
            // Another tab may have been chosen meanwhile; the view is then kept loaded but hidden.
            if (currentTab_ == tabName) showView(tabName);
        }),
                              0);
    }
    // Set even if no view could be made, and before the callback, which may itself switch tabs.
    currentTab_ = tabName;
    if (changeTabCallBack_) changeTabCallBack_(tabName);
}

void TabViewComponent::resizeButton(double offsetX, double space) {
    std::vector<const Rule*> rules;
    for (const auto& [name, rule] : bindRules_)
        rules.push_back(&rule);
    // Laid out in order of first binding, whatever order the map keeps.
    std::sort(rules.begin(), rules.end(), [](const Rule* a, const Rule* b) { return a->sortid < b->sortid; });
    double x = offsetX;
    bool first = true;
    double previousWidth = 0;
    for (const Rule* rule : rules) {
        auto button = rule->tabButton.lock();
        if (!button) continue;
        // Each button starts after the previous one's width plus the gap. With offset 10, gap 5
        // and widths 100 and 80, the buttons start at 10 and 115, and a third at 200. A button
        // that no longer exists takes no room.
        if (!first) x += previousWidth + space;
        first = false;
        button->setAnchorPoint({0, 0.5});
        button->setPosition({x, button->position().y});
        const engine::Size size = button->contentSize();
        previousWidth = size.width;
        for (const auto& child : button->children()) {
            if (!child->name().starts_with("REDPOINT")) continue;
            child->setContentSize({25, 25});
            // Placed relative to the top right corner, 7.5 in from both edges: (92.5, 32.5) on a
            // 100 by 40 button.
            child->setPosition({size.width - 7.5, size.height - 7.5});
        }
    }
}

// Returns the tab's view, not its button: null for an unbound tab and for a factory tab not loaded
// yet.
engine::Node* TabViewComponent::getTab(const std::string& tabName) const {
    auto it = bindRules_.find(tabName);
    return it == bindRules_.end() ? nullptr : it->second.bindView.get();
}

const TabViewComponent::Rule* TabViewComponent::rule(const std::string& tabName) const {
    auto it = bindRules_.find(tabName);
    return it == bindRules_.end() ? nullptr : &it->second;
}

// `dontStopTick_` suppresses both starting and stopping ticks, leaving them to others, while the
// hooks still run. A view that is neither a screen nor a hook receiver is simply shown.
void TabViewComponent::startTickForView(engine::Node& view) {
    if (!dontStopTick_)
        if (auto* screen = dynamic_cast<BaseUi*>(&view)) screen->startTick();
    if (auto* hooks = dynamic_cast<TabViewHooks*>(&view)) hooks->onTabShow();
}

void TabViewComponent::stopTickForView(engine::Node& view) {
    if (!dontStopTick_)
        if (auto* screen = dynamic_cast<BaseUi*>(&view)) screen->stopTick();
    if (auto* hooks = dynamic_cast<TabViewHooks*>(&view)) hooks->onTabHide();
}
