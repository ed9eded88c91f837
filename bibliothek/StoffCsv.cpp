#include "StoffCsv.h"

#include <QSet>
#include <algorithm>
#include <sstream>

using namespace Qt::StringLiterals;

namespace {

bool Gefaehrlich(QChar c) {
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

// Whether the text, after any apostrophes, begins with a character a spreadsheet would read
// as the start of a formula. Writing leaves such a text to the batch's neutralising writer,
// except one that itself begins with "'=": that gets one apostrophe more, or it would lose its
// own on the way back.
bool BrauchtApostroph(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u'\'')
        ++i;
    return i < text.size() && Gefaehrlich(text[i]);
}

} // namespace

QByteArray StoffeAlsCsv(const std::vector<const TStoff*>& stoffe, const TCsvDialekt& dialekt) {
    std::ostringstream ausgabe;
    {
        TAusgabePuffer puffer(ausgabe);
        TCsvSchreiber schreiber(puffer, dialekt);
        schreiber.Anfang();
        // The fouling class gets its column only where an own entry has one, so a table of
        // entries without it (the built-in ones carry the class the curves give them) stays as
        // it was before there were classes.
        const bool mitKlasse = std::any_of(stoffe.begin(), stoffe.end(), [](const TStoff* s) {
            return !s->Eingebaut && !s->Foulingklasse.isEmpty();
        });
        const auto gezeigt = [mitKlasse](const TFeldBeschreibung& feld) {
            return mitKlasse || feld.Feld != TStoffFeld::Foulingklasse;
        };
        for (const TFeldBeschreibung& feld : StoffFelder())
            if (gezeigt(feld))
                schreiber.Feld(feld.Schluessel);
        schreiber.Zeilenende();
        const QString trenner = QString::fromStdString(dialekt.Dezimaltrenner);
        for (const TStoff* stoff : stoffe) {
            for (const TFeldBeschreibung& feld : StoffFelder()) {
                if (!gezeigt(feld))
                    continue;
                const std::string text = FeldText(*stoff, feld.Feld, trenner).toStdString();
                if (feld.Zahl)
                    schreiber.Feld(text);
                else if (text.starts_with('\'') && BrauchtApostroph(QString::fromStdString(text)))
                    schreiber.Feld("'" + text); // one more, as reading takes one off
                else
                    schreiber.Text(text);
            }
            schreiber.Zeilenende();
        }
    }
    return QByteArray::fromStdString(ausgabe.str());
}

TCsvEinfuhr StoffeAusCsv(const QByteArray& csv) {
    TCsvEinfuhr einfuhr;
    std::istringstream eingabe(csv.toStdString());
    TCsvLeser leser(eingabe);
    std::vector<std::string> felder;
    if (!leser.Lesen(felder)) {
        einfuhr.Fehler.append(u"Die Tabelle ist leer; erwartet wird eine Kopfzeile mit "
                              u"„name“, „medium“, „k“ und „n“."_s);
        return einfuhr;
    }
    const QString trenner = QString::fromStdString(leser.Dialekt().Dezimaltrenner);

    // Column of each field; -1 where the table has none.
    std::vector<int> spalte(StoffFelder().size(), -1);
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const QString kopf = QString::fromStdString(felder[i]).trimmed().toLower();
        bool bekannt = false;
        for (const TFeldBeschreibung& feld : StoffFelder()) {
            if (kopf != QString::fromUtf8(feld.Schluessel))
                continue;
            bekannt = true;
            int& ziel = spalte[static_cast<std::size_t>(feld.Feld)];
            if (ziel >= 0)
                einfuhr.Fehler.append(
                    u"Die Spalte „%1“ steht zweimal in der Kopfzeile."_s.arg(kopf));
            ziel = static_cast<int>(i);
        }
        if (!bekannt && !kopf.isEmpty())
            einfuhr.Fehler.append(
                u"Die Spalte „%1“ ist unbekannt und wird übergangen."_s.arg(kopf));
    }
    bool spalteFehlt = false;
    for (const TFeldBeschreibung& feld : StoffFelder())
        if (feld.Pflicht && spalte[static_cast<std::size_t>(feld.Feld)] < 0) {
            einfuhr.Fehler.append(u"Die Spalte „%1“ fehlt in der Kopfzeile."_s.arg(
                QString::fromUtf8(feld.Schluessel)));
            spalteFehlt = true;
        }
    if (spalteFehlt)
        return einfuhr;

    QSet<QString> gesehen;
    while (leser.Lesen(felder)) {
        const QString zeile = u"Zeile %1"_s.arg(leser.Zeile());
        TStoff stoff;
        QStringList fehler;
        for (const TFeldBeschreibung& feld : StoffFelder()) {
            const int i = spalte[static_cast<std::size_t>(feld.Feld)];
            QString text = i >= 0 && static_cast<std::size_t>(i) < felder.size()
                               ? QString::fromStdString(felder[static_cast<std::size_t>(i)])
                               : QString();
            if (!feld.Zahl && text.startsWith(u'\'') && BrauchtApostroph(text.mid(1)))
                text.remove(0, 1);
            if (auto grund = FeldSetzen(stoff, feld.Feld, text, trenner))
                fehler.append(*grund);
        }
        if (fehler.isEmpty())
            fehler.append(StoffPruefen(stoff));
        const QString schluessel =
            MediumSchluessel(stoff.Medium) + u':' + stoff.Name.toCaseFolded();
        if (fehler.isEmpty() && gesehen.contains(schluessel))
            fehler.append(u"„%1“ (%2) steht schon weiter oben in der Tabelle."_s.arg(
                stoff.Name, MediumText(stoff.Medium)));
        if (leser.OffenesAnfuehrungszeichen())
            fehler.append(u"Ein Anführungszeichen wird nicht geschlossen."_s);
        for (const QString& grund : fehler)
            einfuhr.Fehler.append(u"%1: %2"_s.arg(zeile, grund));
        if (fehler.isEmpty()) {
            gesehen.insert(schluessel);
            einfuhr.Stoffe.push_back(std::move(stoff));
        }
    }
    return einfuhr;
}
