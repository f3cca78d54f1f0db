#include "net/lobby/LudaraSFS.h"

#include "match/records/LudaraColor.h"

namespace Tavo::Ludara {

MatchColor LudaraSFS::GetColor(int id) const {
    const TavoColor* named = LudaraColor::Get(id);
    // A number outside the table (a newer server's) draws white rather than nothing.
    return named != nullptr ? named->color : MatchColor{};
}

} // namespace Tavo::Ludara
