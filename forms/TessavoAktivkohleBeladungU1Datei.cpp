// The "Datei" menu of the main window: cases opened from and saved to files, the recently
// used files, the PDF of the printed page, the print preview, and case files dropped on the
// window.

#include "Bericht.h"
#include "BibliotheksDatei.h"
#include "DateiDialoge.h"
#include "ErgebnisTabelle.h"
#include "Ergebnisse.h"
#include "FallDatei.h"
#include "FallDurchbruch.h"
#include "Geschuetzt.h"
#include "JsonSchluessel.h"
#include "Meldungen.h"
#include "TessavoAktivkohleBeladungU1.h"
#include "ZuletztGeoeffnet.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Swallows the boxes of the steps that lead up to an opened case's pass: they could only be
// about what the window held before.
struct TStilleMeldungen : TMeldungen {
    void Informationsdialog(QWidget*, const QString&) override {}
    void Meldung(QWidget*, const QString&) override {}
    void Fehlerbox(QWidget*, const QString&) override {}
};

// The platform's standard key; where it has none (some desktops define no "Speichern unter" or
// "Beenden" key), the common one.
void Standardtaste(QAction* eintrag, QKeySequence::StandardKey taste, const QString& ueblich) {
    const QList<QKeySequence> tasten = QKeySequence::keyBindings(taste);
    eintrag->setShortcuts(tasten.isEmpty() ? QList<QKeySequence>{QKeySequence(ueblich)} : tasten);
}

QString FallFilter() {
    return u"Aktivkohle-Fälle (*.%1);;Alle Dateien (*)"_s.arg(QLatin1StringView(FallEndung));
}

// The first local case file among dropped URLs, or nothing.
QString FallDateiAus(const QMimeData* daten) {
    if (daten == nullptr || !daten->hasUrls())
        return {};
    for (const QUrl& url : daten->urls())
        if (url.isLocalFile() &&
            url.toLocalFile().endsWith(u"."_s + QLatin1StringView(FallEndung), Qt::CaseInsensitive))
            return url.toLocalFile();
    return {};
}

// Takes case files dropped anywhere on the window, before a field or the table would take the
// file's name as text.
class TFallAblage : public QObject {
public:
    TFallAblage(TForm1* fenster, std::function<void(const QString&)> oeffnen)
        : QObject(fenster), m_Oeffnen(std::move(oeffnen)) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* ziehen = static_cast<QDragMoveEvent*>(event);
            if (FallDateiAus(ziehen->mimeData()).isEmpty())
                return false;
            ziehen->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* ablegen = static_cast<QDropEvent*>(event);
            const QString datei = FallDateiAus(ablegen->mimeData());
            if (datei.isEmpty())
                return false;
            ablegen->acceptProposedAction();
            // Opened after the drop has finished: the boxes it may show must not run inside the
            // drag and drop of the other program.
            QTimer::singleShot(0, this, [this, datei] { m_Oeffnen(datei); });
            return true;
        }
        default:
            return QObject::eventFilter(objekt, event);
        }
    }

private:
    std::function<void(const QString&)> m_Oeffnen;
};

} // namespace

void TForm1::DateiMenueErzeugen() {
    Datei1 = new QMenu(u"&Datei"_s, MainMenu1);
    MainMenu1->insertMenu(Optionen1->menuAction(), Datei1);

    Neu1 = Datei1->addAction(u"&Neu"_s);
    Neu1->setShortcut(QKeySequence::New);
    Oeffnen1 = Datei1->addAction(u"Ö&ffnen…"_s);
    Oeffnen1->setShortcut(QKeySequence::Open);
    ZuletztGeoeffnet1 = Datei1->addMenu(u"&Zuletzt geöffnet"_s);
    Datei1->addSeparator();
    Speichern1 = Datei1->addAction(u"&Speichern"_s);
    Speichern1->setShortcut(QKeySequence::Save);
    SpeichernUnter1 = Datei1->addAction(u"Speichern &unter…"_s);
    Standardtaste(SpeichernUnter1, QKeySequence::SaveAs, u"Ctrl+Shift+S"_s);
    Datei1->addSeparator();
    AlsPdfSpeichern1 = Datei1->addAction(u"Als &PDF speichern…"_s);
    Druckvorschau1 = Datei1->addAction(u"Druck&vorschau…"_s);
    Drucken1 = Datei1->addAction(u"&Drucken…"_s);
    Drucken1->setShortcut(QKeySequence::Print);
    Datei1->addSeparator();
    Beenden1 = Datei1->addAction(u"&Beenden"_s);
    Standardtaste(Beenden1, QKeySequence::Quit, u"Ctrl+Q"_s);

    // Every handler runs guarded: a failure goes to the error box, never out of the slot.
    const auto geschuetzt = [this](auto handler) {
        return [this, handler] { Geschuetzt(*m_Meldungen, this, [&] { (this->*handler)(); }); };
    };
    connect(Neu1, &QAction::triggered, this, geschuetzt(&TForm1::Neu1Click));
    connect(Oeffnen1, &QAction::triggered, this, geschuetzt(&TForm1::Oeffnen1Click));
    connect(Speichern1, &QAction::triggered, this, geschuetzt(&TForm1::Speichern1Click));
    connect(SpeichernUnter1, &QAction::triggered, this, geschuetzt(&TForm1::SpeichernUnter1Click));
    connect(AlsPdfSpeichern1, &QAction::triggered, this,
            geschuetzt(&TForm1::AlsPdfSpeichern1Click));
    connect(Druckvorschau1, &QAction::triggered, this, geschuetzt(&TForm1::Druckvorschau1Click));
    // The same as the buttons.
    connect(Drucken1, &QAction::triggered, BitBtnDrucken, &QPushButton::click);
    connect(Beenden1, &QAction::triggered, BitBtnBeenden, &QPushButton::click);
    connect(ZuletztGeoeffnet1, &QMenu::aboutToShow, this, &TForm1::ZuletztGeoeffnetZeigen);
    ZuletztGeoeffnetZeigen();
}

void TForm1::FallAblageEinrichten() {
    auto* ablage = new TFallAblage(this, [this](const QString& datei) {
        Geschuetzt(*m_Meldungen, this, [&] {
            if (FallFreigeben())
                FallOeffnen(datei);
        });
    });
    setAcceptDrops(true);
    installEventFilter(ablage);
    for (QWidget* kind : findChildren<QWidget*>())
        kind->installEventFilter(ablage);
}

void TForm1::ZuletztGeoeffnetZeigen() {
    ZuletztGeoeffnet1->clear();
    const QStringList dateien = ZuletztGeoeffnetLesen();
    for (int i = 0; i < dateien.size(); ++i) {
        // "&1 fall.aktivkohle" with the full path as the tip; an ampersand in a name stays one.
        QString name = QFileInfo(dateien[i]).fileName();
        name.replace(u"&"_s, u"&&"_s);
        QAction* eintrag = ZuletztGeoeffnet1->addAction(u"&%1 %2"_s.arg(i + 1).arg(name));
        eintrag->setToolTip(QDir::toNativeSeparators(dateien[i]));
        eintrag->setStatusTip(QDir::toNativeSeparators(dateien[i]));
        const QString datei = dateien[i];
        connect(eintrag, &QAction::triggered, this,
                [this, datei] { ZuletztGeoeffnetWaehlen(datei); });
    }
    ZuletztGeoeffnet1->setEnabled(!dateien.isEmpty());
}

void TForm1::ZuletztGeoeffnetWaehlen(const QString& datei) {
    Geschuetzt(*m_Meldungen, this, [&] {
        if (!QFileInfo::exists(datei)) {
            ZuletztGeoeffnetEntfernen(datei);
            ZuletztGeoeffnetZeigen();
            m_Meldungen->Meldung(this, u"Die Datei „%1“ gibt es nicht mehr; sie wurde aus der "
                                       u"Liste der zuletzt geöffneten Dateien entfernt."_s.arg(
                                           QDir::toNativeSeparators(datei)));
            return;
        }
        if (FallFreigeben())
            FallOeffnen(datei);
    });
}

// Handlers.

void TForm1::Neu1Click() {
    if (!FallFreigeben())
        return;
    // A fresh table of the list in use, as choosing it again gives; the per-medium values stay.
    m_Fall->Neu();
    ListeWaehlen(ListeInGebrauch());
}

void TForm1::Oeffnen1Click() {
    if (!FallFreigeben())
        return;
    const QString datei = m_Dialoge->ZumOeffnen(this, u"Fall öffnen"_s, FallFilter());
    if (!datei.isEmpty())
        FallOeffnen(datei);
}

bool TForm1::Speichern1Click() {
    if (m_Fall->Datei().isEmpty())
        return SpeichernUnter1Click();
    return FallSpeichern(m_Fall->Datei());
}

bool TForm1::SpeichernUnter1Click() {
    QString datei =
        m_Dialoge->ZumSpeichern(this, u"Fall speichern unter"_s, FallDialogName(), FallFilter());
    if (datei.isEmpty())
        return false;
    // A name typed without the ending gets it, so that the file opens with this program.
    if (QFileInfo(datei).suffix().isEmpty())
        datei += u"."_s + QLatin1StringView(FallEndung);
    return FallSpeichern(datei);
}

void TForm1::AlsPdfSpeichern1Click() {
    QString vorschlag = FallDialogName();
    vorschlag =
        QFileInfo(vorschlag).path() + u"/"_s + QFileInfo(vorschlag).completeBaseName() + u".pdf"_s;
    QString datei =
        m_Dialoge->ZumSpeichern(this, u"Als PDF speichern"_s, vorschlag, u"PDF-Dateien (*.pdf)"_s);
    if (datei.isEmpty())
        return;
    if (QFileInfo(datei).suffix().isEmpty())
        datei += u".pdf"_s;
    BitBtnBerechnenClick();
    if (const auto fehler = BerichtAlsPdf(datei, BerichtDaten()))
        m_Meldungen->Fehlerbox(this, u"Die Datei „%1“ kann nicht gespeichert werden: %2"_s.arg(
                                         QDir::toNativeSeparators(datei), *fehler));
}

void TForm1::Druckvorschau1Click() {
    BitBtnBerechnenClick();
    BerichtVorschau(this, BerichtDaten());
}

// Opening and saving.

bool TForm1::FallOeffnen(const QString& datei) {
    const std::variant<TFall, QString> gelesen = FallLesen(datei);
    if (const QString* fehler = std::get_if<QString>(&gelesen)) {
        if (!QFileInfo::exists(datei))
            ZuletztGeoeffnetEntfernen(QFileInfo(datei).absoluteFilePath());
        m_Meldungen->Fehlerbox(this, *fehler);
        return false;
    }
    FallAnwenden(std::get<TFall>(gelesen));
    m_Fall->SetzeProjekt(std::get<TFall>(gelesen).Projekt);
    if (const auto& eigene = std::get<TFall>(gelesen).EigeneListe)
        AbweichungenMelden(*eigene, std::get<TFall>(gelesen).Durchbruch.has_value());
    const auto stand = FensterFall();
    m_Fall->DateiSetzen(QFileInfo(datei).absoluteFilePath(),
                        std::holds_alternative<TFall>(stand)
                            ? std::optional<TFall>(std::get<TFall>(stand))
                            : std::nullopt);
    ZuletztGeoeffnetVorne(m_Fall->Datei());
    return true;
}

bool TForm1::FallSpeichern(const QString& datei) {
    // What is saved is what the window shows after a pass, as for the reports.
    BitBtnBerechnenClick();
    const std::variant<TFall, QString> fall = FensterFall();
    const QString name = QDir::toNativeSeparators(QFileInfo(datei).absoluteFilePath());
    if (const QString* fehler = std::get_if<QString>(&fall)) {
        m_Meldungen->Fehlerbox(
            this, u"Die Datei „%1“ kann nicht gespeichert werden: %2"_s.arg(name, *fehler));
        return false;
    }
    const TFall& wert = std::get<TFall>(fall);
    const TErgebnisse ergebnisse = ErgebnisseDesDurchlaufs(wert, m_Fall->DurchlaufWerte());
    QJsonObject block = ErgebnisBlock(ergebnisse);
    if (const auto kurven = DurchbruchErgebnisse(wert, ergebnisse))
        block.insert(QLatin1StringView(JsonSchluessel::Kurven::Kurven), *kurven);
    if (const auto fehler = FallSchreiben(datei, wert, block)) {
        m_Meldungen->Fehlerbox(this, *fehler);
        return false;
    }
    m_Fall->DateiSetzen(QFileInfo(datei).absoluteFilePath(), wert);
    ZuletztGeoeffnetVorne(m_Fall->Datei());
    return true;
}

void TForm1::FallAnwenden(const TFall& fall) {
    m_Fall->SetzeFilterKohle(fall.Durchbruch);
    {
        TStilleMeldungen still;
        TMeldungen* echt = std::exchange(m_Meldungen, &still);
        const auto zurueck = qScopeGuard([this, echt] { m_Meldungen = echt; });

        if (fall.EigeneListe)
            m_Fall->SetzeEigeneDefinition(fall.EigeneListe, TListenHerkunft::Fall);
        GenauAusFall(fall);
        ListeWaehlen(fall.Liste);
        const TFallTexte texte = FallAlsTexte(fall, Dezimaltrenner());
        EditEinheitspreis->setText(QString::fromStdString(texte.Einheitspreis));
        EditVolumenstrom->setText(QString::fromStdString(texte.Volumenstrom));
        EditAKInhalt->setText(QString::fromStdString(texte.AKInhalt));
        for (std::size_t i = 0; i < texte.Konzentrationen.size(); ++i)
            SetzeZelle(Tabellenform::SpalteKonzentration,
                       Tabellenform::Stoffzeile(static_cast<int>(i)), texte.Konzentrationen[i]);
    }
    BitBtnBerechnenClick();
}

void TForm1::ListeWaehlen(TListe liste) {
    const TListenBeschreibung& beschreibung = ListenBeschreibung(liste);
    // A list no button chooses is an own one, chosen as the "Stoffliste" menu chooses it.
    const std::vector<TListe> knopfListen = KnopfListen(beschreibung.Medium);
    if (std::find(knopfListen.begin(), knopfListen.end(), liste) == knopfListen.end()) {
        EigeneListeWaehlen(liste);
        return;
    }
    m_Fall->SetzeEigeneListe(std::nullopt);
    QRadioButton* medium = Mediumknopf(beschreibung.Medium);
    QRadioButton* listenknopf =
        beschreibung.Knopf ? m_Listenknoepfe.at(static_cast<std::size_t>(*beschreibung.Knopf))
                           : nullptr;
    const bool mediumNeu = !medium->isChecked();
    const bool listeNeu = listenknopf != nullptr && !listenknopf->isChecked();
    // Checking a button runs its selection handler, as the user's click does.
    if (mediumNeu)
        medium->setChecked(true);
    if (listeNeu)
        listenknopf->setChecked(true);
    if (!mediumNeu && !listeNeu) {
        // The same choice again: the handler gives the fresh table a new choice would.
        MediumKlick(beschreibung.Medium);
        NachAuswahlKlick();
    }
}

QString TForm1::FallDialogName() const {
    if (!m_Fall->Datei().isEmpty())
        return m_Fall->Datei();
    return QDir::home().filePath(u"Fall."_s + QLatin1StringView(FallEndung));
}

// Unsaved changes.

std::variant<TFall, QString> TForm1::FensterFall() const {
    return m_Fall->FallMitEingaben(FallAusFenster(*this, ListeInGebrauch(), Eingabemodus()));
}

bool TForm1::FallGeaendert() const {
    // Without a file there is nothing to compare with, and the case need not be read.
    return !m_Fall->Datei().isEmpty() && m_Fall->Geaendert(FensterFall());
}

bool TForm1::FallFreigeben() {
    if (!FallGeaendert())
        return true;
    const QString text =
        u"Der Fall „%1“ wurde geändert.\nSollen die Änderungen gespeichert werden?"_s.arg(
            QFileInfo(m_Fall->Datei()).fileName());
    switch (m_Dialoge->Ungespeichert(this, text)) {
    case TDateiDialoge::TAntwort::Speichern:
        return FallSpeichern(m_Fall->Datei());
    case TDateiDialoge::TAntwort::Verwerfen:
        return true;
    case TDateiDialoge::TAntwort::Abbrechen:
        break;
    }
    return false;
}

void TForm1::AbweichungenMelden(const TEigeneListe& eigene, bool mitKurven) {
    TBibliotheksDatei datei(TBibliotheksDatei::StandardPfad());
    const QStringList abweichend = AbweichendeStoffe(eigene, datei.Laden().Bibliothek, mitKurven);
    if (abweichend.isEmpty())
        return;
    m_Meldungen->Meldung(
        this, u"Die Stoffbibliothek dieses Rechners hat für %1 andere Werte als der Fall. "
              u"Gerechnet wird mit den Werten aus dem Fall."_s.arg(abweichend.join(u", "_s)));
}
