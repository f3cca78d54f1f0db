#pragma once
// Reading the e-mails a server wrote into its outbox folder, and the code of the link in one.

#include <filesystem>
#include <string>
#include <vector>

namespace ServerTest {

// The messages in the folder, oldest file name first; empty when there is no folder.
std::vector<std::string> OutboxMessages(const std::filesystem::path& outbox);

// The value of "c=" in the message's first link to the path ("/conta/ativar"); empty if none.
std::string LinkCode(const std::string& message, const std::string& path);

} // namespace ServerTest
