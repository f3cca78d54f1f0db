#include "local/choose/SelectPlayerTemplate.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "local/choose/SelectPlayer.h"
#include "match/answer/AnswerPopupTemplates.h"
#include "ui/Buttons.h"
#include "ui/Label.h"
#include "ui/Metrics.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"
#include "ui/TextField.h"

namespace Tavo::Ludara {
namespace {


constexpr float kFigureSize = 92;
constexpr float kEdge = 22;
constexpr float kRemoveSize = 76;
constexpr float kFieldWidth = 820;
constexpr float kFieldHeight = 76;
constexpr float kNameFontSize = 34;

// The figure: a ring in the player's colour around a light well with the pawn in the same colour.
void MakeFigure(Engine::View& root, SelectPlayer& entry) {
    const float x = -SelectPlayerTemplate::kSize.x / 2 + kEdge + kFigureSize / 2;
    // The ring is the colour sample's button: tapping it calls OnClickColor.
    Engine::View& ring = Ui::RoundedButton(root, "avatarBorder", {x, 0}, {kFigureSize, kFigureSize}, Palette::kWhite,
                                             kFigureSize / 2, entry, [&entry] { entry.OnClickColor(); });
    entry.avatarBorder = ring.GetComponent<Engine::Shape>();

    Engine::View& well = Engine::Place(ring, "FigureWell", {}, {kFigureSize - 16, kFigureSize - 16});
    well.color = Palette::kFigureWell;
    auto& wellShape = well.AddComponent<Engine::Shape>();
    wellShape.kind = Engine::Shape::Kind::Circle;
    wellShape.raycastTarget = false;
    entry.bonecoDefault = &Ui::Label(well, "bonecoDefault", {0, 3}, {kFigureSize, kFigureSize},
                                     AnswerPopupTemplates::kFigureGlyph, {.fontSize = 66, .wrap = false});
}

void MakeNameField(Engine::View& root, SelectPlayer& entry) {
    const float left = -SelectPlayerTemplate::kSize.x / 2 + kEdge * 2 + kFigureSize;
    Engine::View& view =
        Ui::MakeInputField(root, "inputName", {left + kFieldWidth / 2, 0}, SelectPlayerTemplate::kPlaceholder);
    view.sizeDelta = {kFieldWidth, kFieldHeight};
    auto* field = view.GetComponent<Engine::InputField>();
    field->characterLimit = SelectPlayer::kNameLimit;
    for (const char* part : {"Text", "Placeholder"}) {
        if (Engine::View* label = view.FindDescendant(part)) label->GetComponent<Engine::Text>()->fontSize = kNameFontSize;
    }
    entry.inputName = field;
}

void MakeRemoveButton(Engine::View& root, SelectPlayer& entry) {
    const float x = SelectPlayerTemplate::kSize.x / 2 - kEdge - kRemoveSize / 2;
    Engine::View& button = Ui::RoundedButton(root, "OnClickX", {x, 0}, {kRemoveSize, kRemoveSize}, Palette::kWell,
                                               kRemoveSize / 2, entry, [&entry] { entry.OnClickX(); });
    Ui::Label(button, "Glyph", {0, 2}, {kRemoveSize, kRemoveSize}, "\u2715",
              {.fontSize = 36, .bold = true, .wrap = false});
}

} // namespace

void SelectPlayerTemplate::Register(Engine::TemplateRegistry& registry) { registry.Register(kName, Build); }

void SelectPlayerTemplate::Build(Engine::View& root) {
    root.sizeDelta = kSize;
    Ui::AddRounded(root, Palette::kRow, Ui::Metrics::kPanelCorner);
    auto& entry = root.AddComponent<SelectPlayer>();
    MakeFigure(root, entry);
    MakeNameField(root, entry);
    MakeRemoveButton(root, entry);
}

} // namespace Tavo::Ludara
