// The match header: its full-screen button starts hidden and its settings button opens the
// settings popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/PresentationFixture.h"
#include "match/header/GameHeader.h"
#include "match/header/GameHeaderTemplate.h"
#include "platform/core/AssetFolder.h"

namespace {

using Tavo::Ludara::GameHeader;

class GameHeaderTest : public EngineTesting::PresentationTest {
public:
    void SetUp() override {
        Platform::AssetFolder::Set(LUDARA_SOURCE_DIR "/assets");
        Tavo::Ludara::GameHeaderTemplate::Register(runtime.templates());
        root = runtime.templates().Create(GameHeader::kTemplateName);
        ASSERT_NE(root, nullptr);
        header = root->GetComponent<GameHeader>();
        Frame();
    }
    Engine::View* root = nullptr;
    GameHeader* header = nullptr;
};

TEST_F(GameHeaderTest, FullScreenButtonIsHiddenOnceSetUp) {
    ASSERT_TRUE(header->buttonFullscreen);
    EXPECT_FALSE(header->buttonFullscreen->activeSelf());
    EXPECT_EQ(root->FindDescendant("buttonFullscreen"), header->buttonFullscreen.Get());
}

TEST_F(GameHeaderTest, TappingSettingsOpensTheSettingsPopup) {
    std::vector<std::string> opened;
    header->openPopup = [&opened](std::string_view name) { opened.emplace_back(name); };
    Engine::View* settings = root->FindDescendant("OnClickSettings");
    ASSERT_NE(settings, nullptr);
    Tap(*settings);
    EXPECT_EQ(opened, std::vector<std::string>{"PopupSettings"});
}

TEST_F(GameHeaderTest, WithoutAPopupManagerTheSettingsTemplateIsCreated) {
    runtime.templates().Register("PopupSettings", [](Engine::View&) {});
    Tap(*root->FindDescendant("OnClickSettings"));
    EXPECT_NE(runtime.Find("PopupSettings"), nullptr);
}

} // namespace
