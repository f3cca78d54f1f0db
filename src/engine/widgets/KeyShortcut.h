#pragma once
// Presses its view's Button from the keyboard: when one of `keys` goes down, the button is
// clicked exactly as a tap would click it, and only when a tap could: the button is usable and
// a tap at its centre would reach it. So a popup or panel over the button also keeps the key
// from it, and of two buttons sharing a key only the one a person can reach answers.

#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Key.h"

namespace Engine {

class KeyShortcut : public Component {
public:
    std::vector<Key> keys;

protected:
    void Update() override;

private:
    // Whether a tap at the button's centre would reach it now (nothing covers it).
    bool Reachable() const;
};

} // namespace Engine
