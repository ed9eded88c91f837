#pragma once
// Hand-built window texts for the report tests: one table per substance list, with header
// rows, empty cells and a sums row, as the window shows them after a pass.

#include "Bericht.h"

#include <QString>

using namespace Qt::StringLiterals;

inline QStringList Reihe(const QString& a, const QString& b, const QString& c, const QString& d,
                         const QString& e) {
    return {a, b, c, d, e};
}

// A table of `reihen` rows: two header rows, substances, and the sums row. Some substances
// have no concentration, so their result cells are empty.
inline QVector<QStringList> BeispielTabelle(int reihen) {
    static const QStringList stoffe{u"Benzol"_s,          u"Toluol"_s,
                                    u"Xylol"_s,           u"Ethylbenzol"_s,
                                    u"Styrol"_s,          u"Trichlorethen"_s,
                                    u"Tetrachlorethen"_s, u"Dichlormethan"_s,
                                    u"Chloroform"_s,      u"cis 1,2 Dichlorethen"_s,
                                    u"Vinylchlorid"_s,    u"Naphthalin"_s,
                                    u"Phenol"_s};
    QVector<QStringList> zellen;
    zellen << Reihe(u"Stoff"_s, u"Konzentration"_s, u"Fracht"_s, u"Beladung"_s, u"AK-Verbrauch"_s);
    zellen << Reihe(QString(), u"[mg/m³]"_s, u"[kg/Tag]"_s, u"[Gew.-%]"_s, u"[kg/Tag]"_s);
    for (int i = 0; i < reihen - 3; ++i) {
        if (i % 3 == 1)
            zellen << Reihe(stoffe[i], u"0"_s, QString(), QString(), QString());
        else
            zellen << Reihe(stoffe[i], QString::number(10 * (i + 1)), u"0,%1"_s.arg(i + 1),
                            u"%1,5"_s.arg(i + 11), u"2,%1"_s.arg(i + 3));
    }
    zellen << Reihe(u"Summe"_s, QString(), u"4,4"_s, QString(), u"37"_s);
    return zellen;
}

inline TBerichtDaten BeispielDaten(bool luft, int reihen) {
    TBerichtDaten daten;
    daten.Fenstertitel =
        u"Tessavo Aktivkohle 2018:  Abschätzung der Standzeit von Aktivkohle-Filtern"_s;
    daten.LuftGewaehlt = luft;
    daten.VolumenstromBeschriftung = u"Volumenstrom [m³/h]"_s;
    daten.AKInhaltBeschriftung = u"Aktivkohle-Inhalt [kg]"_s;
    daten.Volumenstrom = luft ? u"1000"_s : u"2,5"_s;
    daten.AKInhalt = luft ? u"500"_s : u"1200"_s;
    daten.Einheitspreis = u"2,50"_s;
    daten.Standzeit = luft ? u"14"_s : u"320"_s;
    daten.Kosten = luft ? u"33000"_s : u"3400"_s;
    daten.Zellen = BeispielTabelle(reihen);
    return daten;
}
