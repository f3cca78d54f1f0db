#pragma once
// The gallery: one scene that shows every widget and shape of the engine in the project's look,
// working, so a person can try them and automation scripts can drive them by name
// ("buttonPrimary", "inputFieldName", "toggleSound", "dropdownLevel", "scrollList", …).

namespace Engine {

class Runtime;
class View;

class GalleryScene {
public:
    static constexpr const char* kName = "Gallery";
    // Registers the scene with the runtime's scene loader.
    static void Register(Runtime& runtime);
    static void Build(View& sceneRoot);
};

} // namespace Engine
