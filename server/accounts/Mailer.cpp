/*
 * Turns a message into mail text, keeps a copy in the outbox folder and, when SMTP settings are
 * present, uploads that same text through libcurl. Send drives it all: Compose builds the text
 * with the header helpers, OutboxName picks a file name, the file is written, and only then does
 * SendSmtp run. That order means a mail whose sending fails is already on disk. Sending is
 * synchronous, so the caller of Send may wait as long as the SMTP timeout. The one piece of state
 * shared between calls is the atomic counter behind the file names.
 */
#include "server/accounts/Mailer.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "server/accounts/SecretCodes.h"

namespace Tavo::Ludara::Server {
namespace {

constexpr const char* kLogTag = "Mailer";

std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
        // The cast comes first because a plain char may be negative, and a shifted negative value
        // would index outside the table.
        text.push_back(kDigits[static_cast<unsigned char>(c) >> 4]);
        text.push_back(kDigits[static_cast<unsigned char>(c) & 0x0f]);
    }
    return text;
}

// RFC 2047: a header text with any byte outside printable ASCII travels base64-encoded.
std::string EncodedWord(std::string_view text) {
    // A byte of 0x80 or more fails this test whether char is signed (it is negative) or unsigned
    // (it is above 0x7e), so accented text is encoded.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
    if (plain) return std::string(text);
    static constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    std::size_t i = 0;
    // Whole groups of three bytes become four characters. The bound is written as i + 2 < size so
    // that a text shorter than three bytes cannot make an unsigned subtraction wrap.
    for (; i + 2 < text.size(); i += 3) {
        const auto n = (static_cast<unsigned char>(text[i]) << 16) | (static_cast<unsigned char>(text[i + 1]) << 8) |
                       static_cast<unsigned char>(text[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) encoded.push_back(kBase64[(n >> shift) & 0x3f]);
    }
    // One or two bytes are left here; missing bits count as zero and "=" fills the group. "é" is
    // C3 A9, giving the indexes 48, 58 and 36, hence "w6k=".
    if (i < text.size()) {
        const unsigned n = (static_cast<unsigned char>(text[i]) << 16) |
                           (i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) << 8 : 0);
        encoded.push_back(kBase64[(n >> 18) & 0x3f]);
        encoded.push_back(kBase64[(n >> 12) & 0x3f]);
        encoded.push_back(i + 1 < text.size() ? kBase64[(n >> 6) & 0x3f] : '=');
        encoded.push_back('=');
    }
    return "=?UTF-8?B?" + encoded + "?=";
}

// Formatted from UTC, which is what makes the fixed "+0000" true. The day and month names follow
// the process's C locale, and mail dates need the English ones.
std::string DateHeader() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S +0000", &utc);
    return text;
}

// Drops every CR before putting one in front of each LF, so input with either line ending comes
// out the same: "a\r\nb\n" becomes "a\r\nb\r\n", without doubled CRs.
std::string CrlfLines(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\r') continue;
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Header values come from our own texts and from checked addresses; a line break would start a
// header of the sender's choosing, so none survives.
std::string OneLine(std::string_view text) {
    std::string out(text);
    std::replace_if(out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return out;
}

// Names that sort in the order the messages were written (by this process): the time in
// milliseconds, a counter, and a random part against another process writing at once.
std::string OutboxName() {
    static std::atomic<unsigned> sequence{0};
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    char name[64];
    // Zero padding gives both numbers a fixed width, so sorting by text is sorting by value: 5 ms
    // with counter 7 gives "0000000000005-000007-". The remainder keeps the counter within its six
    // digits.
    std::snprintf(name, sizeof name, "%013lld-%06u-", static_cast<long long>(millis), sequence++ % 1'000'000);
    return name + Hex(RandomBytes(4)) + ".eml";
}

// Holds a reference, not a copy, so the text must outlive the transfer that reads it.
struct Upload {
    const std::string& text;
    std::size_t sent = 0;
};

// libcurl calls this until it returns 0, which ends the message. With a 16384-byte buffer, a text
// of 20000 bytes goes out as 16384, then 3616, then 0.
std::size_t ReadUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* upload = static_cast<Upload*>(user);
    const std::size_t chunk = std::min(size * count, upload->text.size() - upload->sent);
    std::memcpy(buffer, upload->text.data() + upload->sent, chunk);
    upload->sent += chunk;
    return chunk;
}

} // namespace

Mailer::Mailer(std::filesystem::path outbox, std::string from, std::optional<SmtpSettings> smtp)
    : outbox_(std::move(outbox)), from_(std::move(from)), smtp_(std::move(smtp)) {}

std::string Mailer::Compose(const MailMessage& message) const {
    // Without an "@" in the address, find gives npos, and npos + 1 wraps to 0, so the whole
    // address serves as the domain.
    const std::string domain = from_.substr(from_.find('@') + 1);
    // Lines are joined with a bare "\n" and converted together at the end. The empty line after
    // the last header starts the body, which may therefore keep its own line breaks.
    std::string text = "From: " + OneLine(from_) + "\n" + "To: " + OneLine(message.to) + "\n" +
                       "Subject: " + EncodedWord(OneLine(message.subject)) + "\n" + "Date: " + DateHeader() + "\n" +
                       "Message-ID: <" + Hex(RandomBytes(12)) + "@" + OneLine(domain) + ">\n" +
                       "MIME-Version: 1.0\n" + "Content-Type: text/plain; charset=UTF-8\n" +
                       "Content-Transfer-Encoding: 8bit\n\n" + message.body;
    return CrlfLines(text);
}

bool Mailer::Send(const MailMessage& message) const {
    const std::string text = Compose(message);
    const std::string name = OutboxName();
    try {
        std::filesystem::create_directories(outbox_);
        Platform::AtomicFile::Write(outbox_ / name, text);
    } catch (const std::exception& error) {
        Platform::Log::Error(Platform::Log::TaggedLine(kLogTag, "cannot write the outbox: " + std::string(error.what())));
        return false;
    }
    // The result is ignored on purpose: true from Send means the outbox file exists, not that the
    // mail went out.
    if (smtp_) SendSmtp(message, text);
    return true;
}

bool Mailer::SendSmtp(const MailMessage& message, const std::string& text) const {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return false;
    curl_slist* recipients = curl_slist_append(nullptr, ("<" + message.to + ">").c_str());
    Upload upload{text};
    const std::string from = "<" + from_ + ">";
    curl_easy_setopt(curl.get(), CURLOPT_URL, smtp_->url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, from.c_str());
    // libcurl keeps only the pointer to this list, so it must stay allocated until the transfer is
    // over and be freed by hand afterwards.
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl.get(), CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(curl.get(), CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(smtp_->timeout.count()));
    // Keeps libcurl from using signals for its timeouts, which would be unsuitable in a process
    // with several threads.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    const CURLcode result = curl_easy_perform(curl.get());
    curl_slist_free_all(recipients);
    if (result != CURLE_OK) {
        Platform::Log::Warning(Platform::Log::TaggedLine(
            kLogTag, std::string("SMTP sending failed (") + curl_easy_strerror(result) + "); the message stays in the outbox"));
        return false;
    }
    return true;
}

} // namespace Tavo::Ludara::Server
