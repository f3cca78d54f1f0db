#include "platform/nrbf/GraphCheck.h"

#include <string>
#include <unordered_map>

#include "platform/nrbf/ByteReader.h"

namespace Platform::Nrbf {
namespace {

const std::vector<Value>* ValuesOf(const Object& object) {
    if (const auto* owner = std::get_if<ClassObject>(&object.body)) return &owner->values;
    if (const auto* array = std::get_if<ArrayObject>(&object.body)) return &array->elements;
    return nullptr;
}

void CheckReferencesExist(const Graph& graph) {
    for (const Object& object : graph.Objects()) {
        for (ObjectId target : ReferencesOf(object)) {
            if (graph.Find(target) == nullptr) {
                throw FormatError("object " + std::to_string(object.id) + " refers to object " +
                                  std::to_string(target) + ", which the stream never defines");
            }
        }
    }
}

// Depth-first with an explicit stack, so a long chain cannot exhaust the call stack.
void CheckAcyclic(const Graph& graph) {
    enum class Mark : std::uint8_t { Open, Done };
    std::unordered_map<ObjectId, Mark> marks;
    struct Frame {
        ObjectId id;
        std::vector<ObjectId> targets;
        std::size_t next = 0;
    };
    for (const Object& start : graph.Objects()) {
        if (marks.contains(start.id)) continue;
        std::vector<Frame> stack;
        stack.push_back(Frame{start.id, ReferencesOf(start)});
        marks[start.id] = Mark::Open;
        while (!stack.empty()) {
            Frame& frame = stack.back();
            if (frame.next == frame.targets.size()) {
                marks[frame.id] = Mark::Done;
                stack.pop_back();
                continue;
            }
            const ObjectId target = frame.targets[frame.next++];
            const auto mark = marks.find(target);
            if (mark != marks.end()) {
                if (mark->second == Mark::Open) {
                    throw FormatError("object " + std::to_string(target) + " refers back to itself");
                }
                continue;
            }
            marks[target] = Mark::Open;
            stack.push_back(Frame{target, ReferencesOf(*graph.Find(target))});
        }
    }
}

} // namespace

std::vector<ObjectId> ReferencesOf(const Object& object) {
    std::vector<ObjectId> targets;
    if (const auto* values = ValuesOf(object)) {
        for (const Value& value : *values) {
            if (const auto* ref = std::get_if<Ref>(&value)) targets.push_back(ref->id);
        }
    }
    return targets;
}

void CheckGraph(const Graph& graph, ObjectId rootId) {
    if (graph.Find(rootId) == nullptr) {
        throw FormatError("the root object " + std::to_string(rootId) + " is not in the stream");
    }
    CheckReferencesExist(graph);
    CheckAcyclic(graph);
}

} // namespace Platform::Nrbf
