#include "local/choose/ChooseModeScene.h"

#include "app/popups/PopupTemplates.h"
#include "app/waiting/WaitingOverlayTemplate.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TemplateRegistry.h"
#include "local/choose/ChooseMode.h"
#include "local/choose/ChooseModeTemplate.h"

namespace Tavo::Ludara::ChooseModeScene {

void Register(Engine::Runtime& runtime) {
    Engine::TemplateRegistry& templates = runtime.templates();
    ChooseModeTemplate::Register(templates);
    PopupTemplates::Register(templates);
    // The deck list covers the screen with it while the catalogue loads.
    WaitingOverlayTemplate::Register(templates);
    runtime.scenes().Register(ChooseMode::kSceneName, Build);
}

void Build(Engine::View& sceneRoot) { Engine::Runtime::Current().templates().Create(ChooseModeTemplate::kName, &sceneRoot); }

} // namespace Tavo::Ludara::ChooseModeScene
