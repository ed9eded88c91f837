#include "Konkurrenz.h"

#include "Berechnung.h"
#include "Stoffliste.h"
#include "Zahlen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Everything inside works in moles: concentrations in mol/m³, loadings in mol per kg carbon.
// Then the spreading pressures of different substances can be compared, and c/q is kg of
// carbon per m³ of fluid for every substance alike.
struct TMolar {
    double N = 0.0;
    double LnKdurchN = 0.0; // ln(K_mol / N): psi(c) = exp(LnKdurchN + N ln c)
    double Molmasse = 0.0;
};

constexpr double GleichStark = 1e-9;

// The solver's limits. None of them is reached by a case that has a solution; each only ends
// a search that something not finite would keep going.
//
// Newton's method and regula falsi below settle in a handful of steps (quadratically, or
// about two digits a step); a search still going after this many has lost its way.
constexpr int HoechstensIterationen = 200;
// The search for an upper end of the zone's ln psi climbs in half steps: this many cover
// 2000 in ln psi, far beyond where psi itself leaves the range of a double (about 709).
constexpr int HoechstensHalbschritte = 4000;
// The march to the zone's first solution takes steps no wider than the gaps allow, tens in
// common cases and a few thousand beside traces that all but close their gap.
constexpr int HoechstensMarschschritte = 100000;
// Widening a double-precision bracket that extended precision does not confirm, by a factor
// of 4 each time: this many reach 4^40 (about 1e24) times its width, past any noise.
constexpr int HoechstensAufweitungen = 40;
// Within this many widths of a double-precision bracket the mismatch in extended precision is
// still a straight line to its last digits, so one secant step gives the root; a wider
// bracket is narrowed first.
constexpr int GeradeBreiten = 64;

// Newton's method on a falling, convex function from a point where it is not negative: every
// step lands left of the root or on it, so x climbs to the root without passing it. Ends
// where the function is no longer positive or a step gains nothing. `funktion(x)` gives the
// function's value and its derivative.
template <typename TZahl, typename TFunktion> TZahl NewtonVonLinks(TZahl x, TFunktion funktion) {
    for (int schritt = 0; schritt < HoechstensIterationen; ++schritt) {
        const auto [f, ableitung] = funktion(x);
        if (f <= 0)
            break;
        const TZahl neu = x - f / ableitung;
        if (!(neu > x))
            break;
        x = neu;
    }
    return x;
}

template <typename TZahl> bool Endlich(TZahl wert) {
    return std::isfinite(wert);
}

std::optional<TMolar> Molar(const TKonkurrenzEingabe& stoff) {
    if (!Endlich(stoff.K) || !Endlich(stoff.N) || !Endlich(stoff.Molmasse) || stoff.K <= 0.0 ||
        stoff.N <= 0.0 || stoff.N > 1.0 || stoff.Molmasse <= 0.0)
        return std::nullopt;
    // q_mol = 10 q / M and c_mol = 1e-3 c / M, so K_mol = (10 K / M) (1e3 M)^N.
    const double lnKmol =
        std::log(10.0 * stoff.K / stoff.Molmasse) + stoff.N * std::log(1e3 * stoff.Molmasse);
    return TMolar{stoff.N, lnKmol - std::log(stoff.N), stoff.Molmasse};
}

double MolProM3(double c, double molmasse) {
    return 1e-3 * c / molmasse;
}
double ListenEinheit(double cMol, double molmasse) {
    return 1e3 * cMol * molmasse;
}
double GewProzent(double qMol, double molmasse) {
    return qMol * molmasse / 10.0;
}

// Pure-substance concentration at the reduced spreading pressure exp(lnPsi).
double ReinKonzentration(const TMolar& stoff, double lnPsi) {
    return std::exp((lnPsi - stoff.LnKdurchN) / stoff.N);
}

// ln psi of the mixture: the root of F(s) = sum exp((ln psi_i* - s) / N_i) - 1. F falls and is
// convex, so Newton from the largest ln psi_i* (where F >= 0) climbs to the root without
// passing it.
double IastLnPsi(std::span<const TMolar> stoffe, std::span<const double> c) {
    std::vector<double> lnPsiRein(stoffe.size());
    double s = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < stoffe.size(); ++i) {
        lnPsiRein[i] = stoffe[i].LnKdurchN + stoffe[i].N * std::log(c[i]);
        s = std::max(s, lnPsiRein[i]);
    }
    return NewtonVonLinks(s, [&](double t) {
        double f = -1.0;
        double ableitung = 0.0;
        for (std::size_t i = 0; i < stoffe.size(); ++i) {
            const double x = std::exp((lnPsiRein[i] - t) / stoffe[i].N);
            f += x;
            ableitung -= x / stoffe[i].N;
        }
        return std::pair{f, ableitung};
    });
}

struct TZone {
    std::vector<int> Stoffe;  // indices into the valid substances
    std::vector<double> C, Q; // molar, following Stoffe
};

// Loadings of a mixture at its concentrations (IAST), molar.
std::vector<double> IastLoesung(std::span<const TMolar> stoffe, std::span<const double> c) {
    const double lnPsi = IastLnPsi(stoffe, c);
    const double psi = std::exp(lnPsi);
    // Mole fractions x_i = c_i / c0_i(psi), then q_i = x_i q_T with 1/q_T = sum x_i / (N_i psi).
    std::vector<double> q(stoffe.size());
    double kehrwertQT = 0.0;
    for (std::size_t i = 0; i < stoffe.size(); ++i) {
        q[i] = c[i] / ReinKonzentration(stoffe[i], lnPsi);
        kehrwertQT += q[i] / (stoffe[i].N * psi);
    }
    for (auto& wert : q)
        wert /= kehrwertQT;
    return q;
}

// The zone behind a front with carbon use s, for the jump values a_j = c_j - s q_j of the
// substances that remain. With u = s q_T the mole fractions are x_j = a_j / (c0_j(psi) - u);
// for a fixed psi the condition sum x_j = 1 fixes u, and the zone is found where the
// loading that u gives agrees with psi.
template <typename TZahl> class TZonenLoeser {
public:
    TZonenLoeser(std::span<const TMolar> stoffe, std::span<const double> a, double s)
        : m_Stoffe(stoffe), m_A(a.begin(), a.end()), m_S(s), m_C0(stoffe.size()),
          m_Luecke(stoffe.size()) {
        for (const auto& stoff : stoffe)
            m_GroesstesN = std::max(m_GroesstesN, TZahl{stoff.N});
    }

    // Relative mismatch of psi at ln psi = t, negative below the zone's psi. Also notes u and
    // every c0_j and gap c0_j - u.
    TZahl Abweichung(TZahl t) {
        const std::size_t n = m_Stoffe.size();
        std::size_t kleinster = 0;
        for (std::size_t j = 0; j < n; ++j) {
            m_C0[j] = std::exp((t - m_Stoffe[j].LnKdurchN) / m_Stoffe[j].N);
            if (m_C0[j] < m_C0[kleinster])
                kleinster = j;
        }
        // Solved for the smallest gap d = c0_k - u rather than for u: where a trace substance
        // all but closes its gap, d is far below u and would be lost in u's last digits.
        // sum a_j / (c0_j - c0_k + d) - 1 falls and is convex in d > 0; Newton from d = a_k,
        // where it is not negative, climbs to the root without passing it.
        for (std::size_t j = 0; j < n; ++j)
            m_Luecke[j] = m_C0[j] - m_C0[kleinster];
        const TZahl d = NewtonVonLinks(m_A[kleinster], [&](TZahl x) {
            TZahl f = -1;
            TZahl ableitung = 0;
            for (std::size_t j = 0; j < n; ++j) {
                const TZahl kehrwert = 1 / (m_Luecke[j] + x);
                f += m_A[j] * kehrwert;
                ableitung -= m_A[j] * kehrwert * kehrwert;
            }
            return std::pair{f, ableitung};
        });
        for (auto& luecke : m_Luecke)
            luecke += d;
        m_u = m_C0[kleinster] - d;
        TZahl summe = 0;
        for (std::size_t j = 0; j < n; ++j)
            summe += m_A[j] / m_Luecke[j] / m_Stoffe[j].N;
        return m_u / m_S * summe / std::exp(t) - 1;
    }

    // The largest relative rate of change of a gap c0_j - u, per unit of ln psi, at the last
    // t. Only the march needs it, so it is worked out only when asked for.
    TZahl Rate() const {
        // du/dt is the mean of dc0_j/dt = c0_j / N_j, weighted with a_j / (c0_j - u)^2.
        TZahl gewichte = 0;
        TZahl gewichtet = 0;
        for (std::size_t j = 0; j < m_Stoffe.size(); ++j) {
            const TZahl gewicht = m_A[j] / (m_Luecke[j] * m_Luecke[j]);
            gewichte += gewicht;
            gewichtet += gewicht * m_C0[j] / m_Stoffe[j].N;
        }
        const TZahl du = gewichtet / gewichte;
        TZahl rate = 0;
        for (std::size_t j = 0; j < m_Stoffe.size(); ++j)
            rate = std::max(rate, std::abs(m_C0[j] / m_Stoffe[j].N - du) / m_Luecke[j]);
        return rate;
    }

    // How far above the last t the mismatch stays positive at the least, in ln psi; 0 where
    // nothing is known. u only grows with psi (every c0_j does), and sum x_j / N_j is at
    // least 1 / max N_j, so the mismatch + 1 stays above u(t) / (max N_j s psi) while that
    // is above 1. A millionth is kept back for the rounding of u.
    TZahl PositivSpanne(TZahl t) const {
        const TZahl verhaeltnis = m_u / (m_GroesstesN * m_S * std::exp(t));
        if (!(verhaeltnis > 1) || !Endlich(verhaeltnis))
            return 0;
        return std::max(TZahl{0}, std::log(verhaeltnis) - TZahl{1e-6});
    }

    // The adsorbed mole fraction at the last t.
    TZahl Anteil(std::size_t j) const { return m_A[j] / m_Luecke[j]; }
    TZahl U() const { return m_u; }

private:
    std::span<const TMolar> m_Stoffe;
    std::vector<TZahl> m_A;
    TZahl m_S;
    std::vector<TZahl> m_C0;
    std::vector<TZahl> m_Luecke; // c0_j - u
    TZahl m_u = 0.0;
    TZahl m_GroesstesN = 0.0;
};

struct TZonenLoesung {
    std::vector<double> C, Q;
    bool Mehrdeutig = false;
};

// Two values of ln psi with the mismatch negative at the left one and not negative at the
// right one, and the mismatch at each.
template <typename TZahl> struct TKlammer { TZahl Links, GLinks, Rechts, GRechts; };

// Steps in ln psi change no gap c0_j - u by more than this fraction. A substance present
// only in traces makes a narrow rise of the mismatch where its gap nearly closes; steps that
// follow the gaps do not jump over it.
constexpr double GroessteLueckenAenderung = 0.3;
constexpr double GroessterSchritt = 0.5;

// Narrows a bracket: regula falsi with the Illinois change, halving every eighth step.
template <typename TZahl>
std::pair<TZahl, TZahl> Eingrenzen(TZonenLoeser<TZahl>& loeser, TKlammer<TZahl> klammer) {
    auto [links, gLinks, rechts, gRechts] = klammer;
    TZahl t = rechts;
    int seite = 0;
    for (int schritt = 0; schritt < HoechstensIterationen; ++schritt) {
        if (rechts - links <= 4 * std::numeric_limits<TZahl>::epsilon() *
                                  std::max({TZahl{1}, std::abs(links), std::abs(rechts)}))
            break;
        t = schritt % 8 == 7 ? 0.5 * (links + rechts)
                             : links - gLinks * (rechts - links) / (gRechts - gLinks);
        if (!(t > links && t < rechts))
            t = 0.5 * (links + rechts);
        const TZahl g = loeser.Abweichung(t);
        if (g == 0)
            return {t, t};
        if (g < 0.0) {
            links = t;
            gLinks = g;
            if (seite == -1)
                gRechts *= 0.5;
            seite = -1;
        } else {
            rechts = t;
            gRechts = g;
            if (seite == 1)
                gLinks *= 0.5;
            seite = 1;
        }
    }
    return {links, rechts};
}

// Marches up in ln psi from t0 to the first sign change of the mismatch, the smallest
// solution, and returns the step that brackets it. With `mehrdeutig` given it marches on to
// tMax to see whether the mismatch turns negative again, which means further solutions.
template <typename TZahl>
std::optional<TKlammer<TZahl>> ErsteWurzel(TZonenLoeser<TZahl>& loeser, TZahl t0, TZahl tMax,
                                           bool* mehrdeutig) {
    TZahl t = t0;
    TZahl g = loeser.Abweichung(t);
    std::optional<TKlammer<TZahl>> wurzel;
    for (int schritt = 0; t < tMax; ++schritt) {
        if (schritt > HoechstensMarschschritte || !Endlich(g))
            return std::nullopt;
        const TZahl kleinsterSchritt = TZahl{1e-13} * std::max(TZahl{1}, std::abs(t));
        TZahl dt = std::max(kleinsterSchritt, std::min(TZahl{GroessterSchritt},
                                                       GroessteLueckenAenderung / loeser.Rate()));
        // Past the first solution only a further sign change matters: where the mismatch is
        // sure to stay positive, the march jumps ahead.
        if (wurzel)
            dt = std::max(dt, loeser.PositivSpanne(t));
        const TZahl tNeu = std::min(tMax, t + dt);
        const TZahl gNeu = loeser.Abweichung(tNeu);
        if (!wurzel && gNeu >= 0) {
            wurzel = TKlammer<TZahl>{t, g, tNeu, gNeu};
            if (!mehrdeutig)
                break;
        } else if (wurzel && gNeu < 0) {
            *mehrdeutig = true;
            break;
        }
        t = tNeu;
        g = gNeu;
    }
    return wurzel;
}

// An upper end for the zone's ln psi, climbing from t0 in half steps: above the psi where
// every c0_j exceeds s psi + sum a, the mismatch stays positive (u > min c0 - sum a, and
// sum x_j / N_j >= 1 for N <= 1).
std::optional<double> ObereGrenze(std::span<const TMolar> stoffe, std::span<const double> a,
                                  double s, double t0) {
    double summeA = 0.0;
    for (const double wert : a)
        summeA += wert;
    double tMax = t0;
    for (int schritt = 0;; ++schritt) {
        if (schritt > HoechstensHalbschritte || !Endlich(tMax))
            return std::nullopt;
        const double psi = std::exp(tMax);
        bool ueberall = Endlich(psi);
        for (std::size_t j = 0; j < stoffe.size() && ueberall; ++j)
            ueberall = ReinKonzentration(stoffe[j], tMax) > s * psi + summeA;
        if (ueberall)
            return tMax;
        tMax += 0.5;
    }
}

using TGenau = long double;

// The root within a double-precision bracket, to the last digits in extended precision:
// where a trace substance all but closes its gap, the mismatch in double precision is noise
// in its last few digits. Widens the bracket until extended precision confirms it; marches
// again where it never does. Leaves `genau` at the root.
std::optional<TGenau> GenaueWurzel(TZonenLoeser<TGenau>& genau, std::pair<double, double> doppelt,
                                   double t0, double tMax) {
    std::pair<TGenau, TGenau> klammer{doppelt.first, doppelt.second};
    TGenau gLinks = genau.Abweichung(klammer.first);
    TGenau gRechts = genau.Abweichung(klammer.second);
    const TGenau breiteDoppelt =
        4 * std::numeric_limits<double>::epsilon() * std::max(TGenau{1}, std::abs(klammer.second));
    TGenau breite = breiteDoppelt;
    for (int schritt = 0; schritt < HoechstensAufweitungen && !(gLinks < 0 && gRechts >= 0);
         ++schritt) {
        if (gLinks >= 0) {
            klammer.first = std::max(TGenau{t0}, klammer.first - breite);
            gLinks = genau.Abweichung(klammer.first);
        }
        if (gRechts < 0) {
            klammer.second = std::min(TGenau{tMax}, klammer.second + breite);
            gRechts = genau.Abweichung(klammer.second);
        }
        breite *= 4;
    }
    if (!(gLinks < 0 && gRechts >= 0)) {
        const auto neu = ErsteWurzel(genau, TGenau{t0}, TGenau{tMax}, nullptr);
        if (!neu)
            return std::nullopt;
        klammer = {neu->Links, neu->Rechts};
        gLinks = neu->GLinks;
        gRechts = neu->GRechts;
    }
    // Within the double-precision bracket the mismatch is a straight line: one secant step
    // is the root. A bracket found anew is narrowed first.
    if (klammer.second - klammer.first > GeradeBreiten * breiteDoppelt) {
        klammer =
            Eingrenzen(genau, TKlammer<TGenau>{klammer.first, gLinks, klammer.second, gRechts});
        gLinks = genau.Abweichung(klammer.first);
        gRechts = genau.Abweichung(klammer.second);
    }
    TGenau tWurzel = klammer.second;
    if (gLinks < 0 && gRechts > 0)
        tWurzel = klammer.first - gLinks * (klammer.second - klammer.first) / (gRechts - gLinks);
    genau.Abweichung(tWurzel);
    return tWurzel;
}

std::optional<TZonenLoesung> ZoneHinterFront(std::span<const TMolar> stoffe,
                                             std::span<const double> a, double s) {
    // Below the psi of a mixture at the concentrations a there is no zone (u would be
    // negative).
    const double t0 = IastLnPsi(stoffe, a);
    const auto tMax = ObereGrenze(stoffe, a, s, t0);
    if (!tMax)
        return std::nullopt;

    // March up from t0 to the first sign change, the smallest solution, then on to tMax to
    // see whether the mismatch turns negative again, which means further solutions.
    TZonenLoeser<double> loeser(stoffe, a, s);
    bool mehrdeutig = false;
    const auto wurzel = ErsteWurzel(loeser, t0, *tMax, &mehrdeutig);
    if (!wurzel)
        return std::nullopt;
    const auto doppelt = Eingrenzen(loeser, *wurzel);

    TZonenLoeser<TGenau> genau(stoffe, a, s);
    if (!GenaueWurzel(genau, doppelt, t0, *tMax))
        return std::nullopt;
    const TGenau u = genau.U();
    if (!(u > 0))
        return std::nullopt;
    TZonenLoesung loesung;
    loesung.Mehrdeutig = mehrdeutig;
    loesung.Q.reserve(stoffe.size());
    loesung.C.reserve(stoffe.size());
    const TGenau qT = u / s;
    for (std::size_t j = 0; j < stoffe.size(); ++j) {
        const TGenau x = genau.Anteil(j);
        loesung.Q.push_back(static_cast<double>(x * qT));
        // The jump condition c - s q = a, kept exactly, is what balances the mass.
        loesung.C.push_back(static_cast<double>(a[j] + s * x * qT));
    }
    return loesung;
}

// The substances the model takes (above 0.9), in the list's order, in moles.
struct TGueltige {
    std::vector<const TKonkurrenzEingabe*> Eingaben;
    std::vector<TMolar> Molar;
    std::vector<double> Zulauf; // mol/m³
};

// Nothing where a concentration is not finite or the constants of a substance taken do not
// suit the model.
std::optional<TGueltige> GueltigeStoffe(std::span<const TKonkurrenzEingabe> stoffe,
                                        double schwelle = Berechnungsschwelle) {
    TGueltige gueltig;
    gueltig.Eingaben.reserve(stoffe.size());
    gueltig.Molar.reserve(stoffe.size());
    gueltig.Zulauf.reserve(stoffe.size());
    for (const auto& stoff : stoffe) {
        if (!Endlich(stoff.Konzentration))
            return std::nullopt;
        if (stoff.Konzentration <= schwelle)
            continue;
        const auto m = Molar(stoff);
        if (!m)
            return std::nullopt;
        gueltig.Eingaben.push_back(&stoff);
        gueltig.Molar.push_back(*m);
        gueltig.Zulauf.push_back(MolProM3(stoff.Konzentration, stoff.Molmasse));
    }
    return gueltig;
}

// The bed from the inlet downstream: each zone as its substances with molar c and q, and per
// substance the zone in front of its front, that front's throughput, and whether an
// ambiguous zone lies upstream of it.
struct TBett {
    std::vector<TZone> Zonen;
    std::vector<int> ZoneVon;
    std::vector<double> Durchsatz;
    std::vector<bool> Unsicher;
};

std::optional<TBett> ZonenBauen(const TGueltige& gueltig, double holdup) {
    const std::size_t n = gueltig.Eingaben.size();
    TBett bett;
    bett.ZoneVon.assign(n, 0);
    bett.Durchsatz.assign(n, 0.0);
    bett.Unsicher.assign(n, false);
    // Every front takes at least one substance with it: at most one zone per substance beside
    // the feed. Reserved at once, so that no zone is moved as the bed grows.
    bett.Zonen.reserve(n + 1);
    {
        TZone feed;
        feed.Stoffe.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            feed.Stoffe.push_back(static_cast<int>(i));
        feed.C = gueltig.Zulauf;
        feed.Q = IastLoesung(gueltig.Molar, gueltig.Zulauf);
        bett.Zonen.push_back(std::move(feed));
    }
    bool mehrdeutigBisher = false;
    std::vector<TMolar> restMolar;
    std::vector<double> restA;
    while (true) {
        const TZone& zone = bett.Zonen.back();
        const int z = static_cast<int>(bett.Zonen.size()) - 1;
        std::size_t staerkster = 0;
        for (std::size_t j = 1; j < zone.Stoffe.size(); ++j)
            if (zone.C[j] * zone.Q[staerkster] < zone.C[staerkster] * zone.Q[j])
                staerkster = j;
        const double s = zone.C[staerkster] / zone.Q[staerkster];
        if (!(s > 0.0) || !Endlich(s))
            return std::nullopt;
        const double v = 1.0 / s + holdup;

        TZone naechste;
        naechste.Stoffe.reserve(zone.Stoffe.size());
        restMolar.clear();
        restA.clear();
        for (std::size_t j = 0; j < zone.Stoffe.size(); ++j) {
            const int stoff = zone.Stoffe[j];
            const double a = zone.C[j] - s * zone.Q[j];
            // A substance held as strongly as the strongest one vanishes at the same front. So
            // does one within a billionth of it: its remainder a would be mostly rounding, and
            // the zone built on it a thin sheet of noise.
            if (j == staerkster || a <= GleichStark * zone.C[j]) {
                bett.ZoneVon[stoff] = z;
                bett.Durchsatz[stoff] = v;
                bett.Unsicher[stoff] = mehrdeutigBisher;
                continue;
            }
            naechste.Stoffe.push_back(stoff);
            restMolar.push_back(gueltig.Molar[stoff]);
            restA.push_back(a);
        }
        if (naechste.Stoffe.empty())
            return bett;
        auto loesung = ZoneHinterFront(restMolar, restA, s);
        if (!loesung)
            return std::nullopt;
        mehrdeutigBisher = mehrdeutigBisher || loesung->Mehrdeutig;
        naechste.C = std::move(loesung->C);
        naechste.Q = std::move(loesung->Q);
        bett.Zonen.push_back(std::move(naechste));
    }
}

// Breakthrough order: the front that leaves the last zone is the fastest; substances that
// vanish at the same front keep the list's order.
std::vector<int> Durchbruchsreihenfolge(const TBett& bett) {
    std::vector<int> reihenfolge(bett.ZoneVon.size());
    for (std::size_t i = 0; i < reihenfolge.size(); ++i)
        reihenfolge[i] = static_cast<int>(i);
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [&](int a, int b) { return bett.ZoneVon[a] > bett.ZoneVon[b]; });
    return reihenfolge;
}

// The figures in the list's units, substances and zone entries in breakthrough order; nothing
// where one of them is not finite.
std::optional<TKonkurrenzErgebnis> Ergebnis(const TGueltige& gueltig, const TBett& bett,
                                            double volumenstrom, double akInhalt) {
    const std::vector<int> reihenfolge = Durchbruchsreihenfolge(bett);
    const std::size_t n = reihenfolge.size();
    TKonkurrenzErgebnis ergebnis;
    ergebnis.Stoffe.reserve(n);
    ergebnis.Zonen.reserve(bett.Zonen.size());
    for (const int i : reihenfolge) {
        const auto& eingabe = *gueltig.Eingaben[i];
        const double mm = gueltig.Molar[i].Molmasse;
        TKonkurrenzStoff stoff;
        stoff.Name = eingabe.Name;
        stoff.Konzentration = eingabe.Konzentration;
        stoff.BeladungAllein = FreundlichBeladung(eingabe.K, eingabe.N, eingabe.Konzentration);
        stoff.BeladungZulauf = GewProzent(bett.Zonen[0].Q[i], mm);
        const TZone& eigene = bett.Zonen[bett.ZoneVon[i]];
        const auto stelle = std::find(eigene.Stoffe.begin(), eigene.Stoffe.end(), i);
        const auto j = static_cast<std::size_t>(stelle - eigene.Stoffe.begin());
        stoff.BeladungZone = GewProzent(eigene.Q[j], mm);
        stoff.Ueberhoehung = eigene.C[j] / gueltig.Zulauf[i];
        stoff.Durchsatz = bett.Durchsatz[i];
        stoff.Tage = akInhalt * bett.Durchsatz[i] / (volumenstrom * 24);
        stoff.Zone = bett.ZoneVon[i];
        stoff.Unsicher = bett.Unsicher[i];
        for (const double wert : {stoff.BeladungAllein, stoff.BeladungZulauf, stoff.BeladungZone,
                                  stoff.Ueberhoehung, stoff.Durchsatz, stoff.Tage})
            if (!Endlich(wert))
                return std::nullopt;
        ergebnis.Stoffe.push_back(std::move(stoff));
    }
    std::vector<int> platz(n);
    for (std::size_t p = 0; p < n; ++p)
        platz[reihenfolge[p]] = static_cast<int>(p);
    for (const auto& zone : bett.Zonen) {
        TKonkurrenzZone aussen;
        aussen.Konzentration.assign(n, 0.0);
        aussen.Beladung.assign(n, 0.0);
        for (std::size_t j = 0; j < zone.Stoffe.size(); ++j) {
            const int i = zone.Stoffe[j];
            const auto p = static_cast<std::size_t>(platz[i]);
            aussen.Konzentration[p] = ListenEinheit(zone.C[j], gueltig.Molar[i].Molmasse);
            aussen.Beladung[p] = GewProzent(zone.Q[j], gueltig.Molar[i].Molmasse);
        }
        ergebnis.Zonen.push_back(std::move(aussen));
    }
    return ergebnis;
}

} // namespace

std::optional<std::vector<double>> IastBeladungen(std::span<const TKonkurrenzEingabe> stoffe) {
    std::vector<TMolar> molar;
    std::vector<double> c;
    for (const auto& stoff : stoffe) {
        const auto m = Molar(stoff);
        if (!m || !Endlich(stoff.Konzentration) || stoff.Konzentration <= 0.0)
            return std::nullopt;
        molar.push_back(*m);
        c.push_back(MolProM3(stoff.Konzentration, stoff.Molmasse));
    }
    if (molar.empty())
        return std::nullopt;
    auto q = IastLoesung(molar, c);
    for (std::size_t i = 0; i < q.size(); ++i) {
        q[i] = GewProzent(q[i], molar[i].Molmasse);
        if (!Endlich(q[i]))
            return std::nullopt;
    }
    return q;
}

std::optional<TKonkurrenzErgebnis> Konkurrenz(std::span<const TKonkurrenzEingabe> stoffe,
                                              double volumenstrom, double akInhalt, double holdup) {
    return KonkurrenzAb(Berechnungsschwelle, stoffe, volumenstrom, akInhalt, holdup);
}

std::optional<TKonkurrenzErgebnis> KonkurrenzAb(double schwelle,
                                                std::span<const TKonkurrenzEingabe> stoffe,
                                                double volumenstrom, double akInhalt,
                                                double holdup) {
    if (!Endlich(volumenstrom) || volumenstrom <= 0.0 || !Endlich(akInhalt) || akInhalt < 0.0 ||
        !Endlich(holdup) || holdup < 0.0)
        return std::nullopt;
    const auto gueltig = GueltigeStoffe(stoffe, schwelle);
    if (!gueltig || gueltig->Eingaben.empty())
        return std::nullopt;
    const auto bett = ZonenBauen(*gueltig, holdup);
    if (!bett)
        return std::nullopt;
    return Ergebnis(*gueltig, *bett, volumenstrom, akInhalt);
}

std::vector<TKonkurrenzEingabe> KonkurrenzEingaben(const TDurchlaufWerte& durchlauf) {
    std::vector<TKonkurrenzEingabe> eingaben;
    eingaben.reserve(durchlauf.Stoffe.size());
    for (const TStoffErgebnis& stoff : durchlauf.Stoffe)
        if (stoff.Molmasse != 0.0)
            eingaben.push_back(
                {stoff.Stoff, stoff.K, stoff.N, stoff.Molmasse, stoff.Konzentration});
    return eingaben;
}

std::vector<std::string> OhneMolmasse(const TDurchlaufWerte& durchlauf) {
    std::vector<std::string> namen;
    for (const TStoffErgebnis& stoff : durchlauf.Stoffe)
        if (stoff.Molmasse == 0.0 && stoff.Konzentration > Berechnungsschwelle)
            namen.push_back(stoff.Stoff);
    return namen;
}

std::vector<TKonkurrenzEingabe> KonkurrenzEingaben() {
    std::vector<TKonkurrenzEingabe> eingaben;
    for (const TKatalogEintrag& stoff : ListenBeschreibung(GeladeneListe()).Katalog)
        eingaben.push_back({stoff.Name, stoff.K, stoff.N, stoff.Molmasse, 0.0});
    return eingaben;
}

std::optional<TKonkurrenzErgebnis> KonkurrenzDesDurchlaufs(const TBerechnungsFenster& fenster,
                                                           const TDurchlaufWerte& durchlauf) {
    const std::string trenner = fenster.Dezimaltrenner();
    const auto volumenstrom = TextZuDouble(fenster.FeldText(TFeld::Volumenstrom), trenner);
    const auto akInhalt = TextZuInteger(fenster.FeldText(TFeld::AKInhalt));
    if (!volumenstrom || !akInhalt || !durchlauf.Fehler.empty())
        return std::nullopt;
    // In the exact input mode every concentration above 0 took part in the pass.
    return KonkurrenzAb(durchlauf.Genau ? 0.0 : Berechnungsschwelle, KonkurrenzEingaben(durchlauf),
                        *volumenstrom, *akInhalt);
}
