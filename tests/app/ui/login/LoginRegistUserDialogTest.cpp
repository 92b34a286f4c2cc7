// The registration box's content: its proposals from the secure source and what it gives back.

#include "LoginScreenFixture.h"
#include "app/ui/login/LoginRegistUserDialog.h"
#include "engine/core/SecureRandom.h"

namespace login_screen_test {
namespace {

using LoginRegistUserDialogTest = LoginScreenTest;

TEST_F(LoginRegistUserDialogTest, TheProposalsAreAnRAndNineDigitsAndSixDigitsOfTheSecureSource) {
    const std::uint64_t names = 900000000, passwords = 900000;
    // The first word lies in the uneven top part of the range and is drawn again.
    auto source =
        std::make_shared<engine::FixedSecureRandom>(std::vector<std::uint64_t>{0, names * 3 + 1, passwords});
    engine::SecureRandom::install(source);
    auto content = show<LoginRegistUserDialog>();
    EXPECT_EQ(source->used(), 3u);
    EXPECT_EQ(content->getResult().userName, "r100000001");
    EXPECT_EQ(content->getResult().passWord, "100000");
    EXPECT_EQ(content->field<engine::EditBox>("inputUser")->maxLength(), 20);
    EXPECT_TRUE(content->field<engine::EditBox>("inputPassw")->isPrivateText());

    // A field edited before the confirm gives what it holds.
    content->field<engine::EditBox>("inputUser")->setText("captain");
    EXPECT_EQ(content->getResult().userName, "captain");
    EXPECT_EQ(content->getResult().passWord, "100000");
}

TEST_F(LoginRegistUserDialogTest, EachBoxProposesAfreshAndAFailingSourceProposesNothing) {
    auto first = show<LoginRegistUserDialog>()->getResult();
    auto second = show<LoginRegistUserDialog>()->getResult();
    for (const auto& result : {first, second}) {
        ASSERT_EQ(result.userName.size(), 10u);
        EXPECT_EQ(result.userName[0], 'r');
        EXPECT_NE(result.userName[1], '0');
        EXPECT_EQ(result.passWord.size(), 6u);
        EXPECT_NE(result.passWord[0], '0');
    }
    EXPECT_NE(first.userName, second.userName);

    engine::SecureRandom::install(std::make_shared<engine::FixedSecureRandom>(std::vector<std::uint64_t>{}));
    const auto none = show<LoginRegistUserDialog>()->getResult();
    EXPECT_EQ(none.userName, "");
    EXPECT_EQ(none.passWord, "");
}

}  // namespace
}  // namespace login_screen_test
