#pragma once
// The account e-mails (activation, password change). Every message is written as an RFC 5322
// file into the outbox folder, always (an operator or a test reads it there); when an SMTP
// address is set it is also sent through libcurl. A failed sending is logged and does not undo
// the request: the message stays in the outbox.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace Tavo::Ludara::Server {

struct MailMessage {
    std::string to;
    std::string subject;
    // Plain text, UTF-8, lines ending in "\n".
    std::string body;
};

struct SmtpSettings {
    // "smtp://host:25", "smtps://host:465"; user and password may be in the address.
    std::string url;
    std::chrono::milliseconds timeout{15'000};
};

class Mailer {
public:
    Mailer(std::filesystem::path outbox, std::string from, std::optional<SmtpSettings> smtp = std::nullopt);

    // Writes (and sends) the message; false when not even the outbox file could be written.
    bool Send(const MailMessage& message) const;

    const std::string& From() const { return from_; }

    // The message in RFC 5322 form, with CRLF line ends (what goes into the file and over SMTP).
    std::string Compose(const MailMessage& message) const;

private:
    bool SendSmtp(const MailMessage& message, const std::string& text) const;

    std::filesystem::path outbox_;
    std::string from_;
    std::optional<SmtpSettings> smtp_;
};

} // namespace Tavo::Ludara::Server
