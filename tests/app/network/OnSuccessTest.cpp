// A request's callback that runs only on success: what reaches it, what the player is shown, and what the
// models take, for an accepted, a refused and a dropped request and for a reply after its screen closed.

#include <optional>
#include <string>
#include <vector>

#include "NetworkFixture.h"
#include "app/core/ui/BaseUi.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"

using nlohmann::json;

// Each case sends the same getrank, ends it in its own way and checks the callback, the player
// model and the toasts. Closing the screen stops the callback and the error toast, but an accepted
// reply still reaches the models.
TEST_F(NetworkTest, ASuccessCallbackRunsOnlyOnAcceptedRepliesWithTheirData) {
    enum class Ends { Answered, Dropped, AnsweredAfterClose };
    struct Case {
        const char* name;
        Ends ends;
        int ret;
        bool runs;
        std::vector<std::string> toasts;
    } cases[] = {
        {"accepted", Ends::Answered, 0, true, {}},
        {"refused: shown, skipped", Ends::Answered, -5, false, {"Your level is too low."}},
        {"dropped: the queue has told the player", Ends::Dropped, 0, false, {}},
        {"accepted after the screen closed", Ends::AnsweredAfterClose, 0, false, {}},
        {"refused after the screen closed: not shown", Ends::AnsweredAfterClose, -5, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh client. The pair keeps the calls balanced, as the framework has
        // already run one SetUp and will run the last TearDown.
        TearDown();
        SetUp();
        auto screen = BaseUi::make<BaseUi>();
        std::optional<json> got;
        json nicknameSeen;
        screen->requests().getrank(onSuccess([&](const json& data) {
            got = data;
            // Read inside the callback, since a look afterwards could not tell whether the model
            // was filled before or after it ran.
            nicknameSeen = Player::instance().get("nickname");
        }));
        if (c.ends == Ends::Dropped) {
            // Dropping the queue ends the request with no reply, and deliver then gives
            // SocketHelper its tick.
            SocketHelper::instance().cancleAllWaitQueue();
            deliver();
        } else {
            if (c.ends == Ends::AnsweredAfterClose) screen.reset();
            answer(0, {{"ret", c.ret}, {"data", {{"user", {{"nickname", "Kept"}}}, {"left", 3}}}});
        }
        EXPECT_EQ(got.has_value(), c.runs);
        if (got) {
            EXPECT_EQ((*got)["left"], 3);
            EXPECT_EQ(nicknameSeen, "Kept") << "the models take the reply before the callback runs";
        }
        // Differs from c.runs in one case: ret 0 after the screen closed is taken by the models
        // while the callback stays silent.
        const bool taken = c.ret == 0 && c.ends != Ends::Dropped;
        EXPECT_EQ(Player::instance().get("nickname"), taken ? json("Kept") : json());
        EXPECT_EQ(toasts, c.toasts);
    }
}

TEST_F(NetworkTest, ASuccessCallbackThatTakesTheWholeReplyGetsItsTopLevel) {
    std::vector<json> got;
    // With two parameters the callback gets data first and the whole reply second; no screen is
    // involved here.
    GameRequests::unguarded().getrank(onSuccess([&](const json& data, const json& envelope) {
        got = {data, envelope["extra"]};
    }));
    answer(0, {{"ret", 0}, {"extra", "top"}});
    EXPECT_EQ(got, (std::vector<json>{nullptr, "top"})) << "a reply without data gives null";
    EXPECT_TRUE(toasts.empty());
}
