// Bot accounts: created once and reused, never handed out while busy, a profile like anyone's
// with a valid Portuguese nickname and an offered avatar, no way to log in, and marked in the
// operator's account list.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "server/accounts/GameEconomy.h"
#include "server/accounts/SignUpRules.h"
#include "server/app/AccountCommand.h"
#include "server/app/AccountStack.h"
#include "server/app/BotNicknames.h"
#include "support/ScratchFolder.h"

namespace Tavo::Ludara::Server {
namespace {

// Runs the bot roster against an account stack opened on a scratch data folder. Take receives a
// number of bots and the ids of busy ones, and hands back free bots, making new accounts only when
// too few exist. The helper below turns its answer into a set of ids, which serves both as the
// busy set of the next call and as a check for duplicates. Other tests look at the stored profile,
// refused logins, the nickname supply and the operator's list, which is read from the same folder.
std::set<std::int64_t> Ids(const std::vector<BotAccount>& bots) {
    std::set<std::int64_t> ids;
    for (const BotAccount& bot : bots) ids.insert(bot.accountId);
    return ids;
}

class BotRosterTest : public ::testing::Test {
protected:
    // Throws when the stack does not open, because a fatal assertion cannot be used in a
    // constructor; the tests may then use stack_ without a null check.
    BotRosterTest() {
        options_.dataFolder = scratch_.Path() / "data";
        options_.hashMemoryKib = 256;
        std::string error;
        stack_ = AccountStack::Open(options_, "http://127.0.0.1:8080/", error);
        if (!stack_) throw std::runtime_error(error);
    }

    // Declared first and so destroyed last: the stack has let go of its files before the folder
    // object ends.
    TestSupport::ScratchFolder scratch_;
    AccountOptions options_;
    std::unique_ptr<AccountStack> stack_;
};

TEST_F(BotRosterTest, BotsAreCreatedOnceReusedAndNeverHandedOutWhileBusy) {
    BotRoster& roster = stack_->Bots();
    const std::vector<BotAccount> first = roster.Take(3, {});
    ASSERT_EQ(first.size(), 3u);
    // A set drops repeats, so three ids here mean three different accounts.
    EXPECT_EQ(Ids(first).size(), 3u);
    EXPECT_EQ(stack_->Store().Bots().size(), 3u);

    // The three are seated: two more are made.
    const std::vector<BotAccount> second = roster.Take(2, Ids(first));
    ASSERT_EQ(second.size(), 2u);
    for (const BotAccount& bot : second) EXPECT_FALSE(Ids(first).contains(bot.accountId));
    EXPECT_EQ(stack_->Store().Bots().size(), 5u);

    // All free again: the existing ones come back, nothing new is made.
    const std::vector<BotAccount> again = roster.Take(4, {first[1].accountId});
    // Five bots exist and one is busy, so the four free ones meet the request exactly and the
    // stored count stays at 5.
    ASSERT_EQ(again.size(), 4u);
    EXPECT_FALSE(Ids(again).contains(first[1].accountId));
    EXPECT_EQ(stack_->Store().Bots().size(), 5u);
    EXPECT_TRUE(roster.Take(0, {}).empty());
}

TEST_F(BotRosterTest, ABotHasAProfileLikeAnyonesAndCannotLogIn) {
    // A player holds the first bot nickname already: the roster takes the next one.
    ASSERT_TRUE(stack_->Accounts().AddAccount(BotNickname(0), "gente@example.com", "segredo1", true).created);
    const std::vector<BotAccount> bots = stack_->Bots().Take(2, {});
    ASSERT_EQ(bots.size(), 2u);
    // Index 0 belongs to the player added above, so the first bot gets index 1 instead of failing
    // on the taken name.
    EXPECT_EQ(bots[0].nickname, BotNickname(1));
    for (const BotAccount& bot : bots) {
        const AccountRecord account = stack_->Store().FindById(bot.accountId).value();
        EXPECT_TRUE(account.bot);
        EXPECT_EQ(account.avatar, bot.avatar);
        EXPECT_GE(account.avatarId, GameEconomy::kFirstAvatarId);
        EXPECT_LT(account.avatarId, GameEconomy::kFirstAvatarId + GameEconomy::kAvatarCount);
        // Avatar ids start at kFirstAvatarId while OfferedAvatar counts from zero, hence the
        // subtraction; the range checks above keep the index within the offer.
        EXPECT_EQ(account.avatar, GameEconomy::OfferedAvatar(account.avatarId - GameEconomy::kFirstAvatarId));
        EXPECT_EQ(bot.level, 1);
        EXPECT_EQ(bot.patente, 1);
        // Tries the empty password, the one the player above uses, and texts that resemble a
        // marker kept in place of a hash; a bot must be refused with each of them.
        for (const std::string_view password : {"", "segredo1", "bot-without-password", "$argon2id$bot-without-password"}) {
            EXPECT_EQ(stack_->Accounts().Login(bot.nickname, password).kind, LoginResult::Kind::Refused) << password;
        }
    }
}

TEST_F(BotRosterTest, EveryBotNicknameIsValidAndUniqueIgnoringCaseAndAccents) {
    std::set<std::string> keys;
    // Going three times past the number of base nicknames shows that the names made after the list
    // runs out are also valid and distinct.
    const std::size_t count = 3 * BotNicknameCount();
    for (std::size_t n = 0; n < count; ++n) {
        const std::string nickname = ComposedNickname(BotNickname(n));
        EXPECT_EQ(NicknameProblem(nickname), "") << nickname;
        keys.insert(NicknameKey(nickname));
    }
    // Two nicknames differing only in case or accents would share a key and leave the set smaller
    // than count.
    EXPECT_EQ(keys.size(), count);
}

TEST_F(BotRosterTest, TheAccountListMarksBots) {
    ASSERT_TRUE(stack_->Accounts().AddAccount("Joana", "joana@example.com", "segredo1", true).created);
    const std::vector<BotAccount> bots = stack_->Bots().Take(1, {});
    ASSERT_EQ(bots.size(), 1u);
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const std::string data = options_.dataFolder.string();
    // The command runs inside the test with string streams for its input and output, and opens the
    // data folder while the fixture's stack is still open.
    ASSERT_EQ(RunAccountCommand({"list", "--data", data}, in, out, err), 0) << err.str();
    const std::string listed = out.str();
    EXPECT_NE(listed.find("Joana\tjoana@example.com\tactive"), std::string::npos) << listed;
    // The tab ties the match to the field right after the nickname, which for a bot begins with
    // "bot."; the next check wants a whole field reading "bot".
    EXPECT_NE(listed.find(bots[0].nickname + "\tbot." ), std::string::npos) << listed;
    EXPECT_NE(listed.find("\tbot\t"), std::string::npos) << listed;
}

} // namespace
} // namespace Tavo::Ludara::Server
