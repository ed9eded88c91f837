/*
 * Converts a Freundlich K between the literature's units and the program's Gew.-% form, and writes
 * the conversion out as text. Both directions use the same divisor from Teiler, so they undo each
 * other, up to rounding, as long as N is the same. The text takes its result from that conversion
 * but spells the divisor out itself, so a changed factor must be changed in both places.
 */
#include "FreundlichEinheiten.h"

#include "FormatSignifikant.h"

#include <charconv>
#include <cmath>

namespace {

// 1 Gew.-% in mg/g and in µg/g.
constexpr double MgProGJeProzent = 10.0;
constexpr double UgProGJeProzent = 10'000.0;
// µg/l in one mg/l.
constexpr double UgJeMg = 1000.0;

// The factor the literature's K is divided by (derivation in the header).
double Teiler(TKEinheit einheit, double n) {
    switch (einheit) {
    case TKEinheit::WasserMgProG:
        // N matters only here, because c changes from mg/l to µg/l: N = 0.5 gives 10 · 31.62 =
        // 316.2.
        return MgProGJeProzent * std::pow(UgJeMg, n);
    case TKEinheit::WasserUgProG:
        return UgProGJeProzent;
    case TKEinheit::LuftMgProG:
        return MgProGJeProzent;
    }
    // Reached only by a value outside the enumeration; K then stays unchanged.
    return 1.0;
}

// The value rounded to `stellen` significant digits, so the text shows no digits beyond what
// the typed constants carry.
double AufStellen(double wert, int stellen) {
    char text[40];
    // to_chars writes no terminating zero, so `ende` marks where from_chars must stop. Both ignore
    // the locale and use a point.
    const auto ende =
        std::to_chars(text, text + sizeof text, wert, std::chars_format::general, stellen).ptr;
    // Keeps the unrounded value if parsing fails, since from_chars then leaves its target
    // untouched.
    double gerundet = wert;
    std::from_chars(text, ende, gerundet);
    return gerundet;
}

} // namespace

bool KEinheitFuerWasser(TKEinheit einheit) {
    return einheit != TKEinheit::LuftMgProG;
}

const char* KEinheitName(TKEinheit einheit) {
    switch (einheit) {
    case TKEinheit::WasserMgProG:
        return "(mg/g)·(l/mg)^N";
    case TKEinheit::WasserUgProG:
        return "(µg/g)·(l/µg)^N";
    case TKEinheit::LuftMgProG:
        return "(mg/g)·(m³/mg)^N";
    }
    return "";
}

const char* KProgrammEinheit(TKEinheit einheit) {
    return KEinheitFuerWasser(einheit) ? "Gew.-%·(l/µg)^N" : "Gew.-%·(m³/mg)^N";
}

double KInProgrammform(TKEinheit einheit, double k, double n) {
    return k / Teiler(einheit, n);
}

double KAusProgrammform(TKEinheit einheit, double kProgramm, double n) {
    return kProgramm * Teiler(einheit, n);
}

std::string KUmrechnungText(TKEinheit einheit, double k, double n,
                            std::string_view dezimaltrenner) {
    std::string teiler;
    switch (einheit) {
    case TKEinheit::WasserMgProG:
        teiler = "(10 · 1000^" + FormatAllgemein(n, dezimaltrenner) + ")";
        break;
    case TKEinheit::WasserUgProG:
        teiler = "10000";
        break;
    case TKEinheit::LuftMgProG:
        teiler = "10";
        break;
    }
    // Without AufStellen, FormatAllgemein would show up to 15 digits; 100 / 316.227766 becomes
    // 0,316228.
    return "K = " + FormatAllgemein(k, dezimaltrenner) + " " + KEinheitName(einheit) + " ÷ " +
           teiler + " = " +
           FormatAllgemein(AufStellen(KInProgrammform(einheit, k, n), 6), dezimaltrenner) + " " +
           KProgrammEinheit(einheit);
}
