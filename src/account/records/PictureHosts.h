#pragma once
// The addresses that a participant's picture address is built from. They are settings of the
// program that reads the records (the client's settings file, the server's options), handed in
// here so that the records never read a program's settings themselves.

#include <string>

namespace Tavo::Ludara {

struct PictureHosts {
    // The avatar storage, ending in "/avatar/"; its host name marks storage addresses.
    std::string avatarStorageUrl = "http://127.0.0.1:8080/avatar/";
    // Scheme and host of the Graph API that serves Facebook profile pictures (no path).
    std::string facebookGraphHost = "http://localhost:8080";
    // Scheme and host of the partner site that serves the default picture of avatar 2.
    std::string partnerImageHost = "http://localhost:8080";

    // Host names (no scheme, port or path) of the two addresses that classify pictures.
    std::string AvatarStorageHostName() const;
    std::string FacebookGraphHostName() const;

    // The hosts of this run: the defaults until the program sets its own. Main thread.
    static const PictureHosts& Current();
    static void SetCurrent(PictureHosts hosts);
};

} // namespace Tavo::Ludara
