#include "local/decks/ScreenMyDecks.h"

#include <algorithm>
#include <utility>

#include "app/persistence/LocalStorage.h"
#include "app/settings/ClientSettings.h"
#include "app/waiting/WaitingOverlay.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LinearLayoutGroup.h"
#include "local/decks/DeckFiles.h"
#include "local/decks/ItemDeck.h"
#include "local/records/DeckCatalogue.h"
#include "local/records/DeckInfoNrbf.h"
#include "local/records/DecksInfo.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/core/WorkerThread.h"
#include "platform/http/HttpClient.h"
#include "platform/json/JsonMapping.h"

namespace Tavo::Ludara {
namespace {

using Platform::Http::HttpClient;
using Platform::Http::HttpResponse;

constexpr Engine::Color kLoginBackdrop{0, 0, 0, 0.7f};

void LogError(std::string_view text) { Platform::Log::ScreenError("ScreenMyDecks", text); }

// One GET that a routine waits for. Leaving the routine before the answer (the run was stopped)
// cancels the request, so a late answer never lands.
class PendingGet {
public:
    PendingGet(HttpClient& client, std::string url, Platform::Http::HttpOptions options) : client_(client), url_(url) {
        id_ = client.Get(std::move(url), {}, [answer = answer_](HttpResponse response) { *answer = std::move(response); },
                         std::nullopt, std::move(options));
    }
    ~PendingGet() {
        if (!Done()) client_.Cancel(id_);
    }
    PendingGet(const PendingGet&) = delete;
    PendingGet& operator=(const PendingGet&) = delete;

    bool Done() const { return answer_->has_value(); }
    const HttpResponse& Response() const { return **answer_; }
    const std::string& Url() const { return url_; }

private:
    HttpClient& client_;
    std::string url_;
    std::shared_ptr<std::optional<HttpResponse>> answer_ = std::make_shared<std::optional<HttpResponse>>();
    Platform::Http::RequestId id_ = 0;
};

// The entries within the catalogue's bounds; each one refused is logged.
std::vector<DeckInfo> Bounded(std::vector<DeckInfo> entries) {
    BoundedCatalogue bounded = DeckCatalogue::Bound(std::move(entries));
    for (const std::string& refusal : bounded.refusals) LogError(refusal);
    return std::move(bounded.entries);
}

// The entries of a catalogue answer, or none (logged) when the fetch failed or the body is not
// a catalogue.
std::optional<std::vector<DeckInfo>> ReadCatalogue(const PendingGet& get) {
    const HttpResponse& response = get.Response();
    if (!response.Ok()) {
        LogError("GET " + get.Url() + ": " + response.error);
        return std::nullopt;
    }
    auto catalogue = Platform::Json::FromJson<DecksInfo>(response.Text());
    if (!catalogue) {
        LogError("the catalogue " + get.Url() + " could not be read: " + catalogue.Error());
        return std::nullopt;
    }
    return Bounded(std::move(catalogue->decks));
}

// Hides the overlay when a run ends, also when it is stopped midway, unless a newer run owns it.
class OverlayRelease {
public:
    OverlayRelease(const int& currentRun, int run) : currentRun_(currentRun), run_(run) {}
    ~OverlayRelease() {
        if (currentRun_ == run_) WaitingOverlay::Shared().HideWaitingAnim();
    }
    OverlayRelease(const OverlayRelease&) = delete;
    OverlayRelease& operator=(const OverlayRelease&) = delete;

private:
    const int& currentRun_;
    int run_;
};

Platform::Http::HttpOptions TransferOptions(std::chrono::milliseconds total, std::size_t maxBodyBytes) {
    const DeckTransferLimits& limits = ScreenMyDecks::transferLimits;
    Platform::Http::HttpOptions options;
    options.maxBodyBytes = maxBodyBytes;
    options.connectTimeout = limits.connect;
    options.stallTimeout = limits.stall;
    options.totalTimeout = total;
    return options;
}

// A path in the data folder, resolved on the main thread for the worker.
std::optional<std::filesystem::path> Resolved(const std::string& name) {
    try {
        return Kelto::LocalStorage::GetPersistentPath(name);
    } catch (const Kelto::StorageError& error) {
        LogError(error.what());
        return std::nullopt;
    }
}

} // namespace

// Cancels the downloads still going when a run ends early (stopped, or its screen hidden), so
// that they free their connections; the run's callbacks are already void by then.
class ScreenMyDecks::RunTransfers {
public:
    explicit RunTransfers(ScreenMyDecks& screen) : screen_(screen) {}
    ~RunTransfers() {
        for (Slot& slot : screen_.slots_) {
            if (slot.request != 0) screen_.http_->Cancel(slot.request);
            slot.request = 0;
        }
    }
    RunTransfers(const RunTransfers&) = delete;
    RunTransfers& operator=(const RunTransfers&) = delete;

private:
    ScreenMyDecks& screen_;
};

ScreenMyDecks::ScreenMyDecks() = default;
ScreenMyDecks::~ScreenMyDecks() = default;

std::string ScreenMyDecks::DeckPath(int id) { return DECKS_FOLDER_NAME + std::to_string(id); }

void ScreenMyDecks::Awake() {
    http_ = std::make_unique<HttpClient>(runtime().mainThread());
    files_ = std::make_unique<Platform::WorkerThread>(runtime().mainThread());
}

void ScreenMyDecks::Start() { Init(); }

// Leaving the list while decks still download stops the run with the screen; a list that comes
// back unfinished starts again, or its cards would wait for downloads that no longer run.
void ScreenMyDecks::OnEnable() {
    if (runNumber_ > 0 && !runComplete_ && !IsLoading()) Init();
}

void ScreenMyDecks::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) Init();
}

void ScreenMyDecks::Init() {
    if (catalogueRun_) StopRoutine(catalogueRun_);
    ++runNumber_;
    runComplete_ = false;
    catalogueRun_ = StartRoutine(CatalogueRoutine());
}

bool ScreenMyDecks::IsLoading() const { return catalogueRun_ && runtime().routines().IsRunning(catalogueRun_); }

Engine::Routine ScreenMyDecks::CatalogueRoutine() {
    {
        WaitingOverlay::Shared().ShowWaitingAnim("");
        const OverlayRelease release(runNumber_, runNumber_);
        co_await FetchCatalogue();
    }
    // Reading the device needs no overlay.
    if (!catalogueFresh_ && !UseStoredCatalogue()) co_await ListStoredDecks();
    co_await LoadDecks();
    runComplete_ = true;
}

Engine::Routine ScreenMyDecks::FetchCatalogue() {
    try {
        Kelto::LocalStorage::CreateDirectory(DECKS_FOLDER_NAME);
    } catch (const Kelto::StorageError& error) {
        LogError(error.what());
    }
    deckInfos.clear();
    catalogueFresh_ = false;
    const PendingGet get(*http_, ClientSettings::Current().deckHostUrl + CATALOGUE_PATH,
                         TransferOptions(transferLimits.catalogueTotal, DeckCatalogue::kMaxBodyBytes));
    co_await Engine::WaitUntil([&get] { return get.Done(); });
    std::optional<std::vector<DeckInfo>> fetched = ReadCatalogue(get);
    if (!fetched) co_return;
    deckInfos = std::move(*fetched);
    catalogueFresh_ = true;
}

// A fresh catalogue is stored once every stored deck has been read, so that an entry whose deck
// is being refreshed can still list the card count of the deck the device holds.
void ScreenMyDecks::StoreCatalogueOnceRead() {
    if (catalogueFresh_ && unread_ == 0) StoreCatalogue();
}

void ScreenMyDecks::StoreCatalogue() {
    const std::optional<std::filesystem::path> path = Resolved(DECKSINFO_FILE_NAME);
    const std::optional<std::filesystem::path> folder = Resolved(DECKS_FOLDER_NAME);
    if (!path || !folder) return;
    std::vector<DeckInfo> entries;
    for (const Slot& slot : slots_) {
        entries.push_back(slot.entry);
        if (slot.held) entries.back().cardCount = static_cast<int>(slot.held->cards.size());
    }
    files_->Run([entries = std::move(entries), path = *path, folder = *folder] {
        DeckFiles::RemoveUnlisted(folder, entries);
        std::string error = DeckFiles::StoreCatalogue(entries, path);
        return [error = std::move(error)] {
            if (!error.empty()) LogError(error);
        };
    });
}

bool ScreenMyDecks::UseStoredCatalogue() {
    if (!Kelto::LocalStorage::Exists(DECKSINFO_FILE_NAME)) return false;
    auto stored = Kelto::LocalStorage::Load<std::vector<DeckInfo>>(DECKSINFO_FILE_NAME);
    if (stored) deckInfos = Bounded(std::move(*stored));
    return stored.has_value();
}

// Without a stored catalogue that reads, the stored decks that read back whole: a catalogue lost
// to a crash must not hide the decks the device holds.
Engine::Routine ScreenMyDecks::ListStoredDecks() {
    const std::optional<std::filesystem::path> folder = Resolved(DECKS_FOLDER_NAME);
    if (!folder) co_return;
    auto found = std::make_shared<std::optional<StoredDecks>>();
    files_->Run([folder = *folder, found] {
        StoredDecks stored = DeckFiles::ListStored(folder);
        return [found, stored = std::move(stored)]() mutable { *found = std::move(stored); };
    });
    co_await Engine::WaitUntil([&found] { return found->has_value(); });
    for (const std::string& error : (*found)->errors) LogError(error);
    deckInfos = Bounded(std::move((*found)->entries));
}

Engine::Routine ScreenMyDecks::LoadDecks() {
    decks.clear();
    MakeCards();
    // Callbacks of this run check its lifetime: a run stopped midway hears nothing more.
    const Platform::Lifetime run;
    const RunTransfers transfers(*this);
    for (std::size_t i = 0; i < slots_.size(); ++i) ReadStored(i, run.Watch());
    StoreCatalogueOnceRead();
    co_await Engine::WaitUntil([this] { return unsettled_ == 0; });
    PlayableFirst();
}

void ScreenMyDecks::MakeCards() {
    slots_.clear();
    Engine::View* content = scrollviewContent.Get();
    if (content != nullptr) {
        for (std::size_t i = 0; i < content->ChildCount(); ++i) runtime().Destroy(content->GetChild(i));
    }
    for (const DeckInfo& entry : deckInfos) {
        Slot slot{entry, {}, nullptr, 0, std::nullopt, false};
        Engine::View* view = content != nullptr ? runtime().templates().Create(itemDeckTemplate, content) : nullptr;
        if (ItemDeck* card = view != nullptr ? view->GetComponent<ItemDeck>() : nullptr) {
            card->Configure(entry, *this);
            card->ShowProgress(0, 0);
            slot.card = card;
        }
        slots_.push_back(std::move(slot));
    }
    unsettled_ = unread_ = slots_.size();
    if (Engine::Text* status = textStatus.Get()) status->text = deckInfos.empty() ? kTextNoDecks : "";
    if (Engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetHorizontalNormalizedPosition(0);
}

void ScreenMyDecks::ReadStored(std::size_t slot, const Platform::LifeWatch& run) {
    const int id = slots_[slot].entry.id;
    const std::optional<std::filesystem::path> path = Resolved(DeckPath(id));
    if (!path) {
        UseOrRefresh(slot, run, std::nullopt, true);
        return;
    }
    files_->Run([this, slot, run, id, path = *path] {
        DeckRead read = DeckFiles::ReadStored(path, id);
        return [this, slot, run, read = std::move(read)]() mutable {
            if (!run.Alive()) return;
            if (!read.error.empty()) LogError(read.error);
            UseOrRefresh(slot, run, std::move(read.deck), !read.blocked);
        };
    });
}

// The card count is the one sign of a changed deck that the catalogue gives; a stored catalogue
// (no network) is what the device holds, so it never calls for a download of a stored deck.
void ScreenMyDecks::UseOrRefresh(std::size_t slot, const Platform::LifeWatch& run, std::optional<Deck> stored,
                                 bool mayDownload) {
    --unread_;
    if (!mayDownload ||
        (stored && (!catalogueFresh_ || std::cmp_equal(stored->cards.size(), slots_[slot].entry.cardCount)))) {
        Settle(slot, std::move(stored));
    } else {
        slots_[slot].held = std::move(stored);
        Download(slot, run);
    }
    StoreCatalogueOnceRead();
}

void ScreenMyDecks::Download(std::size_t slot, const Platform::LifeWatch& run) {
    const int id = slots_[slot].entry.id;
    std::string url = ClientSettings::Current().deckHostUrl + DeckPath(id);
    Platform::Http::HttpOptions options = TransferOptions(transferLimits.deckTotal, DeckFiles::kMaxDeckBytes);
    options.progress = std::make_shared<Platform::Http::TransferProgress>();
    slots_[slot].progress = options.progress;
    const auto arrived = [this, slot, run, id, url](HttpResponse response) {
        slots_[slot].request = 0;
        if (!response.Ok()) {
            DownloadFailed(slot, "GET " + url + ": " + response.error);
            return;
        }
        const std::optional<std::filesystem::path> path = Resolved(DeckPath(id));
        if (!path) {
            DownloadFailed(slot, "");
            return;
        }
        const DownloadCheck check{slots_[slot].entry, slots_[slot].held.has_value()};
        files_->Run([this, slot, run, check, url, path = *path, body = std::move(response.body)] {
            DeckRead read = DeckFiles::StoreDownloaded(body, check, url, path);
            return [this, slot, run, read = std::move(read)]() mutable {
                if (!run.Alive()) return;
                if (!read.deck) {
                    DownloadFailed(slot, read.error);
                    return;
                }
                if (!read.error.empty()) LogError(read.error);
                Downloaded(slot, std::move(*read.deck));
            };
        });
    };
    slots_[slot].request = http_->Get(std::move(url), {}, arrived, run, std::move(options));
}

void ScreenMyDecks::Downloaded(std::size_t slot, Deck deck) {
    const bool refreshed = std::exchange(slots_[slot].held, std::nullopt).has_value();
    Settle(slot, std::move(deck));
    if (refreshed) StoreCatalogueOnceRead();
}

// A deck that could not be downloaded or stored: the one stored before, if any, stays in play and
// is listed with its own card count.
void ScreenMyDecks::DownloadFailed(std::size_t slot, const std::string& error) {
    std::optional<Deck> held = std::exchange(slots_[slot].held, std::nullopt);
    if (held) slots_[slot].entry.cardCount = static_cast<int>(held->cards.size());
    if (!error.empty()) {
        LogError(held ? error + "; the stored copy of " + std::to_string(held->cards.size()) + " cards stays in play"
                      : error);
    }
    Settle(slot, std::move(held));
}

void ScreenMyDecks::Settle(std::size_t slot, std::optional<Deck> deck) {
    Slot& settled = slots_[slot];
    settled.loaded = deck.has_value();
    settled.progress.reset();
    --unsettled_;
    if (deck) decks.push_back(std::move(*deck));
    if (ItemDeck* card = settled.card.Get()) card->Configure(settled.entry, *this);
}

void ScreenMyDecks::Update() {
    for (const Slot& slot : slots_) {
        ItemDeck* card = slot.progress ? slot.card.Get() : nullptr;
        if (card != nullptr) card->ShowProgress(slot.progress->received.load(), slot.progress->expected.load());
    }
}

// Playable cards first, each group in catalogue order; `decks` in catalogue order too.
void ScreenMyDecks::PlayableFirst() {
    std::stable_partition(slots_.begin(), slots_.end(), [](const Slot& slot) { return slot.loaded; });
    deckInfos.clear();
    std::vector<Deck> ordered;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        deckInfos.push_back(slots_[i].entry);
        if (ItemDeck* card = slots_[i].card.Get()) card->view().SetSiblingIndex(static_cast<int>(i));
        if (const Deck* deck = slots_[i].loaded ? FindLoadedDeck(slots_[i].entry.id) : nullptr) ordered.push_back(*deck);
    }
    decks = std::move(ordered);
}

const Deck* ScreenMyDecks::FindLoadedDeck(int id) const {
    const auto found = std::find_if(decks.begin(), decks.end(), [id](const Deck& deck) { return deck.id == id; });
    return found != decks.end() ? &*found : nullptr;
}

void ScreenMyDecks::LateUpdate() { CentreShortList(); }

// A list narrower than its area sits in the middle of it instead of against its left end.
void ScreenMyDecks::CentreShortList() {
    Engine::View* content = scrollviewContent.Get();
    Engine::ScrollRect* scroll = scrollRect.Get();
    auto* row = content != nullptr ? content->GetComponent<Engine::HorizontalLayoutGroup>() : nullptr;
    if (row == nullptr || scroll == nullptr) return;
    const Engine::View& area = scroll->viewport ? *scroll->viewport.Get() : scroll->view();
    const float cards = row->PreferredSize().x - row->padding.left - row->padding.right;
    row->padding.left = row->padding.right = std::max(kListEdge, (area.RectSize().x - cards) / 2);
}

void ScreenMyDecks::OnClickArrow(bool isLeft) {
    Engine::ScrollRect* scroll = scrollRect.Get();
    Engine::View* content = scrollviewContent.Get();
    if (scroll == nullptr || content == nullptr || content->ChildCount() == 0) return;
    const float position = scroll->horizontalNormalizedPosition();
    if ((isLeft && position <= 0) || (!isLeft && position >= 1)) return;
    const Engine::View& area = scroll->viewport ? *scroll->viewport.Get() : scroll->view();
    // Normalised positions span the part of the content that does not fit, so one card is its
    // width and the gap after it as a share of that part.
    const float spare = content->RectSize().x - area.RectSize().x;
    if (spare <= 0) return;
    const float step = (content->GetChild(0).RectSize().x + kCardSpacing) / spare;
    Engine::Tweens::Float(
        *scroll, [scroll] { return scroll->horizontalNormalizedPosition(); },
        [scroll](float x) { scroll->SetHorizontalNormalizedPosition(x); }, isLeft ? -step : step, kArrowSeconds)
        .SetRelative();
}

void ScreenMyDecks::OnClickAlphaLogin() {
    if (Engine::View* panel = loginPanel.Get()) panel->SetActive(false);
}

void ScreenMyDecks::ShowLoginPanel() {
    if (Engine::View* panel = loginPanel.Get()) {
        panel->SetActive(true);
        return;
    }
    if (!makeLoginPanel) {
        Platform::Log::Warning("[ScreenMyDecks.ShowLoginPanel] no login panel in this client");
        return;
    }
    // Behind the panel, a dimmed backdrop that closes it when tapped beside it (a sibling, so a
    // tap on the panel itself never reaches it); a login reruns the list.
    Engine::View& holder = view().CreateChild("loginPanel");
    Engine::Stretch(holder);
    Engine::View& backdrop = holder.CreateChild("OnClickAlphaLogin");
    Engine::Stretch(backdrop);
    backdrop.color = kLoginBackdrop;
    backdrop.AddComponent<Engine::Image>();
    backdrop.AddComponent<Engine::Button>().onClick.Subscribe(Watch(), [this] { OnClickAlphaLogin(); });
    makeLoginPanel(holder, [this] {
        OnClickAlphaLogin();
        Init();
    });
    loginPanel = &holder;
}

} // namespace Tavo::Ludara
