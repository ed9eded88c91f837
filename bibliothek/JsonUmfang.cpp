/*
 * Walks a JSON text byte by byte and keeps one TEbene per open array or object on a stack. An
 * opening bracket pushes a level, a closing one pops it, and a comma inside an object announces
 * that the next text is a key. Keys are checked for repeats within their level and are not
 * counted; other texts, numbers, words and brackets count as values. So {"a": [1, 2]} gives four
 * values, two of them containers, and depth 2.
 */
#include "JsonUmfang.h"

#include "Namen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <algorithm>
#include <deque>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The keys of one open object, as UTF-8 bytes. Most objects have a handful of keys, compared
// one by one; a large one gets a hash set.
struct TEbene {
    bool Objekt = false;
    // Set by the opening brace and by a comma in an object, cleared once the key is read, so that
    // a text after the colon counts as a value.
    bool SchluesselFolgt = false;
    // Views, not copies: they point into the JSON text or into entschluesselt, and both must
    // outlive the levels.
    std::vector<QByteArrayView> Schluessel;
    QSet<QByteArrayView> Menge;

    // False when the key stood in this object before.
    bool Neu(QByteArrayView schluessel) {
        constexpr std::size_t Linear = 16;
        if (Schluessel.size() < Linear) {
            if (std::find(Schluessel.begin(), Schluessel.end(), schluessel) != Schluessel.end())
                return false;
            Schluessel.push_back(schluessel);
            return true;
        }
        // The first 16 keys stand in the vector alone; the 17th copies them into the set, and from
        // then on only the set grows.
        if (Menge.isEmpty())
            Menge = QSet<QByteArrayView>(Schluessel.begin(), Schluessel.end());
        const qsizetype vorher = Menge.size();
        Menge.insert(schluessel);
        return Menge.size() > vorher;
    }
};

bool ZahlZeichen(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

} // namespace

TJsonUmfang JsonUmfang(const QByteArray& json) {
    TJsonUmfang umfang;
    std::vector<TEbene> ebenen;
    // Owns the decoded bytes that views in TEbene point to; push_back on a deque leaves the
    // earlier elements where they are.
    std::deque<QByteArray> entschluesselt; // keys with escapes, as Qt reads them
    const qsizetype n = json.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = json[i];
        switch (c) {
        case '"': {
            const qsizetype anfang = i;
            bool maskiert = false;
            for (++i; i < n && json[i] != '"'; ++i)
                if (json[i] == '\\') {
                    maskiert = true;
                    // The character after a backslash is passed over, so that an escaped quote
                    // does not end the text.
                    ++i;
                }
            if (ebenen.empty() || !ebenen.back().SchluesselFolgt) {
                ++umfang.Werte;
                break;
            }
            ebenen.back().SchluesselFolgt = false;
            if (umfang.DoppelterSchluessel)
                break;
            QByteArrayView schluessel =
                QByteArrayView(json).sliced(anfang + 1, std::max<qsizetype>(0, i - anfang - 1));
            // "\u0061" and "a" are the same key to Qt's reader.
            if (maskiert) {
                const QJsonArray gelesen =
                    QJsonDocument::fromJson("[" + json.mid(anfang, i + 1 - anfang) + "]").array();
                if (!gelesen.isEmpty()) {
                    entschluesselt.push_back(gelesen.first().toString().toUtf8());
                    schluessel = entschluesselt.back();
                }
            }
            if (!ebenen.back().Neu(schluessel))
                umfang.DoppelterSchluessel = QString::fromUtf8(schluessel);
            break;
        }
        case '{':
        case '[':
            // Tested before the push, so no more than JsonGroessteTiefe levels are held; the
            // counts then cover only the text before this bracket.
            if (ebenen.size() == JsonGroessteTiefe) {
                umfang.Tiefe = JsonGroessteTiefe + 1;
                return umfang;
            }
            ++umfang.Werte;
            ++umfang.Behaelter;
            ebenen.push_back({c == '{', c == '{', {}, {}});
            umfang.Tiefe = std::max(umfang.Tiefe, static_cast<int>(ebenen.size()));
            break;
        case '}':
        case ']':
            // The kind of bracket is not compared, and a closing one with nothing open is ignored,
            // since the text need not be valid JSON.
            if (!ebenen.empty())
                ebenen.pop_back();
            break;
        case ',':
            if (!ebenen.empty() && ebenen.back().Objekt)
                ebenen.back().SchluesselFolgt = true;
            break;
        case 't':
        case 'f':
        case 'n':
            ++umfang.Werte;
            // Passes over the rest of the word; otherwise ZahlZeichen would take the e in true and
            // false for a number and count it again.
            while (i + 1 < n && json[i + 1] >= 'a' && json[i + 1] <= 'z')
                ++i;
            break;
        default:
            if (ZahlZeichen(c)) {
                ++umfang.Werte;
                while (i + 1 < n && ZahlZeichen(json[i + 1]))
                    ++i;
            }
            break;
        }
    }
    return umfang;
}

QString DoppelterSchluesselText(const QString& schluessel) {
    return u"Der Eintrag „%1“ steht zweimal im selben Objekt; welcher Wert gemeint ist, lässt "
           u"sich nicht sagen."_s.arg(KurzerName(schluessel));
}
