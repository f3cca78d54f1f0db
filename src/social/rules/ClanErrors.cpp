#include "social/rules/ClanErrors.h"

namespace Tavo::Ludara::ClanErrors {

std::string_view Text(int code) {
    switch (code) {
    case 3: return "O nome do clã já está sendo usado";
    case 4: return "A tag do clã já está sendo usada";
    case 5: return "O jogador precisa estar acima do nível 10 pra participar do clã";
    case 6: return "O jogador não é moderador e não tem permissão para alterar o clã";
    case 7: return "O moderador não pertence ao clã";
    case 8: return "O usuário não pertence ao clã";
    case 9: return "Não foi possível encontrar o clã";
    case 10:
    case 11: return "Não foi possível encontrar o id do jogador";
    case 12: return "Não foi possível adicionar o usuário pois ele já faz parte de outro clã";
    case 14: return "O clã já está com o número máximo de membros";
    case 15: return "O clã já possui o número máximo de moderadores";
    case 16: return "O usuário não faz parte do clã";
    default: return "Erro interno no servidor. Por favor, tente novamente mais tarde";
    }
}

} // namespace Tavo::Ludara::ClanErrors
