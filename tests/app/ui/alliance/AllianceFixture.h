#pragma once
// The fixture of the alliance screens: the main screens' fixture (tables, English texts, the game server
// played through the fake socket, the screens opened by name noted), with the alliance screens of later
// work stood in for by doubles that note when they are reloaded.

#include <map>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/alliance/AllianceScreens.h"
#include "app/ui/alliance/controller/AllianceRefreshTarget.h"
#include "app/ui/mainUi/MainUiFixture.h"

namespace alliance_test {

// A panel or dialog of a later alliance screen, registered under its class name; counts its reloads.
template <class Base>
class RefreshDouble : public Base, public AllianceRefreshTarget {
  public:
    RefreshDouble(std::string name, std::map<std::string, int>& reloads)
        : name_(std::move(name)), reloads_(reloads) {}
    std::string className() const override { return name_; }
    void allianceRefresh() override { ++reloads_[name_]; }

  private:
    std::string name_;
    std::map<std::string, int>& reloads_;
};

class AllianceScreenTest : public main_ui_test::MainUiTest {
  protected:
    void SetUp() override {
        MainUiTest::SetUp();
        // The main screens' fixture drops the framework's hooks; the alliance screens hand in theirs again.
        AllianceScreens::connect();
        for (const char* name :
             {"AllianceMemberCardUi", "AllianceCheckCardUi", "AllianceSearchCardUi", "AllianceManageDialog",
              "AllianceDonationDialog", "AllianceBossDialog", "AllianceShopDialog", "AllianceBattleDialog",
              "AllianceTechDialog", "RankDialog"})
            engine::ClassRegistry::instance().add<BaseUi>(
                name, [name](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
                    return BaseUi::make<main_ui_test::ScreenDouble>(name, args);
                });
    }

    // A shown panel of that class, registered among the showing panels as the alliance tabs register.
    void showPanel(const std::string& name) {
        auto panel = show<RefreshDouble<BaseUi>>(name, reloads);
        panel->addToGlobalShowingUi();
    }
    // An open dialog of that class.
    void showDialog(const std::string& name) {
        BaseUi::make<RefreshDouble<BaseDialog>>(name, reloads)->show();
        runFrames(1);
    }

    std::map<std::string, int> reloads;
};

}  // namespace alliance_test
