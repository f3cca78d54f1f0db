#pragma once
// Feeds an automation script into an inbox, answers going to standard output (flushed line by
// line, so another program can drive the client through a pipe).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine::Automation {

class CommandInbox;

// Reads the whole file now; false (with the reason) when it cannot be read.
bool ReadScriptFile(const std::filesystem::path& path, CommandInbox& inbox, std::string& error);
// Reads standard input on a thread of its own, one command at a time as lines arrive.
void ReadScriptFromStdin(std::shared_ptr<CommandInbox> inbox);

} // namespace Engine::Automation
