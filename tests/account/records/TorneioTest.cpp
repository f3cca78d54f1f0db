#include <gtest/gtest.h>

#include "account/records/Torneio.h"
#include "platform/json/JsonMapping.h"

namespace Tavo::Ludara {
namespace {

using namespace std::chrono;
using Platform::Json::DateTime;

TEST(Torneio, SecondsUntilCountsWholeSecondsAndStopsAtZero) {
    const DateTime now = sys_days(2024y / June / 1) + 12h;
    struct Case {
        std::optional<DateTime> date;
        std::int64_t expected;
    };
    const Case cases[] = {
        {now + 90s, 90},
        {now + 1500ms, 1},
        {now + 999ms, 0},
        {now, 0},
        {now - 5s, 0},
        {std::nullopt, 0},
        {now + days(400), 400LL * 86400},
    };
    for (const Case& c : cases) EXPECT_EQ(Torneio::SecondsUntil(c.date, now), c.expected);
}

TEST(Torneio, TextFormCarriesTheCountdownsButReadingIgnoresThem) {
    Torneio torneio;
    const DateTime inAnHour = time_point_cast<milliseconds>(system_clock::now()) + 1h;
    torneio.DataFim = inAnHour;
    torneio.Fase = Torneio::TorneioFase::Pre;
    const std::string text = torneio.ToString();
    EXPECT_NE(text.find(R"("Fase":1)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("DataInicioSeconds":0)"), std::string::npos) << text;
    // Written a moment after the date was taken: within the last whole second of the hour.
    const bool nearHour = text.find(R"("DataFimSeconds":3599)") != std::string::npos ||
                          text.find(R"("DataFimSeconds":3600)") != std::string::npos;
    EXPECT_TRUE(nearHour) << text;

    const auto back = Platform::Json::FromJson<Torneio>(R"({"DataInicioSeconds":77,"DataInicio":"2000-01-01T00:00:00"})");
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(back->DataInicioSeconds(), 0);
}

} // namespace
} // namespace Tavo::Ludara
