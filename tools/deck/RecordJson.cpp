#include "tools/deck/RecordJson.h"

#include <limits>
#include <stdexcept>

#include "tools/deck/GraphJson.h"

namespace Tavo::Ludara::DeckTool {
namespace {

using Json = nlohmann::ordered_json;

class Invalid : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

const Json& Member(const Json& owner, const std::string& name, const std::string& path) {
    if (!owner.is_object() || !owner.contains(name)) throw Invalid(path + name + ": missing");
    return owner.at(name);
}

int Int(const Json& owner, const std::string& name, const std::string& path) {
    const Json& value = Member(owner, name, path);
    const bool fits = value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                      value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) throw Invalid(path + name + ": expected a whole number that fits 32 bits");
    return value.get<int>();
}

std::string Text(const Json& owner, const std::string& name, const std::string& path) {
    const Json& value = Member(owner, name, path);
    if (!value.is_string()) throw Invalid(path + name + ": expected a string");
    return value.get<std::string>();
}

std::vector<std::string> Texts(const Json& owner, const std::string& name, const std::string& path) {
    const Json& value = Member(owner, name, path);
    if (!value.is_array()) throw Invalid(path + name + ": expected an array of strings");
    std::vector<std::string> texts;
    for (const Json& item : value) {
        if (!item.is_string()) throw Invalid(path + name + "[" + std::to_string(texts.size()) + "]: expected a string");
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

} // namespace

Json DeckToJson(const Deck& deck) {
    Json cards = Json::array();
    for (const Card& card : deck.cards) {
        cards.push_back({{"id", card.id},
                         {"deckId", card.deckId},
                         {"categoryId", card.categoryId},
                         {"answers", card.answers},
                         {"hints", card.hints}});
    }
    return {{"id", deck.id}, {"name", deck.name}, {"cards", cards}};
}

Json CatalogueToJson(const std::vector<DeckInfo>& entries) {
    Json decks = Json::array();
    for (const DeckInfo& entry : entries) {
        decks.push_back(
            {{"id", entry.id}, {"name", entry.name}, {"cardCount", entry.cardCount}, {"onlyVip", entry.onlyVip}});
    }
    return {{"decks", decks}};
}

Json TableToJson(const Platform::Nrbf::ObjectTable& table) {
    Json object = Json::object();
    for (const auto& [key, value] : table.Entries()) {
        if (const auto* real = std::get_if<float>(&value)) {
            object[key] = FloatToJson(*real);
        } else if (const auto* flag = std::get_if<bool>(&value)) {
            object[key] = *flag;
        } else {
            object[key] = std::get<std::string>(value);
        }
    }
    return object;
}

Platform::Nrbf::Result<Deck> DeckFromJson(const Json& document) {
    using Outcome = Platform::Nrbf::Result<Deck>;
    try {
        if (!document.is_object()) throw Invalid("the document is not an object");
        Deck deck{Int(document, "id", ""), Text(document, "name", ""), {}};
        const Json& cards = Member(document, "cards", "");
        if (!cards.is_array()) throw Invalid("cards: expected an array");
        for (const Json& card : cards) {
            const std::string path = "cards[" + std::to_string(deck.cards.size()) + "].";
            if (!card.is_object()) throw Invalid(path.substr(0, path.size() - 1) + ": expected an object");
            deck.cards.push_back(Card{Int(card, "id", path), Int(card, "deckId", path), Int(card, "categoryId", path),
                                      Texts(card, "answers", path), Texts(card, "hints", path)});
        }
        return Outcome::Ok(std::move(deck));
    } catch (const Invalid& error) {
        return Outcome::Fail(error.what());
    }
}

} // namespace Tavo::Ludara::DeckTool
