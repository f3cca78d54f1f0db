#pragma once
// Small builders that create a child view and place it in its parent, in the three ways every
// template needs: by its centre, at an anchor of the parent, or filling the parent.

#include <string>

#include "engine/math/Vector.h"

namespace Engine {

class View;

// A child placed by its centre at `position` (canvas units from the parent's centre).
View& Place(View& parent, const std::string& name, Vec2 position, Vec2 size);
// A child anchored at `anchor` of its parent (0..1 on each axis), its centre `position` from there.
View& Anchored(View& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);
// A child filling its parent less `inset` canvas units on every side.
View& Fill(View& parent, const std::string& name, float inset = 0);
// Makes the view itself fill its parent.
void Stretch(View& view);

} // namespace Engine
