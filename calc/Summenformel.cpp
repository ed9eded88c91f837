/*
 * Reads a typed sum formula and works out its molar mass and its spelling in Hill order. The text
 * is walked once from left to right: each element symbol adds an atom with count 1, and numbers
 * then multiply the atoms they apply to, be it one atom, a bracket or a whole part of a hydrate.
 * Only when the whole text has been read are the atoms weighed and added up by element. The first
 * error ends the reading with a German message that names the place in the text where that helps.
 */
#include "Summenformel.h"

#include "TextZeichen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace {

struct TElement {
    std::string_view Symbol;
    double Gewicht; // 0: no standard atomic weight
};

// IUPAC standard atomic weights; where IUPAC gives an interval, its conventional value.
// Carbon, hydrogen, oxygen, nitrogen, chlorine, sulfur and bromine keep the 2005 values
// (C 12.0107, H 1.00794, O 15.9994, N 14.0067, Cl 35.453, S 32.065, Br 79.904) that the
// built-in molar masses were computed with, so that a formula typed for a built-in substance
// gives exactly its molar mass (the newer conventional values C 12.011, H 1.008 would turn
// benzene's 78.112 into 78.114). The difference lies inside IUPAC's own intervals.
constexpr std::array<TElement, 118> Elemente{{
    {"H", 1.00794},
    {"He", 4.002602},
    {"Li", 6.94},
    {"Be", 9.0121831},
    {"B", 10.81},
    {"C", 12.0107},
    {"N", 14.0067},
    {"O", 15.9994},
    {"F", 18.998403162},
    {"Ne", 20.1797},
    {"Na", 22.98976928},
    {"Mg", 24.305},
    {"Al", 26.9815384},
    {"Si", 28.085},
    {"P", 30.973761998},
    {"S", 32.065},
    {"Cl", 35.453},
    {"Ar", 39.95},
    {"K", 39.0983},
    {"Ca", 40.078},
    {"Sc", 44.955907},
    {"Ti", 47.867},
    {"V", 50.9415},
    {"Cr", 51.9961},
    {"Mn", 54.938043},
    {"Fe", 55.845},
    {"Co", 58.933194},
    {"Ni", 58.6934},
    {"Cu", 63.546},
    {"Zn", 65.38},
    {"Ga", 69.723},
    {"Ge", 72.630},
    {"As", 74.921595},
    {"Se", 78.971},
    {"Br", 79.904},
    {"Kr", 83.798},
    {"Rb", 85.4678},
    {"Sr", 87.62},
    {"Y", 88.905838},
    {"Zr", 91.222},
    {"Nb", 92.90637},
    {"Mo", 95.95},
    {"Tc", 0},
    {"Ru", 101.07},
    {"Rh", 102.90549},
    {"Pd", 106.42},
    {"Ag", 107.8682},
    {"Cd", 112.414},
    {"In", 114.818},
    {"Sn", 118.710},
    {"Sb", 121.760},
    {"Te", 127.60},
    {"I", 126.90447},
    {"Xe", 131.293},
    {"Cs", 132.90545196},
    {"Ba", 137.327},
    {"La", 138.90547},
    {"Ce", 140.116},
    {"Pr", 140.90766},
    {"Nd", 144.242},
    {"Pm", 0},
    {"Sm", 150.36},
    {"Eu", 151.964},
    {"Gd", 157.249},
    {"Tb", 158.925354},
    {"Dy", 162.500},
    {"Ho", 164.930329},
    {"Er", 167.259},
    {"Tm", 168.934219},
    {"Yb", 173.045},
    {"Lu", 174.9668},
    {"Hf", 178.486},
    {"Ta", 180.94788},
    {"W", 183.84},
    {"Re", 186.207},
    {"Os", 190.23},
    {"Ir", 192.217},
    {"Pt", 195.084},
    {"Au", 196.966570},
    {"Hg", 200.592},
    {"Tl", 204.38},
    {"Pb", 207.2},
    {"Bi", 208.98040},
    {"Po", 0},
    {"At", 0},
    {"Rn", 0},
    {"Fr", 0},
    {"Ra", 0},
    {"Ac", 0},
    {"Th", 232.0377},
    {"Pa", 231.03588},
    {"U", 238.02891},
    {"Np", 0},
    {"Pu", 0},
    {"Am", 0},
    {"Cm", 0},
    {"Bk", 0},
    {"Cf", 0},
    {"Es", 0},
    {"Fm", 0},
    {"Md", 0},
    {"No", 0},
    {"Lr", 0},
    {"Rf", 0},
    {"Db", 0},
    {"Sg", 0},
    {"Bh", 0},
    {"Hs", 0},
    {"Mt", 0},
    {"Ds", 0},
    {"Rg", 0},
    {"Cn", 0},
    {"Nh", 0},
    {"Fl", 0},
    {"Mc", 0},
    {"Lv", 0},
    {"Ts", 0},
    {"Og", 0},
}};

// Limits that keep a slip of the keyboard from passing as a formula: no substance in a
// filter has a group repeated ten thousand times or brackets nested deeper than four.
constexpr std::int64_t GroessteAnzahl = 9999;
// Eight open brackets are accepted; the ninth is refused.
constexpr std::size_t TiefsteKlammer = 8;
// Counted in characters and not in bytes, so a subscript digit counts once although it takes three
// bytes.
constexpr std::size_t LaengsteFormel = 200;
// Atoms of one element in the whole formula; far beyond any molecule, and within 64 bits
// however the counts of nested brackets multiply.
constexpr std::int64_t GroessteAtomzahl = 100'000'000;

// The comparison is exact, case included. The pointer leads into the constant table, so atoms can
// keep it for as long as they like.
const TElement* ElementZumSymbol(std::string_view symbol) {
    for (const auto& element : Elemente)
        if (element.Symbol == symbol)
            return &element;
    return nullptr;
}

std::string Stelle(int stelle) {
    return "an Stelle " + std::to_string(stelle);
}

// One atom as written: its element, how often it counts so far and where it stands.
struct TAtom {
    const TElement* Element;
    // Starts at 1 and is multiplied by the number behind the symbol, then by that of each
    // enclosing bracket as it closes, and last by the factor of its part.
    std::int64_t Anzahl;
    // Kept for the message about an element without a weight, which comes only after the whole
    // text has been read.
    int Stelle;
};

// Remembers an opening bracket until its partner comes. The start is an index, because the vector
// of atoms may move while it grows.
struct TOffeneKlammer {
    std::size_t Anfang; // first atom inside it
    char Zeichen;
    int Stelle;
};

// A digit, ordinary or subscript ("₀" to "₉" are E2 82 80 to E2 82 89); its value or -1.
int ZifferBei(std::string_view text, std::size_t pos, std::size_t& laenge) {
    // The caller must make sure that pos lies inside the text. The length is set only when a digit
    // is found.
    const char c = text[pos];
    if (c >= '0' && c <= '9') {
        laenge = 1;
        return c - '0';
    }
    // The size check keeps a character cut off at the end of the text from being read past. For
    // "₂" the third byte is 0x82, which gives the value 2.
    if (text.substr(pos, 2) == "\xE2\x82" && pos + 2 < text.size()) {
        // Where char is signed, bytes from 0x80 up are negative and would fail the range test
        // without the cast.
        const auto letztes = static_cast<unsigned char>(text[pos + 2]);
        if (letztes >= 0x80 && letztes <= 0x89) {
            laenge = 3;
            return letztes - 0x80;
        }
    }
    return -1;
}

// Serves for one formula only, since Lesen does not reset the position, the atoms or the error. It
// keeps just a view, so the text must outlive the reader.
class TFormelLeser {
public:
    explicit TFormelLeser(std::string_view text) : m_Text(text) {}

    TFormelErgebnis Lesen();

private:
    // What was read last, which decides what a following number multiplies.
    enum class TZuletzt { Anfang, Trenner, Element, Oeffnen, Schliessen, Zahl };

    // Returns false so that a failing step can store its message and give up in one statement.
    bool Fehler(std::string text) {
        m_Fehler = std::move(text);
        return false;
    }
    bool Zeichen();
    bool Zahl();
    bool TeilAbschliessen(int stelle);
    bool Malnehmen(std::size_t ab, std::int64_t faktor, int stelle);

    std::string_view m_Text;
    // A byte offset, while m_Stelle counts characters for the messages. In "H₂O" the O is at byte
    // 4 but is character 3.
    std::size_t m_Pos = 0;
    int m_Stelle = 0; // the current character, counted from 1
    std::vector<TAtom> m_Atome;
    std::vector<TOffeneKlammer> m_Offen;
    TZuletzt m_Zuletzt = TZuletzt::Anfang;
    // Means something only while m_Zuletzt is Schliessen.
    std::size_t m_Geschlossen = 0; // first atom of the bracket just closed
    std::size_t m_TeilAnfang = 0;  // first atom of the current part of a hydrate
    // The number in front of a part, such as the 5 in "CuSO4·5H2O". It has to wait here because
    // the atoms it applies to have not been read yet.
    std::int64_t m_TeilFaktor = 1;
    std::string m_Fehler;
};

// Multiplies the atoms from index `ab` to the end, which is the bracket just closed or the current
// part. A count is at most 100,000,000 before the step and a factor at most 9999, so the product
// stays below 10^12 and fits 64 bits before it is checked.
bool TFormelLeser::Malnehmen(std::size_t ab, std::int64_t faktor, int stelle) {
    for (std::size_t i = ab; i < m_Atome.size(); ++i) {
        m_Atome[i].Anzahl *= faktor;
        if (m_Atome[i].Anzahl > GroessteAtomzahl)
            return Fehler("Mit der Anzahl " + Stelle(stelle) +
                          " kommen zu viele Atome eines Elements zusammen.");
    }
    return true;
}

// Runs at each dot and once more at the end of the text. In "CuSO4·5H2O" the last call turns H 2
// and O 1 into 10 and 5. The factor goes back to 1 so that it does not carry over to the next
// part.
bool TFormelLeser::TeilAbschliessen(int stelle) {
    if (m_Atome.size() == m_TeilAnfang)
        return Fehler("Vor dem Punkt " + Stelle(stelle) + " steht kein Teil der Formel.");
    if (!Malnehmen(m_TeilAnfang, m_TeilFaktor, stelle))
        return false;
    m_TeilAnfang = m_Atome.size();
    m_TeilFaktor = 1;
    return true;
}

// Reads the whole run of digits at once, ordinary and subscript ones mixed if need be, and applies
// it to what stood before.
bool TFormelLeser::Zahl() {
    const int stelle = m_Stelle;
    std::int64_t wert = 0;
    std::string geschrieben;
    std::size_t laenge = 0;
    int ziffer = ZifferBei(m_Text, m_Pos, laenge);
    while (ziffer >= 0) {
        // Stops adding digits once the limit is passed, so a long run of digits cannot overflow.
        // The value is then at most 99999 and still fails the check below.
        if (wert <= GroessteAnzahl)
            wert = wert * 10 + ziffer;
        geschrieben += static_cast<char>('0' + ziffer);
        m_Pos += laenge;
        ++m_Stelle;
        ziffer = m_Pos < m_Text.size() ? ZifferBei(m_Text, m_Pos, laenge) : -1;
    }
    --m_Stelle; // the loop counted one character past the number
    // Tested before the plain zero: "00" is reported for its leading zero, while a single "0" goes
    // on to the next check.
    if (geschrieben.size() > 1 && geschrieben.front() == '0')
        return Fehler("Die Anzahl „" + geschrieben + "“ " + Stelle(stelle) +
                      " beginnt mit einer Null.");
    if (wert == 0)
        return Fehler("Die Anzahl 0 " + Stelle(stelle) + " ist nicht erlaubt.");
    if (wert > GroessteAnzahl)
        return Fehler("Die Anzahl " + Stelle(stelle) + " ist zu groß (höchstens " +
                      std::to_string(GroessteAnzahl) + ").");
    switch (m_Zuletzt) {
    case TZuletzt::Element:
        // Only the last atom is meant, and its count is still 1, so "C6" gives 6.
        m_Atome.back().Anzahl *= wert;
        break;
    case TZuletzt::Schliessen:
        // In "Ca(OH)2" the bracket starts at atom 1, so O and H are doubled and Ca is not.
        if (!Malnehmen(m_Geschlossen, wert, stelle))
            return false;
        break;
    case TZuletzt::Trenner:
        m_TeilFaktor = wert;
        break;
    // A number needs something to multiply, so "2H2O" is refused: a leading factor is accepted
    // only behind a dot.
    case TZuletzt::Anfang:
    case TZuletzt::Oeffnen:
    case TZuletzt::Zahl:
        return Fehler("Die Zahl " + Stelle(stelle) +
                      " steht hinter keinem Element und keiner Klammer.");
    }
    m_Zuletzt = TZuletzt::Zahl;
    return true;
}

// Reads one item at m_Pos: a number, a symbol, a bracket or a dot. On success it leaves m_Pos
// behind the item and m_Stelle on its last character, so that the next call counts on correctly.
bool TFormelLeser::Zeichen() {
    const char c = m_Text[m_Pos];
    ++m_Stelle;
    std::size_t laenge = 0;
    if (ZifferBei(m_Text, m_Pos, laenge) >= 0)
        return Zahl();
    if (c >= 'A' && c <= 'Z') {
        // A small letter directly behind the capital always belongs to the symbol: "Co" is cobalt,
        // "CO" is carbon and oxygen. There is no second try with the capital alone, so "Cx" is an
        // error.
        std::size_t symbolLaenge = 1;
        if (m_Pos + 1 < m_Text.size() && m_Text[m_Pos + 1] >= 'a' && m_Text[m_Pos + 1] <= 'z')
            symbolLaenge = 2;
        const std::string_view symbol = m_Text.substr(m_Pos, symbolLaenge);
        const TElement* element = ElementZumSymbol(symbol);
        if (!element)
            return Fehler("„" + std::string(symbol) + "“ " + Stelle(m_Stelle) +
                          " ist kein chemisches Element.");
        // Stored before m_Stelle moves on to a second letter, so messages point at the capital.
        m_Atome.push_back({element, 1, m_Stelle});
        m_Pos += symbolLaenge;
        m_Stelle += static_cast<int>(symbolLaenge) - 1;
        m_Zuletzt = TZuletzt::Element;
        return true;
    }
    if (c >= 'a' && c <= 'z')
        return Fehler(std::string("„") + c + "“ " + Stelle(m_Stelle) +
                      ": Ein Elementsymbol beginnt mit einem Großbuchstaben.");
    if (c == '(' || c == '[') {
        if (m_Offen.size() == TiefsteKlammer)
            return Fehler("Die Klammern sind tiefer als " + std::to_string(TiefsteKlammer) +
                          " Ebenen verschachtelt.");
        m_Offen.push_back({m_Atome.size(), c, m_Stelle});
        ++m_Pos;
        m_Zuletzt = TZuletzt::Oeffnen;
        return true;
    }
    if (c == ')' || c == ']') {
        if (m_Offen.empty())
            return Fehler(std::string("Zur Klammer „") + c + "“ " + Stelle(m_Stelle) +
                          " gehört keine öffnende.");
        const TOffeneKlammer offen = m_Offen.back();
        // True when one bracket is round and the other square, as in "(OH]".
        if ((offen.Zeichen == '(') != (c == ')'))
            return Fehler(std::string("Die Klammer „") + c + "“ " + Stelle(m_Stelle) +
                          " schließt nicht die Klammer „" + offen.Zeichen + "“ " +
                          Stelle(offen.Stelle) + ".");
        // No atom has been added since the bracket opened. In "(())" it is the inner pair that
        // gets reported.
        if (offen.Anfang == m_Atome.size())
            return Fehler("Die Klammer " + Stelle(offen.Stelle) + " ist leer.");
        m_Offen.pop_back();
        // Kept after the bracket leaves the stack, because the number that multiplies it comes
        // only now, if at all. Without a number the contents count once.
        m_Geschlossen = offen.Anfang;
        ++m_Pos;
        m_Zuletzt = TZuletzt::Schliessen;
        return true;
    }
    // The dot of a hydrate: the middle dot as typeset, or a star or bullet as typed.
    const std::string_view zeichen = ZeichenBei(m_Text, m_Pos);
    if (zeichen == "·" || zeichen == "•" || zeichen == "*") {
        // A part runs from m_TeilAnfang to the last atom, so a dot inside a bracket would split
        // the bracket between two parts.
        if (!m_Offen.empty())
            return Fehler("Der Punkt " + Stelle(m_Stelle) + " steht innerhalb einer Klammer.");
        if (!TeilAbschliessen(m_Stelle))
            return false;
        // Moves on by bytes: the star takes one, the middle dot two and the bullet three.
        m_Pos += zeichen.size();
        m_Zuletzt = TZuletzt::Trenner;
        return true;
    }
    if (zeichen == " ")
        return Fehler("Eine Summenformel wird ohne Leerzeichen geschrieben (" + Stelle(m_Stelle) +
                      ").");
    return Fehler("Das Zeichen „" + std::string(zeichen) + "“ " + Stelle(m_Stelle) +
                  " gehört nicht in eine Summenformel.");
}

TFormelErgebnis TFormelLeser::Lesen() {
    const auto anfang = m_Text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos)
        return {0.0, {}, "Die Summenformel ist leer."};
    // Positions in the messages count from the first character that is not blank, so the x in "
    // H2x" stands at 3.
    m_Text = m_Text.substr(anfang, m_Text.find_last_not_of(" \t") - anfang + 1);

    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < m_Text.size();
         i += ZeichenLaenge(static_cast<unsigned char>(m_Text[i])))
        ++zeichen;
    if (zeichen > LaengsteFormel)
        return {0.0,
                {},
                "Die Summenformel ist länger als " + std::to_string(LaengsteFormel) + " Zeichen."};

    bool gelesen = true;
    while (gelesen && m_Pos < m_Text.size())
        gelesen = Zeichen();
    if (gelesen && !m_Offen.empty())
        gelesen = Fehler("Die Klammer „" + std::string(1, m_Offen.back().Zeichen) + "“ " +
                         Stelle(m_Offen.back().Stelle) + " wird nicht geschlossen.");
    // A dot has been read but no atom behind it, as in "CuSO4·5". TeilAbschliessen would refuse
    // this too, but with a message about the text before a dot.
    if (gelesen && m_TeilAnfang > 0 && m_Atome.size() == m_TeilAnfang)
        gelesen = Fehler("Hinter dem letzten Punkt fehlt ein Teil der Formel.");
    // The last part has no dot behind it to close it, so its factor is applied here.
    if (gelesen)
        gelesen = TeilAbschliessen(m_Stelle);
    if (!gelesen)
        return {0.0, {}, m_Fehler};

    TFormelErgebnis ergebnis;
    // Sorted by symbol, which supplies the alphabetical part of the Hill order. The keys are views
    // into the element table and stay valid.
    std::map<std::string_view, std::int64_t> anzahlen;
    for (const TAtom& atom : m_Atome) {
        // Checked only now, so an error in the spelling is reported before a missing weight.
        if (atom.Element->Gewicht == 0.0)
            return {0.0,
                    {},
                    "Das Element „" + std::string(atom.Element->Symbol) + "“ " +
                        Stelle(atom.Stelle) + " hat kein Standardatomgewicht."};
        // "C6H6" gives 6 × 12.0107 + 6 × 1.00794 = 78.11184; the sum is not rounded here.
        ergebnis.Molmasse += atom.Element->Gewicht * static_cast<double>(atom.Anzahl);
        anzahlen[atom.Element->Symbol] += atom.Anzahl;
    }
    // Writes one element and takes it out of the map, so that nothing is written twice and the
    // loop below comes to an end. An element that does not occur is passed over, such as hydrogen
    // in "CCl4".
    auto anhaengen = [&](std::string_view symbol) {
        const auto it = anzahlen.find(symbol);
        if (it == anzahlen.end())
            return;
        ergebnis.Hill += symbol;
        if (it->second != 1)
            ergebnis.Hill += std::to_string(it->second);
        anzahlen.erase(it);
    };
    // With carbon present, C and H come first and the rest follows alphabetically: "ClCH3" becomes
    // "CH3Cl". Without carbon, hydrogen is sorted like the others, so "CuSO4·5H2O" becomes
    // "CuH10O9S".
    if (anzahlen.contains("C")) {
        anhaengen("C");
        anhaengen("H");
    }
    while (!anzahlen.empty())
        anhaengen(anzahlen.begin()->first);
    return ergebnis;
}

} // namespace

TFormelErgebnis FormelLesen(std::string_view formel) {
    return TFormelLeser(formel).Lesen();
}

// An unknown symbol and an element whose weight is entered as 0 both give nothing, so a caller
// never receives 0 as a weight.
std::optional<double> Atomgewicht(std::string_view symbol) {
    const TElement* element = ElementZumSymbol(symbol);
    if (!element || element->Gewicht == 0.0)
        return std::nullopt;
    return element->Gewicht;
}
