#include "Dezimal.h"
#include "FormatSignifikant.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace {

struct TFall {
    const char* Was;
    long double Wert;
    const char* Text; // with a comma as separator
};

std::string MitPunkt(std::string text) {
    for (auto& c : text)
        if (c == ',')
            c = '.';
    return text;
}

class TZweiStellen : public ::testing::TestWithParam<TFall> {};

TEST_P(TZweiStellen, KommaUndPunkt) {
    const auto& fall = GetParam();
    EXPECT_EQ(FormatSignifikant(2, fall.Wert, ","), fall.Text) << fall.Was;
    EXPECT_EQ(FormatSignifikant(2, fall.Wert, "."), MitPunkt(fall.Text)) << fall.Was;
    // The core gets the same double whether the caller hands a double or a long double.
    EXPECT_EQ(FormatSignifikant(2, static_cast<double>(fall.Wert), ","), fall.Text) << fall.Was;
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, TZweiStellen,
    ::testing::Values(
        TFall{"zero keeps two decimals", 0.0, "0,00"}, TFall{"small value", 0.0012345, "0,0012"},
        TFall{"smaller value", 0.000123, "0,00012"}, TFall{"plain", 0.024, "0,024"},
        TFall{"trailing zero kept", 0.05, "0,050"},
        TFall{"tie rounds away from zero", 0.125, "0,13"}, TFall{"half", 0.5, "0,50"},
        TFall{"carry into a new digit takes the new decimals", 0.996, "1,0"},
        TFall{"one", 1.0, "1,0"}, TFall{"tie at one decimal", 1.25, "1,3"},
        TFall{"five", 5.0, "5,0"}, TFall{"worked example loading", 7.62, "7,6"},
        TFall{"carry to ten", 9.96, "10"}, TFall{"ten", 10.0, "10"},
        TFall{"carry to a hundred", 99.6, "100"}, TFall{"tie above a hundred", 125.0, "130"},
        TFall{"thousands without grouping", 1234.5, "1200"},
        TFall{"ten thousands", 12345.0, "12000"},
        TFall{"0.145 is stored just below the tie", 0.145, "0,14"},
        TFall{"negative value keeps its sign", -5.0, "-5,0"},
        TFall{"negative tie", -0.125, "-0,13"}, TFall{"negative zero has no sign", -0.0, "0,00"},
        TFall{"largest fixed-point magnitude", 9.4e17, "940000000000000000"},
        TFall{"1e18 and above in exponent form", 1.25e18, "1,3E+18"},
        TFall{"largest double", std::numeric_limits<double>::max(), "1,8E+308"},
        TFall{"below 1e-18 is zero", 4e-19, "0,00"},
        TFall{"smallest kept magnitude", 1e-18, "0,0000000000000000010"},
        TFall{"denormal is zero", std::numeric_limits<double>::denorm_min(), "0,00"},
        TFall{"infinity", std::numeric_limits<double>::infinity(), "∞"},
        TFall{"negative infinity", -std::numeric_limits<double>::infinity(), "-∞"},
        TFall{"not a number", std::numeric_limits<double>::quiet_NaN(), "-"}));

TEST(FormatSignifikant, AndereStellenzahlen) {
    EXPECT_EQ(FormatSignifikant(1, 0.96, ","), "1");
    EXPECT_EQ(FormatSignifikant(3, 3.14159, ","), "3,14");
    EXPECT_EQ(FormatSignifikant(18, 0.5, ","), "0,500000000000000000");
    // A long double carries more digits than a double: the quotient of the pass keeps them.
    EXPECT_EQ(FormatSignifikant(2, 80.0L / 3.8439L, ","), "21");
}

// The text as the 18-digit expansion gives it, worked out step by step: the reference for the
// quicker way FormatSignifikant takes for doubles.
std::string AusAchtzehnZiffern(int n, long double wert) {
    const TDezimal zahl = Runden(Dezimalziffern(std::fabs(wert)), n);
    const std::string vorzeichen = (wert < 0 && !zahl.Ziffern.empty()) ? "-" : "";
    if (std::fabs(wert) < 1e-18L)
        return Festkomma({}, n, ",");
    if (zahl.Exponent > 18)
        return vorzeichen + Exponentform(zahl, n, ",");
    return vorzeichen + Festkomma(zahl, std::max(n - zahl.Exponent, 0), ",");
}

// A magnitude anywhere in the range the texts cover: 1 to 10 times 10^-19 to 10^19.
double ZufallsBetrag(std::mt19937_64& zufall) {
    std::uniform_real_distribution<double> mantisse(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-19, 19);
    return mantisse(zufall) * std::pow(10.0, exponent(zufall));
}

// Random doubles over the whole range the texts cover, and doubles a few units in the last
// place beside the ties of the rounding (x.x5 × 10^e), where the shortest form and the 18
// digits come closest to rounding apart.
TEST(FormatSignifikant, WieAusAchtzehnZiffernAuchNebenDenGrenzen) {
    std::mt19937_64 zufall(1216);
    for (int i = 0; i < 200000; ++i) {
        const int n = 1 + static_cast<int>(zufall() % 4);
        double wert = ZufallsBetrag(zufall);
        if (i % 2) {
            // A tie of the n-digit rounding, then a few steps beside it.
            const double einheit = std::pow(10.0, std::floor(std::log10(wert)) - n + 1);
            wert = (std::floor(wert / einheit) + 0.5) * einheit;
            for (int schritt = static_cast<int>(zufall() % 7) - 3; schritt != 0;
                 schritt += schritt > 0 ? -1 : 1)
                wert = std::nextafter(wert, schritt > 0 ? INFINITY : 0.0);
        }
        if (zufall() % 2)
            wert = -wert;
        ASSERT_EQ(FormatSignifikant(n, wert, ","), AusAchtzehnZiffern(n, wert))
            << n << " " << std::hexfloat << wert;
    }
}

// The same for long doubles, as the pass hands over service life and cost (a carbon mass
// divided by a consumption, in long double), and for long doubles a few units in their last
// place beside the ties and beside the powers of ten, for every digit count the quicker way
// takes and one beyond.
TEST(FormatSignifikant, LangeZahlenWieAusAchtzehnZiffern) {
    std::mt19937_64 zufall(2212);
    std::uniform_real_distribution<double> mantisse(1.0, 10.0);
    for (int i = 0; i < 300000; ++i) {
        const int n = 1 + static_cast<int>(zufall() % 9);
        long double wert = 0.0L;
        switch (i % 4) {
        case 0: // a quotient as the pass forms it
            wert = static_cast<long double>(1 + zufall() % 100000) /
                   static_cast<long double>(ZufallsBetrag(zufall));
            break;
        case 1: // a product as the cost is formed
            wert = static_cast<long double>(ZufallsBetrag(zufall)) * 365 * mantisse(zufall);
            break;
        default: { // beside a tie of the n-digit rounding, or beside a power of ten
            wert = static_cast<long double>(ZufallsBetrag(zufall));
            const long double einheit = std::pow(10.0L, std::floor(std::log10(wert)) - n + 1);
            wert = i % 4 == 2 ? (std::floor(wert / einheit) + 0.5L) * einheit
                              : std::pow(10.0L, std::floor(std::log10(wert)));
            for (int schritt = static_cast<int>(zufall() % 9) - 4; schritt != 0;
                 schritt += schritt > 0 ? -1 : 1)
                wert = std::nextafter(wert, schritt > 0 ? HUGE_VALL : 0.0L);
            break;
        }
        }
        if (zufall() % 2)
            wert = -wert;
        ASSERT_EQ(FormatSignifikant(n, wert, ","), AusAchtzehnZiffern(n, wert))
            << n << " " << std::hexfloat << wert;
    }
}

TEST(FormatSignifikant, MehrbyteTrenner) {
    EXPECT_EQ(FormatSignifikant(2, 1.5, "٫"), "1٫5");
}

struct TPreisFall {
    const char* Was;
    double Wert;
    const char* Text;
};
class TPreistext : public ::testing::TestWithParam<TPreisFall> {};

TEST_P(TPreistext, ZweiNachkommastellen) {
    EXPECT_EQ(FormatPreis(GetParam().Wert, ","), GetParam().Text) << GetParam().Was;
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, TPreistext,
    ::testing::Values(TPreisFall{"padded", 2.5, "2,50"}, TPreisFall{"whole", 2.0, "2,00"},
                      TPreisFall{"8 digits first, then the tie of 2.555 rounds up", 2.555, "2,56"},
                      TPreisFall{"tie away from zero", 0.125, "0,13"},
                      TPreisFall{"rounds up into a new digit", 9.999, "10,00"},
                      TPreisFall{"too small for a cent", 0.004, "0,00"},
                      TPreisFall{"half a cent", 0.005, "0,01"},
                      TPreisFall{"eight significant digits", 123456789.0, "123456790,00"},
                      TPreisFall{"negative", -1.5, "-1,50"},
                      TPreisFall{"negative that rounds to zero", -0.001, "0,00"},
                      TPreisFall{"huge", 1e300, "1,0000000E+300"}));

struct TAllgemeinFall {
    const char* Was;
    double Wert;
    const char* Text; // with a comma as separator
};
class TAllgemeineForm : public ::testing::TestWithParam<TAllgemeinFall> {};

// The flow field shows the flow in this form: what was typed must come back unchanged, and
// the text must read back to the same value.
TEST_P(TAllgemeineForm, WieGetipptUndZurueckgelesen) {
    const auto& fall = GetParam();
    EXPECT_EQ(FormatAllgemein(fall.Wert, ","), fall.Text) << fall.Was;
    EXPECT_EQ(FormatAllgemein(fall.Wert, "."), MitPunkt(fall.Text)) << fall.Was;
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, TAllgemeineForm,
    ::testing::Values(
        TAllgemeinFall{"whole number", 125, "125"},
        TAllgemeinFall{"round hundreds keep their zeros", 200, "200"},
        TAllgemeinFall{"four digits are not rounded to two", 1234, "1234"},
        TAllgemeinFall{"one decimal", 12.5, "12,5"},
        TAllgemeinFall{"no trailing zeros", 2.50, "2,5"}, TAllgemeinFall{"zero", 0, "0"},
        TAllgemeinFall{"negative zero has no sign", -0.0, "0"},
        TAllgemeinFall{"negative", -3.75, "-3,75"},
        TAllgemeinFall{"binary noise beyond 15 digits is dropped", 0.1 + 0.2, "0,3"},
        TAllgemeinFall{"15 significant digits kept", 123456.789012345, "123456,789012345"},
        TAllgemeinFall{"16th digit rounds", 1.0000000000000002, "1"},
        TAllgemeinFall{"largest fixed-point magnitude", 999999999999999, "999999999999999"},
        TAllgemeinFall{"1e15 in exponent form", 1e15, "1E15"},
        TAllgemeinFall{"large with digits", 1234567890123456789.0, "1,23456789012346E18"},
        TAllgemeinFall{"smallest fixed-point magnitude", 0.0001, "0,0001"},
        TAllgemeinFall{"below it in exponent form", 0.000015, "1,5E-5"},
        TAllgemeinFall{"negative tiny", -2e-7, "-2E-7"},
        TAllgemeinFall{"largest double", std::numeric_limits<double>::max(),
                       "1,79769313486232E308"},
        TAllgemeinFall{"infinity", std::numeric_limits<double>::infinity(), "∞"},
        TAllgemeinFall{"not a number", std::numeric_limits<double>::quiet_NaN(), "-"}));

TEST(FormatGanzzahlig, AllgemeineForm) {
    EXPECT_EQ(FormatGanzzahlig(0, ","), "0");
    EXPECT_EQ(FormatGanzzahlig(13, ","), "13");
    EXPECT_EQ(FormatGanzzahlig(-3, ","), "-3");
    EXPECT_EQ(FormatGanzzahlig(999999999999999, ","), "999999999999999");
    EXPECT_EQ(FormatGanzzahlig(1e15, ","), "1E15");
    EXPECT_EQ(FormatGanzzahlig(1234567890123456789.0, ","), "1,23456789012346E18");
    EXPECT_EQ(FormatGanzzahlig(-0.0, ","), "0");
    EXPECT_EQ(FormatGanzzahlig(-999999999999999, "."), "-999999999999999");
    // Whole numbers of every size below 1e15 are written as the general form writes them.
    std::mt19937_64 zufall(15);
    for (int i = 0; i < 20000; ++i) {
        const auto stellen = static_cast<int>(zufall() % 16);
        const double wert =
            std::trunc(static_cast<double>(zufall() % 1000000000000000) / std::pow(10.0, stellen)) *
            (i % 2 ? -1 : 1);
        ASSERT_EQ(FormatGanzzahlig(wert, ","), FormatAllgemein(wert, ",")) << wert;
    }
}

} // namespace
