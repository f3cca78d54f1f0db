#include "engine/automation/AutomationServer.h"

#include <boost/asio.hpp>

#include <future>
#include <thread>

#include "engine/automation/AutomatedRun.h"
#include "engine/automation/CommandInbox.h"
#include "engine/render/PresentationFixture.h"

namespace {

using EngineTesting::PresentationTest;

// A tester's client: sends lines and reads the answers, as tools/ludara_remote.py does.
class RemoteClient {
public:
    explicit RemoteClient(std::uint16_t port) : socket_(io_) {
        socket_.connect({boost::asio::ip::address_v4::loopback(), port});
    }
    void Send(const std::string& line) { boost::asio::write(socket_, boost::asio::buffer(line + "\n")); }
    std::string Answer() {
        boost::asio::read_until(socket_, buffer_, '\n');
        std::istream stream(&buffer_);
        std::string line;
        std::getline(stream, line);
        return line;
    }

private:
    boost::asio::io_context io_;
    boost::asio::ip::tcp::socket socket_;
    boost::asio::streambuf buffer_;
};

TEST_F(PresentationTest, TheAutomationPortAnswersEachLineAndOutlivesItsClients) {
    runtime.scenes().Register("ChooseMode", [](Engine::View&) {});
    runtime.scenes().Load("ChooseMode");
    Frame();
    auto inbox = std::make_shared<Engine::Automation::CommandInbox>();
    std::string error;
    auto server = Engine::Automation::AutomationServer::Start(0, inbox, error);
    ASSERT_NE(server, nullptr) << error;
    const std::uint16_t port = server->port();

    std::future<std::vector<std::string>> remote = std::async(std::launch::async, [port] {
        std::vector<std::string> answers;
        {
            RemoteClient first(port);
            first.Send("");
            first.Send("# nothing to answer");
            first.Send("scene");
            answers.push_back(first.Answer());
            first.Send("wait 0.5");
            answers.push_back(first.Answer());
            first.Send("tap nowhere");
            answers.push_back(first.Answer());
        }
        RemoteClient second(port);  // the first one hung up
        second.Send("quit");
        answers.push_back(second.Answer());
        return answers;
    });
    const int exitCode = Engine::Automation::RunAutomated(runtime, presenter, *inbox, false);
    EXPECT_EQ(remote.get(), (std::vector<std::string>{"ok ChooseMode", "ok", "fail: no view matches \"nowhere\"", "ok"}));
    EXPECT_EQ(exitCode, 0) << "a failure over the socket does not end the run";
}

TEST(AutomationServer, APortInUseIsReportedNotFatal) {
    auto inbox = std::make_shared<Engine::Automation::CommandInbox>();
    std::string error;
    auto first = Engine::Automation::AutomationServer::Start(0, inbox, error);
    ASSERT_NE(first, nullptr);
    auto second = Engine::Automation::AutomationServer::Start(first->port(), inbox, error);
    EXPECT_EQ(second, nullptr);
    EXPECT_NE(error.find("cannot listen on 127.0.0.1:"), std::string::npos);
}

} // namespace
