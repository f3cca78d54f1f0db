#include "server/app/StoreBotRoster.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "server/accounts/GameEconomy.h"
#include "server/accounts/SignUpRules.h"
#include "server/app/BotNicknames.h"

namespace Tavo::Ludara::Server {
namespace {

constexpr const char* kLogTag = "BotRoster";
// Shaped as the table demands, yet no password verifies against it: it holds no hash.
constexpr const char* kNoPassword = "$argon2id$bot-without-password";
// Nicknames tried past the existing bots before giving up (players may hold some of them).
constexpr std::size_t kMaxNicknameTries = 200;

BotAccount ToBot(const AccountRecord& account) {
    return BotAccount{account.id, account.nickname, account.avatar, account.level, account.patente};
}

} // namespace

std::vector<BotAccount> StoreBotRoster::Take(int count, const std::set<std::int64_t>& busy) {
    const auto wanted = static_cast<std::size_t>(std::max(count, 0));
    std::vector<BotAccount> taken;
    try {
        const std::vector<AccountRecord> bots = store_.Bots();
        for (const AccountRecord& bot : bots) {
            if (taken.size() == wanted) break;
            if (!busy.contains(bot.id)) taken.push_back(ToBot(bot));
        }
        for (std::size_t n = bots.size(); taken.size() < wanted && n < bots.size() + kMaxNicknameTries; ++n) {
            if (const std::optional<AccountRecord> created = Create(n)) taken.push_back(ToBot(*created));
        }
    } catch (const StoreError& failure) {
        Platform::Log::Error(Platform::Log::TaggedLine(kLogTag, std::string("cannot take bots: ") + failure.what()));
    }
    if (taken.size() < wanted) {
        Platform::Log::Warning(Platform::Log::TaggedLine(kLogTag, std::to_string(wanted) + " bots asked for, " +
                                                                      std::to_string(taken.size()) + " found"));
    }
    return taken;
}

std::optional<AccountRecord> StoreBotRoster::Create(std::size_t n) {
    const int avatar = static_cast<int>(n % GameEconomy::kAvatarCount);
    AccountRecord bot;
    bot.nickname = ComposedNickname(BotNickname(n));
    bot.nicknameKey = NicknameKey(bot.nickname);
    // Unique as the key is; the domain can receive no mail.
    bot.email = "bot." + bot.nicknameKey + "@bots.invalid";
    bot.passwordHash = kNoPassword;
    bot.active = true;
    bot.bot = true;
    bot.coins = GameEconomy::kStartingEnergy;
    bot.avatarId = GameEconomy::kFirstAvatarId + avatar;
    bot.avatar = GameEconomy::OfferedAvatar(avatar);
    bot.createdAt = clock_();
    if (store_.Create(bot, std::nullopt, bot.id) != CreateOutcome::Created) return std::nullopt;
    Platform::Log::Info(Platform::Log::TaggedLine(kLogTag, "bot account " + std::to_string(bot.id) + " created"));
    return bot;
}

} // namespace Tavo::Ludara::Server
