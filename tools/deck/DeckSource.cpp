#include "tools/deck/DeckSource.h"

#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <string>

#include <unicode/utf8.h>

#include "match/records/CategoryType.h"
#include "platform/text/TextNormalizer.h"

namespace Tavo::Ludara::DeckTool {
namespace {

constexpr std::string_view kSpaces = " \t\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Category {
    std::string_view name;
    CategoryType type;
};

constexpr std::array kCategories{Category{"ano", CategoryType::Year}, Category{"coisa", CategoryType::Thing},
                                 Category{"lugar", CategoryType::Place}, Category{"pessoa", CategoryType::Person}};

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

bool IsUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) return false;
    }
    return true;
}

std::optional<int> PositiveNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// One pass over the lines; the card being read is completed when the next one starts or the
// file ends.
class Parser {
public:
    Parser(const std::filesystem::path& file, std::vector<SourceProblem>& problems) : problems_(problems) {
        result_.file = file;
    }

    SourceDeck Run(std::string_view text) {
        if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
        while (!text.empty() || line_ == 0) {
            const std::size_t end = text.find('\n');
            ++line_;
            ReadLine(text.substr(0, end));
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        }
        FinishCard();
        if (firstCardLine_ == 0) {
            RequireHeader();
            Report("the deck has no cards");
        }
        return std::move(result_);
    }

private:
    using Handler = void (Parser::*)(std::string_view);
    struct Keyword {
        std::string_view name;
        Handler handle;
        bool inCard; // belongs to a card rather than to the deck
    };
    void ReadLine(std::string_view raw) {
        if (!IsUtf8(raw)) return Report("not valid UTF-8");
        const std::string_view line = Trim(raw);
        if (line.empty() || line.starts_with('#')) return;
        const std::size_t gap = line.find_first_of(" \t");
        const std::string_view name = line.substr(0, gap);
        const std::string_view value = gap == std::string_view::npos ? std::string_view() : Trim(line.substr(gap));
        static constexpr std::array kKeywords{
            Keyword{"deck", &Parser::TakeDeck, false},         Keyword{"name", &Parser::TakeName, false},
            Keyword{"vip", &Parser::TakeVip, false},           Keyword{"card", &Parser::StartCard, false},
            Keyword{"category", &Parser::TakeCategory, true}, Keyword{"answer", &Parser::TakeAnswer, true},
            Keyword{"hint", &Parser::TakeHint, true}};
        for (const Keyword& keyword : kKeywords) {
            if (keyword.name != name) continue;
            if (keyword.inCard && !inCard_) return Report(Quoted(name) + " outside a card");
            return (this->*keyword.handle)(value);
        }
        Report("unknown keyword " + Quoted(name));
    }

    void Report(std::string reason) { ReportAt(line_, std::move(reason)); }
    void ReportAt(int line, std::string reason) {
        problems_.push_back({result_.file, line, inCard_ ? cardLabel_ : std::string(), std::move(reason)});
    }

    // A deck-level keyword: once, before the first card. False when it cannot be taken.
    bool ClaimHeader(std::string_view name, int& seenOn) {
        if (firstCardLine_ != 0) {
            Report(Quoted(name) + " after the first card (line " + std::to_string(firstCardLine_) + ")");
            return false;
        }
        if (seenOn != 0) {
            Report(Quoted(name) + " given twice (first on line " + std::to_string(seenOn) + ")");
            return false;
        }
        seenOn = line_;
        return true;
    }

    void TakeDeck(std::string_view value) {
        if (!ClaimHeader("deck", result_.deckLine)) return;
        const std::optional<int> id = PositiveNumber(value);
        if (!id) return Report("deck number " + Quoted(value) + " is not a positive whole number");
        result_.deck.id = *id;
    }

    void TakeName(std::string_view value) {
        if (!ClaimHeader("name", nameLine_)) return;
        if (value.empty()) return Report("empty name");
        result_.deck.name = value;
    }

    void TakeVip(std::string_view value) {
        if (!ClaimHeader("vip", vipLine_)) return;
        if (value != "yes" && value != "no") return Report("vip is " + Quoted(value) + " (yes or no)");
        result_.onlyVip = value == "yes";
    }

    void RequireHeader() {
        const std::pair<const char*, int> header[] = {{"deck", result_.deckLine}, {"name", nameLine_}, {"vip", vipLine_}};
        for (const auto& [name, seenOn] : header) {
            if (seenOn == 0) Report("missing " + Quoted(name) + " before the first card");
        }
    }

    void StartCard(std::string_view value) {
        FinishCard();
        if (firstCardLine_ == 0) {
            firstCardLine_ = line_;
            RequireHeader();
        }
        inCard_ = true;
        cardLabel_ = value;
        card_ = Card{};
        card_.deckId = result_.deck.id;
        lines_ = SourceDeck::CardLines{line_, {}, {}};
        categoryLine_ = 0;
        const std::optional<int> id = PositiveNumber(value);
        if (!id) return Report("card number " + Quoted(value) + " is not a positive whole number");
        card_.id = *id;
        const auto [earlier, fresh] = cardLines_.emplace(*id, line_);
        if (!fresh) Report("card number used twice in this deck (first on line " + std::to_string(earlier->second) + ")");
    }

    void TakeCategory(std::string_view value) {
        if (categoryLine_ != 0) {
            return Report("\"category\" given twice in this card (first on line " + std::to_string(categoryLine_) + ")");
        }
        categoryLine_ = line_;
        for (const auto& category : kCategories) {
            if (category.name == value) {
                card_.categoryId = static_cast<int>(category.type);
                return;
            }
        }
        Report("unknown category " + Quoted(value) + " (ano, coisa, lugar or pessoa)");
    }

    void TakeAnswer(std::string_view value) {
        if (value.empty()) return Report("empty answer");
        card_.answers.push_back(Platform::Text::TextNormalizer::ToUpper(value));
        lines_.answers.push_back(line_);
    }

    void TakeHint(std::string_view value) {
        if (value.empty()) return Report("empty hint");
        card_.hints.emplace_back(value);
        lines_.hints.push_back(line_);
    }

    void FinishCard() {
        if (!inCard_) return;
        if (categoryLine_ == 0) ReportAt(lines_.card, "no category");
        if (card_.answers.empty()) ReportAt(lines_.card, "no answers");
        const std::size_t hints = card_.hints.size();
        if (hints < DeckSource::kMinHints || hints > DeckSource::kMaxHints) {
            ReportAt(lines_.card, std::to_string(hints) + " hints (a card has " + std::to_string(DeckSource::kMinHints) +
                                      " to " + std::to_string(DeckSource::kMaxHints) + ")");
        }
        result_.deck.cards.push_back(std::move(card_));
        result_.lines.push_back(std::move(lines_));
        inCard_ = false;
    }

    std::vector<SourceProblem>& problems_;
    SourceDeck result_;
    int line_ = 0;
    int nameLine_ = 0;
    int vipLine_ = 0;
    int firstCardLine_ = 0;
    bool inCard_ = false;
    std::string cardLabel_;
    Card card_;
    SourceDeck::CardLines lines_;
    int categoryLine_ = 0;
    std::map<int, int> cardLines_; // card number → the line that first gave it
};

} // namespace

SourceDeck DeckSource::Parse(const std::filesystem::path& file, std::string_view text,
                             std::vector<SourceProblem>& problems) {
    return Parser(file, problems).Run(text);
}

} // namespace Tavo::Ludara::DeckTool
