#pragma once
// Entries the library tests build on.

#include "Stoff.h"

#include <QString>
#include <ostream>

inline TStoff Eintrag(const QString& name, TStoffMedium medium = TStoffMedium::Wasser,
                      double k = 1.0, double n = 0.5) {
    TStoff stoff;
    stoff.Name = name;
    stoff.Medium = medium;
    stoff.K = k;
    stoff.N = n;
    return stoff;
}

// Every field filled, with the characters that trouble files and tables: quotes, the CSV
// separators, a line break in the note, umlauts, a value with 17 significant digits.
inline TStoff VollerEintrag() {
    using namespace Qt::StringLiterals;
    TStoff stoff = Eintrag(u"Perfluoroctansäure \"PFOA\"; C8"_s, TStoffMedium::Wasser,
                           0.12345678901234567, 0.3);
    stoff.Cas = u"335-67-1"_s;
    stoff.Formel = u"CF3(CF2)6COOH"_s;
    stoff.Molmasse = 414.07;
    stoff.Molvolumen = 256.5;
    stoff.Foulingklasse = u"halogenated alkanes"_s;
    stoff.CMin = 0.01;
    stoff.CMax = 25.0;
    stoff.Temperatur = -5.5;
    stoff.Kohle = u"Filtrasorb 400, 0,5–1 mm"_s;
    stoff.Quelle = u"doi:10.1016/j.watres.2020.115000"_s;
    stoff.Notiz = u"gemessen im Batch,\nZeile 2; mit \"Anführung\" und \\ Schrägstrich"_s;
    return stoff;
}

inline void PrintTo(const TStoff& stoff, std::ostream* aus) {
    *aus << stoff.Name.toStdString() << " (" << MediumSchluessel(stoff.Medium).toStdString()
         << ", K " << stoff.K << ", N " << stoff.N << ")";
}

// The `i`-th of many made-up names, built from syllables so that a typed prefix narrows a table
// as real names would ("Methylchlorchlor 2"); each name is different.
inline QString SilbenName(int i) {
    static const char* const silben[] = {"Chlor",  "Brom", "Methyl", "Ethyl", "Propyl", "Phen",
                                         "Naphth", "Tri",  "Di",     "Fluor", "Benz",   "Acen"};
    QString name;
    for (int rest = i, teile = 0; teile < 3; rest /= 12, ++teile)
        name += QString::fromUtf8(silben[rest % 12]);
    QString klein = name.toLower();
    klein[0] = klein[0].toUpper();
    return klein + u' ' + QString::number(i);
}
