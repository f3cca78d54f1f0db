#include "engine/automation/AutomationServer.h"

#include <boost/asio.hpp>

#include <atomic>
#include <thread>

#include "engine/automation/CommandInbox.h"
#include "engine/automation/CommandLine.h"
#include "platform/core/Log.h"

namespace Engine::Automation {

namespace net = boost::asio;

// Lives as long as anything may still use it: the I/O thread, and replies still queued in the
// driver when the server goes.
struct AutomationServer::State : std::enable_shared_from_this<AutomationServer::State> {
    net::io_context io;
    // While a line waits for its answer nothing is pending on the socket; this keeps the I/O
    // thread running until the server stops.
    net::executor_work_guard<net::io_context::executor_type> keepRunning = net::make_work_guard(io);
    net::ip::tcp::acceptor acceptor{io};
    net::ip::tcp::socket client{io};
    net::streambuf incoming;
    std::string outgoing;
    std::shared_ptr<CommandInbox> inbox;
    std::thread thread;
    std::atomic<bool> stopped{false};  // replies and accepts after the stop are dropped

    void Accept() {
        acceptor.async_accept(client, [self = shared_from_this()](const boost::system::error_code& error) {
            if (error || self->stopped) return;  // closed
            Platform::Log::Info("[AutomationServer] a client connected");
            self->ReadLine();
        });
    }

    void ReadLine() {
        net::async_read_until(client, incoming, '\n', [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
            if (error) {
                self->NextClient();
                return;
            }
            std::istream stream(&self->incoming);
            std::string line;
            std::getline(stream, line);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            self->Handle(std::move(line));
        });
    }

    void Handle(std::string line) {
        const auto split = SplitCommandLine(line);
        const auto* words = std::get_if<CommandWords>(&split);
        if (words != nullptr && words->words.empty()) {  // blank or comment: no answer comes
            ReadLine();
            return;
        }
        std::weak_ptr<State> weak = shared_from_this();
        inbox->Push({std::move(line), [weak](const Answer& answer) {
                         auto self = weak.lock();
                         if (!self || self->stopped) return;
                         net::post(self->io, [self, text = answer.Line() + "\n"]() mutable { self->Write(std::move(text)); });
                     }});
    }

    void Write(std::string text) {
        outgoing = std::move(text);
        net::async_write(client, net::buffer(outgoing), [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
            if (error) self->NextClient();
            else self->ReadLine();
        });
    }

    void NextClient() {
        boost::system::error_code ignored;
        client.close(ignored);
        incoming.consume(incoming.size());
        if (!stopped) Accept();
    }
};

std::unique_ptr<AutomationServer> AutomationServer::Start(std::uint16_t port, std::shared_ptr<CommandInbox> inbox,
                                                          std::string& error) {
    auto state = std::make_shared<State>();
    state->inbox = std::move(inbox);
    boost::system::error_code code;
    const net::ip::tcp::endpoint endpoint(net::ip::address_v4::loopback(), port);
    state->acceptor.open(endpoint.protocol(), code);
    if (!code) state->acceptor.set_option(net::ip::tcp::acceptor::reuse_address(true), code);
    if (!code) state->acceptor.bind(endpoint, code);
    if (!code) state->acceptor.listen(1, code);
    if (code) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + code.message();
        return nullptr;
    }
    state->Accept();
    state->thread = std::thread([raw = state.get()] { raw->io.run(); });
    return std::unique_ptr<AutomationServer>(new AutomationServer(std::move(state)));
}

AutomationServer::~AutomationServer() {
    // Close everything on the I/O thread and let its handlers finish: each holds the state, so
    // the thread ends only once nothing refers to it any more.
    state_->stopped = true;
    net::post(state_->io, [state = state_] {
        boost::system::error_code ignored;
        state->acceptor.close(ignored);
        state->client.close(ignored);
    });
    state_->keepRunning.reset();
    if (state_->thread.joinable()) state_->thread.join();
}

std::uint16_t AutomationServer::port() const { return state_->acceptor.local_endpoint().port(); }

} // namespace Engine::Automation
