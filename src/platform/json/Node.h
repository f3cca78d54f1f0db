#pragma once
// A parsed or to-be-written JSON value. Numbers keep their text, so that an exact decimal
// survives both directions unchanged, and object members keep their order.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Json {

class Node {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Node() = default;
    static Node Null() { return Node(); }
    static Node Bool(bool value);
    // `text` must already be a valid JSON number.
    static Node Number(std::string text);
    static Node String(std::string text);
    static Node Array();
    static Node Object();

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool BoolValue() const { return flag_; }
    // The number's text or the string's content.
    const std::string& Text() const { return text_; }

    const std::vector<Node>& Items() const { return items_; }
    void Append(Node item);

    std::size_t MemberCount() const { return keys_.size(); }
    std::string_view KeyAt(std::size_t index) const { return keys_[index]; }
    const Node& ValueAt(std::size_t index) const { return items_[index]; }
    void Add(std::string key, Node value);
    // The last member whose name equals `name` ignoring ASCII case; nullptr when there is none.
    const Node* FindIgnoringCase(std::string_view name) const;

    // JSON text, compact or with each member and item on its own line indented by `indent`
    // spaces. Strings that are not valid UTF-8 have the bad bytes replaced.
    std::string Dump() const;
    std::string DumpIndented(int indent) const;

    static std::string_view KindName(Kind kind);

private:
    void DumpTo(std::string& out, int indent, int depth) const;

    Kind kind_ = Kind::Null;
    bool flag_ = false;
    std::string text_;
    std::vector<std::string> keys_;
    std::vector<Node> items_;
};

} // namespace Platform::Json
