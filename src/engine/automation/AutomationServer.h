#pragma once
// The automation port: the driver's commands over TCP, on 127.0.0.1 only, one client at a time,
// one answer line per command line. Lines go to the inbox; a client's next line is read once its
// previous one is answered.

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::Automation {

class CommandInbox;

class AutomationServer {
public:
    // Null, with the reason in `error`, when the port cannot be opened.
    static std::unique_ptr<AutomationServer> Start(std::uint16_t port, std::shared_ptr<CommandInbox> inbox,
                                                   std::string& error);
    ~AutomationServer();
    AutomationServer(const AutomationServer&) = delete;
    AutomationServer& operator=(const AutomationServer&) = delete;

    std::uint16_t port() const;

    struct State;

private:
    explicit AutomationServer(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

} // namespace Engine::Automation
