#pragma once
// The operator's account command on a data folder, beside a running server or without one:
//   ludara-server account add NICK EMAIL [--active] [--data DIR] [--public-url URL]
//     (the password is the first line of standard input; without --active the activation
//     e-mail goes to the outbox)
//   ludara-server account activate NICK [--data DIR]
//   ludara-server account list [--data DIR]
// Exit codes as the server's: 0 done, 1 refused or the folder cannot be used, 2 usage error.

#include <istream>
#include <ostream>
#include <string_view>
#include <vector>

namespace Tavo::Ludara::Server {

// args: what follows "account".
int RunAccountCommand(const std::vector<std::string_view>& args, std::istream& in, std::ostream& out,
                      std::ostream& err);

} // namespace Tavo::Ludara::Server
