#pragma once
// The game's named colours for waiting rooms and chat, by colour number. Not the match colour
// table (Player::Colors): the two agree only for numbers 4 and 5. The six are made together the
// first time any of them is touched, so they hold ids 0 to 5 when they are the first colours made.

#include "match/records/TavoColor.h"

namespace Tavo::Ludara {

class LudaraColor : public TavoColor {
public:
    using TavoColor::TavoColor;

    static const LudaraColor& YELLOW();
    static const LudaraColor& BLUE();
    static const LudaraColor& GREEN();
    static const LudaraColor& RED();
    static const LudaraColor& ORANGE();
    static const LudaraColor& PURPLE();

    // The colour of LIST with that id, or null.
    static const TavoColor* Get(int id);

private:
    struct Colors;
    static const Colors& Table();
};

struct LudaraColor::Colors {
    LudaraColor yellow{"AMARELO", {1.0f, 0.855f, 0.0f, 1}};
    LudaraColor blue{"AZUL", {0.075f, 0.742f, 0.828f, 1}};
    LudaraColor green{"VERDE", {0.408f, 0.718f, 0.208f, 1}};
    LudaraColor red{"VERMELHO", {0.8f, 0.091f, 0.212f, 1}};
    LudaraColor orange{"LARANJA", {0.7804f, 0.3922f, 0.0902f, 1}};
    LudaraColor purple{"ROXO", {0.4235f, 0.2157f, 0.7294f, 1}};
};

inline const LudaraColor::Colors& LudaraColor::Table() {
    static const Colors colors;
    return colors;
}

inline const LudaraColor& LudaraColor::YELLOW() { return Table().yellow; }
inline const LudaraColor& LudaraColor::BLUE() { return Table().blue; }
inline const LudaraColor& LudaraColor::GREEN() { return Table().green; }
inline const LudaraColor& LudaraColor::RED() { return Table().red; }
inline const LudaraColor& LudaraColor::ORANGE() { return Table().orange; }
inline const LudaraColor& LudaraColor::PURPLE() { return Table().purple; }

inline const TavoColor* LudaraColor::Get(int id) {
    Table();
    for (const TavoColor* color : LIST()) {
        if (color->id == id) return color;
    }
    return nullptr;
}

} // namespace Tavo::Ludara
