#include "server/game/bots/BotGuesses.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "match/rules/GuessJudge.h"
#include "platform/text/TextNormalizer.h"

namespace Tavo::Ludara::Server {

namespace {

// Out of 100: how often a right guess uses the first answer rather than another.
constexpr std::size_t kFirstAnswerPercent = 70;
// How far from a year answer a wrong year may lie.
constexpr int kYearSpread = 15;

constexpr std::array<std::string_view, 10> kThings = {"Relógio", "Guarda-chuva", "Tesoura", "Geladeira", "Bicicleta",
                                                      "Telefone", "Panela", "Vassoura", "Chave", "Óculos"};
constexpr std::array<std::string_view, 10> kPlaces = {"São Paulo", "Recife",    "Lisboa",   "Buenos Aires", "Manaus",
                                                      "Paris",     "Fortaleza", "Curitiba", "Roma",         "Belém"};
constexpr std::array<std::string_view, 10> kPeople = {
    "Pelé",          "Santos Dumont",  "Machado de Assis",  "Tiradentes",  "Getúlio Vargas",
    "Carmen Miranda", "Ayrton Senna", "Dom Pedro II", "Tarsila do Amaral", "Chico Buarque"};
constexpr std::array<std::string_view, 10> kYears = {"1500", "1822", "1889", "1930", "1945",
                                                     "1964", "1970", "1985", "1994", "2002"};

// Upper-case ASCII letters lowered; every other byte (the whole of a multi-byte letter) kept.
std::string LowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// The answer as one of a few kinds of typist would enter it.
std::string Typed(const std::string& answer, MatchRandom& random) {
    switch (random.Below(4)) {
    case 0: return answer;
    case 1: return Platform::Text::TextNormalizer::ToUpper(answer);
    case 2: return GuessJudge::RemoveDiacritics(answer);
    default: return LowerAscii(GuessJudge::RemoveDiacritics(answer));
    }
}

std::optional<int> YearOf(const std::vector<std::string>& answers) {
    for (const std::string& answer : answers) {
        int year = 0;
        const auto [end, error] = std::from_chars(answer.data(), answer.data() + answer.size(), year);
        if (error == std::errc{} && end == answer.data() + answer.size()) return year;
    }
    return std::nullopt;
}

std::vector<std::string> Candidates(CategoryType category, const std::vector<std::string>& answers) {
    std::vector<std::string> candidates;
    const auto take = [&](const auto& list) { candidates.assign(list.begin(), list.end()); };
    switch (category) {
    case CategoryType::Year:
        if (const std::optional<int> year = YearOf(answers)) {
            // A person close to the answer misses by a few years.
            for (int off = -kYearSpread; off <= kYearSpread; ++off) {
                if (off != 0) candidates.push_back(std::to_string(*year + off));
            }
        } else {
            take(kYears);
        }
        break;
    case CategoryType::Thing: take(kThings); break;
    case CategoryType::Place: take(kPlaces); break;
    case CategoryType::Person: take(kPeople); break;
    }
    return candidates;
}

} // namespace

std::optional<std::string> BotGuesses::RightGuess(const std::vector<std::string>& answers, MatchRandom& random) {
    std::vector<const std::string*> usable;
    for (const std::string& answer : answers) {
        if (!GuessJudge::IsBlank(answer)) usable.push_back(&answer);
    }
    if (usable.empty()) return std::nullopt;
    const bool first = usable.size() == 1 || random.Below(100) < kFirstAnswerPercent;
    const std::string& answer = *usable[first ? 0 : 1 + random.Below(usable.size() - 1)];
    std::string typed = Typed(answer, random);
    // The judge's folding and ours could part on some rare letter: then the answer as written.
    return GuessJudge::IsRight(typed, answers) ? typed : answer;
}

std::optional<std::string> BotGuesses::WrongGuess(CategoryType category, const std::vector<std::string>& answers,
                                                  const std::vector<std::string>& tried, MatchRandom& random) {
    std::vector<std::string> candidates = Candidates(category, answers);
    std::erase_if(candidates, [&](const std::string& candidate) {
        return GuessJudge::IsRight(candidate, answers) || GuessJudge::IsRight(candidate, tried);
    });
    if (candidates.empty()) return std::nullopt;
    return Typed(candidates[random.Below(candidates.size())], random);
}

} // namespace Tavo::Ludara::Server
