#pragma once
// The whole-graph checks that follow reading: the root and every referenced id exist (references
// may point forward, so this waits for the end of the stream) and no object reaches itself.

#include "platform/nrbf/Graph.h"

namespace Platform::Nrbf {

// Throws FormatError naming the first fault found.
void CheckGraph(const Graph& graph, ObjectId rootId);

// The references an object holds, in order.
std::vector<ObjectId> ReferencesOf(const Object& object);

} // namespace Platform::Nrbf
