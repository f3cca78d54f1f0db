#include <algorithm>
#include <string>
#include <system_error>

#include "local/records/DeckNrbf.h"
#include "platform/storage/AtomicFile.h"
#include "tools/deck/Commands.h"
#include "tools/deck/DeckRules.h"
#include "tools/deck/DeckSource.h"
#include "tools/deck/Input.h"
#include "tools/deck/RecordJson.h"

namespace Tavo::Ludara::DeckTool {
namespace {

namespace fs = std::filesystem;

// The sources in name order, so that problems and duplicate numbers are reported the same way
// on every machine.
std::vector<fs::path> SourceFiles(const fs::path& folder, std::error_code& error) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// False when a file could not be read (already reported on `err`).
bool ReadSources(const std::vector<fs::path>& files, std::vector<SourceDeck>& sources,
                 std::vector<SourceProblem>& problems, std::ostream& err) {
    bool readable = true;
    for (const fs::path& file : files) {
        const auto bytes = ReadInput(file, err);
        if (!bytes) {
            readable = false;
            continue;
        }
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        sources.push_back(DeckSource::Parse(file, text, problems));
        DeckRules::CheckAnswers(sources.back(), problems);
    }
    DeckRules::CheckDeckNumbers(sources, problems);
    return readable;
}

void ReportProblems(std::vector<SourceProblem> problems, std::ostream& err) {
    std::stable_sort(problems.begin(), problems.end(), [](const SourceProblem& a, const SourceProblem& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    for (const SourceProblem& problem : problems) err << "ludara-deck: " << problem.Message() << '\n';
}

std::string Catalogue(const std::vector<SourceDeck>& sources) {
    std::vector<DeckInfo> entries;
    for (const SourceDeck& source : sources) {
        entries.push_back({source.deck.id, source.deck.name, static_cast<int>(source.deck.cards.size()), source.onlyVip});
    }
    return CatalogueToJson(entries).dump(2) + "\n";
}

// The new "decks" folder is written whole beside the old one and then swapped in, so a failed
// write leaves the previous build as it was and a deck dropped from the sources leaves no file.
void WriteDecks(const fs::path& target, const std::vector<SourceDeck>& sources) {
    const fs::path decks = target / "decks";
    const fs::path fresh = target / ".decks.new";
    const fs::path stale = target / ".decks.old";
    fs::create_directories(target);
    fs::remove_all(fresh);
    fs::create_directory(fresh);
    try {
        for (const SourceDeck& source : sources) {
            Platform::AtomicFile::Write(fresh / std::to_string(source.deck.id), Platform::Nrbf::Encode(source.deck));
        }
        Platform::AtomicFile::Write(fresh / "info", Catalogue(sources));
        fs::remove_all(stale);
        if (fs::exists(decks)) fs::rename(decks, stale);
        fs::rename(fresh, decks);
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(fresh, ignored);
        throw;
    }
    fs::remove_all(stale);
}

} // namespace

int RunBuild(Arguments arguments, std::ostream& out, std::ostream& err) {
    const fs::path source = arguments[0];
    const fs::path target = arguments[1];
    std::error_code error;
    if (!fs::is_directory(source, error)) return Refuse(source, "not a folder", err);
    const std::vector<fs::path> files = SourceFiles(source, error);
    if (error) return Refuse(source, error.message(), err);
    if (files.empty()) return Refuse(source, "no deck sources (*.txt)", err);

    std::vector<SourceDeck> sources;
    std::vector<SourceProblem> problems;
    const bool readable = ReadSources(files, sources, problems, err);
    ReportProblems(problems, err);
    if (!readable || !problems.empty()) return Refuse(target, "nothing written: the sources have problems", err);

    std::sort(sources.begin(), sources.end(),
              [](const SourceDeck& a, const SourceDeck& b) { return a.deck.id < b.deck.id; });
    try {
        WriteDecks(target, sources);
    } catch (const std::system_error& failure) {
        return Refuse(target, failure.what(), err);
    }
    std::size_t cards = 0;
    for (const SourceDeck& each : sources) cards += each.deck.cards.size();
    out << "built " << sources.size() << " decks (" << cards << " cards) into " << (target / "decks").string() << '\n';
    return 0;
}

} // namespace Tavo::Ludara::DeckTool
