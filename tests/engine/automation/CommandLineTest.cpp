#include "engine/automation/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Engine::Automation::CommandWords;
using Engine::Automation::MalformedLine;
using Engine::Automation::SplitCommandLine;
using Words = std::vector<std::string>;

TEST(CommandLine, SplitsWordsWithQuotesAndEscapes) {
    const std::pair<const char*, Words> cases[] = {
        {"wait 10", {"wait", "10"}},
        {"  tap   buttonConfirm  within 3 ", {"tap", "buttonConfirm", "within", "3"}},
        {R"(type inputFieldGuess "São Paulo")", {"type", "inputFieldGuess", "São Paulo"}},
        {R"(expect-text label "diz \"olá\" \\ fim")", {"expect-text", "label", "diz \"olá\" \\ fim"}},
        {R"(print "")", {"print", ""}},
        {R"(tap "panel > text:JOGAR AGORA")", {"tap", "panel > text:JOGAR AGORA"}},
        {R"(type field a\b)", {"type", "field", "a\\b"}},
        {"", {}},
        {"   ", {}},
        {"# a comment", {}},
        {"   # indented comment", {}},
    };
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        const auto result = SplitCommandLine(line);
        ASSERT_TRUE(std::holds_alternative<CommandWords>(result));
        EXPECT_EQ(std::get<CommandWords>(result).words, expected);
    }
}

TEST(CommandLine, RefusesMalformedQuotes) {
    for (const char* line : {R"(type field "open)", R"(type field "a"b)", R"(print "\")"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(std::holds_alternative<MalformedLine>(SplitCommandLine(line)));
    }
}

} // namespace
