#include "widgets/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/View.h"
#include "engine/widgets/GridLayoutGroup.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/ScrollRect.h"
#include "widgets/CarouselAvatar.h"

namespace Tavo::Ludara {

namespace {
constexpr float kArrivedDistance = 0.001f;
}

void ScrollSnap::Awake() {
    if (!view().alphaGroup) view().AddAlphaGroup();
    if (!scrollRect) scrollRect = GetComponent<Engine::ScrollRect>();
    if (!content && scrollRect) content = scrollRect->content;
}

void ScrollSnap::Start() {
    // A scroll area set up in code may get its content after this component woke.
    if (!scrollRect) scrollRect = GetComponent<Engine::ScrollRect>();
    if (!content && scrollRect) content = scrollRect->content;
    if (const Engine::View* area = content.Get()) {
        if (const auto* grid = area->GetComponent<Engine::GridLayoutGroup>()) cellSize = grid->cellSize;
    }
    actualIndex = startingIndex;
    cellIndex = startingIndex;
    const int count = static_cast<int>(Cells().size());
    if (Engine::View* area = content.Get()) {
        SetContentX(-cellSize.x * static_cast<float>(cellIndex));
        area->sizeDelta.x = cellSize.x * static_cast<float>(count) - area->parent()->RectSize().x *
                                                                          (area->anchorMax.x - area->anchorMin.x);
    }
    if (startingIndex < count) MoveToIndex(startingIndex);
}

// Cells are the content's children that take part in its layout, counted afresh every time.
std::vector<Engine::View*> ScrollSnap::Cells() const {
    std::vector<Engine::View*> cells;
    const Engine::View* area = content.Get();
    if (area == nullptr) return cells;
    for (std::size_t i = 0; i < area->ChildCount(); ++i) {
        Engine::View& child = area->GetChild(i);
        const auto* element = child.GetComponent<Engine::LayoutElement>();
        if (child.activeSelf() && (element == nullptr || !element->ignoreLayout)) cells.push_back(&child);
    }
    return cells;
}

std::vector<const CarouselAvatar*> ScrollSnap::Avatars() const {
    std::vector<const CarouselAvatar*> avatars;
    const Engine::View* area = content.Get();
    if (area == nullptr) return avatars;
    for (std::size_t i = 0; i < area->ChildCount(); ++i) {
        if (const auto* avatar = area->GetChild(i).GetComponentInChildren<CarouselAvatar>(true)) avatars.push_back(avatar);
    }
    return avatars;
}

int ScrollSnap::LargestIndex() const {
    if (cellSize.x <= 0) return 0;
    const int visible = static_cast<int>(std::floor(view().RectSize().x / cellSize.x));
    return static_cast<int>(Cells().size()) - visible;
}

Engine::Vec2 ScrollSnap::TargetOf(int index) const {
    const Engine::View* area = content.Get();
    return {-static_cast<float>(index) * cellSize.x, area != nullptr ? area->anchoredPosition.y : 0};
}

float ScrollSnap::ContentX() const { return content ? content->anchoredPosition.x : 0; }

void ScrollSnap::SetContentX(float x) {
    if (Engine::View* area = content.Get()) area->anchoredPosition.x = x;
}

void ScrollSnap::SetIndex(int index) {
    actualIndex += index - cellIndex;
    cellIndex = index;
}

void ScrollSnap::MoveToIndex(int index) {
    if (index >= 0 && index <= LargestIndex()) SetIndex(index);
    onRelease.Invoke(cellIndex);
    if (Engine::View* area = content.Get()) area->anchoredPosition = TargetOf(cellIndex);
}

void ScrollSnap::SnapToIndex(int index) {
    const int largest = LargestIndex();
    if (wrapAround && largest > 0) {
        SetIndex(index);
        // One wrap step per slide, however many steps were asked for while it runs.
        if (!wrapStep_) wrapStep_ = onLerpComplete.Subscribe([this] { WrapStep(); });
    } else if (index >= 0 && index <= largest) {
        SetIndex(index);
    }
    onRelease.Invoke(cellIndex);
    StartSlide();
}

void ScrollSnap::StartSlide() {
    if (Engine::ScrollRect* area = scrollRect.Get()) area->StopMovement();
    releasedPosition = content ? content->anchoredPosition : Engine::Vec2{};
    targetPosition = TargetOf(cellIndex);
    lerpStartedAt = Engine::Time::time();
    view().alphaGroup->blocksRaycasts = false;
    isLerping = true;
}

void ScrollSnap::LateUpdate() {
    if (!isLerping) return;
    // The scroll area would otherwise glide on from the release and fight the slide.
    if (Engine::ScrollRect* area = scrollRect.Get()) area->StopMovement();
    const double elapsedMs = (Engine::Time::time() - lerpStartedAt) * 1000.0;
    const float t = std::clamp(static_cast<float>(elapsedMs / lerpTimeMilliSeconds), 0.0f, 1.0f);
    SetContentX(releasedPosition.x + (targetPosition.x - releasedPosition.x) * t);
    if (std::fabs(ContentX() - targetPosition.x) < kArrivedDistance) FinishSlide();
}

void ScrollSnap::FinishSlide() {
    isLerping = false;
    view().alphaGroup->blocksRaycasts = true;
    onLerpComplete.Invoke();
    if (wrapStep_) {
        onLerpComplete.Unsubscribe(*wrapStep_);
        wrapStep_.reset();
    }
}

// Moves an end cell to the other end and the content by one cell the other way, so the
// carousel has a cell beyond the one it rests on in both directions.
void ScrollSnap::WrapStep() {
    const std::vector<Engine::View*> cells = Cells();
    if (cells.empty()) return;
    if (cellIndex < 1) {
        cells.back()->SetAsFirstSibling();
        cellIndex += 1;
        SetContentX(ContentX() - cellSize.x);
    } else if (cellIndex >= LargestIndex()) {
        cells.front()->SetAsLastSibling();
        cellIndex -= 1;
        SetContentX(ContentX() + cellSize.x);
    }
}

const CarouselAvatar* ScrollSnap::NextAvatar() const {
    const std::vector<const CarouselAvatar*> avatars = Avatars();
    if (content && content->ChildCount() == 1) return avatars.empty() ? nullptr : avatars.front();
    const auto next = static_cast<std::size_t>(cellIndex + 1);
    return cellIndex + 1 >= 0 && next < avatars.size() ? avatars[next] : nullptr;
}

const CarouselAvatar* ScrollSnap::PrevAvatar() const {
    const std::vector<const CarouselAvatar*> avatars = Avatars();
    if (cellIndex - 1 < 0) return avatars.empty() ? nullptr : avatars.back();
    const auto prev = static_cast<std::size_t>(cellIndex - 1);
    return prev < avatars.size() ? avatars[prev] : nullptr;
}

void ScrollSnap::AnnounceAvatar(const CarouselAvatar* avatar) {
    // Past the end of a carousel that does not wrap there is no avatar to announce.
    if (avatar != nullptr) setIndexEvent.Invoke(avatar->CarouselPlayerId());
}

void ScrollSnap::SnapToNext() {
    AnnounceAvatar(NextAvatar());
    SnapToIndex(cellIndex + 1);
}

void ScrollSnap::SnapToPrev() {
    AnnounceAvatar(PrevAvatar());
    SnapToIndex(cellIndex - 1);
}

int ScrollSnap::GetCurrentPlayerId() const {
    const std::vector<const CarouselAvatar*> avatars = Avatars();
    const auto index = static_cast<std::size_t>(cellIndex);
    return cellIndex >= 0 && index < avatars.size() ? avatars[index]->CarouselPlayerId() : -1;
}

int ScrollSnap::CurrentIndex() const {
    const int count = static_cast<int>(Cells().size());
    if (count == 0) return 0;
    return ((actualIndex % count) + count) % count;
}

void ScrollSnap::OnDrag(const Engine::PointerEventData& event) {
    const float speed = event.delta.x / (Engine::Time::deltaTime() * 1000.0f);
    if (std::isfinite(speed) && std::fabs(speed) > triggerAcceleration) indexChangeTriggered = true;
}

void ScrollSnap::OnEndDrag(const Engine::PointerEventData& event) {
    bool change = indexChangeTriggered;
    indexChangeTriggered = false;
    if (cellSize.x > 0) {
        const float moved = std::fabs((ContentX() + static_cast<float>(cellIndex) * cellSize.x) / cellSize.x) * 100.0f;
        change = change || moved > triggerPercent;
    }
    if (!change) {
        StartSlide();
        return;
    }
    // Dragged to the left: the cells move left and the next one comes in.
    const int direction = event.position.x < event.pressPosition.x ? 1 : -1;
    AnnounceAvatar(direction > 0 ? NextAvatar() : PrevAvatar());
    SnapToIndex(cellIndex + direction);
}

} // namespace Tavo::Ludara
