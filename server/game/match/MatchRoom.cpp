/*
 * Drives one match by feeding its referee requests, seat changes and the passing of time, each
 * stamped with the time since the room was made. After each of them Publish delivers the referee's
 * messages to users and agents, and Schedule asks the host for a wake at the next deadline. That
 * wake advances the referee, lets the agents that are due act and schedules the next one, until
 * the match is over.
 */
#include "server/game/match/MatchRoom.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Tavo::Ludara::Server {
namespace {

std::vector<MatchSeat> SeatsOf(const std::vector<SeatedUser>& seated) {
    std::vector<MatchSeat> seats;
    for (const SeatedUser& user : seated) seats.push_back(user.seat);
    return seats;
}

// Each agent its own stream of chance, all of them fixed by the match's seed.
std::uint32_t AgentSeed(std::uint32_t matchSeed, int tavoId) {
    // Unsigned arithmetic wraps, and the odd multiplier gives different tavoIds different seeds;
    // tavoId 0 gets the match's seed itself.
    return matchSeed ^ (static_cast<std::uint32_t>(tavoId) * 0x9E3779B9u);
}

} // namespace

// Members initialise in the order of their declaration: the referee is built from setup_, which
// must stay declared before it, and `cards` must not be null.
MatchRoom::MatchRoom(MatchRoomHost& host, MatchRoomSetup setup)
    : host_(host),
      setup_(std::move(setup)),
      created_(host.Now()),
      referee_(setup_.options, setup_.roomName, SeatsOf(setup_.seats), *setup_.cards, setup_.seed) {
    for (const SeatedUser& user : setup_.seats) {
        Seat seat{user.seat, user.userId, nullptr};
        if (user.seat.bot && setup_.bots) seat.agent = setup_.bots(user.seat, AgentSeed(setup_.seed, user.seat.tavoId));
        if (user.seat.bot && !seat.agent) {
            Platform::Log::Error("[MatchRoom " + setup_.roomName + "] the bot \"" + user.seat.name +
                                 "\" has no agent and will not play");
        }
        seats_.emplace(user.seat.tavoId, std::move(seat));
    }
}

// Kept apart from the constructor because Schedule uses weak_from_this(), which is empty until a
// shared_ptr owns the room.
void MatchRoom::Start() {
    const MatchTime now = Elapsed();
    referee_.Start(now);
    Flush(now);
}

void MatchRoom::Request(int userId, const std::string& cmd, const Wire::Object& params) {
    const auto arrival = host_.Now();
    // Seats played by an agent are passed over, so a request under such a seat's user id is
    // ignored.
    const auto seat = std::find_if(seats_.begin(), seats_.end(),
                                   [userId](const auto& entry) { return !entry.second.agent && entry.second.userId == userId; });
    if (seat == seats_.end()) {
        Platform::Log::Info("[MatchRoom " + setup_.roomName + "] ignored \"" + cmd + "\" of user " +
                            std::to_string(userId) + ": it holds no seat of the match");
        return;
    }
    const MatchTime now = Elapsed();
    referee_.Handle(PlayerRequest{seat->first, cmd, params}, now);
    Flush(now);
    Measure(arrival);
}

void MatchRoom::Lost(int tavoId) {
    Seat* seat = SeatOf(tavoId);
    if (seat == nullptr) return;
    // Cleared before the Flush, so nothing more goes to the closed connection; messages that come
    // while the seat is away are not kept for it.
    seat->userId.reset();
    const MatchTime now = Elapsed();
    referee_.PlayerLost(tavoId, now);
    Flush(now);
}

void MatchRoom::Back(int tavoId, int userId) {
    Seat* seat = SeatOf(tavoId);
    if (seat == nullptr) return;
    // Set before the Flush, so what the referee says on the return reaches the new user id.
    seat->userId = userId;
    const MatchTime now = Elapsed();
    referee_.PlayerBack(tavoId, now);
    Flush(now);
}

void MatchRoom::Abandoned(int tavoId) {
    Seat* seat = SeatOf(tavoId);
    if (seat == nullptr) return;
    seat->userId.reset();
    const MatchTime now = Elapsed();
    referee_.PlayerAbandoned(tavoId, now);
    Flush(now);
}

MatchTime MatchRoom::Elapsed() const { return std::chrono::duration_cast<MatchTime>(host_.Now() - created_); }

void MatchRoom::Flush(MatchTime now) {
    Publish(now);
    Schedule(now);
}

void MatchRoom::Publish(MatchTime now) {
    for (const RefereeMessage& message : referee_.TakeMessages()) Deliver(message, now);
    if (referee_.Over() && !overReported_) {
        // Set before the call, so a callback that leads back into Publish does not report twice.
        // The callers still use the room afterwards, so onOver must not release the last reference
        // to it.
        overReported_ = true;
        if (setup_.onOver) setup_.onOver(referee_.Result());
    }
}

void MatchRoom::Deliver(const RefereeMessage& message, MatchTime now) {
    if (message.to.empty()) {
        for (auto& [tavoId, seat] : seats_) DeliverTo(seat, message, now);
        return;
    }
    for (const int tavoId : message.to) {
        if (Seat* seat = SeatOf(tavoId)) DeliverTo(*seat, message, now);
    }
}

void MatchRoom::DeliverTo(Seat& seat, const RefereeMessage& message, MatchTime now) {
    if (seat.agent) seat.agent->See(message, referee_.CurrentCard(), now);
    else if (seat.userId) host_.Send(*seat.userId, message.cmd, message.params);
}

void MatchRoom::Wake(int run) {
    if (run != wakeRun_) return;
    // Cleared so that Schedule does not take this spent wake for one still pending.
    wakeAt_.reset();
    const MatchTime now = Elapsed();
    referee_.Advance(now);
    // Published before the agents act, so they decide with the referee's latest messages seen.
    Publish(now);
    RunAgents(now);
    Schedule(now);
}

void MatchRoom::RunAgents(MatchTime now) {
    for (auto& [tavoId, seat] : seats_) {
        if (referee_.Over()) return;
        const std::optional<MatchTime> due = seat.agent ? seat.agent->NextDue() : std::nullopt;
        if (!due || *due > now) continue;
        for (PlayerRequest& request : seat.agent->Act(now)) {
            // An agent speaks for its own seat only, whatever it wrote.
            request.tavoId = tavoId;
            referee_.Handle(request, now);
        }
        // Published after each agent, so the next one sees the effects before its own turn.
        Publish(now);
        // Counted from the moment the request fell due, so a late wake is part of the latency.
        Measure(created_ + *due);
    }
}

void MatchRoom::Schedule(MatchTime now) {
    if (referee_.Over()) return;
    std::optional<MatchTime> next = referee_.NextDeadline();
    for (const auto& [tavoId, seat] : seats_) {
        const std::optional<MatchTime> due = seat.agent ? seat.agent->NextDue() : std::nullopt;
        if (due && (!next || *due < *next)) next = due;
    }
    // An earlier wake is kept, since it schedules again when it runs. With one set for 500, a next
    // deadline of 800 changes nothing, while 300 sets a new wake and the one for 500 then finds an
    // old run number.
    if (!next || (wakeAt_ && *wakeAt_ <= *next)) return;
    wakeAt_ = next;
    const int run = ++wakeRun_;
    // A deadline already past gets a delay of zero, not a negative one.
    host_.After(std::max(MatchTime(0), *next - now), [room = weak_from_this(), run] {
        if (const auto self = room.lock()) self->Wake(run);
    });
}

void MatchRoom::Measure(MatchRoomHost::Clock::time_point arrival) {
    if (setup_.latency != nullptr) setup_.latency->Record(host_.Now() - arrival);
}

MatchRoom::Seat* MatchRoom::SeatOf(int tavoId) {
    const auto found = seats_.find(tavoId);
    return found == seats_.end() ? nullptr : &found->second;
}

} // namespace Tavo::Ludara::Server
