#include "tools/deck/GraphJson.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Tavo::Ludara::DeckTool {
namespace {

using namespace Platform::Nrbf;

constexpr std::size_t kMaxValues = 4u << 20;
constexpr int kMaxDepth = 512;

// JSON has no NaN or infinity: those print as the texts the format's own tools use.
nlohmann::ordered_json RealToJson(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

class Printer {
public:
    explicit Printer(const Graph& graph) : graph_(graph) {}

    nlohmann::ordered_json Print(const Value& value, int depth) {
        if (++printed_ > kMaxValues) throw std::runtime_error("the graph expands to more values than can be printed");
        if (depth > kMaxDepth) throw std::runtime_error("the graph nests too deep to print");
        if (const Object* object = graph_.Deref(value)) return PrintObject(*object, depth);
        return PrintPrimitive(value);
    }

private:
    nlohmann::ordered_json PrintObject(const Object& object, int depth) {
        if (const auto* text = std::get_if<StringObject>(&object.body)) return text->text;
        if (const auto* owner = std::get_if<ClassObject>(&object.body)) {
            nlohmann::ordered_json printed = nlohmann::ordered_json::object();
            printed["$class"] = owner->info->name;
            for (std::size_t i = 0; i < owner->values.size(); ++i) {
                printed[owner->info->memberNames[i]] = Print(owner->values[i], depth + 1);
            }
            return printed;
        }
        const auto& array = std::get<ArrayObject>(object.body);
        std::size_t next = 0;
        return PrintDimension(array, 0, next, depth);
    }

    nlohmann::ordered_json PrintDimension(const ArrayObject& array, std::size_t dimension, std::size_t& next, int depth) {
        nlohmann::ordered_json printed = nlohmann::ordered_json::array();
        const auto length = static_cast<std::size_t>(array.lengths[dimension]);
        for (std::size_t i = 0; i < length; ++i) {
            if (dimension + 1 < array.lengths.size()) {
                printed.push_back(PrintDimension(array, dimension + 1, next, depth));
            } else {
                printed.push_back(Print(array.elements[next++], depth + 1));
            }
        }
        return printed;
    }

    static nlohmann::ordered_json PrintPrimitive(const Value& value) {
        if (std::holds_alternative<Null>(value)) return nullptr;
        if (const auto* flag = std::get_if<bool>(&value)) return *flag;
        if (const auto* real = std::get_if<float>(&value)) return FloatToJson(*real);
        if (const auto* real = std::get_if<double>(&value)) return RealToJson(*real);
        if (const auto* letter = std::get_if<Char>(&value)) return Utf8(letter->code);
        if (const auto* number = std::get_if<Decimal>(&value)) return number->text;
        if (const auto* when = std::get_if<DateTime>(&value)) {
            static constexpr const char* kKinds[] = {"unspecified", "utc", "local", "local"};
            return {{"$dateTime", when->ticks}, {"kind", kKinds[when->kind & 3]}};
        }
        if (const auto* span = std::get_if<TimeSpan>(&value)) return {{"$timeSpan", span->ticks}};
        if (const auto* number = std::get_if<std::uint64_t>(&value)) return *number;
        if (const auto* number = std::get_if<std::uint32_t>(&value)) return *number;
        if (const auto* number = std::get_if<std::uint16_t>(&value)) return *number;
        if (const auto* number = std::get_if<std::uint8_t>(&value)) return *number;
        if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
        if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
        if (const auto* number = std::get_if<std::int16_t>(&value)) return *number;
        if (const auto* number = std::get_if<std::int8_t>(&value)) return *number;
        throw std::runtime_error("a reference to a missing object");
    }

    static std::string Utf8(char32_t code) {
        std::string text;
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
        return text;
    }

    const Graph& graph_;
    std::size_t printed_ = 0;
};

} // namespace

nlohmann::ordered_json FloatToJson(float value) {
    if (!std::isfinite(value)) return RealToJson(value);
    char buffer[32];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double widened = 0;
    std::from_chars(buffer, end, widened);
    return widened;
}

Result<nlohmann::ordered_json> GraphToJson(const Graph& graph) {
    try {
        return Result<nlohmann::ordered_json>::Ok(Printer(graph).Print(graph.Root(), 0));
    } catch (const std::runtime_error& error) {
        return Result<nlohmann::ordered_json>::Fail(error.what());
    }
}

} // namespace Tavo::Ludara::DeckTool
