#pragma once
// The popup frame on the headless presentation layer: the canvas and message templates, two
// templates of the tests' own (a plain panel, and one whose builder fails), the data and asset
// folders the click sound needs, and the log.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/popups/PopupManager.h"
#include "app/popups/PopupMessage.h"
#include "app/popups/PopupTemplates.h"
#include "engine/render/PresentationFixture.h"
#include "engine/ui/Image.h"
#include "platform/core/AssetFolder.h"
#include "platform/core/Log.h"
#include "platform/storage/TempDataFolder.h"

namespace PopupTesting {

inline constexpr const char* kPlain = "PopupPlain";
inline constexpr const char* kBroken = "PopupBroken";

class PopupTest : public EngineTesting::PresentationTest {
public:
    StorageTest::TempDataFolder dataFolder;
    std::vector<std::string> errors;

    PopupTest() {
        Platform::AssetFolder::Set(LUDARA_SOURCE_DIR "/assets");
        Platform::Log::SetSink([this](Platform::LogLevel level, std::string_view line) {
            if (level == Platform::LogLevel::Error) errors.emplace_back(line);
        });
        Tavo::Ludara::PopupTemplates::Register(runtime.templates());
        runtime.templates().Register(kPlain, [](Engine::View& root) {
            Engine::View& panel = root.CreateChild("Panel");
            panel.sizeDelta = {600, 400};
            panel.AddComponent<Engine::Image>();
        });
        runtime.templates().Register(kBroken, [](Engine::View&) { throw std::runtime_error("no parts"); });
    }
    ~PopupTest() override { Platform::Log::SetSink({}); }

    static Tavo::Ludara::PopupManager& Manager() { return Tavo::Ludara::PopupManager::instance(); }

    // Frames until `seconds` of game time have passed (on the 60 Hz clock).
    void Wait(double seconds) { Frame(static_cast<int>(seconds / kStep + 0.5)); }

    Engine::View* Canvas() const { return Manager().canvasPopup.Get(); }
    Engine::View* Background() const {
        Engine::View* canvas = Canvas();
        return canvas != nullptr ? &canvas->GetChild(0) : nullptr;
    }
    float BackgroundAlpha() const { return Background()->color.a; }
    std::size_t OpenCount() const { return Manager().popupStack.size(); }

    // A tap on the middle of a button, through the real input path.
    void Press(const Engine::Weak<Engine::Button>& button) { Tap(button->view()); }

    Tavo::Ludara::PopupMessage& OpenMessage(const std::string& title) {
        Engine::View* root = Manager().OpenPopup(Tavo::Ludara::PopupMessage::kName);
        if (root == nullptr) throw std::runtime_error("the message popup did not open");
        auto& message = *root->GetComponent<Tavo::Ludara::PopupMessage>();
        message.Configure(title, "", [] {});
        return message;
    }
};

} // namespace PopupTesting
