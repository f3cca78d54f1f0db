#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace Engine {

float Time::deltaTime() { return Runtime::Current().time().deltaTime; }
float Time::unscaledDeltaTime() { return Runtime::Current().time().unscaledDeltaTime; }
double Time::time() { return Runtime::Current().time().time; }
double Time::unscaledTime() { return Runtime::Current().time().unscaledTime; }
float Time::timeScale() { return Runtime::Current().time().timeScale; }
void Time::SetTimeScale(float scale) { Runtime::Current().SetTimeScale(scale); }
std::uint64_t Time::frameCount() { return Runtime::Current().time().frameCount; }

} // namespace Engine
