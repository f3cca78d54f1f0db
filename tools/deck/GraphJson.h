#pragma once
// Any stream's object graph as JSON: a class is an object with "$class" and its members, an
// array is an array (nested by dimension), a string is a string, references are followed.
// Decimals are strings (exact), dates and time spans small objects with their ticks.

#include <nlohmann/json.hpp>

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Result.h"

namespace Tavo::Ludara::DeckTool {

// Fails when shared objects expand past a bound or the graph nests too deep to print.
Platform::Nrbf::Result<nlohmann::ordered_json> GraphToJson(const Platform::Nrbf::Graph& graph);

// A float as the shortest decimal that reads back as the same float (0.1f prints as 0.1).
nlohmann::ordered_json FloatToJson(float value);

} // namespace Tavo::Ludara::DeckTool
