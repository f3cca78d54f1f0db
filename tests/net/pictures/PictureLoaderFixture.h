#pragma once
// A picture loader on a fresh data folder, its hosts pointing at the test's PictureServers, and
// the calls it makes turned into results the test can wait for: whether the callback came within
// the call (the built-in and cached tiers) or later (a download).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/globals/Globals.h"
#include "server/support/LogCapture.h"
#include "engine/EngineFixture.h"
#include "net/pictures/BuiltInPictures.h"
#include "net/pictures/PictureLoader.h"
#include "net/pictures/PictureServers.h"
#include "platform/http/MainThreadPump.h"
#include "platform/storage/TempDataFolder.h"

namespace PictureTesting {

using Tavo::Ludara::AvatarType;
using Tavo::Ludara::PictureLoader;

struct Answer {
    bool arrived = false;
    bool withinCall = false;
    std::shared_ptr<Engine::Sprite> picture;
};

class PictureLoaderTest : public EngineTesting::EngineTest {
public:
    StorageTest::TempDataFolder data;
    ServerTest::LogCapture log; // the servers log from their own threads
    PictureServers servers;
    std::unique_ptr<PictureLoader> loader;

    PictureLoaderTest() {
        Tavo::Ludara::Globals::RestoreInitialState();
        Tavo::Ludara::PictureHosts hosts;
        hosts.avatarStorageUrl = servers.StorageUrl();
        hosts.facebookGraphHost = servers.GraphHost();
        Tavo::Ludara::PictureHosts::SetCurrent(hosts);
        Tavo::Ludara::Globals::gameAvatarURL = servers.StorageUrl();
        Restart();
    }
    ~PictureLoaderTest() override {
        loader.reset();
        Tavo::Ludara::PictureHosts::SetCurrent({});
        Tavo::Ludara::Globals::RestoreInitialState();
    }

    // A new loader over the same data folder, as after the client is started again.
    void Restart() {
        loader.reset();
        loader = std::make_unique<PictureLoader>(runtime.mainThread());
    }

    template <typename Call>
    Answer Await(Call call) {
        auto answer = std::make_shared<Answer>();
        bool inCall = true;
        call([answer, &inCall](std::shared_ptr<Engine::Sprite> picture) {
            EXPECT_FALSE(answer->arrived) << "a second callback";
            answer->arrived = true;
            answer->withinCall = inCall;
            answer->picture = std::move(picture);
        });
        inCall = false;
        EXPECT_TRUE(Platform::Http::Testing::PumpUntil(runtime.mainThread(), [&] { return answer->arrived; }));
        return *answer;
    }
    Answer AvatarSprite(const std::string& name) {
        return Await([&](auto callback) { loader->GetAvatarSprite(name, callback); });
    }
    Answer Picture(AvatarType type, const std::string& address) {
        return Await([&](auto callback) { loader->GetPicture(type, address, callback); });
    }

    std::string FacebookAddress(const std::string& id) const {
        return servers.GraphHost() + "/" + id + "/picture?width=128";
    }
    std::filesystem::path PictureFile(const std::string& name) const { return data.Path() / "pictures" / name; }
    const std::string* Mapped(const std::string& address) const { return loader->Index().Find(address); }
    static std::shared_ptr<Engine::Sprite> DefaultAvatar() {
        return Tavo::Ludara::BuiltInPictures::Load("Avatars/Photo01");
    }
};

} // namespace PictureTesting
