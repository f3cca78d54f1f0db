#include "match/records/RatingModel.h"

#include <gtest/gtest.h>

#include "platform/json/JsonMapping.h"

namespace Tavo::Ludara {
namespace {

TEST(RatingModel, RatingsGoAsAJsonArrayOfRecords) {
    const std::vector<RatingModel> ratings = {{"R_sala1", 10, 11, 5}, {"R_sala1", 10, 12, 1}};
    EXPECT_EQ(Platform::Json::ToJson(ratings),
              R"([{"idRoom":"R_sala1","idUsuarioAutor":10,"idUsuario":11,"idRating":5},)"
              R"({"idRoom":"R_sala1","idUsuarioAutor":10,"idUsuario":12,"idRating":1}])");
    EXPECT_EQ(Platform::Json::ToJson(std::vector<RatingModel>{}), "[]");
}

} // namespace
} // namespace Tavo::Ludara
