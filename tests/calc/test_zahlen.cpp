#include "Zahlen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct TDoubleFall {
    const char* Text;
    const char* Trenner;
    std::optional<double> Wert;
};

class TDezimalzahl : public ::testing::TestWithParam<TDoubleFall> {};

TEST_P(TDezimalzahl, Grammatik) {
    const auto& f = GetParam();
    const auto gelesen = TextZuDouble(f.Text, f.Trenner);
    ASSERT_EQ(gelesen.has_value(), f.Wert.has_value()) << "'" << f.Text << "' " << f.Trenner;
    if (f.Wert) {
        EXPECT_EQ(*gelesen, *f.Wert) << "'" << f.Text << "'";
    }
}

constexpr std::optional<double> Keine = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Tabelle, TDezimalzahl,
    ::testing::Values(TDoubleFall{"12,5", ",", 12.5}, TDoubleFall{"12.5", ".", 12.5},
                      TDoubleFall{"12.5", ",", Keine}, // a point fails on a comma locale
                      TDoubleFall{"12,5", ".", Keine}, // and the other way round
                      TDoubleFall{"12,", ",", 12.0},   // separator without digits after it
                      TDoubleFall{",5", ",", 0.5},     // nor before it
                      TDoubleFall{",", ",", Keine}, TDoubleFall{"", ",", Keine},
                      TDoubleFall{"   ", ",", Keine},
                      TDoubleFall{"  -3 ", ",", -3.0}, // blanks around, sign
                      TDoubleFall{"+7", ",", 7.0}, TDoubleFall{"1e3", ",", 1000.0},
                      TDoubleFall{"1,5E-2", ",", 0.015}, TDoubleFall{"2e+2", ",", 200.0},
                      TDoubleFall{"1e", ",", Keine},    // exponent without digits
                      TDoubleFall{"e5", ",", Keine},    // no mantissa
                      TDoubleFall{"1e400", ",", Keine}, // overflow
                      TDoubleFall{"1e308", ",", 1e308},
                      TDoubleFall{"1e-400", ",", 0.0},  // underflow reads as zero
                      TDoubleFall{"1,2,3", ",", Keine}, // two separators
                      TDoubleFall{"2.500", ",", Keine}, // no digit grouping
                      TDoubleFall{"1 000", ",", Keine}, TDoubleFall{"--1", ",", Keine},
                      TDoubleFall{"- 1", ",", Keine}, TDoubleFall{"inf", ",", Keine},
                      TDoubleFall{"nan", ",", Keine}, TDoubleFall{"0x1A", ",", Keine},
                      TDoubleFall{"abc", ",", Keine}, TDoubleFall{"12a", ",", Keine},
                      TDoubleFall{"0,1", ",", 0.1},
                      TDoubleFall{"0000000000000000000000000000012,5", ",", 12.5}));

struct TIntFall {
    const char* Text;
    std::optional<std::int32_t> Wert;
};

class TGanzzahl : public ::testing::TestWithParam<TIntFall> {};

TEST_P(TGanzzahl, Grammatik) {
    EXPECT_EQ(TextZuInteger(GetParam().Text), GetParam().Wert) << "'" << GetParam().Text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, TGanzzahl,
    ::testing::Values(TIntFall{"80", 80}, TIntFall{"  80", 80}, TIntFall{"-3", -3},
                      TIntFall{"+5", 5}, TIntFall{"0", 0},
                      TIntFall{"80 ", std::nullopt}, // nothing after the digits
                      TIntFall{"80,5", std::nullopt}, TIntFall{"12,", std::nullopt},
                      TIntFall{"", std::nullopt}, TIntFall{"-", std::nullopt},
                      TIntFall{"abc", std::nullopt}, TIntFall{"$FF", std::nullopt},
                      TIntFall{"0x10", std::nullopt}, TIntFall{"1e3", std::nullopt},
                      TIntFall{"2147483647", 2147483647},
                      TIntFall{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                      TIntFall{"2147483648", std::nullopt}, TIntFall{"-2147483649", std::nullopt},
                      TIntFall{"99999999999999999999999", std::nullopt}));

} // namespace
