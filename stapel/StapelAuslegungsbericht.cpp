/*
 * Writes a PDF design report for each case that can have one and lists the written files in the
 * run's output. AuslegungsberichteAnmelden passes on a factory that sets up Qt if needed, reads
 * the letterhead and makes the folder; if either of the last two fails, it gives a message and no
 * writer. The writer takes the cases one by one in Fall, reads the values back out of the window
 * after its pass, and names a refused case on the error stream without ending the run. Its counter
 * and its set of given names span all cases.
 */
#include "StapelAuslegungsbericht.h"

#include "BibliotheksDatei.h"
#include "DurchbruchFenster.h"
#include "FallDatei.h"
#include "Hausschrift.h"
#include "ListenTabelle.h"
#include "Namen.h"
#include "SicheresSchreiben.h"
#include "Stapel.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <set>

using namespace Qt::StringLiterals;

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Holds references to the run's buffer and error stream, so both must outlive it; folder,
// letterhead and library are its own copies.
class TAuslegungsberichte : public TStapelAusgabe {
public:
    TAuslegungsberichte(QDir ordner, TBriefkopf kopf, const TBerichtsAusgabeWunsch& wunsch)
        : m_Ordner(std::move(ordner)), m_Kopf(std::move(kopf)), m_Puffer(*wunsch.Puffer),
          m_Fehler(*wunsch.Fehler) {
        // The run has read the library already and added its lists; here only the sources of
        // its own entries are wanted.
        if (wunsch.Bibliothek)
            m_Bibliothek = *wunsch.Bibliothek;
    }

    void Fall(const TStapelFall& fall, const TStapelFenster* fenster) override {
        // Counted before any refusal, so the number is the case's place in the run: with case 2
        // refused, an unnamed third case is still "Fall 3".
        ++m_Nummer;
        const QString name = Q(fall.Name).trimmed();
        const auto ohneBericht = [&](const QString& grund) {
            m_Fehler << "TessavoAktivkohleStapel: "
                     << (fall.Quelle.empty() ? std::string("Standardeingabe") : fall.Quelle);
            if (fall.Zeile > 0)
                m_Fehler << ": Zeile " << fall.Zeile;
            m_Fehler << ": kein Auslegungsbericht: " << grund.toStdString() << '\n';
        };
        if (fenster == nullptr)
            return ohneBericht(u"der Fall ließ sich nicht berechnen"_s);
        // The name becomes the file's name: one that looks like another, or not as it is
        // ("Brunnen\u202Efdp.exe"), is refused.
        if (const auto grund = NamensZeichenPruefen(name, u"Der Name des Falls"_s))
            return ohneBericht(*grund);
        auto gelesen = FallAusFenster(*fenster, fenster->Liste(), fenster->Modus());
        if (const QString* fehler = std::get_if<QString>(&gelesen))
            return ohneBericht(*fehler);
        TFall& wert = std::get<TFall>(gelesen);
        // An own list of the library goes with its entries' sources.
        if (m_Bibliothek)
            wert.EigeneListe =
                EigeneListeAus(*m_Bibliothek, Q(ListenBeschreibung(fenster->Liste()).Name));
        // A case file's project data and own list go with it; a table has none.
        if (fall.Zeile == 0 && !fall.Quelle.empty())
            if (const auto datei = FallLesen(Q(fall.Quelle));
                std::holds_alternative<TFall>(datei)) {
                // TStapelFall carries no project data, hence this second reading of the file; if
                // it fails, the report is still made, without them.
                wert.Projekt = std::get<TFall>(datei).Projekt;
                // Set after the library's list and so replaces it; a file without an own list
                // leaves the library's in place.
                if (const auto& eigene = std::get<TFall>(datei).EigeneListe)
                    wert.EigeneListe = eigene;
            }
        // A case file's filter and carbon give the report its breakthrough curves, as in the
        // window.
        wert.Durchbruch = fall.Durchbruch;
        std::optional<TDurchbruchTexte> durchbruch;
        const auto& k = fenster->Durchbruch();
        const QString trenner = Q(fenster->Dezimaltrenner());
        const TDurchbruchAnzeige anzeige =
            DurchbruchAnzeige(k, fenster->Liste(), Q(fenster->Feld(TFeld::Standzeit)), trenner);
        durchbruch = TDurchbruchTexte{anzeige.Kopfzeile, anzeige.Spaltenkoepfe, anzeige.Zeilen,
                                      anzeige.Warnungen, DurchbruchHinweis};
        const TAuslegungsDaten daten =
            AuslegungsDaten(wert, *fenster, fenster->Werte(), durchbruch, m_Kopf, name,
                            QDate::currentDate(), fenster->Modus().StoffEinheiten);
        // A name is taken only once the case's values are read, so a case refused above uses none
        // up; one whose PDF then fails keeps its name taken.
        const QString datei = m_Ordner.filePath(Dateiname(name));
        if (const auto fehler = AuslegungsberichtAlsPdf(datei, daten))
            return ohneBericht(u"„%1“: %2"_s.arg(QDir::toNativeSeparators(datei), *fehler));
        m_Puffer.Text() += QDir::toNativeSeparators(datei).toStdString() + '\n';
        m_Puffer.Weiter();
    }

private:
    // After the case, made safe; a case without a name after its place in the run, and a name
    // given twice gets its number, so that no report replaces another of the same run.
    QString Dateiname(const QString& name) {
        QString stamm = SichererDateiname(name);
        if (stamm.isEmpty())
            stamm = u"Fall %1"_s.arg(m_Nummer);
        QString datei = stamm + u".pdf"_s;
        // Compared in lower case, since "Werk.pdf" and "werk.pdf" are one file where the file
        // system ignores case. insert() reports false while a name is taken: a third "Werk" fails
        // with "Werk.pdf" and "Werk (2).pdf" and gets "Werk (3).pdf". Files left by an earlier run
        // are not looked at.
        for (int n = 2; !m_Vergeben.insert(datei.toLower()).second; ++n)
            datei = u"%1 (%2).pdf"_s.arg(stamm).arg(n);
        return datei;
    }

    QDir m_Ordner;
    TBriefkopf m_Kopf;
    std::optional<TStoffbibliothek> m_Bibliothek;
    TAusgabePuffer& m_Puffer;
    std::ostream& m_Fehler;
    int m_Nummer = 0;
    std::set<QString> m_Vergeben;
};

} // namespace

std::variant<TBriefkopf, QString> BriefkopfAusJson(const QString& datei) {
    const QString kopf =
        u"Der Briefkopf „%1“ lässt sich nicht lesen: "_s.arg(QDir::toNativeSeparators(datei));
    QFile f(datei);
    if (const auto fehler = ZumLesenOeffnen(f))
        return kopf + *fehler;
    QJsonParseError fehler{};
    // Takes at most 1048576 bytes; of a longer file just that beginning is parsed.
    const QJsonDocument dokument = QJsonDocument::fromJson(f.read(1 << 20), &fehler);
    if (fehler.error != QJsonParseError::NoError || !dokument.isObject())
        return kopf + u"Er ist kein JSON-Objekt."_s;
    const QJsonObject objekt = dokument.object();
    TBriefkopf briefkopf;
    const QJsonValue firma = objekt.value(u"firma"_s);
    const QJsonValue zeilen = objekt.value(u"zeilen"_s);
    const QJsonValue logo = objekt.value(u"logo"_s);
    // A missing key is undefined and leaves its part of the letterhead empty, so "{}" is accepted.
    // A null is not undefined: {"firma": null} is refused.
    if (!firma.isUndefined() && !firma.isString())
        return kopf + u"„firma“ muss ein Text sein."_s;
    if (!logo.isUndefined() && !logo.isString())
        return kopf + u"„logo“ muss ein Dateiname sein."_s;
    if (!zeilen.isUndefined() && !zeilen.isArray())
        return kopf + u"„zeilen“ muss eine Liste von Texten sein."_s;
    briefkopf.Firma = firma.toString();
    for (const QJsonValue zeile : zeilen.toArray()) {
        if (!zeile.isString())
            return kopf + u"„zeilen“ muss eine Liste von Texten sein."_s;
        briefkopf.Zeilen.append(zeile.toString());
    }
    if (briefkopf.Zeilen.size() > BriefkopfZeilen)
        return kopf + u"Er hat mehr als %1 Zeilen."_s.arg(BriefkopfZeilen);
    if (!logo.toString().isEmpty()) {
        // Resolved against the letterhead's folder, not the working directory: "logo.png" named in
        // "/a/kopf.json" becomes "/a/logo.png". An absolute path stays as it is.
        briefkopf.Logo = QFileInfo(datei).dir().absoluteFilePath(logo.toString());
        // An empty size stands for an unreadable image; checked here, it stops the run before the
        // first case instead of troubling each report.
        if (BriefkopfLogoGroesse(briefkopf.Logo).isEmpty())
            return kopf + u"Das Logo „%1“ ist keine lesbare PNG-, JPEG- oder SVG-Datei."_s.arg(
                              QDir::toNativeSeparators(briefkopf.Logo));
    }
    return briefkopf;
}

void AuslegungsberichteAnmelden() {
    BerichtsAusgabeAnmelden([](const TBerichtsAusgabeWunsch& wunsch,
                               std::string& fehler) -> std::unique_ptr<TStapelAusgabe> {
        if (QCoreApplication::instance() == nullptr) {
            // Fonts need a GUI application; the batch runs without a display. Windows always
            // has its own platform, which the static build links; elsewhere none may be there.
#ifndef _WIN32
            if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
            // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so
            // these must be static; locals would be gone when the factory returns.
            static int argc = 1;
            static char name[] = "TessavoAktivkohleStapel";
            static char* argv[] = {name, nullptr};
            // Not deleted here: it has to outlast this call for the reports made later, and a
            // further call finds it through instance().
            new QGuiApplication(argc, argv);
            HausschriftErsatzEinrichten();
        }
        TBriefkopf kopf;
        if (!wunsch.Briefkopf.empty()) {
            auto gelesen = BriefkopfAusJson(Q(wunsch.Briefkopf));
            if (const QString* grund = std::get_if<QString>(&gelesen)) {
                fehler = grund->toStdString();
                return nullptr;
            }
            kopf = std::get<TBriefkopf>(gelesen);
        }
        const QString ordner = Q(wunsch.Ordner);
        // A missing folder passes, as it is made below; a file of that name gets its own message
        // here.
        if (DateiArt(ordner) != TDateiArt::Fehlt && DateiArt(ordner) != TDateiArt::Ordner) {
            fehler = "\"" + wunsch.Ordner + "\" ist kein Ordner";
            return nullptr;
        }
        // Makes missing parent folders too, and also succeeds when the folder is there already.
        if (!QDir().mkpath(ordner)) {
            fehler = "Der Ordner \"" + wunsch.Ordner + "\" lässt sich nicht anlegen";
            return nullptr;
        }
        return std::make_unique<TAuslegungsberichte>(QDir(ordner), kopf, wunsch);
    });
}
