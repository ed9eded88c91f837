#pragma once
// The maker's identity, the same everywhere the program shows it: the side panel, the
// information window, the clipboard report and the printed letterhead.

#include <QString>

namespace Hersteller {
inline const QString NamensteilEins = QStringLiteral("Tessavo Gesellschaft");  // Label7
inline const QString NamensteilZwei = QStringLiteral("für Umwelttechnik mbH"); // Label8
// The full name after the brand word "Tessavo" (the information window writes the brand
// in front of it).
inline const QString NameNachMarke = QStringLiteral("Gesellschaft für Umwelttechnik mbH");
inline const QString Firmenname = QStringLiteral("Tessavo Gesellschaft für Umwelttechnik mbH");
inline const QString Strasse = QStringLiteral("Musterstraße 12");
inline const QString Ort = QStringLiteral("12345 Musterstadt");
inline const QString Telefon = QStringLiteral("0123 456789-0");
inline const QString Fax = QStringLiteral("0123 456789-99");
inline const QString Webseite = QStringLiteral("https://example.com");
// Shown in the window and the information window and printed in the letterhead.
inline const QString Email = QStringLiteral("info@example.com");
// The clipboard report names another address of the maker.
inline const QString EmailBericht = QStringLiteral("aktivkohle@example.com");
} // namespace Hersteller
