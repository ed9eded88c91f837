// How the main window is put together: the steps of its set-up in order, the table's cell
// drawing, and which signal and event runs which handler. Every handler runs inside
// Geschuetzt, so a failure shows in the error box instead of leaving a slot.

#include "Bibliothek.h"
#include "DateiDialoge.h"
#include "ErgebnisTabelle.h"
#include "Geschuetzt.h"
#include "Meldungen.h"
#include "TessavoAktivkohleBeladungInfo.h"
#include "TessavoAktivkohleBeladungU1.h"
#include "U1MenuAuslegungsbericht.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyleOptionFocusRect>

TForm1::TForm1(TMeldungen* meldungen, QWidget* parent)
    : QMainWindow(parent), m_Fall(std::make_unique<TFallDokument>()),
      FilterKohle(m_Fall->FilterKohle()) {
    if (meldungen == nullptr) {
        m_EigeneMeldungen = std::make_unique<TMeldungsboxen>();
        meldungen = m_EigeneMeldungen.get();
    }
    m_Meldungen = meldungen;
    m_EigeneDialoge = std::make_unique<TEchteDateiDialoge>();
    m_Dialoge = m_EigeneDialoge.get();

    // The window as it looks (TessavoAktivkohleBeladungU1Beschreibung.cpp), then what makes
    // it work.
    FensterEinrichten();
    SteuerelementeErzeugen();
    FuerVorleserBenennen();
    MenueErzeugen();
    DateiMenueErzeugen();
    AuslegungsberichtMenueEinrichten(*this);
    ErgebnistabelleEinrichten();
    TabReihenfolgeFestlegen();
    GroesseFestlegen();
    VerbindungenHerstellen();
    FallAblageEinrichten();

    // A failure that escapes the create handler ends it; the window is still created.
    Geschuetzt(*m_Meldungen, this, [this] { FormCreate(); });
}

TForm1::~TForm1() {
    // The focus moves while the child widgets are destroyed; by then this is no TForm1 any
    // more, so the handler must not run.
    disconnect(m_FokusVerbindung);
    delete FormInformationen;
}

void TForm1::ErgebnistabelleEinrichten() {
    // The start shape of the table, before a list is chosen; every cell is drawn by
    // StringGrid1DrawCell.
    StringGrid1->setColumnCount(Tabellenform::Spalten);
    StringGrid1->setRowCount(14);
    StringGrid1->ZellenLeeren();
    m_Delegate = new TZellenDelegate(StringGrid1, [this](QPainter* painter, int spalte, int zeile,
                                                         const QRect& rect, bool ausgewaehlt) {
        StringGrid1DrawCell(painter, spalte, zeile, rect, ausgewaehlt);
    });
    StringGrid1->setItemDelegate(m_Delegate);
}

void TForm1::VerbindungenHerstellen() {
    TMeldungen& m = *m_Meldungen;
    auto geschuetzt = [this, &m](void (TForm1::*handler)()) {
        return
            [this, &m, handler] { Geschuetzt(m, this, [this, handler] { (this->*handler)(); }); };
    };

    connect(EditVolumenstrom, &QLineEdit::textChanged, this,
            geschuetzt(&TForm1::EditVolumenstromChange));
    connect(EditAKInhalt, &QLineEdit::textChanged, this, geschuetzt(&TForm1::EditAKInhaltChange));
    connect(EditEinheitspreis, &QLineEdit::textChanged, this,
            geschuetzt(&TForm1::EditEinheitspreisChange));
    m_FokusVerbindung =
        connect(qApp, &QApplication::focusChanged, this, [this, &m](QWidget* alt, QWidget* neu) {
            Geschuetzt(m, this, [&] { FokusGewechselt(alt, neu); });
        });

    connect(BitBtnBerechnen, &QPushButton::clicked, this, geschuetzt(&TForm1::BitBtn5Click));
    connect(BitBtnKopieren, &QPushButton::clicked, this, geschuetzt(&TForm1::BitBtnKopierenClick));
    connect(BitBtnDrucken, &QPushButton::clicked, this, geschuetzt(&TForm1::BitBtnDruckenClick));
    connect(BitBtnHilfe, &QPushButton::clicked, this, geschuetzt(&TForm1::BitBtnHilfeClick));
    connect(BitBtnBeenden, &QPushButton::clicked, this, &QWidget::close);
    connect(Hilfezeilenabschalten1, &QAction::triggered, this,
            geschuetzt(&TForm1::Hilfezeilenabschalten1Click));
    // F1 shows the information window. Ctrl+P, printing as the button does, belongs to the
    // "Drucken…" entry of the Datei menu.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            geschuetzt(&TForm1::BitBtnHilfeClick));

    // A selection handler runs when the user makes its button the checked one.
    const std::pair<QRadioButton*, void (TForm1::*)()> auswahl[] = {
        {RadioButtonLuft, &TForm1::RadioButtonLuftClick},
        {RadioButtonWasser, &TForm1::RadioButtonWasserClick},
        {RadioButtonCKWBTX, &TForm1::RadioButtonCKWBTXClick},
        {RadioButtonPAK, &TForm1::RadioButtonPAKClick},
    };
    const auto verbinden = [this, &m](QRadioButton* knopf, auto handler) {
        connect(knopf, &QRadioButton::toggled, this, [this, &m, handler](bool gewaehlt) {
            TabReihenfolgeDerAuswahl();
            if (gewaehlt) {
                Geschuetzt(m, this, [this, handler] {
                    m_Fall->SetzeEigeneListe(std::nullopt);
                    handler();
                    NachAuswahlKlick();
                });
            }
        });
    };
    for (const auto& eintrag : auswahl) {
        // A named copy: clang before 16 cannot capture a structured binding.
        const auto handler = eintrag.second;
        verbinden(eintrag.first, [this, handler] { (this->*handler)(); });
        // While an own list is shown, the checked button chooses its list again.
        connect(eintrag.first, &QRadioButton::clicked, this,
                [this, handler] { AuswahlZurueck([this, handler] { (this->*handler)(); }); });
    }
    // A further list button runs the handler of its list's medium, as the described ones do.
    for (std::size_t knopf = 2; knopf < m_Listenknoepfe.size(); ++knopf) {
        const TMedium medium = ListenBeschreibung(*ListeZumKnopf(static_cast<int>(knopf))).Medium;
        verbinden(m_Listenknoepfe[knopf], [this, medium] { MediumKlick(medium); });
        connect(m_Listenknoepfe[knopf], &QRadioButton::clicked, this,
                [this, medium] { AuswahlZurueck([this, medium] { MediumKlick(medium); }); });
    }

    connect(StringGrid1, &TStringGrid::TasteGedrueckt, this, [this, &m](int taste) {
        Geschuetzt(m, this, [this, taste] { StringGrid1KeyDown(taste); });
    });
    connect(StringGrid1, &TStringGrid::MausGedrueckt, this,
            geschuetzt(&TForm1::StringGrid1MouseDown));
    connect(StringGrid1, &TStringGrid::Einfuegen, this, [this, &m](const QString& text) {
        Geschuetzt(m, this, [this, &text] { KonzentrationenEinfuegen(text); });
    });
    connect(StringGrid1, &TStringGrid::AuswahlLoeschen, this,
            geschuetzt(&TForm1::KonzentrationenLoeschen));

    // Clicks on the read-only service-life field; clicks, keys and the focus frame of the two
    // link labels.
    for (QWidget* element :
         {static_cast<QWidget*>(EditStandzeit), static_cast<QWidget*>(LabelWebseiten),
          static_cast<QWidget*>(LabelEmail)}) {
        element->installEventFilter(this);
    }
    // The arrow keys on the radio buttons.
    for (QRadioButton* knopf : Auswahlknoepfe()) {
        knopf->installEventFilter(this);
    }
}

bool TForm1::eventFilter(QObject* objekt, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (TasteGefiltert(objekt, static_cast<QKeyEvent*>(event))) {
            return true;
        }
        break;
    case QEvent::Paint:
        if (LinkMitFokusrahmenGemalt(objekt, event)) {
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        KlickBeimLoslassen(objekt, static_cast<QMouseEvent*>(event));
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(objekt, event);
}

bool TForm1::IstLink(const QObject* objekt) const {
    return objekt == LabelWebseiten || objekt == LabelEmail;
}

bool TForm1::TasteGefiltert(QObject* objekt, const QKeyEvent* taste) {
    // The arrow keys move the choice between the radio buttons.
    if (auto* knopf = qobject_cast<QRadioButton*>(objekt)) {
        if (AuswahlMitPfeiltaste(knopf, taste->key())) {
            return true;
        }
    }
    // A link with the focus opens on Return, Enter and Space like a button.
    const bool oeffnen = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter ||
                         taste->key() == Qt::Key_Space;
    if (IstLink(objekt) && oeffnen) {
        Geschuetzt(*m_Meldungen, this,
                   [&] { objekt == LabelWebseiten ? LabelWebseitenClick() : LabelEmailClick(); });
        return true;
    }
    return false;
}

bool TForm1::LinkMitFokusrahmenGemalt(QObject* objekt, QEvent* event) {
    if (!IstLink(objekt) || !static_cast<QWidget*>(objekt)->hasFocus()) {
        return false;
    }
    // A focused link shows the focus frame around its text, drawn over the label.
    auto* label = static_cast<QLabel*>(objekt);
    static_cast<QObject*>(label)->event(event);
    QPainter maler(label);
    QStyleOptionFocusRect rahmen;
    rahmen.initFrom(label);
    rahmen.backgroundColor = label->palette().color(QPalette::Window);
    label->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &rahmen, &maler, label);
    return true;
}

void TForm1::KlickBeimLoslassen(QObject* objekt, const QMouseEvent* maus) {
    // A click is the left button let go over the element it was pressed on.
    auto* element = static_cast<QWidget*>(objekt);
    if (maus->button() != Qt::LeftButton || !element->rect().contains(maus->position().toPoint())) {
        return;
    }
    Geschuetzt(*m_Meldungen, this, [&] {
        if (objekt == EditStandzeit) {
            EditStandzeitClick();
        } else if (objekt == LabelWebseiten) {
            LabelWebseitenClick();
        } else if (objekt == LabelEmail) {
            LabelEmailClick();
        }
    });
}
