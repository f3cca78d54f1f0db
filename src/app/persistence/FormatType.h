#pragma once

namespace Kelto {

// How Storage keeps a value: the binary object format, JSON text, or the preferences store.
enum class FormatType { Binary = 0, Json = 1, Preferences = 2 };

} // namespace Kelto
