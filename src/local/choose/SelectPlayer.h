#pragma once
// One seat of a same-device match on the mode-choice screen: the player's name field, the
// figure that shows the player's colour (a tap on it moves to the next free colour) and the
// remove button. The colours held by entries are shared by every entry of the run, so that no two
// seats show the same colour; an entry gives its colour back only through its remove button or
// by choosing another one.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/widgets/InputField.h"
#include "match/records/MatchColor.h"

namespace Tavo::Ludara {

class ChooseMode;

class SelectPlayer : public Engine::Component {
public:
    static constexpr int kNoColor = -1;
    // What an entry shows once every colour of the table is held.
    static constexpr MatchColor kAllHeldColor = MatchColor::FromBytes(255, 0, 255);
    static constexpr int kNameLimit = 16;

    // Set in the template.
    Engine::Weak<Engine::InputField> inputName;
    // The figure in the player's colour.
    Engine::Weak<Engine::Text> bonecoDefault;
    Engine::Weak<Engine::Graphic> avatarBorder;

    // Found when the entry is first shown.
    Engine::Weak<ChooseMode> chooseMode;
    // Index into Player::Colors held by this entry, kNoColor for none.
    int colorIndex = kNoColor;

    // Shared by every entry for the whole run: the colour indices held, and the one chosen last.
    static inline std::vector<int> selectedColorIndex;
    static inline int contador = 0;
    // Forgets every held colour (a fresh run; tests).
    static void ResetSharedColors();

    // Takes a free colour: a random one for i < 0, else the first free from i on (wrapping).
    // kAllHeldColor, with nothing changed, when every colour is held.
    MatchColor SelectColor(int i);
    void OnClickColor();
    void OnClickX();

    // The typed name; the colour as the figure shows it.
    std::string Name() const;
    MatchColor Color() const;

protected:
    void Start() override;

private:
    void ShowColor(MatchColor color);
    void ReleaseColor();
};

} // namespace Tavo::Ludara
