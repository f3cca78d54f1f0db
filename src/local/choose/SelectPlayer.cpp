#include "local/choose/SelectPlayer.h"

#include <algorithm>

#include "app/audio/Audio.h"
#include "app/audio/ClipNames.h"
#include "engine/core/Runtime.h"
#include "engine/core/View.h"
#include "local/choose/ChooseMode.h"
#include "local/game/LocalMatchRandom.h"
#include "match/controller/MatchColors.h"
#include "match/records/Player.h"
#include "ui/RingOutline.h"

namespace Tavo::Ludara {
namespace {

bool IsHeld(int index) { return std::ranges::find(SelectPlayer::selectedColorIndex, index) != SelectPlayer::selectedColorIndex.end(); }

int ColorCount() { return static_cast<int>(Player::Colors.size()); }

} // namespace

void SelectPlayer::ResetSharedColors() {
    selectedColorIndex.clear();
    contador = 0;
}

MatchColor SelectPlayer::SelectColor(int i) {
    const int count = ColorCount();
    if (static_cast<int>(selectedColorIndex.size()) >= count) return kAllHeldColor;
    int chosen = 0;
    if (i < 0) {
        do chosen = static_cast<int>(LocalMatchRandom::Below(static_cast<std::size_t>(count)));
        while (IsHeld(chosen));
    } else {
        chosen = i % count;
        while (IsHeld(chosen)) chosen = (chosen + 1) % count;
    }
    ReleaseColor();
    colorIndex = chosen;
    selectedColorIndex.push_back(chosen);
    contador = chosen;
    return Player::Colors[static_cast<std::size_t>(chosen)];
}

void SelectPlayer::OnClickColor() {
    Kelto::Audio::Play(ClipNames::kClick);
    ++contador;
    ShowColor(SelectColor(contador % ColorCount()));
}

void SelectPlayer::OnClickX() {
    // A second tap before the entry is gone must not take a second seat off the count.
    if (view().IsDestroying()) return;
    Kelto::Audio::Play(ClipNames::kClick);
    if (ChooseMode* screen = chooseMode.Get()) screen->OnClickMinus();
    ReleaseColor();
    Engine::Destroy(view());
}

std::string SelectPlayer::Name() const {
    const Engine::InputField* field = inputName.Get();
    return field != nullptr ? field->text() : std::string();
}

MatchColor SelectPlayer::Color() const {
    const Engine::Text* figure = bonecoDefault.Get();
    if (figure == nullptr) return kAllHeldColor;
    const Engine::Color shown = figure->view().color;
    return {shown.r, shown.g, shown.b, shown.a};
}

void SelectPlayer::Start() {
    if (Engine::View* canvas = runtime().FindWithTag(ChooseMode::kCanvasTag)) chooseMode = canvas->GetComponent<ChooseMode>();
    ShowColor(SelectColor(-1));
}

void SelectPlayer::ShowColor(MatchColor color) {
    const Engine::Color shown = ToEngine(color);
    if (Engine::Text* figure = bonecoDefault.Get()) figure->view().color = shown;
    if (Engine::Graphic* border = avatarBorder.Get()) Ui::TintRing(border->view(), shown);
}

void SelectPlayer::ReleaseColor() {
    if (colorIndex == kNoColor) return;
    if (auto held = std::ranges::find(selectedColorIndex, colorIndex); held != selectedColorIndex.end()) selectedColorIndex.erase(held);
    colorIndex = kNoColor;
}

} // namespace Tavo::Ludara
