#pragma once
// The fixture of the country-war hub's screen tests: the war map's fixture (tables, texts, a server clock
// the test sets, the camp map filled from a part) with stand-ins for the screens the hub opens by name,
// which record what they were opened with.

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/ServerBattle.h"
#include "app/models/SwitchRecord.h"
#include "app/ui/countryBattle/WarMapScreenTest.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace testing_support {

class ContestScreenTest : public WarMapScreenTest {
  protected:
    struct Opened {
        std::string name;
        json args;
        bool operator==(const Opened&) const = default;
    };

    // The class opens as an empty dialog of that name, and the test hears of it.
    void standIn(const std::string& name) {
        engine::ClassRegistry::instance().add<BaseUi>(name, [this, name](const json& args) {
            opened.push_back({name, args});
            return std::static_pointer_cast<BaseUi>(BaseUi::make<NamedDialog>(name));
        });
    }
    static void peakMap(const json& part) { ModelCenter::instance().fill({{"gcountrybattle", part}}); }
    static void switches(const json& record) { ModelCenter::instance().fill({{"switch", record}}); }

    static std::string text(BaseUi& ui, const std::string& label) {
        auto* node = ui.field<engine::Label>(label);
        return node ? node->string() : "<no label " + label + ">";
    }
    static std::string title(BaseUi& ui, const std::string& button) {
        auto* node = ui.field<engine::Button>(button);
        return node ? node->titleText() : "<no button " + button + ">";
    }
    // The commands sent after the first `from`.
    static std::vector<std::string> commandsSince(std::size_t from) {
        const auto all = commands();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }
    long long openedCount(const std::string& name) const {
        return std::count_if(opened.begin(), opened.end(), [&](const Opened& o) { return o.name == name; });
    }

    std::vector<Opened> opened;
};

}  // namespace testing_support
