#pragma once
// The activity hub: a full-screen dialog with a strip of activity tabs above one activity page. It lists
// the activities of `Activity` in one of two bars (the permanent or the limited-time one), one tab each,
// and shows the page of the chosen key from its key-to-page table in its content area, replacing the page
// shown before. It rebuilds its tabs whenever the number of activity keys changes, keeps the frame's gold
// and gem counters current, and releases the activity pictures when it closes.
//
// A key without a page (none in the table, or its class not registered) empties the page area and logs
// the key.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

class ActiveBottonUi;
class ListView;

class ActiveDialog : public BaseDialog {
  public:
    static constexpr int kPageTag = 21241;
    // The pseudo activity of the month sign-in page, added to the activity table by every build.
    static constexpr const char* kMonthSign = "monthSign";

    // `index`: the key to pre-select; `isLimite`: the limited-time bar instead of the permanent one.
    explicit ActiveDialog(std::optional<std::string> index = std::nullopt,
                          std::optional<bool> isLimite = std::nullopt);

    // The page class of a key in the table, "" for a key without one.
    static std::string pageClassOf(const std::string& key);
    static std::vector<std::string> pageClassNames();

    // Shows the key's page in place of the one on show, and deselects every tab.
    void creatRigthPlan(const std::string& key);

    void fastTick(double dt) override;
    void close() override;

    const std::vector<std::shared_ptr<ActiveBottonUi>>& cells() const { return cellArray_; }
    const std::vector<std::string>& permanentKeys() const { return PermanentActivity_; }
    const std::vector<std::string>& limitedKeys() const { return LimitedTimeActivity_; }
    BaseUi* showView() const { return showView_.get(); }
    ListView* strip() const { return listcellView_.get(); }

  protected:
    void init() override;

  private:
    void buildTabs();
    void showCounters();

    std::optional<std::string> index_;
    bool isLimite_;
    std::shared_ptr<ListView> listcellView_;
    std::vector<std::shared_ptr<ActiveBottonUi>> cellArray_;
    std::vector<std::string> PermanentActivity_;
    std::vector<std::string> LimitedTimeActivity_;
    std::shared_ptr<BaseUi> showView_;
    std::optional<std::size_t> builtKeyCount_;
};
