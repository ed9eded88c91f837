#pragma once
// The maker's identity, the same everywhere the program shows it: the side panel, the
// information window, the clipboard report and the printed letterhead. The texts themselves
// are written once, without Qt, in HerstellerDaten.h.

#include "HerstellerDaten.h"

#include <QString>

namespace Hersteller {
inline const QString NamensteilEins = QString::fromUtf8(HerstellerDaten::NamensteilEins);
inline const QString NamensteilZwei = QString::fromUtf8(HerstellerDaten::NamensteilZwei);
inline const QString NameNachMarke = QString::fromUtf8(HerstellerDaten::NameNachMarke);
inline const QString Firmenname = QString::fromUtf8(HerstellerDaten::Firmenname);
inline const QString Strasse = QString::fromUtf8(HerstellerDaten::Strasse);
inline const QString Ort = QString::fromUtf8(HerstellerDaten::Ort);
inline const QString Telefon = QString::fromUtf8(HerstellerDaten::Telefon);
inline const QString Fax = QString::fromUtf8(HerstellerDaten::Fax);
inline const QString Webseite = QString::fromUtf8(HerstellerDaten::Webseite);
inline const QString Email = QString::fromUtf8(HerstellerDaten::Email);
inline const QString EmailBericht = QString::fromUtf8(HerstellerDaten::EmailBericht);
} // namespace Hersteller
