#pragma once
// The reward centre's tests: the camp fixture's scene, English texts and fake game socket, the server clock
// at a fixed second, and the reward part filled as a reply brings it.

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/audioCfg.h"
#include "app/network/base.h"
#include "app/ui/camp/CampFixture.h"

namespace award_test {

inline constexpr long long kNow = 1'800'000'000;

class AwardCenterTest : public camp_test::CampTest {
  protected:
    void SetUp() override {
        CampTest::SetUp();
        base().setServerTime(kNow);
    }
    static void rewards(const nlohmann::json& info, const nlohmann::json& minfo = nlohmann::json::array(),
                        double readtime = 0) {
        fill({{"sysreward", {{"info", info}, {"minfo", minfo}, {"readtime", readtime}}}});
    }
    bool played(const std::string& sound) const {
        const auto file = audioCfg::instance().file(sound);
        for (const auto& call : audio->calls)
            if (file && call.starts_with("effect " + *file)) return true;
        return false;
    }
};

}  // namespace award_test
