#pragma once
// The limited-time threshold dialogs of the limited-activity store: cumulative recharge, cumulative
// spending and blueprint purchase. Each shows its title, description, window and running total, lists one
// row of the activity hub's own kind per threshold key (numeric keys by their number) and leads to where
// the total grows. What differs between the three is one row of `members()`.
//
// The header follows the store's state every frame (while it exists); the recharge and spending lists are
// built again whenever the number of claimed thresholds changes, the blueprint list follows its points by
// itself. The dialog closes once its window has ended, also when the server time steps past the end.

#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;

class LimActivityThresholdDialog : public BaseDialog {
  public:
    struct Member {
        std::string className;
        std::string key;
        std::function<const nlohmann::json&()> state;
        std::string titleNode;
        std::string titleKey;
        std::string descriptionNode;
        std::string descriptionKey;
        // Set as rich text where this hidden label began (empty: none).
        std::string richDescriptionNode;
        std::string richDescriptionKey;
        std::string totalCaptionNode;
        std::string totalCaptionKey;
        std::string totalNode;
        std::string totalField;
        // Empty: the dialog has no caption for its description.
        std::string infoCaptionNode;
        std::string listNode;
        // The threshold rows of the configuration.
        std::function<const nlohmann::json&(const nlohmann::json& cfg)> thresholds;
        std::function<engine::Size()> rowSize;
        std::function<std::shared_ptr<BaseUi>(const std::string& key,
                                              std::function<void(const std::string&)>)>
            row;
        bool rebuildOnClaims;
        std::string goButton;
        std::string goTitle;
        std::string goOpener;
    };

    static const std::vector<Member>& members();
    static const Member* memberOf(const std::string& className);
    // "month" and "day" of the window's start, "-", and of its end less one second, in local time.
    static std::string windowText(const nlohmann::json& state);

    std::string className() const override { return member_.className; }
    const std::vector<std::string>& keys() const { return keys_; }
    ListView* listView() const { return listView_.get(); }

    void fastTick(double dt) override;
    void goButtonClick();
    // What a row's claim calls back with its key: nothing more to do.
    void onTouchBack(const std::string& key) {}

  protected:
    explicit LimActivityThresholdDialog(const std::string& className);

    void init() override;
    void bindLocalString() override;

  private:
    void fillList();

    const Member& member_;
    std::vector<std::string> keys_;
    std::shared_ptr<ListView> listView_;
    std::optional<std::size_t> claimedSeen_;
};

class LimActivity_accchargeDialog : public LimActivityThresholdDialog {
  public:
    LimActivity_accchargeDialog() : LimActivityThresholdDialog("LimActivity_accchargeDialog") {}
};

class LimActivity_accspendDialog : public LimActivityThresholdDialog {
  public:
    LimActivity_accspendDialog() : LimActivityThresholdDialog("LimActivity_accspendDialog") {}
};

class LimActivity_buypaperDialog : public LimActivityThresholdDialog {
  public:
    LimActivity_buypaperDialog() : LimActivityThresholdDialog("LimActivity_buypaperDialog") {}
};
