#pragma once
// The maker's identity as UTF-8 texts, written once here. The windows and the printed page
// take it as Qt strings from Hersteller.h; the clipboard text, which the batch program writes
// too, takes it from here.

namespace HerstellerDaten {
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
} // namespace HerstellerDaten
