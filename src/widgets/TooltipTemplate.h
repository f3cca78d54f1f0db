#pragma once

namespace Engine {
class Runtime;
}

namespace Tavo::Ludara {

// Registers the tooltip's template under Tooltip::RESOURCE_PATH.
struct TooltipTemplate {
    static void Register(Engine::Runtime& runtime);
};

} // namespace Tavo::Ludara
