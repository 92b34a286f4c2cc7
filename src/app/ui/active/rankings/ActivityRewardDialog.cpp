/*
 * Shows reward lists under tabs, with the index choosing a fixed set of buttons, list numbers and
 * texts. bindLocalString labels the set's buttons and the title, while init builds one
 * LimTankRankingRewardUi per tab, binds it to its button, hides the spare buttons and selects the
 * starting tab. Both look the set up through tabSetOf and stop when there is none.
 */
#include "app/ui/active/rankings/ActivityRewardDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/ui/active/rankings/LimTankRankingRewardUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Widget.h"

REGISTER_CLASS(BaseUi, ActivityRewardDialog, std::optional<int>, std::optional<std::string>);

static const DevOpener devOpener{
    "ActivityRewardDialog",
    {.arguments = {{"index", DevOpener::Kind::Number, true}, {"title", DevOpener::Kind::Text, true}}}};

const std::vector<ActivityRewardDialog::TabSet>& ActivityRewardDialog::tabSets() {
    // The position in this table is the index callers pass, so reordering sets would break the
    // rewardIndex values in ActivityRankingDialog. Each set names all three buttons once, under
    // tabs or under hidden; a button left out of both would stay visible with no list.
    static const std::vector<TabSet> table = {
        {{{"purpleButton", 1, "secretlablab6"}, {"orangeButton", 2, "secretlablab2"}},
         "orangeButton",
         {"orangeTwoButton"}},
        {{{"purpleButton", 3, "secretlablab6"},
          {"orangeButton", 4, "lucktoturngeneralreward"},
          {"orangeTwoButton", 5, "lucktoturnluxuryawards"}},
         "purpleButton",
         {}},
        {{{"purpleButton", 6, "secretlablab6"}}, "purpleButton", {"orangeButton", "orangeTwoButton"}},
        {{{"purpleButton", 7, "secretlablab6"}}, "purpleButton", {"orangeButton", "orangeTwoButton"}},
    };
    return table;
}

// Indexes 0 to 3 have a set; -1 or 4 gives nullptr.
const ActivityRewardDialog::TabSet* ActivityRewardDialog::tabSetOf(int index) {
    if (index < 0 || index >= static_cast<int>(tabSets().size())) return nullptr;
    return &tabSets()[static_cast<std::size_t>(index)];
}

// A missing index becomes 0 and a missing title an empty text, which is still written to the title
// label because titled_ is true.
ActivityRewardDialog::ActivityRewardDialog(std::optional<int> index, std::optional<std::string> title)
    : BaseDialog(uiPath("active", "ActivityRewardDialog")),
      index_(index.value_or(0)),
      title_(std::move(title).value_or("")),
      titled_(true) {
    setActionType(kPopAction);
}

ActivityRewardDialog::ActivityRewardDialog(int index, bool titled)
    : BaseDialog(uiPath("active", "ActivityRewardDialog")), index_(index), titled_(titled) {}

// An index without a set returns before the title too, so that label keeps the layout's text.
void ActivityRewardDialog::bindLocalString() {
    const TabSet* set = tabSetOf(index_);
    if (!set) return;
    for (const Tab& tab : set->tabs)
        setLocalStringForButton(tab.button, tab.textKey);
    if (titled_) setStringForLabel("dialogTitleLabel", title_);
}

// tabs_ stays null when a panel or the set is missing, so callers of tabs() must check it.
void ActivityRewardDialog::init() {
    BaseDialog::init();
    auto* buttons = field("buttonPanel");
    auto* content = field("listviewPanel");
    const TabSet* set = tabSetOf(index_);
    if (!buttons || !content || !set) return;
    tabs_ = std::make_unique<TabViewComponent>(*buttons, *content);
    for (const Tab& tab : set->tabs)
        if (auto* button = field<engine::Widget>(tab.button))
            tabs_->bindTabAndView(*button, BaseUi::make<LimTankRankingRewardUi>(tab.list));
    for (const std::string& hidden : set->hidden)
        setShown(findField(hidden), false);
    // Tabs are switched by the widget's own name, hence the lookup by field first. This comes
    // after the binding loop, so the selected button already has its view.
    if (auto* selected = field<engine::Widget>(set->selected)) tabs_->switchTab(selected->name());
    tabs_->resizeButton();
}
