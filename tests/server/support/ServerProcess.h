#pragma once
// The ludara-server program run by a test: started with its arguments, its port read from the
// line it prints once it listens, stopped or killed by signal. The program's stderr goes to a
// file of the test's choosing.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ServerTest {

class ServerProcess {
public:
    // Throws std::runtime_error when the program does not come up listening.
    ServerProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                  const std::filesystem::path& errFile);
    // Kills the program if it still runs.
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    std::uint16_t Port() const { return port_; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    // Sends the signal and waits for the end; returns the exit status as the shell shows it
    // (128 + signal for a killed program).
    int Signal(int signal);

private:
    pid_t pid_ = -1;
    std::uint16_t port_ = 0;
};

} // namespace ServerTest
