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
#include "local/decks/ItemDeck.h"
#include "local/records/DeckInfoNrbf.h"
#include "local/records/DeckNrbf.h"
#include "local/records/DecksInfo.h"
#include "platform/core/Log.h"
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
    PendingGet(HttpClient& client, std::string url) : client_(client), url_(url) {
        id_ = client.Get(std::move(url), {}, [answer = answer_](HttpResponse response) { *answer = std::move(response); });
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
    return std::move(catalogue->decks);
}

// A deck that does not carry the number it is listed and stored under would be played (or
// found) as another deck.
bool IsListedDeck(const Deck& deck, int id, std::string_view source) {
    if (deck.id == id) return true;
    LogError(std::string(source) + " holds the deck " + std::to_string(deck.id) + " instead of " + std::to_string(id));
    return false;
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

} // namespace

ScreenMyDecks::ScreenMyDecks() = default;
ScreenMyDecks::~ScreenMyDecks() = default;

std::string ScreenMyDecks::DeckPath(int id) { return DECKS_FOLDER_NAME + std::to_string(id); }

void ScreenMyDecks::Awake() { http_ = std::make_unique<HttpClient>(runtime().mainThread()); }

void ScreenMyDecks::Start() { Init(); }

void ScreenMyDecks::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) Init();
}

void ScreenMyDecks::Init() {
    if (catalogueRun_) StopRoutine(catalogueRun_);
    ++runNumber_;
    catalogueRun_ = StartRoutine(CatalogueRoutine());
}

Engine::Routine ScreenMyDecks::CatalogueRoutine() {
    WaitingOverlay::Shared().ShowWaitingAnim("");
    const OverlayRelease release(runNumber_, runNumber_);
    co_await FetchCatalogue();
    co_await LoadDecks();
    RebuildList();
}

Engine::Routine ScreenMyDecks::FetchCatalogue() {
    try {
        Kelto::LocalStorage::CreateDirectory(DECKS_FOLDER_NAME);
    } catch (const Kelto::StorageError& error) {
        LogError(error.what());
    }
    deckInfos.clear();
    const PendingGet get(*http_, ClientSettings::Current().deckHostUrl + CATALOGUE_PATH);
    co_await Engine::WaitUntil([&get] { return get.Done(); });
    std::optional<std::vector<DeckInfo>> fetched = ReadCatalogue(get);
    if (!fetched) {
        UseStoredCatalogue();
        co_return;
    }
    deckInfos = std::move(*fetched);
    try {
        Kelto::LocalStorage::Save(DECKSINFO_FILE_NAME, deckInfos);
    } catch (const Kelto::StorageError& error) {
        LogError(error.what());
    }
}

void ScreenMyDecks::UseStoredCatalogue() {
    if (!Kelto::LocalStorage::Exists(DECKSINFO_FILE_NAME)) return;
    if (auto stored = Kelto::LocalStorage::Load<std::vector<DeckInfo>>(DECKSINFO_FILE_NAME)) deckInfos = std::move(*stored);
}

Engine::Routine ScreenMyDecks::LoadDecks() {
    decks.clear();
    for (std::size_t i = 0; i < deckInfos.size(); ++i) {
        const DeckInfo entry = deckInfos[i];
        if (auto stored = LoadStoredDeck(entry.id)) {
            decks.push_back(std::move(*stored));
            continue;
        }
        co_await DownloadDeck(entry);
    }
}

std::optional<Deck> ScreenMyDecks::LoadStoredDeck(int id) const {
    const std::string path = DeckPath(id);
    if (!Kelto::LocalStorage::Exists(path)) return std::nullopt;
    std::optional<Deck> deck = Kelto::LocalStorage::Load<Deck>(path);
    if (deck && IsListedDeck(*deck, id, path)) return deck;
    // An unreadable file would pass for a stored deck forever; it goes, and the deck is fetched again.
    Kelto::LocalStorage::DeleteFile(path);
    return std::nullopt;
}

Engine::Routine ScreenMyDecks::DownloadDeck(DeckInfo entry) {
    const std::string path = DeckPath(entry.id);
    const PendingGet get(*http_, ClientSettings::Current().deckHostUrl + path);
    co_await Engine::WaitUntil([&get] { return get.Done(); });
    const HttpResponse& response = get.Response();
    if (!response.Ok()) {
        LogError("GET " + get.Url() + ": " + response.error);
        co_return;
    }
    Platform::Nrbf::Result<Deck> deck = Platform::Nrbf::Decode<Deck>(response.body);
    if (!deck) {
        LogError("the deck " + get.Url() + " could not be read: " + deck.Error());
        co_return;
    }
    if (!IsListedDeck(deck.Value(), entry.id, get.Url())) co_return;
    try {
        Kelto::LocalStorage::Save(path, deck.Value());
    } catch (const Kelto::StorageError& error) {
        LogError(error.what());
    }
    decks.push_back(std::move(deck).Value());
}

const Deck* ScreenMyDecks::FindLoadedDeck(int id) const {
    const auto found = std::find_if(decks.begin(), decks.end(), [id](const Deck& deck) { return deck.id == id; });
    return found != decks.end() ? &*found : nullptr;
}

void ScreenMyDecks::RebuildList() {
    Engine::View* content = scrollviewContent.Get();
    if (content == nullptr) return;
    for (std::size_t i = 0; i < content->ChildCount(); ++i) runtime().Destroy(content->GetChild(i));
    std::stable_partition(deckInfos.begin(), deckInfos.end(),
                          [this](const DeckInfo& entry) { return FindLoadedDeck(entry.id) != nullptr; });
    for (const DeckInfo& entry : deckInfos) {
        Engine::View* card = runtime().templates().Create(itemDeckTemplate, content);
        if (ItemDeck* item = card != nullptr ? card->GetComponent<ItemDeck>() : nullptr) item->Configure(entry, *this);
    }
    if (Engine::Text* status = textStatus.Get()) status->text = deckInfos.empty() ? kTextNoDecks : "";
    if (Engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetHorizontalNormalizedPosition(0);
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
