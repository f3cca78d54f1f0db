#include "engine/widgets/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/View.h"

namespace Engine {
namespace {

int Rows(std::size_t count, int columns) {
    return columns > 0 ? static_cast<int>((count + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns)) : 0;
}

} // namespace

int GridLayoutGroup::Columns(std::size_t childCount) const {
    const int count = std::max(constraintCount, 1);
    switch (constraint) {
    case Constraint::FixedColumnCount: return count;
    case Constraint::FixedRowCount: return std::max(Rows(childCount, count), 1);
    case Constraint::Flexible: break;
    }
    const float width = ContentSize().x;
    const int fit = static_cast<int>(std::floor((width + spacing.x) / std::max(cellSize.x + spacing.x, 1e-3f)));
    return std::max(fit, 1);
}

Vec2 GridLayoutGroup::PreferredSize() const {
    const std::size_t count = LayoutChildren().size();
    const int columns = std::min(Columns(count), std::max(static_cast<int>(count), 1));
    const int rows = Rows(count, columns);
    auto extent = [](int cells, float cell, float gap) { return cells > 0 ? cells * cell + (cells - 1) * gap : 0.0f; };
    return {extent(columns, cellSize.x, spacing.x) + padding.left + padding.right,
            extent(rows, cellSize.y, spacing.y) + padding.top + padding.bottom};
}

void GridLayoutGroup::Arrange() {
    const std::vector<View*> children = LayoutChildren();
    if (children.empty()) return;
    const int columns = std::min(Columns(children.size()), static_cast<int>(children.size()));
    const int rows = Rows(children.size(), columns);
    const Vec2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    const Vec2 start = (ContentSize() - block) * AlignmentFraction() + Vec2{padding.left, padding.top};
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        Place(*children[i], start + Vec2{column * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y)}, cellSize);
    }
}

} // namespace Engine
