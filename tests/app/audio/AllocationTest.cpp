// Playing the frequent click must cost no allocation once its clip is cached and the pool has a
// free player. This file replaces the program's operator new to count allocations inside a
// window; everything outside the window allocates as usual.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "app/audio/Audio.h"
#include "engine/audio/WavBytes.h"
#include "engine/core/FrameRunner.h"
#include "engine/core/Runtime.h"
#include "platform/core/DataFolder.h"
#include "support/ScratchFolder.h"

namespace {

bool gCounting = false;
int gAllocations = 0;

} // namespace

void* operator new(std::size_t size) {
    if (gCounting) ++gAllocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

TEST(AudioAllocationTest, ARepeatedClickAllocatesNothing) {
    const TestSupport::ScratchFolder data;
    Platform::DataFolder::Set(data.Path());
    {
        Engine::Runtime runtime(std::make_unique<Engine::SimulatedClock>());
        Engine::FrameRunner runner(runtime);
        Kelto::Audio::Play("Click");
        runner.RunSeconds(0.2);

        gAllocations = 0;
        gCounting = true;
        Kelto::Audio::Play("Click");
        gCounting = false;
        EXPECT_EQ(gAllocations, 0);
        EXPECT_EQ(Kelto::Audio::sfxAudioSources().size(), 1u);
        EXPECT_TRUE(Kelto::Audio::sfxAudioSources()[0]->isPlaying());
    }
    Platform::DataFolder::Set(Platform::DataFolder::Default());
}

} // namespace
