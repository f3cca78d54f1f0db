#include "engine/automation/ScriptReader.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/automation/CommandInbox.h"

namespace Engine::Automation {
namespace {

void PrintAnswer(const Answer& answer) {
    const std::string line = answer.Line() + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

} // namespace

bool ReadScriptFile(const std::filesystem::path& path, CommandInbox& inbox, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read the script " + path.string();
        return false;
    }
    std::string line;
    while (std::getline(file, line)) inbox.Push({line, PrintAnswer});
    inbox.Close();
    return true;
}

void ReadScriptFromStdin(std::shared_ptr<CommandInbox> inbox) {
    // Detached, and sharing the inbox: a reader blocked on a terminal must not keep the client
    // from exiting, nor outlive what it writes to.
    std::thread([inbox = std::move(inbox)] {
        std::string line;
        while (std::getline(std::cin, line)) inbox->Push({line, PrintAnswer});
        inbox->Close();
    }).detach();
}

} // namespace Engine::Automation
