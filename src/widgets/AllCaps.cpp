#include "widgets/AllCaps.h"

#include "platform/text/TextNormalizer.h"

namespace Tavo::Ludara {

void AllCaps::Start() {
    if (Engine::InputField* field = inputLogin.Get()) {
        field->onValueChanged.Subscribe(Watch(), [this](const std::string&) { UpperString(); });
    }
}

void AllCaps::UpperString() {
    Engine::InputField* field = inputLogin.Get();
    if (field == nullptr) return;
    std::string upper = Platform::Text::TextNormalizer::ToUpper(field->text());
    // Setting the same text again would only raise the change once more.
    if (upper != field->text()) field->SetText(std::move(upper));
}

} // namespace Tavo::Ludara
