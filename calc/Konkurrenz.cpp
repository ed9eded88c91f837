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
    for (int schritt = 0; schritt < 200; ++schritt) {
        double f = -1.0;
        double ableitung = 0.0;
        for (std::size_t i = 0; i < stoffe.size(); ++i) {
            const double x = std::exp((lnPsiRein[i] - s) / stoffe[i].N);
            f += x;
            ableitung -= x / stoffe[i].N;
        }
        if (f <= 0.0)
            break;
        const double neu = s - f / ableitung;
        if (!(neu > s))
            break;
        s = neu;
    }
    return s;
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
          m_Luecke(stoffe.size()) {}

    // Relative mismatch of psi at ln psi = t, negative below the zone's psi. Also notes u,
    // every c0_j and how fast the gaps c0_j - u change relative to their size.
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
        TZahl d = m_A[kleinster];
        for (int schritt = 0; schritt < 200; ++schritt) {
            TZahl f = -1;
            TZahl ableitung = 0;
            for (std::size_t j = 0; j < n; ++j) {
                const TZahl kehrwert = 1 / (m_Luecke[j] + d);
                f += m_A[j] * kehrwert;
                ableitung -= m_A[j] * kehrwert * kehrwert;
            }
            if (f <= 0)
                break;
            const TZahl neu = d - f / ableitung;
            if (!(neu > d))
                break;
            d = neu;
        }
        for (auto& luecke : m_Luecke)
            luecke += d;
        m_u = m_C0[kleinster] - d;
        // du/dt is the mean of dc0_j/dt = c0_j / N_j, weighted with a_j / (c0_j - u)^2.
        TZahl summe = 0;
        TZahl gewichte = 0;
        TZahl gewichtet = 0;
        for (std::size_t j = 0; j < n; ++j) {
            summe += m_A[j] / m_Luecke[j] / m_Stoffe[j].N;
            const TZahl gewicht = m_A[j] / (m_Luecke[j] * m_Luecke[j]);
            gewichte += gewicht;
            gewichtet += gewicht * m_C0[j] / m_Stoffe[j].N;
        }
        const TZahl du = gewichtet / gewichte;
        m_rate = 0;
        for (std::size_t j = 0; j < n; ++j)
            m_rate = std::max(m_rate, std::abs(m_C0[j] / m_Stoffe[j].N - du) / m_Luecke[j]);
        return m_u / m_S * summe / std::exp(t) - 1;
    }

    // The adsorbed mole fraction at the last t.
    TZahl Anteil(std::size_t j) const { return m_A[j] / m_Luecke[j]; }
    TZahl U() const { return m_u; }
    // The largest relative rate of change of a gap c0_j - u, per unit of ln psi.
    TZahl Rate() const { return m_rate; }

private:
    std::span<const TMolar> m_Stoffe;
    std::vector<TZahl> m_A;
    TZahl m_S;
    std::vector<TZahl> m_C0;
    std::vector<TZahl> m_Luecke; // c0_j - u
    TZahl m_u = 0.0;
    TZahl m_rate = 0.0;
};

struct TZonenLoesung {
    std::vector<double> C, Q;
    bool Mehrdeutig = false;
};

// Steps in ln psi change no gap c0_j - u by more than this fraction. A substance present
// only in traces makes a narrow rise of the mismatch where its gap nearly closes; steps that
// follow the gaps do not jump over it.
constexpr double GroessteLueckenAenderung = 0.3;
constexpr double GroessterSchritt = 0.5;

// Narrows a bracket [links, rechts] with the mismatch negative at links and not negative at
// rechts: regula falsi with the Illinois change, halving every eighth step.
template <typename TZahl>
std::pair<TZahl, TZahl> Eingrenzen(TZonenLoeser<TZahl>& loeser, TZahl links, TZahl gLinks,
                                   TZahl rechts, TZahl gRechts) {
    TZahl t = rechts;
    int seite = 0;
    for (int schritt = 0; schritt < 200; ++schritt) {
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
std::optional<std::pair<TZahl, TZahl>> ErsteWurzel(TZonenLoeser<TZahl>& loeser, TZahl t0,
                                                   TZahl tMax, bool* mehrdeutig) {
    TZahl t = t0;
    TZahl g = loeser.Abweichung(t);
    std::optional<std::pair<TZahl, TZahl>> wurzel;
    for (int schritt = 0; t < tMax; ++schritt) {
        if (schritt > 100000 || !Endlich(g))
            return std::nullopt;
        const TZahl kleinsterSchritt = TZahl{1e-13} * std::max(TZahl{1}, std::abs(t));
        const TZahl dt =
            std::max(kleinsterSchritt,
                     std::min(TZahl{GroessterSchritt}, GroessteLueckenAenderung / loeser.Rate()));
        const TZahl tNeu = std::min(tMax, t + dt);
        const TZahl gNeu = loeser.Abweichung(tNeu);
        if (!wurzel && gNeu >= 0) {
            wurzel = std::pair{t, tNeu};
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

std::optional<TZonenLoesung> ZoneHinterFront(std::span<const TMolar> stoffe,
                                             std::span<const double> a, double s) {
    // Below the psi of a mixture at the concentrations a there is no zone (u would be
    // negative); above the psi where every c0_j exceeds s psi + sum a, the mismatch stays
    // positive (u > min c0 - sum a, and sum x_j / N_j >= 1 for N <= 1).
    const double t0 = IastLnPsi(stoffe, a);
    double summeA = 0.0;
    for (const double wert : a)
        summeA += wert;
    double tMax = t0;
    for (int schritt = 0;; ++schritt) {
        if (schritt > 4000 || !Endlich(tMax))
            return std::nullopt;
        const double psi = std::exp(tMax);
        bool ueberall = Endlich(psi);
        for (std::size_t j = 0; j < stoffe.size() && ueberall; ++j)
            ueberall = ReinKonzentration(stoffe[j], tMax) > s * psi + summeA;
        if (ueberall)
            break;
        tMax += 0.5;
    }

    // March up from t0 to the first sign change, the smallest solution, then on to tMax to
    // see whether the mismatch turns negative again, which means further solutions.
    TZonenLoeser<double> loeser(stoffe, a, s);
    bool mehrdeutig = false;
    const auto wurzel = ErsteWurzel(loeser, t0, tMax, &mehrdeutig);
    if (!wurzel)
        return std::nullopt;

    const auto doppelt = Eingrenzen(loeser, wurzel->first, loeser.Abweichung(wurzel->first),
                                    wurzel->second, loeser.Abweichung(wurzel->second));

    // The last digits in extended precision: where a trace substance all but closes its gap,
    // the mismatch in double precision is noise in its last few digits. Widen the bracket
    // until extended precision confirms it; march again where it never does.
    using TGenau = long double;
    TZonenLoeser<TGenau> genau(stoffe, a, s);
    std::pair<TGenau, TGenau> klammer{doppelt.first, doppelt.second};
    TGenau gLinks = genau.Abweichung(klammer.first);
    TGenau gRechts = genau.Abweichung(klammer.second);
    const TGenau breiteDoppelt =
        4 * std::numeric_limits<double>::epsilon() * std::max(TGenau{1}, std::abs(klammer.second));
    TGenau breite = breiteDoppelt;
    for (int schritt = 0; schritt < 40 && !(gLinks < 0 && gRechts >= 0); ++schritt) {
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
        klammer = *neu;
        gLinks = genau.Abweichung(klammer.first);
        gRechts = genau.Abweichung(klammer.second);
    }
    // Within the double-precision bracket the mismatch is a straight line: one secant step
    // is the root. A bracket found anew is narrowed first.
    if (klammer.second - klammer.first > 64 * breiteDoppelt) {
        const auto enger = Eingrenzen(genau, klammer.first, gLinks, klammer.second, gRechts);
        klammer = enger;
        gLinks = genau.Abweichung(klammer.first);
        gRechts = genau.Abweichung(klammer.second);
    }
    TGenau tWurzel = klammer.second;
    if (gLinks < 0 && gRechts > 0)
        tWurzel = klammer.first - gLinks * (klammer.second - klammer.first) / (gRechts - gLinks);
    genau.Abweichung(tWurzel);
    const TGenau u = genau.U();
    if (!(u > 0))
        return std::nullopt;
    TZonenLoesung loesung;
    loesung.Mehrdeutig = mehrdeutig;
    const TGenau qT = u / s;
    for (std::size_t j = 0; j < stoffe.size(); ++j) {
        const TGenau x = genau.Anteil(j);
        loesung.Q.push_back(static_cast<double>(x * qT));
        // The jump condition c - s q = a, kept exactly, is what balances the mass.
        loesung.C.push_back(static_cast<double>(a[j] + s * x * qT));
    }
    return loesung;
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
    if (!Endlich(volumenstrom) || volumenstrom <= 0.0 || !Endlich(akInhalt) || akInhalt < 0.0 ||
        !Endlich(holdup) || holdup < 0.0)
        return std::nullopt;

    std::vector<const TKonkurrenzEingabe*> gueltig;
    std::vector<TMolar> molar;
    std::vector<double> zulauf;
    for (const auto& stoff : stoffe) {
        if (!Endlich(stoff.Konzentration))
            return std::nullopt;
        if (stoff.Konzentration <= Berechnungsschwelle)
            continue;
        const auto m = Molar(stoff);
        if (!m)
            return std::nullopt;
        gueltig.push_back(&stoff);
        molar.push_back(*m);
        zulauf.push_back(MolProM3(stoff.Konzentration, stoff.Molmasse));
    }
    const std::size_t n = gueltig.size();
    if (n == 0)
        return std::nullopt;

    // Zones from the inlet downstream, each as its substances with molar c and q.
    std::vector<TZone> zonen;
    {
        TZone feed;
        for (std::size_t i = 0; i < n; ++i)
            feed.Stoffe.push_back(static_cast<int>(i));
        feed.C = zulauf;
        feed.Q = IastLoesung(molar, zulauf);
        zonen.push_back(std::move(feed));
    }
    // Per substance: the zone in front of its front, that front's throughput, and whether an
    // ambiguous zone lies upstream of it.
    std::vector<int> zoneVon(n, 0);
    std::vector<double> durchsatz(n, 0.0);
    std::vector<bool> unsicher(n, false);
    bool mehrdeutigBisher = false;

    std::vector<TMolar> restMolar;
    std::vector<double> restA;
    while (true) {
        const TZone& zone = zonen.back();
        const int z = static_cast<int>(zonen.size()) - 1;
        std::size_t staerkster = 0;
        for (std::size_t j = 1; j < zone.Stoffe.size(); ++j)
            if (zone.C[j] * zone.Q[staerkster] < zone.C[staerkster] * zone.Q[j])
                staerkster = j;
        const double s = zone.C[staerkster] / zone.Q[staerkster];
        if (!(s > 0.0) || !Endlich(s))
            return std::nullopt;
        const double v = 1.0 / s + holdup;

        TZone naechste;
        restMolar.clear();
        restA.clear();
        for (std::size_t j = 0; j < zone.Stoffe.size(); ++j) {
            const int stoff = zone.Stoffe[j];
            const double a = zone.C[j] - s * zone.Q[j];
            // A substance held as strongly as the strongest one vanishes at the same front. So
            // does one within a billionth of it: its remainder a would be mostly rounding, and
            // the zone built on it a thin sheet of noise.
            if (j == staerkster || a <= GleichStark * zone.C[j]) {
                zoneVon[stoff] = z;
                durchsatz[stoff] = v;
                unsicher[stoff] = mehrdeutigBisher;
                continue;
            }
            naechste.Stoffe.push_back(stoff);
            restMolar.push_back(molar[stoff]);
            restA.push_back(a);
        }
        if (naechste.Stoffe.empty())
            break;
        auto loesung = ZoneHinterFront(restMolar, restA, s);
        if (!loesung)
            return std::nullopt;
        mehrdeutigBisher = mehrdeutigBisher || loesung->Mehrdeutig;
        naechste.C = std::move(loesung->C);
        naechste.Q = std::move(loesung->Q);
        zonen.push_back(std::move(naechste));
    }

    // Breakthrough order: the front that leaves the last zone is the fastest; substances that
    // vanish at the same front keep the list's order.
    std::vector<int> reihenfolge(n);
    for (std::size_t i = 0; i < n; ++i)
        reihenfolge[i] = static_cast<int>(i);
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [&](int a, int b) { return zoneVon[a] > zoneVon[b]; });

    TKonkurrenzErgebnis ergebnis;
    std::vector<int> platz(n);
    for (std::size_t p = 0; p < n; ++p)
        platz[reihenfolge[p]] = static_cast<int>(p);
    for (const int i : reihenfolge) {
        const auto& eingabe = *gueltig[i];
        const double mm = molar[i].Molmasse;
        TKonkurrenzStoff stoff;
        stoff.Name = eingabe.Name;
        stoff.Konzentration = eingabe.Konzentration;
        stoff.BeladungAllein = FreundlichBeladung(eingabe.K, eingabe.N, eingabe.Konzentration);
        stoff.BeladungZulauf = GewProzent(zonen[0].Q[i], mm);
        const TZone& eigene = zonen[zoneVon[i]];
        const auto stelle = std::find(eigene.Stoffe.begin(), eigene.Stoffe.end(), i);
        const auto j = static_cast<std::size_t>(stelle - eigene.Stoffe.begin());
        stoff.BeladungZone = GewProzent(eigene.Q[j], mm);
        stoff.Ueberhoehung = eigene.C[j] / zulauf[i];
        stoff.Durchsatz = durchsatz[i];
        stoff.Tage = akInhalt * durchsatz[i] / (volumenstrom * 24);
        stoff.Zone = zoneVon[i];
        stoff.Unsicher = unsicher[i];
        for (const double wert : {stoff.BeladungAllein, stoff.BeladungZulauf, stoff.BeladungZone,
                                  stoff.Ueberhoehung, stoff.Durchsatz, stoff.Tage})
            if (!Endlich(wert))
                return std::nullopt;
        ergebnis.Stoffe.push_back(std::move(stoff));
    }
    for (const auto& zone : zonen) {
        TKonkurrenzZone aussen;
        aussen.Konzentration.assign(n, 0.0);
        aussen.Beladung.assign(n, 0.0);
        for (std::size_t j = 0; j < zone.Stoffe.size(); ++j) {
            const int i = zone.Stoffe[j];
            const auto p = static_cast<std::size_t>(platz[i]);
            aussen.Konzentration[p] = ListenEinheit(zone.C[j], molar[i].Molmasse);
            aussen.Beladung[p] = GewProzent(zone.Q[j], molar[i].Molmasse);
        }
        ergebnis.Zonen.push_back(std::move(aussen));
    }
    return ergebnis;
}

std::vector<TKonkurrenzEingabe> KonkurrenzEingaben(const TDurchlaufWerte& durchlauf) {
    std::vector<TKonkurrenzEingabe> eingaben;
    eingaben.reserve(durchlauf.Stoffe.size());
    for (const TStoffErgebnis& stoff : durchlauf.Stoffe)
        eingaben.push_back({stoff.Stoff, stoff.K, stoff.N, stoff.Molmasse, stoff.Konzentration});
    return eingaben;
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
    if (!volumenstrom || !akInhalt)
        return std::nullopt;
    return Konkurrenz(KonkurrenzEingaben(durchlauf), *volumenstrom, *akInhalt);
}

std::optional<TKonkurrenzErgebnis> KonkurrenzDesDurchlaufs(const TBerechnungsFenster& fenster) {
    return KonkurrenzDesDurchlaufs(fenster, LetzterDurchlauf());
}
