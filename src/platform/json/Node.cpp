#include "platform/json/Node.h"

#include <nlohmann/json.hpp>

namespace Platform::Json {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

void AppendQuoted(std::string& out, const std::string& text) {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

Node Node::Bool(bool value) {
    Node node;
    node.kind_ = Kind::Bool;
    node.flag_ = value;
    return node;
}

Node Node::Number(std::string text) {
    Node node;
    node.kind_ = Kind::Number;
    node.text_ = std::move(text);
    return node;
}

Node Node::String(std::string text) {
    Node node;
    node.kind_ = Kind::String;
    node.text_ = std::move(text);
    return node;
}

Node Node::Array() {
    Node node;
    node.kind_ = Kind::Array;
    return node;
}

Node Node::Object() {
    Node node;
    node.kind_ = Kind::Object;
    return node;
}

void Node::Append(Node item) { items_.push_back(std::move(item)); }

void Node::Add(std::string key, Node value) {
    keys_.push_back(std::move(key));
    items_.push_back(std::move(value));
}

const Node* Node::FindIgnoringCase(std::string_view name) const {
    if (kind_ != Kind::Object) return nullptr;
    for (std::size_t i = keys_.size(); i-- > 0;) {
        if (EqualsIgnoringCase(keys_[i], name)) return &items_[i];
    }
    return nullptr;
}

std::string Node::Dump() const {
    std::string out;
    DumpTo(out, -1, 0);
    return out;
}

std::string Node::DumpIndented(int indent) const {
    std::string out;
    DumpTo(out, indent, 0);
    out += '\n';
    return out;
}

void Node::DumpTo(std::string& out, int indent, int depth) const {
    // Before an item or a closing bracket: nothing when compact, else a line break and indent.
    const auto breakLine = [&](int level) {
        if (indent < 0) return;
        out += '\n';
        out.append(static_cast<std::size_t>(indent * level), ' ');
    };
    switch (kind_) {
    case Kind::Null: out += "null"; return;
    case Kind::Bool: out += flag_ ? "true" : "false"; return;
    case Kind::Number: out += text_; return;
    case Kind::String: AppendQuoted(out, text_); return;
    case Kind::Array:
    case Kind::Object: {
        const bool object = kind_ == Kind::Object;
        out += object ? '{' : '[';
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (i > 0) out += ',';
            breakLine(depth + 1);
            if (object) {
                AppendQuoted(out, keys_[i]);
                out += indent < 0 ? ":" : ": ";
            }
            items_[i].DumpTo(out, indent, depth + 1);
        }
        if (!items_.empty()) breakLine(depth);
        out += object ? '}' : ']';
        return;
    }
    }
}

std::string_view Node::KindName(Kind kind) {
    switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return "a flag";
    case Kind::Number: return "a number";
    case Kind::String: return "a text";
    case Kind::Array: return "a list";
    case Kind::Object: return "an object";
    }
    return "?";
}

} // namespace Platform::Json
