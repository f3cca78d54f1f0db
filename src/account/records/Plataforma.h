#pragma once

namespace Tavo::Ludara {

// The client platform, written to the web API as its number.
enum class Plataforma : int { Null = 0, WEB = 1, IOS = 2, Android = 3, WindowsPhone = 4, Desconhecida = 5 };

} // namespace Tavo::Ludara
