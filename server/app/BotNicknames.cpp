#include "server/app/BotNicknames.h"

#include <array>
#include <string_view>

namespace Tavo::Ludara::Server {
namespace {

// At most 14 bytes each, so that a number of two digits still fits the 16 characters allowed.
constexpr std::array<std::string_view, 40> kNicknames = {
    "Juninho",  "Tiaguinho", "Rafinha",  "Dudu",      "Carlão",    "Biazinha",  "Manu",    "Gabi_rj",
    "Nandinho", "Léo.sp",    "Zeca",     "Tatá",      "Binho",     "Guto_BH",   "Cacá",    "Malu",
    "Dedé",     "Pedrinho",  "Joca",     "Mari.poa",  "Lipe",      "Xandão",    "Paty",    "Duda",
    "Lelê",     "Cris_BH",   "Fabinho",  "Mateus.sp", "Ricardão",  "Vivi",      "Serginho", "Aninha",
    "Toninho",  "Chico",     "Babi",     "Neto_RS",   "Luana.pe",  "Caio",      "Thiagão", "Jujuba",
};

} // namespace

std::size_t BotNicknameCount() { return kNicknames.size(); }

std::string BotNickname(std::size_t n) {
    std::string nickname(kNicknames[n % kNicknames.size()]);
    if (const std::size_t round = n / kNicknames.size(); round > 0) nickname += std::to_string(round + 1);
    return nickname;
}

} // namespace Tavo::Ludara::Server
