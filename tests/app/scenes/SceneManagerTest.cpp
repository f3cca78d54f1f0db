#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/ChangeScene.h"
#include "app/scenes/SceneManager.h"
#include "engine/EngineFixture.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/View.h"
#include "engine/widgets/Button.h"
#include "platform/storage/TempDataFolder.h"

namespace {

using Tavo::SceneManager;

class SceneManagerTest : public EngineTesting::EngineTest {
public:
    SceneManagerTest() {
        for (const char* name : {"ChooseMode", "GameLocal", "Login"}) {
            runtime.scenes().Register(name, [name](Engine::View& root) { root.CreateChild(std::string(name) + "Root"); });
        }
    }
};

TEST_F(SceneManagerTest, ChangesSceneAndKeepsTheHistoryOfThoseAdded) {
    SceneManager::instance().ChangeScene("ChooseMode", true);
    runner.RunFrames(1);
    SceneManager::instance().ChangeScene("Login", false);
    runner.RunFrames(1);
    SceneManager::instance().ChangeScene("GameLocal", true);
    runner.RunFrames(1);
    EXPECT_EQ(runtime.scenes().activeScene(), "GameLocal");
    EXPECT_NE(runtime.Find("GameLocalRoot"), nullptr);
    EXPECT_EQ(runtime.Find("ChooseModeRoot"), nullptr);
    EXPECT_EQ(SceneManager::instance().scenesHistoric, (std::vector<std::string>{"ChooseMode", "GameLocal"}));
    EXPECT_EQ(runtime.FindObjectsOfType<SceneManager>().size(), 1u) << "the manager survives the scene changes";
}

TEST_F(SceneManagerTest, NewSceneRunsAtNormalSpeed) {
    runtime.SetTimeScale(0.25f);
    SceneManager::instance().ChangeScene("ChooseMode", true);
    runner.RunFrames(1);
    EXPECT_FLOAT_EQ(runtime.time().timeScale, 1.0f);
}

TEST_F(SceneManagerTest, UnknownSceneChangesNothing) {
    SceneManager::instance().ChangeScene("ChooseMode", true);
    runner.RunFrames(1);
    SceneManager::instance().ChangeScene("NoSuchScene", true);
    runner.RunFrames(1);
    EXPECT_EQ(runtime.scenes().activeScene(), "ChooseMode");
    EXPECT_EQ(SceneManager::instance().scenesHistoric, std::vector<std::string>{"ChooseMode"});
}

TEST_F(SceneManagerTest, AChangeSceneButtonLoadsItsSceneAndRecordsIt) {
    StorageTest::TempDataFolder dataFolder;  // the click sound's settings
    Engine::View& view = MakeView("OnClickBt", &runtime.persistentRoot());
    auto& button = view.AddComponent<Engine::Button>();
    view.AddComponent<Tavo::ChangeScene>().sceneName = "Login";
    runner.RunFrames(1);
    button.onClick.Invoke();
    runner.RunFrames(1);
    EXPECT_EQ(runtime.scenes().activeScene(), "Login");
    EXPECT_EQ(SceneManager::instance().scenesHistoric, std::vector<std::string>{"Login"});
}

} // namespace
