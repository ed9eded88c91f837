#pragma once
// Every key of the JSON this program writes and reads: the case file (its inputs and its
// results block) and the batch program's JSON output. A key that means the same in both is
// one name here. Where the two forms say the same thing under two keys, both are listed side
// by side: the case file's results are bare numbers with the unit in the key, the batch's are
// pairs of the window's text and the number, and files and scripts out there read each form as
// it is. Renaming a case-file key means a new format version (FallDatei.h) that still reads
// the files of the old one.

namespace JsonSchluessel {

// Both forms.
inline constexpr const char* Medium = "medium";
inline constexpr const char* Liste = "liste";
inline constexpr const char* Stoffe = "stoffe";
inline constexpr const char* Stoff = "stoff";
inline constexpr const char* Konzentration = "konzentration";
inline constexpr const char* Standzeit = "standzeit_tage";
inline constexpr const char* Kosten = "kosten_euro_jahr";
inline constexpr const char* Konkurrenz = "konkurrenz";

// One substance of the breakthrough order, in both forms.
inline constexpr const char* Durchbruch = "durchbruch_tage";
inline constexpr const char* BeladungZulauf = "beladung_zulauf_gew_prozent";
inline constexpr const char* BeladungZone = "beladung_zone_gew_prozent";
inline constexpr const char* Ueberhoehung = "ueberhoehung";
inline constexpr const char* Unsicher = "unsicher";

// The case file: its head and inputs.
inline constexpr const char* Format = "format";
inline constexpr const char* Version = "version";
inline constexpr const char* Volumenstrom = "volumenstrom_m3_h";
inline constexpr const char* AKInhalt = "aktivkohle_inhalt_kg";
inline constexpr const char* Preis = "preis_euro_kg";
inline constexpr const char* Konzentrationen = "konzentrationen";
inline constexpr const char* Ergebnisse = "ergebnisse";

// The case file's results block.
inline constexpr const char* Hinweis = "hinweis";
inline constexpr const char* Konzentrationseinheit = "konzentrationseinheit";
inline constexpr const char* Fracht = "fracht_kg_tag";
inline constexpr const char* Beladung = "beladung_gew_prozent";
inline constexpr const char* Verbrauch = "ak_verbrauch_kg_tag";
inline constexpr const char* SummeKonzentration = "summe_konzentration";
inline constexpr const char* SummeFracht = "summe_fracht_kg_tag";
inline constexpr const char* SummeVerbrauch = "summe_ak_verbrauch_kg_tag";
inline constexpr const char* KonkurrenzHinweis = "konkurrenz_hinweis";

// The batch program's JSON: one object per case, the results as {"text", "wert"} pairs.
namespace Stapel {
inline constexpr const char* Quelle = "quelle";
inline constexpr const char* Zeile = "zeile";
inline constexpr const char* Name = "name";
inline constexpr const char* Volumenstrom = "volumenstrom";
inline constexpr const char* AKInhalt = "ak_inhalt";
inline constexpr const char* Preis = "preis";
inline constexpr const char* Fracht = "fracht";
inline constexpr const char* Beladung = "beladung";
inline constexpr const char* Verbrauch = "ak_verbrauch";
inline constexpr const char* Summen = "summen";
inline constexpr const char* Meldungen = "meldungen";
inline constexpr const char* Text = "text";
inline constexpr const char* Wert = "wert";
} // namespace Stapel

// Project data of a case for its design report (case file version 2): one object under
// "projekt", every entry a text, the sampling date as "JJJJ-MM-TT".
namespace Projekt {
inline constexpr const char* Block = "projekt";
inline constexpr const char* Projekt = "projekt";
inline constexpr const char* Anlage = "anlage_standort";
inline constexpr const char* Probe = "probe_messstelle";
inline constexpr const char* Probenahme = "probenahme";
inline constexpr const char* Labor = "labor";
inline constexpr const char* Bearbeiter = "bearbeiter";
inline constexpr const char* Kunde = "kunde";
inline constexpr const char* Bemerkung = "bemerkung";
} // namespace Projekt

} // namespace JsonSchluessel

// Own substances and lists: a case on an own list carries the list and its own entries in the
// substance library's form.
namespace JsonSchluessel {
inline constexpr const char* EigeneStoffe = "eigene_stoffe";
inline constexpr const char* EigeneListe = "eigene_liste";
} // namespace JsonSchluessel

// The exact input mode in a case file.
namespace JsonSchluessel {
// The exact input mode in a case file: what "< x" counts as, the unit of the concentrations
// and the cells that hold a lab notation.
namespace Genau {
inline constexpr const char* Block = "genaue_eingabe";
inline constexpr const char* Laborwert = "laborwert";
inline constexpr const char* Einheit = "einheit";
inline constexpr const char* Laborangaben = "laborangaben";
inline constexpr const char* Text = "text";
} // namespace Genau

} // namespace JsonSchluessel

// The filter and the carbon of a case for the breakthrough curves: the block "durchbruch" of
// the case file and the batch's CSV columns of the same names.
namespace JsonSchluessel::Kurven {
inline constexpr const char* Block = "durchbruch";
inline constexpr const char* Filterdurchmesser = "filterdurchmesser_m";
inline constexpr const char* Schuettdichte = "schuettdichte_kg_m3";
inline constexpr const char* Korndurchmesser = "korndurchmesser_mm";
inline constexpr const char* ScheinbareDichte = "scheinbare_dichte_kg_m3";
inline constexpr const char* Kornporositaet = "kornporositaet";
inline constexpr const char* Tortuositaet = "tortuositaet";
inline constexpr const char* Formfaktor = "formfaktor";
inline constexpr const char* Temperatur = "temperatur_c";
inline constexpr const char* Spdfr = "spdfr";
inline constexpr const char* Fouling = "fouling";
inline constexpr const char* Zielwert = "zielwert";
inline constexpr const char* Kf = "kf_m_s";
inline constexpr const char* Ds = "ds_m2_s";
inline constexpr const char* WasserDichte = "wasser_dichte_kg_m3";
inline constexpr const char* WasserViskositaet = "wasser_viskositaet_pa_s";
// The batch's JSON: per case the curves in the order of their 5 % times.
inline constexpr const char* Kurven = "durchbruchskurven";
inline constexpr const char* T5 = "t5_tage";
inline constexpr const char* T50 = "t50_tage";
inline constexpr const char* T95 = "t95_tage";
inline constexpr const char* TZiel = "tziel_tage";
inline constexpr const char* Bv5 = "bv5";
inline constexpr const char* Kohleverbrauch = "kohleverbrauch_g_m3";
inline constexpr const char* St = "st";
inline constexpr const char* StMin = "st_min";
inline constexpr const char* Bi = "bi";
inline constexpr const char* Dg = "dg";
inline constexpr const char* Status = "status";
inline constexpr const char* Hinweise = "hinweise";
inline constexpr const char* Gemisch = "gemisch";
inline constexpr const char* Kurve = "kurve";
} // namespace JsonSchluessel::Kurven
