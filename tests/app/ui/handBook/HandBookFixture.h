#pragma once
// The fixture of the catalogue's tests: the fleet camp's fixture (game data tables, English texts, common
// configuration, a small fleet) with the ship picture table loaded, and short ways to hand the models a
// collection: the blueprint catalogue and bonds, the medal catalogue, the officer catalogue and pieces.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/commonCfg.h"
#include "app/config/resCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/camp/CampFixture.h"
#include "engine/ui/Label.h"

namespace handbook_test {

// {"a": 1, "b": 1} from {"a", "b"}.
inline nlohmann::json keys(const std::vector<std::string>& ids) {
    nlohmann::json table = nlohmann::json::object();
    for (const auto& id : ids)
        table[id] = 1;
    return table;
}

class HandBookTest : public camp_test::CampTest {
  protected:
    void SetUp() override {
        CampTest::SetUp();
        resCfg::load("en");
    }

    static void collectShips(const std::vector<std::string>& papers,
                             const std::vector<std::string>& bonds = {}) {
        fill({{"paper",
               {{"info", nlohmann::json::object()},
                {"handbook", keys(papers)},
                {"friendship", keys(bonds)}}}});
    }
    static void collectMedals(const std::vector<std::string>& medals) {
        fill({{"medal", {{"info", nlohmann::json::object()}, {"handbook", keys(medals)}}}});
    }
    static void collectOfficers(const std::vector<std::string>& officers,
                                const nlohmann::json& pieces = nlohmann::json::object()) {
        fill({{"officer",
               {{"info", nlohmann::json::object()}, {"handbook", keys(officers)}, {"pinfo", pieces}}}});
    }

    template <class T>
    static std::shared_ptr<T> dialogOf(const std::string& name) {
        return std::dynamic_pointer_cast<T>(BaseDialog::getDialogForName(name));
    }
    static std::size_t dialogsNamed(const std::string& name) {
        std::size_t count = 0;
        for (const auto& dialog : BaseDialog::showingDialog())
            if (dialog->className() == name) ++count;
        return count;
    }
    static engine::Color4B colour(const std::string& name) {
        auto rgb = commonCfg::instance().colour(name);
        return rgb ? engine::Color4B{rgb->r, rgb->g, rgb->b, 255} : engine::Color4B{255, 255, 255, 255};
    }
    static std::string labelText(BaseUi& screen, const std::string& name) {
        auto* label = screen.field<engine::Label>(name);
        return label ? label->string() : "<no " + name + ">";
    }
};

}  // namespace handbook_test
