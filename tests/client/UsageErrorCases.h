#pragma once
// A table of command lines that must be refused, each with a part of the message it must give.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/ClientOptions.h"

namespace Tavo::Ludara::OptionsTesting {

struct UsageErrorCase {
    std::vector<std::string_view> args;
    const char* messagePart;
};

inline void ExpectUsageErrors(std::span<const UsageErrorCase> cases) {
    for (const UsageErrorCase& c : cases) {
        const ParsedOptions parsed = ParseClientOptions(c.args);
        const auto* error = std::get_if<UsageError>(&parsed);
        ASSERT_NE(error, nullptr) << c.messagePart;
        EXPECT_NE(error->message.find(c.messagePart), std::string::npos) << error->message;
    }
}

} // namespace Tavo::Ludara::OptionsTesting
