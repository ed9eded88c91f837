// The exact input mode in the main window: its entries in "Optionen", the choices kept in the
// settings, and how faulty inputs are shown while the mode is on. Nothing here asks in a box:
// a faulty field gets a red frame, a faulty concentration cell a red frame drawn with the
// cell, each with its reason as tooltip, and the status line below the table names the first
// fault. Typing into a concentration cell runs a pass at each keystroke, so the marks follow
// the typing. With the mode off none of this shows.

#include "BenannterBlock.h"
#include "ErgebnisTabelle.h"
#include "Geschuetzt.h"
#include "Meldungen.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* FehlerEigenschaft = "Eingabefehler";

// Marks a field as faulty with its reason, or takes the mark away for an empty reason.
void Markieren(QLineEdit* feld, const QString& grund) {
    const bool markiert = feld->property(FehlerEigenschaft).toBool();
    if (grund.isEmpty() && !markiert)
        return;
    feld->setProperty(FehlerEigenschaft, !grund.isEmpty());
    feld->setStyleSheet(grund.isEmpty() ? QString()
                                        : u"QLineEdit { border: 2px solid #d00000; }"_s);
    feld->setToolTip(grund);
    feld->setAccessibleDescription(grund);
}

const std::pair<const char*, TLaborwert> Laborwertwahl[] = {
    {"0", TLaborwert::Null},
    {"x/2 (halbe Grenze)", TLaborwert::HalbeGrenze},
    {"x (Grenze)", TLaborwert::Grenze},
};

} // namespace

void TForm1::GenauMenueErzeugen() {
    TMeldungen& m = *m_Meldungen;
    auto geschuetzt = [this, &m](auto handler) {
        return [this, &m, handler] { Geschuetzt(m, this, handler); };
    };

    Optionen1->addSeparator();
    GenaueEingabe1 = Optionen1->addAction(u"Genaue Eingabe (Laborwerte)"_s);
    GenaueEingabe1->setCheckable(true);
    connect(GenaueEingabe1, &QAction::triggered, this,
            geschuetzt([this] { GenaueEingabeSetzen(GenaueEingabe1->isChecked()); }));

    Laborwerte1 = Optionen1->addMenu(u"Laborwerte „< x“ zählen als"_s);
    auto* laborwerte = new QActionGroup(Laborwerte1);
    for (const auto& [text, laborwert] : Laborwertwahl) {
        QAction* eintrag = Laborwerte1->addAction(QString::fromUtf8(text));
        eintrag->setCheckable(true);
        eintrag->setData(static_cast<int>(laborwert));
        laborwerte->addAction(eintrag);
        const TLaborwert wahl = laborwert;
        connect(eintrag, &QAction::triggered, this,
                geschuetzt([this, wahl] { LaborwertSetzen(wahl); }));
    }

    for (const TMedium medium : AlleMedien) {
        QMenu*& menue = medium == TMedium::Luft ? EinheitLuft1 : EinheitWasser1;
        menue = Optionen1->addMenu(u"Einheit "_s + QString::fromUtf8(MediumName(medium)));
        auto* gruppe = new QActionGroup(menue);
        const std::vector<std::string> einheiten = EinheitenDesMediums(medium);
        for (std::size_t platz = 0; platz < einheiten.size(); ++platz) {
            QAction* eintrag = menue->addAction(QString::fromStdString(einheiten[platz]));
            eintrag->setCheckable(true);
            gruppe->addAction(eintrag);
            const int p = static_cast<int>(platz);
            connect(eintrag, &QAction::triggered, this,
                    geschuetzt([this, medium, p] { EinheitSetzen(medium, p); }));
        }
    }

    // The status line below the table, hidden while there is nothing to say.
    LabelEingabefehler = new QLabel(centralWidget());
    LabelEingabefehler->setObjectName(u"LabelEingabefehler"_s);
    LabelEingabefehler->hide();
    QPalette farben = LabelEingabefehler->palette();
    farben.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x00));
    LabelEingabefehler->setPalette(farben);

    connect(StringGrid1, &QTableWidget::itemChanged, this, [this, &m](QTableWidgetItem* zelle) {
        Geschuetzt(m, this, [this, zelle] { KonzentrationGetippt(zelle); });
    });
}

void TForm1::GenauAuswahlZeigen() {
    const TEingabemodus modus = Eingabemodus();
    GenaueEingabe1->setChecked(modus.Genau);
    for (QMenu* menue : {Laborwerte1, EinheitWasser1, EinheitLuft1})
        menue->setEnabled(modus.Genau);
    for (QAction* eintrag : Laborwerte1->actions())
        eintrag->setChecked(eintrag->data().toInt() == static_cast<int>(modus.Laborwert));
    const std::pair<QMenu*, std::int32_t> einheiten[] = {
        {EinheitWasser1, m_Einstellungen.EinheitWasser},
        {EinheitLuft1, m_Einstellungen.EinheitLuft}};
    for (const auto& [menue, platz] : einheiten) {
        const QList<QAction*> eintraege = menue->actions();
        for (qsizetype i = 0; i < eintraege.size(); ++i)
            eintraege[i]->setChecked(i == platz ||
                                     (i == 0 && (platz < 0 || platz >= eintraege.size())));
    }
}

TEingabemodus TForm1::Eingabemodus() const {
    TEingabemodus modus;
    modus.Genau = m_Einstellungen.GenaueEingabe != 0;
    switch (m_Einstellungen.Laborwert) {
    case 1:
        modus.Laborwert = TLaborwert::HalbeGrenze;
        break;
    case 2:
        modus.Laborwert = TLaborwert::Grenze;
        break;
    default:
        modus.Laborwert = TLaborwert::Null;
    }
    const TListe liste = ListeInGebrauch();
    const TMedium medium = ListenBeschreibung(liste).Medium;
    const std::vector<std::string> einheiten = EinheitenDesMediums(medium);
    const std::int32_t platz =
        medium == TMedium::Luft ? m_Einstellungen.EinheitLuft : m_Einstellungen.EinheitWasser;
    // A list whose own unit is none of the medium's is typed in its own.
    if (platz >= 0 && static_cast<std::size_t>(platz) < einheiten.size() &&
        EinheitPasst(einheiten[static_cast<std::size_t>(platz)], liste))
        modus.Einheit = einheiten[static_cast<std::size_t>(platz)];
    return modus;
}

void TForm1::GenaueEingabeSetzen(bool an) {
    m_Einstellungen.GenaueEingabe = an ? 1 : 0;
    GenauAuswahlZeigen();
    // The ordinary pass leaves the heading alone: it gets the list's unit back here.
    if (!an)
        SetzeZelle(Tabellenform::SpalteKonzentration, Tabellenform::Kopfzeilen - 1,
                   ListenBeschreibung(ListeInGebrauch()).Einheit);
    BitBtnBerechnenClick();
}

void TForm1::LaborwertSetzen(TLaborwert laborwert) {
    m_Einstellungen.Laborwert = static_cast<std::int32_t>(laborwert);
    GenauAuswahlZeigen();
    if (Eingabemodus().Genau)
        BitBtnBerechnenClick();
}

void TForm1::EinheitSetzen(TMedium medium, int platz) {
    (medium == TMedium::Luft ? m_Einstellungen.EinheitLuft : m_Einstellungen.EinheitWasser) = platz;
    GenauAuswahlZeigen();
    if (Eingabemodus().Genau)
        BitBtnBerechnenClick();
}

QString TForm1::Zellfehler(int zeile) const {
    const auto gefunden = m_Zellfehler.find(zeile);
    return gefunden != m_Zellfehler.end() ? gefunden->second : QString();
}

void TForm1::KonzentrationGetippt(const QTableWidgetItem* zelle) {
    // Only what the user types into an open cell editor; the table's own writes and set-up
    // are no typing.
    if (m_ImDurchlauf || zelle == nullptr || zelle->column() != Tabellenform::SpalteKonzentration ||
        zelle->row() < Tabellenform::ErsteStoffzeile ||
        zelle->row() >= Tabellenform::Stoffzeile(m_Stoffzeilen) || !Eingabemodus().Genau)
        return;
    if (StringGrid1->indexWidget(StringGrid1->model()->index(zelle->row(), zelle->column())) ==
        nullptr)
        return;
    BitBtnBerechnenClick();
}

void TForm1::EingabefehlerZeigen() {
    QString felder[3];
    std::map<int, QString> zellen;
    const TDurchlaufWerte& durchlauf = m_Fall->DurchlaufWerte();
    for (const TEingabefehler& fehler : durchlauf.Fehler) {
        const QString grund = QString::fromStdString(fehler.Grund);
        if (fehler.Ort == TEingabeort::Konzentration)
            zellen[fehler.Zeile] = grund;
        else
            felder[static_cast<int>(fehler.Ort)] = grund;
    }
    Markieren(EditVolumenstrom, felder[static_cast<int>(TEingabeort::Volumenstrom)]);
    Markieren(EditAKInhalt, felder[static_cast<int>(TEingabeort::AKInhalt)]);
    Markieren(EditEinheitspreis, felder[static_cast<int>(TEingabeort::Preis)]);

    if (zellen != m_Zellfehler) {
        for (const auto& [zeile, grund] : m_Zellfehler)
            if (QTableWidgetItem* zelle =
                    StringGrid1->item(zeile, Tabellenform::SpalteKonzentration))
                zelle->setToolTip({});
        for (const auto& [zeile, grund] : zellen)
            if (QTableWidgetItem* zelle =
                    StringGrid1->item(zeile, Tabellenform::SpalteKonzentration))
                zelle->setToolTip(grund);
        m_Zellfehler = std::move(zellen);
        StringGrid1->viewport()->update();
    }

    // The open editor of a concentration cell covers the cell's frame: it gets one of its own.
    const QModelIndex aktuell = StringGrid1->currentIndex();
    if (auto* editor = qobject_cast<QLineEdit*>(StringGrid1->indexWidget(aktuell))) {
        Markieren(editor, aktuell.column() == Tabellenform::SpalteKonzentration
                              ? Zellfehler(aktuell.row())
                              : QString());
    }

    QString status;
    if (!durchlauf.Fehler.empty()) {
        status = QString::fromStdString(durchlauf.Fehler.front().Grund);
        if (durchlauf.Fehler.size() > 1)
            status += u" (und %1 weitere)"_s.arg(durchlauf.Fehler.size() - 1);
    } else {
        QStringList hinweise;
        for (const std::string& hinweis : durchlauf.Hinweise)
            hinweise.append(QString::fromStdString(hinweis));
        status = hinweise.join(u"; "_s);
    }
    if (status.isEmpty()) {
        if (LabelEingabefehler->isVisible() || !LabelEingabefehler->text().isEmpty()) {
            LabelEingabefehler->clear();
            LabelEingabefehler->hide();
        }
        return;
    }
    // Below the table, left of the service-life field; too long a text is cut there and
    // shows whole as tooltip and to a screen reader.
    const QRect tabelle = StringGrid1->geometry();
    const QRect ort(tabelle.left(), tabelle.bottom() + 3, 345, 16);
    LabelEingabefehler->setGeometry(ort);
    LabelEingabefehler->setText(
        LabelEingabefehler->fontMetrics().elidedText(status, Qt::ElideRight, ort.width()));
    LabelEingabefehler->setToolTip(status);
    LabelEingabefehler->setAccessibleName(status);
    LabelEingabefehler->show();
}

bool TForm1::BenanntEinfuegen(const QString& text) {
    const auto block = BenannterBlock(text.toStdString(), Dezimaltrenner());
    if (!block || m_Stoffzeilen == 0)
        return false;
    const TListe liste = ListeInGebrauch();
    QStringList unbekannt;
    for (const TBenannterWert& wert : *block) {
        const std::optional<int> platz = StoffPlatz(liste, wert.Name);
        if (platz && *platz < m_Stoffzeilen) {
            SetzeZelle(Tabellenform::SpalteKonzentration, Tabellenform::Stoffzeile(*platz),
                       wert.Wert);
        } else if (const QString name = QString::fromStdString(wert.Name);
                   !unbekannt.contains(name)) {
            unbekannt.append(name);
        }
    }
    if (!unbekannt.isEmpty())
        m_Meldungen->Meldung(this, u"Nicht in der Liste „%1“: %2"_s.arg(
                                       QString::fromStdString(ListenBeschreibung(liste).Name),
                                       unbekannt.join(u", "_s)));
    // The values go through the pass as typed ones do.
    BitBtnBerechnenClick();
    return true;
}

void TForm1::GenauAusFall(const TFall& fall) {
    const TEingabemodus modus = EingabemodusDesFalls(fall);
    m_Einstellungen.GenaueEingabe = modus.Genau ? 1 : 0;
    if (modus.Genau) {
        m_Einstellungen.Laborwert = static_cast<std::int32_t>(modus.Laborwert);
        const TMedium medium = ListenBeschreibung(fall.Liste).Medium;
        const std::vector<std::string> einheiten = EinheitenDesMediums(medium);
        const auto platz =
            std::find(einheiten.begin(), einheiten.end(), Eingabeeinheit(modus, fall.Liste)) -
            einheiten.begin();
        if (platz < std::ssize(einheiten))
            (medium == TMedium::Luft ? m_Einstellungen.EinheitLuft
                                     : m_Einstellungen.EinheitWasser) = static_cast<int>(platz);
    }
    GenauAuswahlZeigen();
}
