#pragma once
// The deck list of same-device matches. It fetches the catalogue from the deck host, downloads
// every listed deck the device does not hold yet (or holds in another version), keeps both in the
// data folder for offline use and shows one ItemDeck card per catalogue entry in a horizontal
// list, the playable ones first.
// The catalogue routine runs when the screen starts, on Init(), and whenever the application
// regains focus; each run rebuilds `decks` and the list from scratch (a run still going is
// stopped first, its downloads cancelled).
//
// A stored deck whose card count differs from a freshly fetched entry's is downloaded again, like
// a missing one. The stored file and its catalogue entry are replaced only by a deck that reads
// whole, carries the entry's number and card count and has been stored; until then, and after a
// failed refresh, the stored deck is the one played and listed. The entry's name and premium flag
// are always shown from the fresh catalogue and never call for a new download.
//
// Nothing the host sends is taken unbounded (DeckCatalogue, DeckFiles): the catalogue's size,
// entries and names, each deck file's size and the deck folder's total. Decks a fresh catalogue
// no longer lists are deleted. Without a host, the stored catalogue is listed, or when it does
// not read, the stored decks that read back whole.
//
// Only the catalogue request sits under the waiting overlay. Its cards are made as soon as it is
// in, each showing its deck's progress until the deck is read from the device or downloaded
// (all downloads at once) or has failed; the playable cards move to the front once all are
// settled. Every transfer gives up on a host that does not connect or sends nothing for a
// while (transferLimits). Reading and storing decks runs on a worker thread whose results come
// back through the main-thread queue.
//
// Choosing a deck: tapping a playable card raises `deckChosen` with that deck. The mode-choice
// screen subscribes to it to take the deck as its `currentDeck` and show its players panel;
// where nobody subscribes (the main menu's copy of this screen) the tap does nothing more.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "engine/widgets/ScrollRect.h"
#include "local/decks/ItemDeckTemplate.h"
#include "local/records/Deck.h"
#include "local/records/DeckInfo.h"
#include "platform/core/Event.h"
#include "platform/http/HttpRequest.h"

namespace Platform {
class LifeWatch;
class WorkerThread;
}
namespace Platform::Http {
class HttpClient;
}

namespace Tavo::Ludara {

class ItemDeck;

// How long the deck list's transfers may take.
struct DeckTransferLimits {
    std::chrono::milliseconds connect{10'000};
    // Nothing received for this long ends a transfer, also before its answer begins.
    std::chrono::seconds stall{15};
    // The catalogue is small: it holds the waiting overlay up for at most this long.
    std::chrono::milliseconds catalogueTotal{30'000};
    std::chrono::milliseconds deckTotal{600'000};
};

class ScreenMyDecks : public Engine::Component {
public:
    static constexpr const char* DECKS_FOLDER_NAME = "decks/";
    static constexpr const char* DECKSINFO_FILE_NAME = "decksinfo";
    // The catalogue's path on the deck host.
    static constexpr const char* CATALOGUE_PATH = "decks/info";
    // Space between two cards of the list, in canvas units.
    static constexpr float kCardSpacing = 36;
    // Least space between the list's ends and its first and last card.
    static constexpr float kListEdge = 24;
    static constexpr float kArrowSeconds = 0.3f;
    static constexpr const char* kTextNoDecks = "NENHUM BARALHO DISPONÍVEL";
    // The limits of every screen's transfers; tests shorten them.
    static inline DeckTransferLimits transferLimits{};

    // Set in the template.
    std::string itemDeckTemplate = ItemDeckTemplate::kName;
    Engine::Weak<Engine::Text> textStatus;
    Engine::Weak<Engine::ScrollRect> scrollRect;
    // The list's content: it holds the cards in a row and its size fitter keeps it as wide as they are.
    Engine::Weak<Engine::View> scrollviewContent;
    // The login panel embedded in the screen, made on first use by makeLoginPanel.
    Engine::Weak<Engine::View> loginPanel;

    // Builds the login panel inside `parent`; its finished login runs `loggedIn`. Set by the
    // client's composition root, since the deck list may not know the account screens.
    using LoginPanelMaker = std::function<Engine::View*(Engine::View& parent, std::function<void()> loggedIn)>;
    static inline LoginPanelMaker makeLoginPanel;

    // The decks loaded by the last run: in arrival order while it goes, in catalogue order once it ends.
    std::vector<Tavo::Ludara::Deck> decks;
    // The catalogue of the last run, playable entries first once the list is built.
    std::vector<DeckInfo> deckInfos;

    // Raised with the deck of a playable card that was tapped.
    Platform::Event<const Tavo::Ludara::Deck&> deckChosen;

    ScreenMyDecks();
    ~ScreenMyDecks() override;

    // The file of deck `id`, on the host and in the data folder: "decks/" followed by the number.
    static std::string DeckPath(int id);

    // Runs the catalogue routine again.
    void Init();
    // The arrows beside the list: one card to the left or right, nothing at that end.
    void OnClickArrow(bool isLeft);
    // A tap on the login panel's background.
    void OnClickAlphaLogin();
    // For a card whose deck is not stored while nobody is logged in.
    void ShowLoginPanel();
    // The first loaded deck with that number, or null.
    const Tavo::Ludara::Deck* FindLoadedDeck(int id) const;
    // A run is going: its catalogue, or decks still being read or downloaded.
    bool IsLoading() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    // One catalogue entry of the run and what became of its deck.
    struct Slot {
        DeckInfo entry;
        Engine::Weak<ItemDeck> card;
        std::shared_ptr<Platform::Http::TransferProgress> progress;  // while downloading
        Platform::Http::RequestId request = 0;                        // while downloading
        // The stored deck while a newer one is on its way: played again if that one fails.
        std::optional<Tavo::Ludara::Deck> held;
        bool loaded = false;
    };
    class RunTransfers;

    Engine::Routine CatalogueRoutine();
    Engine::Routine FetchCatalogue();
    Engine::Routine LoadDecks();
    void StoreCatalogue();
    // The stored catalogue; false when there is none that reads.
    bool UseStoredCatalogue();
    Engine::Routine ListStoredDecks();
    void MakeCards();
    void ReadStored(std::size_t slot, const Platform::LifeWatch& run);
    // `mayDownload`: false when the deck's name is taken by something that is not a file.
    void UseOrRefresh(std::size_t slot, const Platform::LifeWatch& run, std::optional<Tavo::Ludara::Deck> stored,
                      bool mayDownload);
    void Download(std::size_t slot, const Platform::LifeWatch& run);
    void Downloaded(std::size_t slot, Tavo::Ludara::Deck deck);
    void DownloadFailed(std::size_t slot, const std::string& error);
    void StoreCatalogueOnceRead();
    void Settle(std::size_t slot, std::optional<Tavo::Ludara::Deck> deck);
    void PlayableFirst();
    void CentreShortList();

    std::unique_ptr<Platform::Http::HttpClient> http_;
    std::unique_ptr<Platform::WorkerThread> files_;
    std::vector<Slot> slots_;
    std::size_t unsettled_ = 0;
    // Stored decks still being read; the catalogue is stored once none is left.
    std::size_t unread_ = 0;
    // The run's catalogue came from the host, not from the device.
    bool catalogueFresh_ = false;
    Engine::RoutineHandle catalogueRun_;
    // Counts the runs, so that a run stopped late cannot hide the overlay of the run after it.
    int runNumber_ = 0;
    // The last run got to its end (a run stops with the screen when the player leaves it).
    bool runComplete_ = false;
};

} // namespace Tavo::Ludara
