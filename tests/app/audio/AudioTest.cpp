#include "app/audio/Audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/persistence/LocalData.h"
#include "engine/audio/SilentAudioMixer.h"
#include "engine/audio/WavBytes.h"
#include "engine/core/FrameRunner.h"
#include "engine/core/Runtime.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "support/ScratchFolder.h"

namespace {

using Kelto::Audio;
using Kelto::LocalData;
using Channel = Kelto::Audio::Channel;
using Engine::AudioGroup;

// A runtime on the simulated clock, as a headless run has: the manager gets the silent mixer.
struct Session {
    Engine::Runtime runtime{std::make_unique<Engine::SimulatedClock>()};
    Engine::FrameRunner runner{runtime};
};

// Every test starts with an empty data folder of its own and a fresh runtime, so the manager is
// built anew and reads the settings from that folder.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() { Platform::DataFolder::Set(data.Path()); }
    ~AudioTest() override {
        session.reset();
        Platform::Log::SetSink({});
        Platform::DataFolder::Set(Platform::DataFolder::Default());
    }

    // Ends the runtime (and the manager with it) and starts another.
    void Restart() {
        session.reset();
        session.emplace();
    }

    Engine::SilentAudioMixer& Mixer() {
        auto* silent = dynamic_cast<Engine::SilentAudioMixer*>(Audio::mixer());
        EXPECT_NE(silent, nullptr);
        return *silent;
    }

    static std::size_t PlayingEffects() {
        const auto pool = Audio::sfxAudioSources();
        return static_cast<std::size_t>(std::count_if(pool.begin(), pool.end(), [](auto* source) { return source->isPlaying(); }));
    }

    void CaptureLog() {
        Platform::Log::SetSink([this](Platform::LogLevel level, std::string_view line) {
            if (level == Platform::LogLevel::Error) errors.emplace_back(line);
        });
    }

    TestSupport::ScratchFolder data;
    std::optional<Session> session{std::in_place};
    std::vector<std::string> errors;
};

TEST_F(AudioTest, FirstStartUsesFullVolumeNoMuteAndWritesTheFourKeys) {
    ASSERT_FALSE(LocalData::HasKey("volumeBGM"));
    Audio::Init();

    EXPECT_EQ(LocalData::Get<float>("volumeBGM"), 1.0f);
    EXPECT_EQ(LocalData::Get<float>("volumeSFX"), 1.0f);
    EXPECT_EQ(LocalData::HasKey("muteBGM"), true);
    EXPECT_EQ(LocalData::Get<bool>("muteBGM"), false);
    EXPECT_EQ(LocalData::HasKey("muteSFX"), true);
    EXPECT_EQ(LocalData::Get<bool>("muteSFX"), false);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "localdata.sav"));

    EXPECT_EQ(Mixer().GroupVolume(AudioGroup::BGM), 0.0f);
    EXPECT_EQ(Mixer().GroupVolume(AudioGroup::SFX), 0.0f);
    ASSERT_NE(Audio::bgmAudioSource(), nullptr);
    EXPECT_FALSE(Audio::bgmAudioSource()->mute());
    EXPECT_EQ(Audio::bgmAudioSource()->group(), AudioGroup::BGM);
}

TEST_F(AudioTest, TheManagerIsMadeOnceAndOutlivesSceneChanges) {
    session->runtime.scenes().Register("Login", [](Engine::View& root) { root.runtime().CreateView("form", &root); });
    Audio::Init(2);
    Engine::View* manager = Audio::managerView();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->name, "AudioManager");
    EXPECT_EQ(manager->parent(), &session->runtime.persistentRoot());

    Audio::Init(5);
    Audio::Play("Click");
    EXPECT_EQ(Audio::managerView(), manager);
    EXPECT_EQ(Audio::sfxAudioSources().size(), 2u);

    session->runtime.scenes().Load("Login");
    session->runner.RunFrames(1);
    EXPECT_EQ(session->runtime.Find("AudioManager"), manager);
    EXPECT_NE(session->runtime.Find("form"), nullptr);
    EXPECT_EQ(Audio::sfxAudioSources().size(), 2u);
}

TEST_F(AudioTest, AnyUseMakesTheManager) {
    EXPECT_EQ(Audio::managerView(), nullptr);
    Audio::SetMute(Channel::SFX, true);
    EXPECT_NE(Audio::managerView(), nullptr);
    EXPECT_TRUE(LocalData::Get<bool>("muteSFX"));
}

TEST_F(AudioTest, StartUpRestoresTheStoredSettings) {
    LocalData::Set("volumeBGM", 0.25f);
    LocalData::Set("volumeSFX", 0.5f);
    LocalData::Set("muteBGM", true);
    LocalData::Set("muteSFX", true);
    Audio::Init(2);

    EXPECT_FLOAT_EQ(Mixer().GroupVolume(AudioGroup::BGM), -60.0f);
    EXPECT_FLOAT_EQ(Mixer().GroupVolume(AudioGroup::SFX), -40.0f);
    EXPECT_TRUE(Audio::bgmAudioSource()->mute());
    for (auto* source : Audio::sfxAudioSources()) EXPECT_TRUE(source->mute());
    EXPECT_EQ(LocalData::Get<float>("volumeBGM"), 0.25f);
}

TEST_F(AudioTest, SettingsSurviveANewManagerThroughTheFile) {
    Audio::Init();
    Audio::SetVolume(Channel::SFX, 0.3f);
    Audio::SetVolume(Channel::BGM, 0.9f);
    Audio::SetMute(Channel::BGM, true);

    // A new run: the runtime and its manager are gone, and the table is read back from a copy of
    // the file in another folder, so nothing can come from memory.
    session.reset();
    const TestSupport::ScratchFolder next;
    std::filesystem::copy_file(data.Path() / "localdata.sav", next.Path() / "localdata.sav");
    Platform::DataFolder::Set(next.Path());
    session.emplace();
    EXPECT_EQ(Audio::managerView(), nullptr);
    Audio::Init(1);

    EXPECT_FLOAT_EQ(Mixer().GroupVolume(AudioGroup::SFX), -56.0f);
    EXPECT_FLOAT_EQ(Mixer().GroupVolume(AudioGroup::BGM), -8.0f);
    EXPECT_TRUE(Audio::bgmAudioSource()->mute());
    EXPECT_FALSE(Audio::sfxAudioSources().at(0)->mute());
}

struct VolumeCase {
    float given;
    float stored;
    float decibels;
};

TEST_F(AudioTest, VolumeIsClampedMappedToDecibelsAndStored) {
    const VolumeCase cases[] = {
        {0.5f, 0.5f, -40}, {0, 0, -80}, {1, 1, 0}, {0.75f, 0.75f, -20}, {1.5f, 1, 0}, {-0.2f, 0, -80},
    };
    for (const Channel channel : {Channel::BGM, Channel::SFX}) {
        const Channel other = channel == Channel::BGM ? Channel::SFX : Channel::BGM;
        const auto group = channel == Channel::BGM ? AudioGroup::BGM : AudioGroup::SFX;
        const auto otherGroup = channel == Channel::BGM ? AudioGroup::SFX : AudioGroup::BGM;
        for (const auto& c : cases) {
            Audio::SetVolume(other, 1);
            Audio::SetVolume(channel, c.given);
            EXPECT_FLOAT_EQ(Mixer().GroupVolume(group), c.decibels) << Audio::ChannelName(channel) << " " << c.given;
            EXPECT_EQ(LocalData::Get<float>("volume" + Audio::ChannelName(channel)), c.stored);
            EXPECT_EQ(Mixer().GroupVolume(otherGroup), 0.0f);
        }
    }
}

TEST_F(AudioTest, MutingEffectsReachesEveryEffectPlayerNowAndLater) {
    Audio::Init(2);
    Audio::SetMute(Channel::SFX, true);
    for (auto* source : Audio::sfxAudioSources()) EXPECT_TRUE(source->mute());
    EXPECT_FALSE(Audio::bgmAudioSource()->mute());

    // Three clicks at once need a third player, which starts muted.
    for (int i = 0; i < 3; ++i) Audio::Play("Click");
    ASSERT_EQ(Audio::sfxAudioSources().size(), 3u);
    for (auto* source : Audio::sfxAudioSources()) {
        EXPECT_TRUE(source->mute());
        EXPECT_EQ(Mixer().AppliedGain(source->playerId()), 0.0f);
    }
    ASSERT_NE(Audio::CreateAudioSource(), nullptr);
    EXPECT_TRUE(Audio::CreateAudioSource()->mute());

    Audio::SetMute(Channel::SFX, false);
    for (auto* source : Audio::sfxAudioSources()) EXPECT_FALSE(source->mute());
    EXPECT_FALSE(LocalData::Get<bool>("muteSFX"));
    EXPECT_FALSE(Audio::CreateAudioSource()->mute());
}

TEST_F(AudioTest, MutingMusicTouchesOnlyTheMusicPlayer) {
    Audio::Init(1);
    Audio::SetMute(Channel::BGM, true);
    EXPECT_TRUE(Audio::bgmAudioSource()->mute());
    EXPECT_FALSE(Audio::sfxAudioSources().at(0)->mute());
    EXPECT_TRUE(LocalData::Get<bool>("muteBGM"));
    EXPECT_FALSE(LocalData::Get<bool>("muteSFX"));
}

TEST_F(AudioTest, AChannelOutsideTheTwoDoesNothingAndStoresNothing) {
    Audio::Init(1);
    const auto bogus = static_cast<Channel>(2);
    Audio::SetMute(bogus, true);
    Audio::SetVolume(bogus, 0.1f);
    EXPECT_FALSE(Audio::bgmAudioSource()->mute());
    EXPECT_FALSE(Audio::sfxAudioSources().at(0)->mute());
    EXPECT_EQ(Mixer().GroupVolume(AudioGroup::BGM), 0.0f);
    EXPECT_EQ(Mixer().GroupVolume(AudioGroup::SFX), 0.0f);
    EXPECT_FALSE(LocalData::HasKey("mute2"));
    EXPECT_FALSE(LocalData::HasKey("volume2"));
    EXPECT_FALSE(LocalData::Get<bool>("muteSFX"));
}

TEST_F(AudioTest, ThePoolGrowsToTheMostEffectsAtOnceAndNeverShrinks) {
    // Bursts of simultaneous clicks, each left to finish before the next.
    const std::size_t bursts[] = {3, 1, 2, 5, 1, 4};
    std::size_t most = 0;
    for (const std::size_t burst : bursts) {
        for (std::size_t i = 0; i < burst; ++i) Audio::Play("Click");
        most = std::max(most, burst);
        EXPECT_EQ(PlayingEffects(), burst);
        EXPECT_EQ(Audio::sfxAudioSources().size(), most) << "after a burst of " << burst;
        session->runner.RunSeconds(0.2);
        EXPECT_EQ(PlayingEffects(), 0u);
    }
    EXPECT_EQ(Mixer().PlayerCount(), most + 1);  // and the music player
}

TEST_F(AudioTest, QuickClicksReuseFinishedPlayers) {
    std::size_t most = 0;
    for (int click = 0; click < 10; ++click) {
        Audio::Play("Click");
        most = std::max(most, PlayingEffects());
        session->runner.RunFrames(2);
    }
    EXPECT_EQ(Audio::sfxAudioSources().size(), most);
    EXPECT_LT(most, 10u);
}

TEST_F(AudioTest, ALoopingEffectKeepsItsPlayer) {
    Audio::Play("Click", 1, 1, true);
    session->runner.RunSeconds(1);
    Audio::Play("Click");
    const auto pool = Audio::sfxAudioSources();
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_TRUE(pool[0]->isPlaying());
    EXPECT_TRUE(pool[0]->settings().loop);
    EXPECT_FALSE(pool[1]->settings().loop);
}

TEST_F(AudioTest, ClipsByNameAreLoadedOnceWhenCached) {
    Audio::Play("Click");
    Audio::Play("Click");
    const auto pool = Audio::sfxAudioSources();
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0]->clip(), pool[1]->clip());
    EXPECT_EQ(pool[0]->clip()->name(), "Click");
    EXPECT_TRUE(Audio::IsCached("Click"));

    Audio::Play("rightAnswer", 0.5f, 1.25f, false, false);
    EXPECT_FALSE(Audio::IsCached("rightAnswer"));
    const auto* chime = Audio::sfxAudioSources().at(2);
    EXPECT_EQ(chime->clip()->name(), "rightAnswer");
    EXPECT_EQ(chime->settings().volume, 0.5f);
    EXPECT_EQ(chime->settings().pitch, 1.25f);
}

TEST_F(AudioTest, AnUnknownOrUnsafeClipNameIsLoggedAndPlaysNothing) {
    Audio::Init(1);
    CaptureLog();
    const char* names[] = {"noSuchSound", "", "..", "../sounds/Click", "sounds/Click", "a\\b"};
    for (const char* name : names) {
        errors.clear();
        Audio::Play(name);
        ASSERT_EQ(errors.size(), 1u) << name;
        EXPECT_NE(errors[0].find("[Kelto.Audio.Play]"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(std::string("\"") + name + "\""), std::string::npos) << errors[0];
        EXPECT_EQ(PlayingEffects(), 0u) << name;
        EXPECT_FALSE(Audio::IsCached(name));
    }
    EXPECT_EQ(Audio::sfxAudioSources().size(), 1u);
    Audio::Play("Click");
    EXPECT_EQ(PlayingEffects(), 1u);
}

TEST_F(AudioTest, MusicLoopsOnTheMusicPlayer) {
    const auto music = Audio::LoadClip("backgroundLoop");
    ASSERT_TRUE(music);
    Audio::PlayBGM(music, 0.8f);
    auto* bgm = Audio::bgmAudioSource();
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_TRUE(bgm->settings().loop);
    EXPECT_EQ(bgm->settings().volume, 0.8f);
    EXPECT_EQ(PlayingEffects(), 0u);

    session->runner.RunSeconds(music->durationSeconds() + 1);
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_LT(Mixer().Position(bgm->playerId()), 1.5);

    CaptureLog();
    Audio::PlayBGM(nullptr);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(bgm->isPlaying());
}

TEST_F(AudioTest, AnUnwritableDataFolderKeepsTheSettingForThisRun) {
    // A file where the data folder should be: nothing can be written under it.
    const auto blocked = data.Path() / "blocked";
    AudioTesting::WavBytes::Write(blocked, {1, 2, 3});
    Platform::DataFolder::Set(blocked);
    CaptureLog();
    Audio::SetVolume(Channel::SFX, 0.5f);

    EXPECT_FLOAT_EQ(Mixer().GroupVolume(AudioGroup::SFX), -40.0f);
    const auto stored = std::count_if(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find("[Kelto.Audio] cannot store volumeSFX") != std::string::npos;
    });
    EXPECT_GE(stored, 1);
}

} // namespace
