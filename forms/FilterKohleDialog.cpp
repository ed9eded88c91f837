/*
 * Builds a form of text fields from a table of captions and turns what is typed into a
 * TDurchbruchEingabe. The constructor fills the fields from a given value before it connects their
 * signals and runs Pruefen once; after that a change of text or selection runs Pruefen again,
 * which rebuilds input and reason from nothing and switches the OK button. Captions, text fields
 * and the block from DurchbruchFelder() are linked by position alone, and since fouling has a
 * combo box instead of a text field, Feldnummer bridges the gap.
 */
#include "FilterKohleDialog.h"

#include "Fall.h"
#include "FallDurchbruch.h"
#include "Zahlen.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

using namespace Qt::StringLiterals;

namespace {

struct TBeschriftung {
    const char* Text;
    const char* Einheit; // nullptr: the list's unit
};

// In the order of the fields.
constexpr std::array<TBeschriftung, FilterKohleFeld::Anzahl> Beschriftungen{{
    {"Filterdurchmesser", "m"},
    {"Schüttdichte", "kg/m³"},
    {"Korndurchmesser", "mm"},
    {"Scheinbare Korndichte", "kg/m³"},
    {"Kornporosität", "–"},
    {"Tortuosität", "–"},
    {"Formfaktor", "–"},
    {"Wassertemperatur", "°C"},
    {"SPDFR (Oberflächen- zu Porendiffusion)", "–"},
    {"Zielwert im Ablauf", nullptr},
    {"kf (eigener Wert)", "m/s"},
    {"Ds (eigener Wert)", "m²/s"},
    {"Dichte des Wassers (eigener Wert)", "kg/m³"},
    {"Viskosität des Wassers (eigener Wert)", "Pa s"},
}};

// The position in this array is also the index in the combo box: the constructor adds the entries
// in this order and Pruefen reads the choice back by index.
constexpr std::array<TFoulingWasser, 6> Waesser{
    TFoulingWasser::Keines,  TFoulingWasser::Rhein,  TFoulingWasser::Karlsruhe,
    TFoulingWasser::Portage, TFoulingWasser::Wausau, TFoulingWasser::Houghton};

// The field of each key of the block, fouling left out.
int Feldnummer(std::size_t feldImBlock) {
    // Entry 8 (Spdfr) keeps its number and entry 10 becomes field 9 (Zielwert). Entry 9 itself
    // would also give 8, so callers must leave the fouling entry out before they use the result.
    constexpr std::size_t foulingPlatz = 9;
    return static_cast<int>(feldImBlock < foulingPlatz ? feldImBlock : feldImBlock - 1);
}

} // namespace

TFilterKohleDialog::TFilterKohleDialog(const std::optional<TDurchbruchEingabe>& wert,
                                       const QString& trenner, const QString& einheit,
                                       QWidget* parent)
    : QDialog(parent), m_Trenner(trenner) {
    setWindowTitle(u"Filter und Kohle"_s);
    auto* formular = new QFormLayout;
    const std::string t = trenner.toStdString();
    for (std::size_t i = 0; i < Beschriftungen.size(); ++i) {
        auto* feld = new QLineEdit(this);
        const auto& b = Beschriftungen[i];
        auto* label =
            new QLabel(u"%1 [%2]:"_s.arg(QString::fromUtf8(b.Text),
                                         b.Einheit ? QString::fromUtf8(b.Einheit) : einheit),
                       this);
        label->setBuddy(feld);
        formular->addRow(label, feld);
        m_Felder.push_back(feld);
        // The combo box goes in after Spdfr so that its row stands where fouling stands in the
        // block. It has to exist before the stored value is filled in and before Pruefen runs.
        if (i == FilterKohleFeld::Spdfr) {
            Fouling = new QComboBox(this);
            for (const TFoulingWasser w : Waesser)
                Fouling->addItem(QString::fromUtf8(FoulingWasserName(w)));
            auto* foulingLabel = new QLabel(u"Wasser für das Fouling:"_s, this);
            foulingLabel->setBuddy(Fouling);
            formular->addRow(foulingLabel, Fouling);
        }
    }
    if (wert) {
        // The counter has to advance for the fouling entry too, which has neither pointer set;
        // otherwise the fields after it would receive their neighbour's value.
        for (std::size_t i = 0; const TDurchbruchFeld& feld : DurchbruchFelder()) {
            std::optional<double> zahl;
            if (feld.Pflicht != nullptr)
                zahl = (*wert).*feld.Pflicht;
            else if (feld.Frei != nullptr)
                zahl = (*wert).*feld.Frei;
            // An unset optional value leaves its field empty, and Pruefen reads an empty field
            // back as unset. The text uses the same separator that Pruefen parses with.
            if (zahl)
                Feld(Feldnummer(i))->setText(QString::fromStdString(KuerzesterText(*zahl, t)));
            ++i;
        }
        for (std::size_t i = 0; i < Waesser.size(); ++i)
            if (Waesser[i] == wert->Fouling)
                Fouling->setCurrentIndex(static_cast<int>(i));
    }

    LabelGrund = new QLabel(this);
    LabelGrund->setWordWrap(true);
    auto* hinweis = new QLabel(u"Leere eigene Werte: kf, Ds, Dichte und Viskosität kommen aus den "
                               u"Korrelationen und der Wassertemperatur. Ohne Zielwert gilt der "
                               u"Durchbruch von 5 %."_s,
                               this);
    hinweis->setWordWrap(true);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    KnopfOk = knoepfe->button(QDialogButtonBox::Ok);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(u"Abbrechen"_s);
    // A button with the action role emits neither accepted nor rejected, so the dialog stays open
    // and the filled values can still be edited.
    KnopfTypisch =
        knoepfe->addButton(u"Typische Werte (Beispielkohle F400)"_s, QDialogButtonBox::ActionRole);
    KnopfTypisch->setToolTip(u"Typische Werte einer Kornkohle aus dem veröffentlichten Beispiel "
                             u"des Modells (Filtrasorb 400, 12x40): Korndurchmesser 1,026 mm, "
                             u"scheinbare Dichte 803 kg/m³, Schüttdichte 449,3 kg/m³, "
                             u"Kornporosität 0,641, Tortuosität 1, Formfaktor 1,5, SPDFR 4."_s);
    KnopfEntfernen = knoepfe->addButton(u"Angaben entfernen"_s, QDialogButtonBox::ResetRole);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(KnopfTypisch, &QPushButton::clicked, this, [this] { TypischeWerte(); });
    // Closes the dialog even while OK is disabled, so invalid fields do not stand in the way of
    // removing the data. m_Eingabe is left as it is, so a caller has to ask Entfernt() before
    // using Eingabe().
    connect(KnopfEntfernen, &QPushButton::clicked, this, [this] {
        m_Entfernt = true;
        accept();
    });

    auto* aussen = new QVBoxLayout(this);
    aussen->addLayout(formular);
    aussen->addWidget(hinweis);
    aussen->addWidget(LabelGrund);
    aussen->addWidget(knoepfe);

    // Connected only after the fields are filled, so Pruefen does not run for each value set
    // above; the single call below sets the first state.
    for (QLineEdit* feld : m_Felder)
        connect(feld, &QLineEdit::textChanged, this, [this] { Pruefen(); });
    connect(Fouling, &QComboBox::currentIndexChanged, this, [this] { Pruefen(); });
    Pruefen();
}

std::optional<TDurchbruchEingabe> TFilterKohleDialog::Eingabe() const {
    return m_Eingabe;
}

// The # stands for the decimal separator: with a comma, 449#3 becomes 449,3. Each text that
// changes triggers Pruefen, so input and reason are up to date when this returns.
void TFilterKohleDialog::TypischeWerte() {
    const std::pair<int, const char*> werte[] = {
        {FilterKohleFeld::Schuettdichte, "449#3"},
        {FilterKohleFeld::Korndurchmesser, "1#026"},
        {FilterKohleFeld::ScheinbareDichte, "803"},
        {FilterKohleFeld::Kornporositaet, "0#641"},
        {FilterKohleFeld::Tortuositaet, "1"},
        {FilterKohleFeld::Formfaktor, "1#5"},
        {FilterKohleFeld::Spdfr, "4"},
    };
    for (const auto& [nummer, text] : werte)
        Feld(nummer)->setText(QString::fromUtf8(text).replace(u'#', m_Trenner));
    // The water's temperature and the filter's size belong to the site, not to the carbon:
    // filled only where nothing stands yet.
    if (Feld(FilterKohleFeld::Temperatur)->text().isEmpty())
        Feld(FilterKohleFeld::Temperatur)->setText(u"10"_s);
}

void TFilterKohleDialog::Pruefen() {
    // Cleared first, so that a field that has become invalid cannot leave an older input behind
    // for Eingabe().
    m_Eingabe.reset();
    m_Grund.clear();
    TDurchbruchEingabe e;
    const std::string t = m_Trenner.toStdString();
    for (std::size_t i = 0; const TDurchbruchFeld& feld : DurchbruchFelder()) {
        const std::size_t platz = i++;
        // This is the fouling entry, read from the combo box after the loop. The position has
        // already been advanced, so skipping here keeps the later entries aligned.
        if (feld.Pflicht == nullptr && feld.Frei == nullptr)
            continue;
        const int nummer = Feldnummer(platz);
        const QString text = Feld(nummer)->text().trimmed();
        const QString name =
            QString::fromUtf8(Beschriftungen[static_cast<std::size_t>(nummer)].Text);
        // An empty required field is a problem, an empty optional one just stays unset in e. Only
        // the first problem is kept, hence the test for an empty m_Grund.
        if (text.isEmpty()) {
            if (feld.Pflicht != nullptr && m_Grund.isEmpty())
                m_Grund = u"%1: bitte einen Wert eingeben."_s.arg(name);
            continue;
        }
        const std::optional<double> zahl = TextZuDouble(text.toStdString(), t);
        // Both texts go into one arg call, so a typed %1 is shown as it is and not replaced.
        if (!zahl) {
            if (m_Grund.isEmpty())
                m_Grund = u"%1: „%2“ ist keine Zahl."_s.arg(name, text);
            continue;
        }
        if (feld.Pflicht != nullptr)
            e.*feld.Pflicht = *zahl;
        else
            e.*feld.Frei = *zahl;
    }
    // A combo box without a selection reports -1; max turns that into entry 0, Keines, instead of
    // an index at which at() would throw.
    e.Fouling = Waesser.at(static_cast<std::size_t>(std::max(0, Fouling->currentIndex())));
    // Runs only when all texts could be read, because e is incomplete otherwise. The result for
    // this bed serves just to learn whether the inputs are accepted and, if not, why.
    if (m_Grund.isEmpty()) {
        // The model's own checks of the inputs, on a bed of any workable size.
        const TDurchbruchBettErgebnis bett = DurchbruchBett(e, 100.0, 1000.0);
        if (!bett.Bett)
            m_Grund = QString::fromStdString(bett.Grund);
        else
            m_Eingabe = e;
    }
    LabelGrund->setText(m_Grund);
    LabelGrund->setVisible(!m_Grund.isEmpty());
    KnopfOk->setEnabled(m_Eingabe.has_value());
}
