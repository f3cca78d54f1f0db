// The account e-mails: their RFC 5322 form in the outbox, and their sending over SMTP to a small
// SMTP sink on a loopback port (the one stand-in for an outside service).
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "server/accounts/Mailer.h"
#include "server/support/LogCapture.h"
#include "server/support/Outbox.h"
#include "server/support/ScratchFolder.h"

namespace Tavo::Ludara::Server {
namespace {

// Checks that a Mailer files each message in an outbox folder and, once given an SMTP address,
// also delivers it to a server. A sink stands in for that server: it listens on a loopback port
// the system picks, serves one session on its own thread and passes the recorded text to the test
// through a promise and future. Failed delivery must still leave the message filed. The shared
// message has a non-ASCII subject and bare line feeds, so that header encoding and line-ending
// conversion both show in the result.
const MailMessage kMessage{"joana@example.com", "Ative seu cadastro no Ludara — já", "Olá!\nLinha dois.\n"};

// Accepts one SMTP session, answers every command with success and keeps what DATA carried.
class SmtpSink {
public:
    // The socket is listening before the constructor returns, so a client may connect at once: the
    // backlog holds the connection until the thread reaches accept.
    SmtpSink() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zero-initialising leaves the port at 0, which makes bind choose a free one; getsockname
        // then reads back the choice for Url.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, in the body, because Serve needs the listener and the thread sets
        // received_, which is declared after thread_ and would not exist yet in an initializer.
        thread_ = std::thread([this] { received_.set_value(Serve()); });
    }
    // Shutting the listener down wakes an accept that no client has answered, so join can return.
    // A session already accepted is not cut off: join then waits until the client quits or closes
    // its end.
    ~SmtpSink() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }

    std::string Url() const { return "smtp://127.0.0.1:" + std::to_string(port_); }
    // Call this once per sink, since a promise gives out its future a single time and throws on a
    // second request.
    std::future<std::string> Received() { return received_.get_future(); }

private:
    // Returns every line received, commands and mail text alike, with a line feed in place of each
    // CRLF. It ends at QUIT, or when recv reports a closed connection or an error.
    std::string Serve() {
        const int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) return {};
        std::string session;
        // MSG_NOSIGNAL turns a write to a client that has gone into an error instead of a SIGPIPE
        // that would end the test program.
        const auto say = [fd](const std::string& line) { ::send(fd, line.data(), line.size(), MSG_NOSIGNAL); };
        say("220 sink\r\n");
        std::string pending;
        bool inData = false;
        char buffer[4096];
        for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) {
            pending.append(buffer, static_cast<std::size_t>(n));
            // TCP keeps no line boundaries, so one read may hold several lines or part of one. If
            // "QUIT\r" arrives first, nothing matches and it stays in pending until "\n" completes
            // it.
            for (std::size_t end; (end = pending.find("\r\n")) != std::string::npos; pending.erase(0, end + 2)) {
                const std::string line = pending.substr(0, end);
                session += line + "\n";
                // Tested before the commands, so a mail line reading "QUIT" or "DATA" counts as
                // text; a lone dot is what ends the mail.
                if (inData) {
                    if (line == ".") {
                        inData = false;
                        say("250 queued\r\n");
                    }
                } else if (line == "DATA") {
                    inData = true;
                    say("354 go on\r\n");
                } else if (line == "QUIT") {
                    say("221 bye\r\n");
                    ::close(fd);
                    return session;
                } else {
                    say("250 ok\r\n");
                }
            }
        }
        ::close(fd);
        return session;
    }

    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::thread thread_;
    std::promise<std::string> received_;
};

TEST(MailerTest, MessagesAreRfc5322FilesInTheOutbox) {
    const ServerTest::ScratchFolder scratch;
    const Mailer mailer(scratch.Path() / "outbox", "suporte@ludara.test");
    ASSERT_TRUE(mailer.Send(kMessage));
    // The recipient carries a line break followed by a header of its own. Send still has to
    // succeed; the last check looks at what became of the break.
    ASSERT_TRUE(mailer.Send(MailMessage{"x@example.com\r\nBcc: y@example.com", "Assunto", "corpo\n"}));
    const std::vector<std::string> mails = ServerTest::OutboxMessages(scratch.Path() / "outbox");
    ASSERT_EQ(mails.size(), 2u);
    const std::string& mail = mails[0];
    // A leading CRLF ties a header to the start of a line. Date and Message-ID are matched only in
    // their fixed parts, as the rest changes with each message.
    for (const char* header : {"From: suporte@ludara.test\r\n", "To: joana@example.com\r\n", "\r\nDate: ",
                               "\r\nMessage-ID: <", "@ludara.test>\r\n", "\r\nMIME-Version: 1.0\r\n",
                               "\r\nContent-Type: text/plain; charset=UTF-8\r\n", "\r\nSubject: =?UTF-8?B?"}) {
        EXPECT_NE(mail.find(header), std::string::npos) << header << "\n" << mail;
    }
    // The empty line marks the end of the headers, and the body's bare line feeds must have become
    // CRLF.
    EXPECT_NE(mail.find("\r\n\r\nOlá!\r\nLinha dois.\r\n"), std::string::npos);
    EXPECT_EQ(mails[1].find("\r\nBcc:"), std::string::npos) << "no header can be smuggled in";
}

TEST(MailerTest, WithAnSmtpAddressMessagesAreAlsoSent) {
    const ServerTest::ScratchFolder scratch;
    // Declared before the mailer and so destroyed after it, since the sink's destructor may wait
    // for the client to end its session.
    SmtpSink sink;
    std::future<std::string> received = sink.Received();
    const Mailer mailer(scratch.Path() / "outbox", "suporte@ludara.test", SmtpSettings{sink.Url()});
    ASSERT_TRUE(mailer.Send(kMessage));
    // The limit turns a delivery that never comes into a failure; get alone would block without
    // end.
    ASSERT_EQ(received.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    const std::string session = received.get();
    EXPECT_NE(session.find("MAIL FROM:<suporte@ludara.test>"), std::string::npos) << session;
    EXPECT_NE(session.find("RCPT TO:<joana@example.com>"), std::string::npos) << session;
    EXPECT_NE(session.find("Linha dois."), std::string::npos) << session;
    EXPECT_EQ(ServerTest::OutboxMessages(scratch.Path() / "outbox").size(), 1u);
}

TEST(MailerTest, AnUnreachableSmtpServerLeavesTheMessageInTheOutbox) {
    const ServerTest::ScratchFolder scratch;
    const ServerTest::LogCapture log;
    const Mailer mailer(scratch.Path() / "outbox", "suporte@ludara.test",
                        SmtpSettings{"smtp://127.0.0.1:1", std::chrono::milliseconds(2000)});
    // Send answers true although delivery fails: the failure shows only in the log, which is read
    // with no wait after the call.
    EXPECT_TRUE(mailer.Send(kMessage));
    EXPECT_TRUE(log.Saw("SMTP sending failed"));
    EXPECT_EQ(ServerTest::OutboxMessages(scratch.Path() / "outbox").size(), 1u);
}

} // namespace
} // namespace Tavo::Ludara::Server
