#include "online/specialhints/AvatarDicaEspecial.h"

#include "engine/core/View.h"

namespace Tavo::Ludara {

void AvatarDicaEspecial::Configure(const Player& player) {
    playerId = player.idTavo;
    if (Engine::Text* name = textName.Get()) name->text = player.name;
    figure.Show(player.avatar, player.color);
}

void AvatarDicaEspecial::SetAvatarBorderSelected() {
    if (Engine::View* ring = border.Get()) ring->color = kSelectedBorder;
}

} // namespace Tavo::Ludara
