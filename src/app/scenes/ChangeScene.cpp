#include "app/scenes/ChangeScene.h"

#include "app/audio/Audio.h"
#include "app/audio/ClipNames.h"
#include "app/scenes/SceneManager.h"
#include "engine/widgets/Button.h"

namespace Tavo {

void ChangeScene::Awake() {
    if (auto* button = GetComponent<Engine::Button>()) button->onClick.Subscribe(Watch(), [this] { OnClickBt(); });
}

void ChangeScene::OnClickBt() {
    Kelto::Audio::Play(ClipNames::kClick);
    SceneManager::instance().ChangeScene(sceneName, true);
}

} // namespace Tavo
