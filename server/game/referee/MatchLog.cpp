/*
 * Keeps a match as a list of events that can be saved and played again. Add collects the events,
 * ReplayInto drives a referee through them in order, and ToWire and FromWire turn the log into a
 * Wire object and back. The seat and event helpers come in pairs that write and read the same
 * keys, so a key changed in one must change in the other. Reading is all or nothing: one bad seat
 * or event rejects the whole log.
 */
#include "server/game/referee/MatchLog.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/core/Log.h"
#include "server/game/referee/Referee.h"

namespace Tavo::Ludara::Server {

namespace {

// Indexed by the enum's value, so the order must follow MatchEventKind: "request" is at 1 because
// Request is 1. The names are also what a stored log contains, and a renamed one no longer reads
// back.
constexpr std::array<std::string_view, 6> kKindNames{"start", "request", "advance", "lost", "back", "abandoned"};

std::string_view KindName(MatchEventKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

std::optional<MatchEventKind> KindNamed(std::string_view name) {
    for (std::size_t i = 0; i < kKindNames.size(); ++i) {
        if (kKindNames[i] == name) {
            return static_cast<MatchEventKind>(i);
        }
    }
    return std::nullopt;
}

Wire::Object SeatObject(const MatchSeat& seat) {
    return Wire::Object{{"idTavo", seat.tavoId},  {"id", seat.accountId},       {"name", seat.name},
                        {"avatar", seat.avatar},  {"color", seat.color},        {"level", seat.level},
                        {"patente", seat.patente}, {"bot", seat.bot}};
}

// Every key is required: a missing level or bot flag fails the seat and does not fall back to
// MatchSeat's defaults. The result is filled by position, so its order must follow the fields of
// MatchSeat.
std::optional<MatchSeat> SeatFrom(const Wire::Object& object) {
    auto tavoId = object.GetInt("idTavo");
    auto accountId = object.GetLong("id");
    auto name = object.GetString("name");
    auto avatar = object.GetString("avatar");
    auto color = object.GetInt("color");
    auto level = object.GetInt("level");
    auto patente = object.GetInt("patente");
    auto bot = object.GetBool("bot");
    if (!tavoId || !accountId || !name || !avatar || !color || !level || !patente || !bot) {
        return std::nullopt;
    }
    return MatchSeat{*tavoId, *accountId, *name, *avatar, *color, *level, *patente, *bot};
}

// Writes only what the kind uses. Player 3 lost at 1500 ms becomes k "lost", t 1500, p 3; a
// Request adds cmd and params, while Start and Advance stop at k and t.
Wire::Object EventObject(const MatchEvent& event) {
    Wire::Object object{{"k", KindName(event.kind)}, {"t", static_cast<std::int64_t>(event.at.count())}};
    if (event.kind == MatchEventKind::Start || event.kind == MatchEventKind::Advance) {
        return object;
    }
    object.Put("p", event.request.tavoId);
    if (event.kind == MatchEventKind::Request) {
        object.Put("cmd", event.request.cmd);
        object.Put("params", event.request.params);
    }
    return object;
}

std::optional<MatchEvent> EventFrom(const Wire::Object& object) {
    auto kindName = object.GetString("k");
    auto kind = kindName ? KindNamed(*kindName) : std::nullopt;
    auto at = object.GetLong("t");
    if (!kind || !at) {
        return std::nullopt;
    }
    MatchEvent event{*kind, MatchTime{*at}, {}};
    if (*kind == MatchEventKind::Start || *kind == MatchEventKind::Advance) {
        return event;
    }
    auto tavoId = object.GetInt("p");
    if (!tavoId) {
        return std::nullopt;
    }
    event.request.tavoId = *tavoId;
    if (*kind == MatchEventKind::Request) {
        auto cmd = object.GetString("cmd");
        auto params = object.GetObject("params");
        if (!cmd || !params) {
            return std::nullopt;
        }
        event.request.cmd = *cmd;
        event.request.params = *params;
    }
    return event;
}

// Goes through the referee's public methods, which log what they are told, so a replayed referee
// builds up a log of its own.
void Replay(const MatchEvent& event, Referee& referee) {
    const int tavoId = event.request.tavoId;
    switch (event.kind) {
    case MatchEventKind::Start: referee.Start(event.at); break;
    case MatchEventKind::Request: referee.Handle(event.request, event.at); break;
    case MatchEventKind::Advance: referee.Advance(event.at); break;
    case MatchEventKind::Lost: referee.PlayerLost(tavoId, event.at); break;
    case MatchEventKind::Back: referee.PlayerBack(tavoId, event.at); break;
    case MatchEventKind::Abandoned: referee.PlayerAbandoned(tavoId, event.at); break;
    }
}

} // namespace

bool MatchEvent::operator==(const MatchEvent& other) const {
    return kind == other.kind && at == other.at && request.tavoId == other.request.tavoId &&
           request.cmd == other.request.cmd && request.params == other.request.params;
}

void MatchLog::Add(MatchEvent event) {
    // Advances at 100, 200 and 350 ms end up as one at 350. With a Request at 150 between two of
    // them both stay, because deadlines run before the request must still run before it on replay.
    if (event.kind == MatchEventKind::Advance && !events_.empty() && events_.back().kind == MatchEventKind::Advance) {
        events_.back().at = event.at;
        return;
    }
    events_.push_back(std::move(event));
}

void MatchLog::ReplayInto(Referee& referee) const {
    // The referee must not be the owner of this log: its methods add to their log, which would
    // change the list while it is being walked.
    for (const MatchEvent& event : events_) {
        Replay(event, referee);
    }
}

Wire::Object MatchLog::ToWire() const {
    Wire::Array seats;
    for (const MatchSeat& seat : seats_) {
        seats.Add(SeatObject(seat));
    }
    Wire::Array events;
    for (const MatchEvent& event : events_) {
        events.Add(EventObject(event));
    }
    // The seed is widened to 64 signed bits, so one above 2147483647 is still written as a
    // positive number.
    return Wire::Object{{"seed", static_cast<std::int64_t>(seed_)}, {"seats", std::move(seats)}, {"events", std::move(events)}};
}

std::optional<MatchLog> MatchLog::FromWire(const Wire::Object& object) {
    auto fail = [] {
        Platform::Log::Tagged("MatchLog.FromWire", "not a match log");
        return std::nullopt;
    };
    auto seed = object.GetLong("seed");
    auto seatObjects = object.GetObjectArray("seats");
    auto eventObjects = object.GetObjectArray("events");
    // The range is checked before the cast to 32 bits, which would otherwise wrap: 4294967296
    // would pass as seed 0.
    if (!seed || *seed < 0 || *seed > std::int64_t{UINT32_MAX} || !seatObjects || !eventObjects) {
        return fail();
    }
    std::vector<MatchSeat> seats;
    for (const Wire::Object& seatObject : *seatObjects) {
        auto seat = SeatFrom(seatObject);
        if (!seat) {
            return fail();
        }
        seats.push_back(std::move(*seat));
    }
    MatchLog log(static_cast<std::uint32_t>(*seed), std::move(seats));
    for (const Wire::Object& eventObject : *eventObjects) {
        auto event = EventFrom(eventObject);
        if (!event) {
            return fail();
        }
        // Appended directly and not through Add, so neighbouring Advances in the object stay
        // separate, as they were stored.
        log.events_.push_back(std::move(*event));
    }
    return log;
}

} // namespace Tavo::Ludara::Server
