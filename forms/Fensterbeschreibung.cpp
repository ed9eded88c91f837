#include "Fensterbeschreibung.h"

#include "Hausschrift.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

QFont Schrift(TSchrift art) {
    QFont schrift(art == TSchrift::Arial || art == TSchrift::ArialLink ? u"Arial"_s : Hausschrift);
    switch (art) {
    case TSchrift::Fenster:
    case TSchrift::Arial:
        schrift.setPixelSize(12);
        break;
    case TSchrift::Gross:
        schrift.setPixelSize(15);
        break;
    case TSchrift::GrossFett:
        schrift.setPixelSize(15);
        schrift.setBold(true);
        break;
    case TSchrift::ArialLink:
        schrift.setPixelSize(12);
        schrift.setUnderline(true);
        break;
    }
    return schrift;
}

namespace {

void TextSetzen(QWidget* element, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(element)) {
        label->setText(text);
        // Labels grow with their text instead of cutting it.
        if (!text.isEmpty()) {
            label->adjustSize();
        }
    } else if (auto* feld = qobject_cast<QLineEdit*>(element)) {
        feld->setText(text);
    } else if (auto* knopf = qobject_cast<QAbstractButton*>(element)) {
        knopf->setText(text);
    } else if (auto* gruppe = qobject_cast<QGroupBox*>(element)) {
        gruppe->setTitle(text);
    } else if (auto* textfeld = qobject_cast<QPlainTextEdit*>(element)) {
        textfeld->setPlainText(text);
    }
}

// Each picture comes at twice its size as well ("rechner.png", "rechner-2x.png"), for screens
// with a device pixel ratio above 1.
QString ZweifachBild(const QString& bild) {
    QString doppelt = bild;
    return doppelt.insert(bild.lastIndexOf(u'.'), u"-2x"_s);
}

// Gives a picture label the bitmap for the device pixel ratio of the screen it is shown on,
// at its first showing and whenever it moves to another screen. On an ordinary screen the
// label keeps the bitmap it was given; on a denser one it gets the one of twice the size, so
// the picture is scaled down there, never up.
class TBildNachDichte : public QObject {
public:
    TBildNachDichte(QLabel* label, QString bild) : QObject(label), m_Bild(std::move(bild)) {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::ScreenChangeInternal) {
            auto* label = static_cast<QLabel*>(objekt);
            const bool doppelt = label->devicePixelRatioF() > 1.0;
            if (doppelt != m_Doppelt) {
                m_Doppelt = doppelt;
                label->setPixmap(QPixmap(doppelt ? ZweifachBild(m_Bild) : m_Bild));
            }
        }
        return false;
    }

private:
    QString m_Bild;
    bool m_Doppelt = false;
};

void BildSetzen(QWidget* element, const QString& bild) {
    if (auto* knopf = qobject_cast<QAbstractButton*>(element)) {
        // With their sizes given, the images are read only when first drawn; Qt picks the one
        // that fits the screen's device pixel ratio.
        QIcon symbol;
        symbol.addFile(bild, QSize(16, 16));
        symbol.addFile(ZweifachBild(bild), QSize(32, 32));
        knopf->setIcon(symbol);
        knopf->setIconSize(QSize(16, 16));
    } else if (auto* label = qobject_cast<QLabel*>(element)) {
        label->setPixmap(QPixmap(bild));
        label->setScaledContents(true);
        new TBildNachDichte(label, bild);
    }
}

void Farbe(QWidget* element, QPalette::ColorRole rolle, const QColor& farbe) {
    QPalette farben = element->palette();
    farben.setColor(rolle, farbe);
    element->setPalette(farben);
}

void MerkmaleSetzen(QWidget* element, const QString& hinweis, TMerkmale merkmale) {
    const auto hat = [merkmale](unsigned merkmal) { return (merkmale & merkmal) != 0; };
    auto* textfeld = qobject_cast<QPlainTextEdit*>(element);

    if (hat(Merkmal::Unsichtbar)) {
        element->setVisible(false);
    }
    if (hat(Merkmal::Gesperrt)) {
        element->setEnabled(false);
    }
    if (hat(Merkmal::Gewaehlt)) {
        if (auto* knopf = qobject_cast<QAbstractButton*>(element)) {
            knopf->setChecked(true);
        }
    }
    if (hat(Merkmal::NurLesen)) {
        if (auto* feld = qobject_cast<QLineEdit*>(element)) {
            feld->setReadOnly(true);
        } else if (textfeld != nullptr) {
            textfeld->setReadOnly(true);
        }
    }
    if (hat(Merkmal::NurKlickFokus)) {
        element->setFocusPolicy(Qt::ClickFocus);
    }
    if (auto* rahmen = qobject_cast<QFrame*>(element)) {
        if (hat(Merkmal::Erhaben)) {
            rahmen->setFrameStyle(QFrame::Panel | QFrame::Raised);
            rahmen->setLineWidth(1);
        }
        if (hat(Merkmal::OhneRahmen)) {
            rahmen->setFrameShape(QFrame::NoFrame);
        }
    }
    if (hat(Merkmal::Blau)) {
        Farbe(element, QPalette::WindowText, Qt::blue);
    }
    if (hat(Merkmal::Handzeiger)) {
        element->setCursor(Qt::PointingHandCursor);
    }
    if (hat(Merkmal::HinweisAlsTooltip)) {
        element->setToolTip(hinweis);
    }
    if (textfeld != nullptr) {
        if (hat(Merkmal::OhneUmbruch)) {
            textfeld->setLineWrapMode(QPlainTextEdit::NoWrap);
        }
        if (hat(Merkmal::OhneRollbalken) || hat(Merkmal::Rollbalken)) {
            textfeld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            textfeld->setVerticalScrollBarPolicy(hat(Merkmal::Rollbalken) ? Qt::ScrollBarAlwaysOn
                                                                          : Qt::ScrollBarAlwaysOff);
        }
        if (hat(Merkmal::Fenstergrund)) {
            Farbe(element, QPalette::Base, element->palette().color(QPalette::Button));
        }
    }
}

} // namespace

void Beschreiben(std::initializer_list<TSteuerelement> tabelle) {
    for (const TSteuerelement& zeile : tabelle) {
        QWidget* element = zeile.Element;
        element->setGeometry(zeile.Ort);
        element->setFont(Schrift(zeile.Schrift));
        if (!zeile.Hinweis.isEmpty()) {
            element->setProperty(HinweisEigenschaft, zeile.Hinweis);
        }
        TextSetzen(element, zeile.Text);
        if (qobject_cast<QPushButton*>(element) != nullptr) {
            // Buttons take the focus on click (so the field left runs its exit handler
            // first) and click on Enter while focused.
            element->setFocusPolicy(Qt::StrongFocus);
            static_cast<QPushButton*>(element)->setAutoDefault(true);
        }
        if (!zeile.Bild.isEmpty()) {
            BildSetzen(element, zeile.Bild);
        }
        MerkmaleSetzen(element, zeile.Hinweis, zeile.Merkmale);
    }
}
