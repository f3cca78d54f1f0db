#include "match/guess/MiniWaitingSpinner.h"

#include "engine/core/View.h"
#include "engine/tween/Tweens.h"

namespace Tavo::Ludara {

void MiniWaitingSpinner::OnEnable() {
    Engine::View& spinner = view();
    Engine::Tweens::Kill(spinner);
    spinner.localEulerAngles = {};
    Engine::Tweens::LocalRotate(spinner, {0, 0, -360}, kSecondsPerTurn, Engine::RotateMode::FastBeyond360)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Restart);
}

void MiniWaitingSpinner::OnDisable() { Engine::Tweens::Kill(view()); }

} // namespace Tavo::Ludara
