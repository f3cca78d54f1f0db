#pragma once
// A named colour. Every colour made gets the next id (0 for the first in the process) and joins
// LIST, in creation order; the profile's history rows index LIST by a colour number.

#include <string>
#include <utility>
#include <vector>

#include "match/records/MatchColor.h"

namespace Tavo::Ludara {

class TavoColor {
public:
    TavoColor(std::string colorName, MatchColor value) : id(NextId()), name(std::move(colorName)), color(value) {
        List().push_back(this);
    }
    virtual ~TavoColor() = default;
    TavoColor(const TavoColor&) = delete;
    TavoColor& operator=(const TavoColor&) = delete;

    const int id;
    const std::string name;
    const MatchColor color;

    // Every colour made so far, in creation order.
    static const std::vector<const TavoColor*>& LIST() { return List(); }

private:
    static std::vector<const TavoColor*>& List() {
        static std::vector<const TavoColor*> list;
        return list;
    }
    static int NextId() {
        static int idCount = 0;
        return idCount++;
    }
};

} // namespace Tavo::Ludara
