#pragma once
// The game's named colours for waiting rooms and chat, by colour number. Not the match colour
// table (Player::Colors): the two agree only for numbers 4 and 5. The six are made together the
// first time any of them is touched, so they hold ids 0 to 5 when they are the first colours made.

#include "match/records/TavoColor.h"

namespace Tavo::Ludara {

class LudaraColor : public TavoColor {
public:
    using TavoColor::TavoColor;

    static const LudaraColor& YELLOW() { return Table().yellow; }
    static const LudaraColor& BLUE() { return Table().blue; }
    static const LudaraColor& GREEN() { return Table().green; }
    static const LudaraColor& RED() { return Table().red; }
    static const LudaraColor& ORANGE() { return Table().orange; }
    static const LudaraColor& PURPLE() { return Table().purple; }

    // The colour of LIST with that id, or null.
    static const TavoColor* Get(int id) {
        Table();
        for (const TavoColor* color : LIST()) {
            if (color->id == id) return color;
        }
        return nullptr;
    }

private:
    struct Colors {
        LudaraColor yellow{"AMARELO", {1.0f, 0.855f, 0.0f, 1}};
        LudaraColor blue{"AZUL", {0.075f, 0.742f, 0.828f, 1}};
        LudaraColor green{"VERDE", {0.408f, 0.718f, 0.208f, 1}};
        LudaraColor red{"VERMELHO", {0.8f, 0.091f, 0.212f, 1}};
        LudaraColor orange{"LARANJA", {0.7804f, 0.3922f, 0.0902f, 1}};
        LudaraColor purple{"ROXO", {0.4235f, 0.2157f, 0.7294f, 1}};
    };
    static const Colors& Table() {
        static const Colors colors;
        return colors;
    }
};

} // namespace Tavo::Ludara
