#pragma once
// Whether a test's input from the team's shared folder (LUDARA_SHARED_DIR) is at hand.

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <gtest/gtest.h>

namespace TestSupport {

// Inputs shared with the rest of the team (LUDARA_SHARED_DIR) may be absent from a checkout, and
// a test that needs them then skips; under CI=true a missing input fails, so CI never passes by
// skipping. Returns whether the path is missing: `if (SharedInputMissing(p)) GTEST_SKIP() << ...;`
inline bool SharedInputMissing(const std::filesystem::path& path) {
    if (std::filesystem::exists(path)) return false;
    const char* ci = std::getenv("CI");
    if (ci != nullptr && std::string_view(ci) == "true") ADD_FAILURE() << "CI=true and " << path << " is missing";
    return true;
}

} // namespace TestSupport
