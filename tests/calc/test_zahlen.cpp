/*
 * Checks the two number readers, TextZuDouble with a given decimal separator and TextZuInteger for
 * 32-bit integers; both answer with an optional that is empty when the text is refused. Tables fix
 * which texts are accepted and what they yield, including the limits of the types. A random test
 * then compares TextZuDouble with std::from_chars on 200000 plain decimals, where the results must
 * be identical and not just close.
 */
#include "Zahlen.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

struct TDoubleFall {
    const char* Text;
    // A string and not a char, since a separator can take several bytes in UTF-8.
    const char* Trenner;
    std::optional<double> Wert;
};

class TDezimalzahl : public ::testing::TestWithParam<TDoubleFall> {};

TEST_P(TDezimalzahl, Grammatik) {
    const auto& f = GetParam();
    const auto gelesen = TextZuDouble(f.Text, f.Trenner);
    // Comparing has_value on both sides first means that below, where a value is expected, one was
    // also read and can be dereferenced.
    ASSERT_EQ(gelesen.has_value(), f.Wert.has_value()) << "'" << f.Text << "' " << f.Trenner;
    if (f.Wert) {
        // Exact equality on purpose: the reading must give the nearest double. As == treats -0.0
        // and 0.0 as equal, the sign of a zero is checked with signbit in the random test.
        EXPECT_EQ(*gelesen, *f.Wert) << "'" << f.Text << "'";
    }
}

constexpr std::optional<double> Keine = std::nullopt;

// 9007199254740993 is 2^53 + 1 and lies midway between two doubles, so it rounds to the even one,
// 9007199254740992. The literal with the two-byte separator is split before the 5 because a hex
// escape takes in all hex digits that follow; \xAB5 would be read as one escape.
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
                      TDoubleFall{"0000000000000000000000000000012,5", ",", 12.5},
                      // Around the quick reading's limits: 2^53 and one beyond, 16 and 17
                      // digits, a negative zero.
                      TDoubleFall{"9007199254740992", ",", 9007199254740992.0},
                      TDoubleFall{"9007199254740993", ",", 9007199254740992.0},
                      TDoubleFall{"0,1234567890123456", ",", 0.1234567890123456},
                      TDoubleFall{"0,12345678901234567", ",", 0.12345678901234567},
                      TDoubleFall{"-0", ",", -0.0}, TDoubleFall{"-,5", ",", -0.5},
                      // Around the inline reading's limits: 15 and 16 characters, a separator
                      // of two bytes, two separators, a separator alone after a sign.
                      TDoubleFall{"999999999999999", ",", 999999999999999.0},
                      TDoubleFall{"9999999999999999", ",", 9999999999999999.0},
                      TDoubleFall{"1234567890123,4", ",", 1234567890123.4},
                      TDoubleFall{"12345678901234,5", ",", 12345678901234.5},
                      TDoubleFall{"12\xD9\xAB"
                                  "5",
                                  "\xD9\xAB", 12.5},
                      TDoubleFall{"12,5", "\xD9\xAB", Keine}, TDoubleFall{",,5", ",", Keine},
                      TDoubleFall{"5,,", ",", Keine}, TDoubleFall{"-,", ",", Keine}));

// Plain decimals as tables hold them, of every length up to 17 digits and every place of the
// separator, read as from_chars reads the same digits with a point: the same double, bit for
// bit.
TEST(TDezimalzahlZufall, WieFromChars) {
    // A fixed start value gives the same cases on each run, so a failure can be repeated.
    std::uint64_t zustand = 20261218;
    auto naechste = [&zustand] {
        // A linear congruential generator that relies on unsigned overflow as its modulus 2^64.
        // Its low bits repeat after short periods, so the shift drops 33 of them before the
        // callers take remainders.
        zustand = zustand * 6364136223846793005u + 1442695040888963407u;
        return zustand >> 33;
    };
    for (int fall = 0; fall < 200000; ++fall) {
        const auto laenge = 1 + naechste() % 17;
        std::string ziffern;
        for (std::uint64_t i = 0; i < laenge; ++i)
            ziffern.push_back(static_cast<char>('0' + naechste() % 10));
        // Ranges from 0 to laenge, both included. For "1234" a 0 gives ",1234", a 2 gives "12,34",
        // and a 4 leaves hinten empty, so no separator is written.
        const auto komma = naechste() % (laenge + 1);
        const std::string vorne = ziffern.substr(0, komma);
        const std::string hinten = ziffern.substr(komma);
        const std::string zeichen = naechste() % 4 == 0 ? "-" : "";
        const std::string deutsch = zeichen + vorne + (hinten.empty() ? "" : "," + hinten);
        const std::string mitPunkt = zeichen + vorne + (hinten.empty() ? "" : "." + hinten);
        double erwartet = 0.0;
        // from_chars ignores the locale and accepts a leading minus as well as a number that
        // begins with the point, so it can read each text built here.
        std::from_chars(mitPunkt.data(), mitPunkt.data() + mitPunkt.size(), erwartet);
        const auto gelesen = TextZuDouble(deutsch, ",");
        ASSERT_TRUE(gelesen.has_value()) << deutsch;
        // Needed beside the equality check: "-0,00" must come back as -0.0, which == cannot tell
        // from 0.0.
        ASSERT_EQ(std::signbit(*gelesen), std::signbit(erwartet)) << deutsch;
        ASSERT_EQ(*gelesen, erwartet) << deutsch;
    }
}

struct TIntFall {
    const char* Text;
    std::optional<std::int32_t> Wert;
};

class TGanzzahl : public ::testing::TestWithParam<TIntFall> {};

TEST_P(TGanzzahl, Grammatik) {
    // Comparing the optionals covers both questions at once: an empty one equals only another
    // empty one.
    EXPECT_EQ(TextZuInteger(GetParam().Text), GetParam().Wert) << "'" << GetParam().Text << "'";
}

// Leading blanks are accepted but trailing ones are not, unlike in TextZuDouble. The minimum is
// taken from numeric_limits because the literal 2147483648 is already too large for a 32-bit int
// before the minus is applied.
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
