#pragma once
// The typeface of both windows, the result table and the printed page, and what stands in
// for it where the system lacks it.

#include <QFont>
#include <QString>
#include <QStringList>

inline const QString Hausschrift = QStringLiteral("Segoe UI");

// Where "Segoe UI" is missing, a font with Arial's metrics keeps the texts close to the
// widths the layout was made for. The substitution holds for the whole process, so it is made
// once, right after the application is created (the program's entry and each test's start),
// before any window or page asks for the font. Substitutes only apply to a missing family, so
// there is no need to ask the font database first (which would cost start-up time).
inline void HausschriftErsatzEinrichten() {
    QFont::insertSubstitutions(Hausschrift,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
}
