#pragma once
// A player's round figure in the online popups and the special-hint carousel, the way the player
// strip draws it: a ring in the player's colour around a dark well holding the avatar picture,
// or the default figure in the player's colour while there is none.

#include <memory>
#include <string>

#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "match/records/MatchColor.h"

namespace Engine {
class Sprite;
class View;
} // namespace Engine

namespace Tavo::Ludara {

struct PlayerFigure {
    Engine::Weak<Engine::View> ring;
    Engine::Weak<Engine::Image> avatar;
    Engine::Weak<Engine::View> boneco;

    // Made under `parent`, placed by its centre; the ring's view carries `name`.
    static PlayerFigure Make(Engine::View& parent, const std::string& name, Engine::Vec2 position, float size);
    void Show(const std::shared_ptr<const Engine::Sprite>& picture, MatchColor color) const;
};

} // namespace Tavo::Ludara
