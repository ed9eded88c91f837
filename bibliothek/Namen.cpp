#include "Namen.h"

#include <QStringView>

using namespace Qt::StringLiterals;

namespace {

enum class TArt { Sichtbar, Steuerzeichen, Richtung, Unsichtbar, Ungueltig };

TArt Art(char32_t c) {
    // The marks and embeddings, overrides and isolates of the bidirectional algorithm.
    if (c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
        (c >= 0x2066 && c <= 0x2069))
        return TArt::Richtung;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
        return TArt::Steuerzeichen;
    case QChar::Other_Format: // zero-width space and joiners, word joiner, BOM, soft hyphen
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return TArt::Unsichtbar;
    case QChar::Other_Surrogate:
        return TArt::Ungueltig;
    default:
        break;
    }
    // Letters and marks that draw nothing: the combining grapheme joiner, the Hangul and
    // Khmer fillers, the Mongolian and the other variation selectors.
    if (c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
        (c >= 0x180B && c <= 0x180F) || c == 0x3164 || c == 0xFFA0 ||
        (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF))
        return TArt::Unsichtbar;
    return TArt::Sichtbar;
}

QString Code(char32_t c) {
    return u"U+"_s + QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0');
}

} // namespace

std::optional<QString> NamensZeichenPruefen(const QString& name, const QString& wer) {
    qsizetype stelle = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        ++stelle;
        char32_t c = name[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        switch (Art(c)) {
        case TArt::Sichtbar:
            continue;
        case TArt::Steuerzeichen:
            return u"%1 enthält ein Steuerzeichen (%2 an Stelle %3)."_s.arg(wer, Code(c))
                .arg(stelle);
        case TArt::Richtung:
            return u"%1 enthält ein Zeichen, das die Schreibrichtung ändert (%2 an Stelle %3); "
                   u"der Name sähe anders aus, als er ist."_s.arg(wer, Code(c))
                       .arg(stelle);
        case TArt::Unsichtbar:
            return u"%1 enthält ein unsichtbares Zeichen (%2 an Stelle %3); der Name sähe aus "
                   u"wie ein anderer."_s.arg(wer, Code(c))
                       .arg(stelle);
        case TArt::Ungueltig:
            return u"%1 enthält ein ungültiges Zeichen (%2 an Stelle %3)."_s.arg(wer, Code(c))
                .arg(stelle);
        }
    }
    return std::nullopt;
}

QString KurzerName(const QString& name) {
    if (name.size() <= LaengsterGezeigterName)
        return name;
    // Never between the two halves of a character outside the basic plane.
    qsizetype ende = LaengsterGezeigterName;
    if (name[ende - 1].isHighSurrogate())
        --ende;
    return name.left(ende) + u'…';
}
