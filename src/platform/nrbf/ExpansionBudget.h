#pragma once
// How many values a mapper may still produce. The graph may share one list among many owners, so
// a small stream can stand for a huge record; mappers spend from this budget as they copy values
// out and stop with an error when it runs out.

#include <cstddef>

#include "platform/nrbf/Limits.h"

namespace Platform::Nrbf {

class ExpansionBudget {
public:
    explicit ExpansionBudget(std::size_t values = Limits{}.maxValues) : left_(values) {}

    bool Spend(std::size_t values) {
        if (values > left_) return false;
        left_ -= values;
        return true;
    }

private:
    std::size_t left_;
};

} // namespace Platform::Nrbf
