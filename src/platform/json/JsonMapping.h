#pragma once
// The entry points of the JSON mapping: a record (or a list, an optional, a scalar) to JSON text
// and back, with the rules described in Codec.h. Reading never throws and never crashes: a
// malformed document or a member of the wrong type gives a ReadResult holding the error text.

#include <exception>
#include <string>
#include <string_view>
#include <variant>

#include "platform/json/Codec.h"
#include "platform/json/DocumentParser.h"
#include "platform/json/ReadResult.h"

namespace Platform::Json {

template <class T>
std::string ToJson(const T& value) {
    return WriteValue(value).Dump();
}

// The same text laid out for people to read and edit (files such as the settings).
template <class T>
std::string ToIndentedJson(const T& value, int indent = 2) {
    return WriteValue(value).DumpIndented(indent);
}

template <class T>
ReadResult<T> FromJson(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return ReadResult<T>::Failure("the document is empty");
    }
    try {
        ParsedDocument parsed = ParseDocument(text);
        if (const auto* error = std::get_if<std::string>(&parsed)) return ReadResult<T>::Failure(*error);
        const Node& root = std::get<Node>(parsed);
        if (root.IsNull() && !IsOptional<T>::value) return ReadResult<T>::Failure("the document is null");
        ReadContext context;
        std::optional<T> value = ReadNew<T>(root, context);
        if (!value) return ReadResult<T>::Failure(context.Error());
        return ReadResult<T>::Success(std::move(*value));
    } catch (const std::exception& error) {
        return ReadResult<T>::Failure(std::string("the document could not be read: ") + error.what());
    }
}

} // namespace Platform::Json
