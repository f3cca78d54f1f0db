#pragma once
// The library our record classes are recorded under in streams we write. Readers never rely on
// it: a stream written by another tool names its own library.

#include <string_view>

namespace Tavo::Ludara {

inline constexpr std::string_view kRecordsLibrary =
    "Ludara.Records, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

} // namespace Tavo::Ludara
