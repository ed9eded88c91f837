#pragma once
// Cases for the design report's tests: a case is computed as the batch program computes it
// (the pass over plain strings, with the breakthrough order), and its report texts are made
// from that window.

#include "Auslegungsbericht.h"
#include "Fall.h"
#include "StapelFenster.h"

#include <QImage>
#include <QString>
#include <string>

namespace AuslegungsBeispiele {

// Long lists added to the list table once per test program.
inline TListe Sechzigerliste() {
    static const TListe liste = [] {
        TListenBeschreibung b;
        b.Medium = TMedium::Wasser;
        b.Name = "Sechzig Stoffe";
        b.TitelZeile1 = "Stoffe der";
        b.TitelZeile2 = "Messreihe";
        b.Einheit = "[µg/l]";
        for (int i = 1; i <= 60; ++i)
            b.Katalog.push_back(
                {"Stoff " + std::to_string(i), 0.5 + 0.05 * i, 0.3 + 0.005 * i, 100.0 + i, i % 4});
        return ListeAnfuegen(b);
    }();
    return liste;
}

// Names far wider than a column, one of them a single word with no blank to break at.
inline TListe LangeNamenListe() {
    static const TListe liste = [] {
        TListenBeschreibung b;
        b.Medium = TMedium::Wasser;
        b.Name = "Lange Namen";
        b.TitelZeile1 = "Stoffe";
        b.TitelZeile2 = "";
        b.Einheit = "[µg/l]";
        b.Katalog.push_back({"2,2',3,3',4,4',5,5',6,6'-Decachlorbiphenyl-"
                             "Pentachlorethan-Tetrachlorethen-Trichlorethen-Hexachlorbutadien",
                             1.2, 0.4, 498.7, 0});
        b.Katalog.push_back({"Ein sehr langer Stoffname mit vielen Wörtern, der in seiner Spalte "
                             "über mehrere Zeilen umbrochen werden muss, damit nichts "
                             "überlappt oder abgeschnitten wird",
                             0.8, 0.35, 150.0, 1});
        b.Katalog.push_back({"Kurz", 2.0, 0.5, 90.0, 2});
        return ListeAnfuegen(b);
    }();
    return liste;
}

// Every substance of the list at a concentration growing with its place; with `nur` > 0 only
// the first `nur` of them.
// A bed of 8500 kg of a common carbon (12x40 mesh), 3.658 m across and 1.8 m deep, at
// 10 °C, with the objective 5 µg/l.
inline TDurchbruchEingabe FilterUndKohle() {
    TDurchbruchEingabe e;
    e.Filterdurchmesser = 3.658;
    e.Schuettdichte = 449.3;
    e.Korndurchmesser = 1.026;
    e.ScheinbareDichte = 803.0;
    e.Kornporositaet = 0.641;
    e.Formfaktor = 1.5;
    e.Spdfr = 4.0;
    e.Zielwert = 5.0;
    return e;
}

inline TFall FallMitAllen(TListe liste, int nur = 0) {
    TFall fall;
    fall.Liste = liste;
    fall.Volumenstrom = 35.5;
    fall.AKInhalt = 250;
    fall.Preis = 2.75;
    int i = 0;
    for (const std::string& name : StoffNamen(liste)) {
        ++i;
        fall.Konzentrationen.push_back({name, nur > 0 && i > nur ? 0.0 : 10.0 * i + 0.4});
    }
    return fall;
}

struct TGerechnet {
    explicit TGerechnet(const TEingabemodus& modus) : Fenster(",", true, modus) {}
    TStapelFenster Fenster;
    TAuslegungsDaten Daten;
};

// The report texts of `fall` as a German window shows them, with the breakthrough order as
// plain texts of its figures; a case in the exact mode is computed in it. `getippt`, where
// given, are the concentration cells as a user typed them, in the list's order.
inline TGerechnet Rechnen(const TFall& fall, const TBriefkopf& kopf = {},
                          const QString& name = QStringLiteral("Probe Nord"),
                          const std::vector<std::string>& getippt = {}) {
    TGerechnet g(EingabemodusDesFalls(fall));
    const TFallTexte texte = FallAlsTexte(fall, ",");
    TFallEingabe eingabe;
    eingabe.Liste = fall.Liste;
    eingabe.Volumenstrom = texte.Volumenstrom;
    eingabe.AKInhalt = texte.AKInhalt;
    eingabe.Preis = texte.Einheitspreis;
    eingabe.Konzentrationen = getippt.empty() ? texte.Konzentrationen : getippt;
    g.Fenster.Rechnen(eingabe);
    std::optional<TDurchbruchTexte> durchbruch;
    if (const auto& k = g.Fenster.Durchbruch()) {
        durchbruch.emplace();
        durchbruch->Kopfzeile = QStringLiteral("Zuerst bricht %1 durch.")
                                    .arg(QString::fromStdString(k->Stoffe.front().Name));
        durchbruch->Spaltenkoepfe = {QStringLiteral("Stoff"),
                                     QStringLiteral("Durchbruch nach [Tage]"),
                                     QStringLiteral("Ablauf vor dem Durchbruch [× Zulauf]")};
        for (const TKonkurrenzStoff& s : k->Stoffe)
            durchbruch->Zeilen.push_back({QString::fromStdString(s.Name),
                                          QString::number(s.Tage, 'f', 1),
                                          QString::number(s.Ueberhoehung, 'f', 2)});
    }
    g.Daten = AuslegungsDaten(fall, g.Fenster, g.Fenster.Werte(), durchbruch, kopf, name,
                              QDate(2026, 3, 7));
    return g;
}

// A water list of two own entries, one with a source and one without, around a built-in one.
inline TFall FallMitEigenerListe() {
    static const TListe liste = [] {
        TListenBeschreibung b;
        b.Medium = TMedium::Wasser;
        b.Name = "Eigene Messreihe";
        b.TitelZeile1 = "Eigene";
        b.TitelZeile2 = "Messreihe";
        b.Einheit = "[µg/l]";
        b.Katalog.push_back({"Eigenstoff Alpha", 1.1, 0.42, 120.0, 0, true, false});
        b.Katalog.push_back({"Benzol", 1.0, 0.44, 78.1, 1});
        b.Katalog.push_back({"Eigenstoff Beta", 0.7, 0.38, 140.0, 2, true, true});
        return ListeAnfuegen(b);
    }();
    TFall fall = FallMitAllen(liste);
    TEigeneListe eigene;
    eigene.Liste.Name = QStringLiteral("Eigene Messreihe");
    eigene.Liste.Stoffe = {QStringLiteral("Eigenstoff Alpha"), QStringLiteral("Benzol"),
                           QStringLiteral("Eigenstoff Beta")};
    TStoff alpha;
    alpha.Name = QStringLiteral("Eigenstoff Alpha");
    alpha.K = 1.1;
    alpha.N = 0.42;
    alpha.Quelle = QStringLiteral("Müller et al. 2019, Tab. 3");
    TStoff beta = alpha;
    beta.Name = QStringLiteral("Eigenstoff Beta");
    beta.Quelle = QStringLiteral("  ");
    eigene.Stoffe = {beta, alpha}; // the library's order, not the list's
    fall.EigeneListe = eigene;
    return fall;
}

// A logo file of the given size in `ordner`.
inline QString LogoDatei(const QString& ordner, QSize groesse) {
    QImage bild(groesse, QImage::Format_ARGB32);
    bild.fill(QColor(0, 128, 0, 200));
    const QString datei =
        ordner + QStringLiteral("/logo-%1x%2.png").arg(groesse.width()).arg(groesse.height());
    bild.save(datei);
    return datei;
}

} // namespace AuslegungsBeispiele
