#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/input/PointerEvents.h"
#include "engine/math/Vector.h"
#include "platform/core/Event.h"

namespace Engine {
class ScrollRect;
}

namespace Tavo::Ludara {

class CarouselAvatar;

// A horizontal carousel on a scroll area whose content is a one-row grid of equal cells: it
// always comes to rest on a cell, slides to the next or previous one on the arrows, a long
// enough drag or a flick, and with wrapAround turns for ever by moving an end cell to the other
// end once a slide is over, without changing the picture.
class ScrollSnap : public Engine::Component, public Engine::IDragHandler, public Engine::IEndDragHandler {
public:
    int startingIndex = 0;
    bool wrapAround = false;
    float lerpTimeMilliSeconds = 200;
    // Percent of a cell a slow drag must move the content to change the cell.
    float triggerPercent = 5;
    // Pointer speed (canvas units per millisecond) above which a drag counts as a flick.
    float triggerAcceleration = 1;
    // Called with the player id of the avatar that a step moves to.
    Platform::Event<int> setIndexEvent;

    Platform::Event<> onLerpComplete;
    Platform::Event<int> onRelease;
    int actualIndex = 0;
    int cellIndex = 0;
    Engine::Weak<Engine::ScrollRect> scrollRect;
    Engine::Weak<Engine::View> content;
    Engine::Vec2 cellSize;
    bool indexChangeTriggered = false;
    bool isLerping = false;
    double lerpStartedAt = 0;
    Engine::Vec2 releasedPosition;
    Engine::Vec2 targetPosition;

    void SnapToIndex(int index);
    void SnapToNext();
    void SnapToPrev();
    // Jumps to a cell at once, when it is one the carousel can rest on.
    void MoveToIndex(int index);
    // The player id of the avatar at cellIndex; -1 when that cell has none.
    int GetCurrentPlayerId() const;
    // actualIndex modulo the number of cells, never negative.
    int CurrentIndex() const;

    void OnDrag(const Engine::PointerEventData& event) override;
    void OnEndDrag(const Engine::PointerEventData& event) override;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    std::vector<Engine::View*> Cells() const;
    std::vector<const CarouselAvatar*> Avatars() const;
    int LargestIndex() const;
    Engine::Vec2 TargetOf(int index) const;
    void SetIndex(int index);
    void StartSlide();
    void FinishSlide();
    void WrapStep();
    void AnnounceAvatar(const CarouselAvatar* avatar);
    const CarouselAvatar* NextAvatar() const;
    const CarouselAvatar* PrevAvatar() const;
    float ContentX() const;
    void SetContentX(float x);

    std::optional<Platform::Event<>::SubscriptionId> wrapStep_;
};

} // namespace Tavo::Ludara
