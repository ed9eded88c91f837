// The "Stoffliste" menu of the main window: the user's own lists from the substance library.
// The library file is read only when the menu is about to show, so that a large library costs
// nothing at start-up; an own list is then loaded as a list button loads a built-in one.

#include "Bibliothek.h"
#include "BibliotheksDatei.h"
#include "ErgebnisTabelle.h"
#include "Geschuetzt.h"
#include "ListenTabelle.h"
#include "Meldungen.h"
#include "StoffbibliothekFenster.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

void TForm1::StofflistenMenueErzeugen() {
    Stoffliste1 = MainMenu1->addMenu(u"&Stoffliste"_s);
    connect(Stoffliste1, &QMenu::aboutToShow, this,
            [this] { Geschuetzt(*m_Meldungen, this, [this] { StofflistenMenueFuellen(); }); });
}

void TForm1::StofflistenMenueFuellen() {
    // The file is read again only when it changed since the last reading (the editor or
    // another copy of the program wrote it): a large library would hold up every opening.
    const QString pfad = TBibliotheksDatei::StandardPfad();
    const QFileInfo info(pfad);
    const QString stand = info.exists() ? info.lastModified().toString(Qt::ISODateWithMs) + u' ' +
                                              QString::number(info.size())
                                        : QString();
    if (!m_Bibliothek || stand.isEmpty() || stand != m_BibliotheksStand) {
        TBibliotheksDatei datei(pfad);
        TBibliotheksDatei::TLaden geladen = datei.Laden();
        if (!geladen.Meldung.isEmpty()) {
            m_Meldungen->Fehlerbox(this, geladen.Meldung);
        }
        m_Bibliothek = std::make_unique<TStoffbibliothek>(std::move(geladen.Bibliothek));
        m_BibliotheksStand = stand;
    }

    Stoffliste1->clear();
    QAction* editor = Stoffliste1->addAction(u"Stoff&bibliothek…"_s);
    connect(editor, &QAction::triggered, this, [this] {
        auto* fenster = findChild<TStoffbibliothekFenster*>(QString(), Qt::FindDirectChildrenOnly);
        if (fenster == nullptr)
            fenster = new TStoffbibliothekFenster(this, TBibliotheksDatei::StandardPfad());
        fenster->show();
        fenster->raise();
        fenster->activateWindow();
    });
    Stoffliste1->addSeparator();
    // An own list whose constants came with a case file and are not the library's list of that
    // name is ticked as an entry of its own: the library's entry would name other constants.
    const bool listeAusDemFall = ListeAusDemFallGezeigt();
    const std::vector<TStoffListe>& listen = m_Bibliothek->EigeneListen();
    if (listen.empty())
        Stoffliste1->addAction(u"Keine eigenen Listen"_s)->setEnabled(false);
    const QString gezeigt = QString::fromStdString(ListenBeschreibung(ListeInGebrauch()).Name);
    for (const TStoffListe& liste : listen) {
        QAction* eintrag =
            Stoffliste1->addAction(u"%1 (%2)"_s.arg(liste.Name, MediumText(liste.Medium)));
        eintrag->setCheckable(true);
        eintrag->setChecked(m_Fall->EigeneListe() && !listeAusDemFall && liste.Name == gezeigt);
        const QString name = liste.Name;
        connect(eintrag, &QAction::triggered, this, [this, name] {
            Geschuetzt(*m_Meldungen, this, [this, &name] {
                const std::variant<TListe, QString> zeile = ListeInTabelle(*m_Bibliothek, name);
                if (const QString* fehler = std::get_if<QString>(&zeile)) {
                    m_Meldungen->Meldung(this, *fehler);
                    return;
                }
                m_Fall->SetzeEigeneDefinition(EigeneListeAus(*m_Bibliothek, name),
                                              TListenHerkunft::Bibliothek);
                EigeneListeWaehlen(std::get<TListe>(zeile));
            });
        });
    }
    if (listeAusDemFall) {
        const TStoffListe& liste = m_Fall->EigeneDefinition()->Liste;
        Stoffliste1->addSeparator();
        QAction* eintrag = Stoffliste1->addAction(
            u"%1 (%2): Werte aus dem Fall"_s.arg(liste.Name, MediumText(liste.Medium)));
        eintrag->setCheckable(true);
        eintrag->setChecked(true);
        // It is the list shown: choosing it changes nothing, and it stays ticked.
        connect(eintrag, &QAction::triggered, eintrag, [eintrag] { eintrag->setChecked(true); });
    }
}

bool TForm1::ListeAusDemFallGezeigt() const {
    const std::optional<TEigeneListe>& fall = m_Fall->EigeneDefinition();
    if (!m_Fall->EigeneListe() || !fall || m_Fall->Herkunft() != TListenHerkunft::Fall)
        return false;
    // The library's list of the name computes the same where it names the same entries and
    // holds the case's own entries with the same constants.
    const std::optional<TEigeneListe> bibliothek = EigeneListeAus(*m_Bibliothek, fall->Liste.Name);
    return !bibliothek || bibliothek->Liste.Medium != fall->Liste.Medium ||
           bibliothek->Liste.Stoffe != fall->Liste.Stoffe ||
           !AbweichendeStoffe(*fall, *m_Bibliothek, true).isEmpty();
}

void TForm1::EigeneListeWaehlen(TListe liste) {
    const TMedium medium = ListenBeschreibung(liste).Medium;
    // The medium's button shows the medium without running its handler; the steps of a
    // selection follow for the own list.
    {
        const QSignalBlocker luft(RadioButtonLuft);
        const QSignalBlocker wasser(RadioButtonWasser);
        Mediumknopf(medium)->setChecked(true);
    }
    TabReihenfolgeDerAuswahl();
    m_Fall->SetzeEigeneListe(liste);
    if (medium == TMedium::Luft) {
        FeldwerteZeigen(m_Einstellungen.AktivkohlePreisLuft, m_Einstellungen.VolumenstromLuft,
                        m_Einstellungen.AktivkohleInhaltLuft);
    } else {
        FeldwerteZeigen(m_Einstellungen.AktivkohlePreisWasser, m_Einstellungen.VolumenstromWasser,
                        m_Einstellungen.AktivkohleInhaltWasser);
    }
    ListenauswahlFreigeben(KnopfListen(medium).size() > 1);
    TabelleFuerListe(liste);
    ErsteKonzentrationWaehlen();
    NachAuswahlKlick();
}

void TForm1::AuswahlZurueck(const std::function<void()>& handler) {
    // A click on a button that was not checked has run its handler through the toggle and
    // left no own list.
    if (!m_Fall->EigeneListe()) {
        return;
    }
    Geschuetzt(*m_Meldungen, this, [this, &handler] {
        m_Fall->SetzeEigeneListe(std::nullopt);
        handler();
        NachAuswahlKlick();
    });
}
