#include <stdexcept>

#include "engine/EngineFixture.h"
#include "engine/tween/Tweens.h"

namespace {

using EngineTesting::EngineTest;
using EngineTesting::Recorder;
using Log = std::vector<std::string>;

// Looks up a child in Awake: only works if the whole template exists by then.
class NeedsChild : public Engine::Component {
public:
    Engine::View* found = nullptr;

protected:
    void Awake() override { found = view().Find("label"); }
};

using Templates = EngineTest;

TEST_F(Templates, ComponentsWakeOnlyOnceTheWholeTemplateIsBuilt) {
    runtime.templates().Register("ItemDeck", [](Engine::View& root) {
        root.AddComponent<NeedsChild>();
        root.CreateChild("label");
    });
    Engine::View& list = MakeView("list");
    Engine::View* item = runtime.templates().Create("ItemDeck", &list);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name, "ItemDeck");
    EXPECT_EQ(item->parent(), &list);
    ASSERT_NE(item->GetComponent<NeedsChild>()->found, nullptr);
    EXPECT_EQ(item->GetComponent<NeedsChild>()->found->name, "label");
}

TEST_F(Templates, UnknownOrFailingTemplatesGiveNothingAndWakeNothing) {
    runtime.templates().Register("Broken", [&](Engine::View& root) {
        root.AddComponent<Recorder>(log, "broken");
        throw std::runtime_error("sem imagem");
    });
    EXPECT_EQ(runtime.templates().Create("Missing"), nullptr);
    EXPECT_EQ(runtime.templates().Create("Broken"), nullptr);
    runner.RunFrames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(runtime.sceneRoot().ChildCount(), 0u);
}

class Scenes : public EngineTest {
protected:
    void SetUp() override {
        runtime.scenes().Register("ChooseMode", [this](Engine::View& root) {
            root.CreateChild("modes").AddComponent<Recorder>(log, "modes");
        });
        runtime.scenes().Register("Login", [this](Engine::View& root) {
            root.CreateChild("login").AddComponent<Recorder>(log, "login");
        });
    }
};

TEST_F(Scenes, LoadingReplacesTheSceneAtTheEndOfTheFrame) {
    std::vector<std::string> loaded;
    runtime.scenes().sceneLoaded.Subscribe([&](const std::string& name) { loaded.push_back(name); });
    ASSERT_TRUE(runtime.scenes().Load("ChooseMode"));
    runner.RunFrames(1);
    EXPECT_EQ(runtime.scenes().activeScene(), "ChooseMode");
    Engine::Weak<Engine::View> modes(runtime.Find("modes"));
    ASSERT_TRUE(modes);

    Engine::View& audio = MakeView("AudioManager");
    audio.AddComponent<Recorder>(log, "audio");
    runtime.DontDestroyOnLoad(audio);
    Engine::Tweens::LocalMoveX(*modes.Get(), 500, 1);

    runtime.scenes().Load("Login");
    EXPECT_TRUE(modes) << "the old scene stays until the frame ends";
    log.clear();
    runner.RunFrames(1);
    EXPECT_FALSE(modes);
    EXPECT_NE(runtime.Find("login"), nullptr);
    EXPECT_NE(runtime.Find("AudioManager"), nullptr);
    EXPECT_EQ(runtime.tweens().ActiveCount(), 0u) << "tweens of the old scene end with it";
    EXPECT_EQ(loaded, (std::vector<std::string>{"ChooseMode", "Login"}));
    const Log expected{"modes:Start", "audio:Start", "modes:Update", "audio:Update", "modes:LateUpdate", "audio:LateUpdate",
                       "modes:OnDisable", "modes:OnDestroy", "login:Awake", "login:OnEnable"};
    EXPECT_EQ(log, expected);
}

TEST_F(Scenes, AnUnknownSceneIsRefusedAndNothingChanges) {
    runtime.scenes().Load("ChooseMode");
    runner.RunFrames(1);
    EXPECT_FALSE(runtime.scenes().Load("Lobby"));
    runner.RunFrames(1);
    EXPECT_EQ(runtime.scenes().activeScene(), "ChooseMode");
    EXPECT_NE(runtime.Find("modes"), nullptr);
}

} // namespace
