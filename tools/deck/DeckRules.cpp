#include "tools/deck/DeckRules.h"

#include <algorithm>
#include <map>
#include <string>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "match/rules/GuessJudge.h"

namespace Tavo::Ludara::DeckTool {
namespace {

using Words = std::vector<std::string>;

// What the match compares, by the match's own rule.
std::string Judged(const std::string& text) { return GuessJudge::Comparable(text); }

// The runs of letters and digits; everything else (spaces, punctuation, apostrophes) separates.
Words WordsOf(const std::string& text) {
    Words words(1);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c >= 0 && u_isalnum(c)) {
            words.back().append(text, static_cast<std::size_t>(start), static_cast<std::size_t>(i - start));
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

bool ContainsRun(const Words& text, const Words& run) {
    return !run.empty() && std::search(text.begin(), text.end(), run.begin(), run.end()) != text.end();
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

struct Place {
    std::size_t card;
    int line;
};

void CheckShared(const SourceDeck& source, std::vector<SourceProblem>& problems) {
    std::map<std::string, Place> firstCard; // judged answer → the card that accepts it first
    for (std::size_t c = 0; c < source.deck.cards.size(); ++c) {
        const Card& card = source.deck.cards[c];
        for (std::size_t a = 0; a < card.answers.size(); ++a) {
            const int line = source.lines[c].answers[a];
            const auto [earlier, fresh] = firstCard.emplace(Judged(card.answers[a]), Place{c, line});
            if (fresh || earlier->second.card == c) continue;
            problems.push_back({source.file, line, std::to_string(card.id),
                                "answer " + Quoted(card.answers[a]) + " is also accepted by card " +
                                    std::to_string(source.deck.cards[earlier->second.card].id) + " (line " +
                                    std::to_string(earlier->second.line) + ")"});
        }
    }
}

void CheckGiveaways(const SourceDeck& source, std::size_t c, std::vector<SourceProblem>& problems) {
    const Card& card = source.deck.cards[c];
    std::vector<Words> answers;
    for (const std::string& answer : card.answers) answers.push_back(WordsOf(Judged(answer)));
    for (std::size_t h = 0; h < card.hints.size(); ++h) {
        const Words hint = WordsOf(Judged(card.hints[h]));
        const auto named = std::find_if(answers.begin(), answers.end(),
                                        [&hint](const Words& answer) { return ContainsRun(hint, answer); });
        if (named == answers.end()) continue;
        const std::string& answer = card.answers[static_cast<std::size_t>(named - answers.begin())];
        problems.push_back({source.file, source.lines[c].hints[h], std::to_string(card.id),
                            "hint " + std::to_string(h + 1) + " gives away the answer " + Quoted(answer)});
    }
}

} // namespace

void DeckRules::CheckAnswers(const SourceDeck& source, std::vector<SourceProblem>& problems) {
    CheckShared(source, problems);
    for (std::size_t c = 0; c < source.deck.cards.size(); ++c) CheckGiveaways(source, c, problems);
}

void DeckRules::CheckDeckNumbers(const std::vector<SourceDeck>& sources, std::vector<SourceProblem>& problems) {
    std::map<int, const SourceDeck*> first;
    for (const SourceDeck& source : sources) {
        if (source.deck.id <= 0) continue; // already refused by the reader
        const auto [earlier, fresh] = first.emplace(source.deck.id, &source);
        if (fresh) continue;
        problems.push_back({source.file, source.deckLine, std::string(),
                            "deck " + std::to_string(source.deck.id) + " is also defined in " +
                                earlier->second->file.filename().string() + " (line " +
                                std::to_string(earlier->second->deckLine) + ")"});
    }
}

} // namespace Tavo::Ludara::DeckTool
