#include "engine/automation/Selector.h"

#include <map>

#include "engine/EngineFixture.h"

namespace {

using namespace Engine::Automation;
using EngineTesting::EngineTest;

class SelectorTest : public EngineTest {
public:
    // A list of two rows, each with a label and a button; a hidden third row; a footer label.
    void SetUp() override {
        Engine::View& list = MakeView("list");
        for (const char* title : {"ANA", "BETO", "CAIO"}) {
            Engine::View& row = list.CreateChild("row");
            texts[&row.CreateChild("label")] = title;
            row.CreateChild("buttonRemove");
            if (std::string(title) == "CAIO") row.SetActive(false);
        }
        texts[&MakeView("label")] = "RODAPÉ";
    }

    std::vector<std::string> Resolve(const std::string& text) {
        auto parsed = ParseSelector(text);
        EXPECT_TRUE(std::holds_alternative<Selector>(parsed)) << text;
        std::vector<std::string> found;
        for (Engine::View* view : MatchAll(runtime, std::get<Selector>(parsed), textOf)) {
            found.push_back(texts.count(view) ? texts[view] : view->name + "@" + view->parent()->name);
        }
        return found;
    }

    std::map<const Engine::View*, std::string> texts;
    TextOf textOf = [this](const Engine::View& view) -> std::optional<std::string> {
        const auto it = texts.find(&view);
        if (it == texts.end()) return std::nullopt;
        return it->second;
    };
};

TEST_F(SelectorTest, NamesIndexesTextsAndScopesPickTheRightViews) {
    using Found = std::vector<std::string>;
    const std::pair<const char*, Found> cases[] = {
        {"label", {"ANA", "BETO", "RODAPÉ"}},
        {"label[1]", {"BETO"}},
        {"label[5]", {}},
        {"text:BETO", {"BETO"}},
        {"text:CAIO", {}},  // its row is inactive
        {"list > label", {"ANA", "BETO"}},
        {"row[1] > label", {"BETO"}},
        {"list > row > buttonRemove[0]", {"buttonRemove@row"}},
        {"row > text:RODAPÉ", {}},
        {"missing > label", {}},
    };
    for (const auto& [selector, expected] : cases) {
        SCOPED_TRACE(selector);
        EXPECT_EQ(Resolve(selector), expected);
    }
}

TEST_F(SelectorTest, MalformedSelectorsAreRefusedWithAReason) {
    for (const char* text : {"label[x]", "label[]", "row]", "list > ", "[2]"}) {
        SCOPED_TRACE(text);
        const auto parsed = ParseSelector(text);
        ASSERT_TRUE(std::holds_alternative<SelectorError>(parsed));
        EXPECT_FALSE(std::get<SelectorError>(parsed).reason.empty());
    }
}

} // namespace
