#pragma once
// Children in cells of one size, filled row by row from the top-left. The column count follows
// the width (Flexible) or is fixed, directly or through a fixed row count.

#include "engine/widgets/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vec2 PreferredSize() const override;
    void Arrange() override;
    int Columns(std::size_t childCount) const;
};

} // namespace Engine
