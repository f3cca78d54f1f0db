// The gallery as scripts will drive it: by view names, through taps, keys and text.
#include "engine/gallery/GalleryScene.h"

#include <gtest/gtest.h>

#include "engine/input/Raycaster.h"
#include "engine/render/PresentationFixture.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Toggle.h"

namespace EngineTesting {
namespace {

class GalleryTest : public PresentationTest {
public:
    GalleryTest() {
        Engine::GalleryScene::Register(runtime);
        runtime.scenes().Load(Engine::GalleryScene::kName);
        Frame(2);
    }
    Engine::View& Named(const char* name) {
        Engine::View* view = runtime.Find(name);
        if (view == nullptr) ADD_FAILURE() << "no view " << name;
        return view != nullptr ? *view : runtime.sceneRoot();
    }
    std::string TextOf(const char* name) { return Named(name).GetComponent<Engine::Text>()->text; }
};

TEST_F(GalleryTest, EveryWidgetIsThereAndNothingCoversIt) {
    for (const char* name : {"buttonPrimary", "buttonSecondary", "buttonDisabled", "toggleSound", "toggleMusic",
                             "toggleEasy", "inputFieldName", "inputFieldPassword", "inputFieldReadOnly",
                             "dropdownLevel", "scrollList"}) {
        Engine::View& view = Named(name);
        EXPECT_EQ(Engine::Raycaster::CoveringView(runtime, view, CentreOf(view)), nullptr) << name;
        EXPECT_EQ(Engine::Raycaster::Raycast(runtime, CentreOf(view)).Top()->IsChildOf(view), true) << name;
    }
}

TEST_F(GalleryTest, ButtonsCountOnlyUsableClicks) {
    Tap(Named("buttonPrimary"));
    Tap(Named("buttonPrimary"));
    Tap(Named("buttonDisabled"));
    EXPECT_EQ(TextOf("textClicks"), "Clicks: 2");
}

TEST_F(GalleryTest, TypingANameEchoesItAndTabMovesToThePassword) {
    Tap(Named("inputFieldName"));
    Type("Conceição");
    Frame();
    EXPECT_EQ(TextOf("textEcho"), "Hello, Conceição");
    PressKey(Engine::Key::Tab);
    Frame();
    EXPECT_TRUE(Named("inputFieldPassword").GetComponent<Engine::InputField>()->isFocused());
    Type("segredo123456");
    Frame();
    EXPECT_EQ(Named("inputFieldPassword").GetComponent<Engine::InputField>()->text(), "segredo12345")
        << "the password field keeps 12 characters";
}

TEST_F(GalleryTest, TogglesDropdownAndListRespond) {
    Tap(Named("toggleMusic"));
    EXPECT_EQ(TextOf("textToggles"), "Sound on, music on");
    Tap(Named("toggleHard"));
    EXPECT_TRUE(Named("toggleHard").GetComponent<Engine::Toggle>()->isOn());
    EXPECT_FALSE(Named("toggleMedium").GetComponent<Engine::Toggle>()->isOn());

    Tap(Named("dropdownLevel"));
    Tap(Named("Item 2"));
    EXPECT_EQ(TextOf("textLevel"), "Level: Hard");

    auto* scroll = Named("scrollList").GetComponent<Engine::ScrollRect>();
    PushMouse(SDL_MOUSEMOTION, CentreOf(Named("scrollList")));
    Wheel(-3);
    Frame();
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
    Tap(CentreOf(Named("scrollList")));
    EXPECT_EQ(TextOf("textScrollChoice").rfind("Chosen: Item ", 0), 0u) << TextOf("textScrollChoice");
    EXPECT_NE(TextOf("textScrollChoice"), "Chosen: Item 1") << "the list moved before the tap";
}

} // namespace
} // namespace EngineTesting
