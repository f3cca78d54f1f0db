#pragma once
// The game's handler of the game zone. It sees every event and extension response first and, for
// now, hands all of them on to the lobby (TavoSFS); the match's own commands join it with the
// online match. Colour numbers are the named colours of waiting rooms and chat (LudaraColor).

#include "net/lobby/TavoSFS.h"

namespace Tavo::Ludara {

class LudaraSFS : public TavoSFS {
public:
    MatchColor GetColor(int id) const override;
};

} // namespace Tavo::Ludara
