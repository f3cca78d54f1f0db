#pragma once

namespace Tavo::Ludara {

// What the carousel needs of a cell's avatar component: the player it stands for. The cells'
// own component (the special-hint popup's avatar) implements it next to Engine::Component.
class CarouselAvatar {
public:
    virtual ~CarouselAvatar() = default;
    virtual int CarouselPlayerId() const = 0;
};

} // namespace Tavo::Ludara
