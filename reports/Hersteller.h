#pragma once
// The maker's identity, the same everywhere the program shows it: the side panel, the
// information window, the clipboard report and the printed letterhead. UTF-8 texts.

namespace Hersteller {
inline constexpr const char* NamensteilEins = "Tessavo Gesellschaft";  // Label7
inline constexpr const char* NamensteilZwei = "für Umwelttechnik mbH"; // Label8
// The full name after the brand word "Tessavo" (the information window writes the brand
// in front of it).
inline constexpr const char* NameNachMarke = "Gesellschaft für Umwelttechnik mbH";
inline constexpr const char* Firmenname = "Tessavo Gesellschaft für Umwelttechnik mbH";
inline constexpr const char* Strasse = "Musterstraße 12";
inline constexpr const char* Ort = "12345 Musterstadt";
inline constexpr const char* Telefon = "0123 456789-0";
inline constexpr const char* Fax = "0123 456789-99";
inline constexpr const char* Webseite = "https://example.com";
// Shown in the window and the information window and printed in the letterhead.
inline constexpr const char* Email = "info@example.com";
// The clipboard report names another address of the maker.
inline constexpr const char* EmailBericht = "aktivkohle@example.com";
} // namespace Hersteller
