#include "platform/json/DocumentParser.h"

#include <exception>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform::Json {
namespace {

// Builds Nodes from nlohmann's event parser, which validates the syntax and UTF-8 and hands
// over every number's original text.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Put(Node::Null()); }
    bool boolean(bool value) override { return Put(Node::Bool(value)); }
    bool number_integer(number_integer_t value) override { return Put(Node::Number(std::to_string(value))); }
    bool number_unsigned(number_unsigned_t value) override { return Put(Node::Number(std::to_string(value))); }
    bool number_float(number_float_t, const string_t& text) override { return Put(Node::Number(text)); }
    bool string(string_t& value) override { return Put(Node::String(std::move(value))); }
    bool binary(binary_t&) override { return Refuse("binary values are not JSON"); }
    bool start_object(std::size_t) override { return Open(Node::Object()); }
    bool key(string_t& name) override {
        keys_.back() = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Node::Array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
        if (error_.empty()) error_ = "malformed JSON at byte " + std::to_string(position) + ": " + error.what();
        return false;
    }

    const std::string& Error() const { return error_; }
    Node TakeRoot() { return std::move(root_); }

private:
    bool Put(Node value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (open_.back().GetKind() == Node::Kind::Object) {
            open_.back().Add(std::move(keys_.back()), std::move(value));
        } else {
            open_.back().Append(std::move(value));
        }
        return true;
    }
    bool Open(Node container) {
        if (static_cast<int>(open_.size()) >= kMaxDepth) return Refuse("the document is nested too deeply");
        open_.push_back(std::move(container));
        keys_.emplace_back();
        return true;
    }
    bool Close() {
        Node done = std::move(open_.back());
        open_.pop_back();
        keys_.pop_back();
        return Put(std::move(done));
    }
    bool Refuse(std::string reason) {
        error_ = std::move(reason);
        return false;
    }

    Node root_;
    std::vector<Node> open_;
    std::vector<std::string> keys_;
    std::string error_;
};

} // namespace

ParsedDocument ParseDocument(std::string_view text) {
    TreeBuilder builder;
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& error) {
        return std::string("malformed JSON: ") + error.what();
    }
    if (!ok) return builder.Error().empty() ? std::string("malformed JSON") : builder.Error();
    return builder.TakeRoot();
}

} // namespace Platform::Json
