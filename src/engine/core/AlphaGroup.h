#pragma once
// Alpha, interactivity and raycast blocking for a view and everything under it. Groups multiply
// down the tree: a child's effective alpha is the product of every group above it.

namespace Engine {

struct AlphaGroup {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Stops the multiplication here: groups above this one do not apply below it.
    bool ignoreParentGroups = false;
};

} // namespace Engine
