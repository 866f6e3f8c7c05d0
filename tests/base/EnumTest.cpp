/*
 * Checks that names and values made by VELKARO_ENUM agree with the enumerators the compiler sees,
 * in both directions and in the list of values.
 */
#include "base/Enum.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// Plum repeats 7001, so that value prints as Plum, both names parse to it, and it is listed once.
// Peach follows as 7002.
VELKARO_ENUM(Fruit, None = -1, Apple, Stone_Start = 7'001, Plum = Stone_Start, Peach, );

TEST(Enum, NamesMatchTheCompilersValues) {
  EXPECT_EQ(fmt::format("{} {} {} {}", Fruit::None, Fruit::Apple, Fruit::Stone_Start, Fruit{5}), "None Apple Plum 5");
  EXPECT_EQ(ParseEnum<Fruit>("Peach"), Fruit::Peach);
  EXPECT_EQ(ParseEnum<Fruit>("Stone_Start"), Fruit::Plum);
  EXPECT_FALSE(ParseEnum<Fruit>("peach"));
  EXPECT_EQ(EnumValues<Fruit>(), (std::vector{Fruit::None, Fruit::Apple, Fruit::Plum, Fruit::Peach}));
}

}  // namespace
}  // namespace velkaro
