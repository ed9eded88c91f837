#include "DateiZugriff.h"

#include "SicheresSchreiben.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QVariant>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

QString Schluessel(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The whole text must be the number; from_chars ignores the locale, so a German system
// writes and reads the same file as any other.
template <typename T> bool GanzLesen(const QByteArray& text, T& wert) {
    const char* ende = text.constData() + text.size();
    const auto [rest, fehler] = std::from_chars(text.constData(), ende, wert);
    return fehler == std::errc() && rest == ende && !text.isEmpty();
}

template <typename T> QString AlsText(T wert) {
    char puffer[32];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
    (void)fehler; // 32 characters hold every double and int32 in their shortest form
    return QString::fromLatin1(puffer, ende - puffer);
}

// A section header QSettings reads as a section of that very name: letters, digits and a few
// marks, nothing it would decode. "General" in any case is the section of the values.
bool AndererAbschnitt(const QByteArray& kopf) {
    if (kopf.size() < 3 || !kopf.startsWith('[') || !kopf.endsWith(']'))
        return false;
    const QByteArray name = kopf.mid(1, kopf.size() - 2);
    for (const char c : name) {
        const bool schlicht = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                              (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (!schlicht)
            return false;
    }
    return name.toLower() != "general";
}

// The reason added to a message about the settings file when a pipe or a device stands
// under its name: ". Unter dem Namen der Einstellungsdatei „…“ steht …; <folge>".
std::string KeineGewoehnlicheDatei(const QString& datei, const QString& folge) {
    return QStringLiteral(". Unter dem Namen der Einstellungsdatei „%1“ steht keine gewöhnliche "
                          "Datei (sondern etwa ein Gerät oder eine Pipe); %2")
        .arg(QDir::toNativeSeparators(datei), folge)
        .toStdString();
}

} // namespace

QByteArray AndereAbschnitte(const QByteArray& inhalt) {
    QByteArray ergebnis;
    bool behalten = false;
    qsizetype anfang = 0;
    while (anfang < inhalt.size()) {
        // One line with its end: "\n", "\r\n" or a lone "\r", as QSettings splits lines.
        qsizetype ende = anfang;
        while (ende < inhalt.size() && inhalt[ende] != '\n' && inhalt[ende] != '\r')
            ++ende;
        const QByteArray zeile = inhalt.mid(anfang, ende - anfang);
        if (ende < inhalt.size())
            ende += inhalt[ende] == '\r' && ende + 1 < inhalt.size() && inhalt[ende + 1] == '\n'
                        ? 2
                        : 1;
        const QByteArray kopf = zeile.trimmed();
        if (kopf.startsWith('['))
            behalten = AndererAbschnitt(kopf);
        if (behalten) {
            ergebnis += inhalt.mid(anfang, ende - anfang);
            if (ende == inhalt.size() && !ergebnis.endsWith('\n') && !ergebnis.endsWith('\r'))
                ergebnis += '\n';
        }
        anfang = ende;
    }
    return ergebnis;
}

QString BeiseiteName(const QString& datei, const QString& grund) {
    const QFileInfo info(datei);
    const QString vorne = info.absolutePath() + u'/' + info.completeBaseName() + u'.' + grund +
                          u'-' +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = vorne + QStringLiteral(".ini");
    for (int i = 2; QFileInfo::exists(name); ++i)
        name = vorne + u'-' + QString::number(i) + QStringLiteral(".ini");
    return name;
}

TDateiZugriff::TDateiZugriff(QString datei) : m_datei(std::move(datei)) {}

bool TDateiZugriff::SchluesselOeffnen(bool anlegen) {
    m_zeilen.clear();
    m_settings.reset();
    if (anlegen)
        return true;
    const QFileInfo info(m_datei);
    switch (DateiArt(m_datei)) {
    case TDateiArt::Fehlt:
    case TDateiArt::Ordner:
        return false;
    case TDateiArt::Andere:
        // A pipe or a device under the name would hold up the start or never end; it is not
        // opened, and not moved aside either: it is not the program's.
        throw TEinstellungsFehler(
            TextFehlerBeimHolen(EinstellungsTabelle.front().Name) +
            KeineGewoehnlicheDatei(m_datei, QStringLiteral("sie wird nicht gelesen")));
    case TDateiArt::Regulaer:
        break;
    }
    if (info.size() > EinstellungsDateiGrenze) {
        // Far more than the store ever writes: not read (that would freeze the start and take
        // memory without end), but kept for the user under a name that says why.
        QFile::rename(m_datei, BeiseiteName(m_datei, QStringLiteral("zu-gross")));
        throw TEinstellungsFehler(TextFehlerBeimHolen(EinstellungsTabelle.front().Name));
    }
    m_settings = std::make_unique<QSettings>(m_datei, QSettings::IniFormat);
    // A file that cannot be read counts as a key that does not open. A file with lines
    // QSettings cannot parse still gives the values it could (a format error), so one
    // damaged line does not cost all the settings.
    return m_settings->status() != QSettings::AccessError;
}

bool TDateiZugriff::WertVorhanden(std::string_view name) {
    return m_settings && m_settings->contains(Schluessel(name));
}

QString TDateiZugriff::WertText(std::string_view name) const {
    if (!m_settings)
        throw TEinstellungsFehler(TextFehlerBeimHolen(name));
    // QSettings turns a text with a comma into a list, and "@..." texts into other types;
    // none of them is a number.
    const QVariant wert = m_settings->value(Schluessel(name));
    if (wert.typeId() != QMetaType::QString)
        throw TEinstellungsFehler(TextUngueltigerDatentyp(name));
    return wert.toString();
}

double TDateiZugriff::DoubleLesen(std::string_view name) {
    double wert = 0.0;
    // "nan" and "inf" read as numbers but are no price or flow.
    if (!GanzLesen(WertText(name).toLatin1(), wert) || !std::isfinite(wert))
        throw TEinstellungsFehler(TextUngueltigerDatentyp(name));
    return wert;
}

std::int32_t TDateiZugriff::IntegerLesen(std::string_view name) {
    std::int32_t wert = 0;
    if (!GanzLesen(WertText(name).toLatin1(), wert))
        throw TEinstellungsFehler(TextUngueltigerDatentyp(name));
    return wert;
}

void TDateiZugriff::Schreiben(std::string_view name, const QString& text) {
    m_zeilen.emplace_back(std::string(name), text.toLatin1());
}

void TDateiZugriff::DoubleSchreiben(std::string_view name, double wert) {
    Schreiben(name, AlsText(wert));
}

void TDateiZugriff::IntegerSchreiben(std::string_view name, std::int32_t wert) {
    Schreiben(name, AlsText(wert));
}

void TDateiZugriff::SchreibFehler() const {
    std::string text = TextFehlerBeimSetzen(m_zeilen.empty() ? EinstellungsTabelle.front().Name
                                                             : m_zeilen.front().first);
    // The common failures (a full disk, a missing folder) keep their one line; a file that is
    // none gets the reason too, since nothing the user did at the close explains it.
    if (DateiArt(m_datei) == TDateiArt::Andere)
        text += KeineGewoehnlicheDatei(m_datei, QStringLiteral("sie wird nicht überschrieben"));
    throw TEinstellungsFehler(text);
}

namespace {

// Takes the lock of the settings file. Two copies writing at once take turns; a lock left by
// a crashed copy is taken over after a short while, so no write hangs on it.
bool Sperren(QLockFile& sperre) {
    sperre.setStaleLockTime(EinstellungsSperreVeraltet);
    return sperre.tryLock(EinstellungsSperreWarten);
}

// The old file's contents, or nothing where there is none or it is too large to read.
QByteArray BisherigerInhalt(const QString& datei) {
    QFile lesen(datei);
    if (ZumLesenOeffnen(lesen) || lesen.size() > EinstellungsDateiGrenze)
        return {};
    return lesen.read(EinstellungsDateiGrenze);
}

// Replaces `datei` by `inhalt`, and only once it is written whole: on any failure the old file
// stays exactly as it was.
bool GanzErsetzen(const QString& datei, const QByteArray& inhalt) {
    const QFileInfo alt(datei);
    const bool altVorhanden = alt.isFile();
    const qint64 altGroesse = alt.size();
    const QDateTime altZeit = alt.lastModified();

    // Checked to the last byte before the rename, and never through to a device or a pipe
    // a link may point to.
    if (SicherSchreiben(datei, inhalt))
        return false;

    // QSettings in this process may still hold the old file, known by its size and time
    // stamp: a new file of the same size in the same millisecond gets a later time stamp, so
    // that a read after this write sees it.
    const QFileInfo geschrieben(datei);
    if (altVorhanden && geschrieben.size() == altGroesse && geschrieben.lastModified() == altZeit) {
        QFile zeit(datei);
        if (zeit.open(QIODevice::ReadOnly))
            zeit.setFileTime(altZeit.addMSecs(1), QFileDevice::FileModificationTime);
    }
    return true;
}

} // namespace

void TDateiZugriff::Abschliessen() {
    if (!QDir().mkpath(QFileInfo(m_datei).absolutePath()))
        SchreibFehler();
    QLockFile sperre(m_datei + QStringLiteral(".lock"));
    if (!Sperren(sperre))
        SchreibFehler();

    // What the user put into other sections stays; a file too large to read is not looked at.
    const QByteArray andere = AndereAbschnitte(BisherigerInhalt(m_datei));
    QByteArray inhalt = "[General]\n";
    for (const auto& [name, text] : m_zeilen)
        inhalt += QByteArray::fromStdString(name) + '=' + text + '\n';
    // The file must stay readable at the next start.
    if (inhalt.size() + andere.size() <= EinstellungsDateiGrenze)
        inhalt += andere;
    if (!GanzErsetzen(m_datei, inhalt))
        SchreibFehler();
}

bool AbschnittErsetzen(const QString& datei, const QByteArray& abschnitt) {
    const qsizetype zeilenende = abschnitt.indexOf('\n');
    const QByteArray kopf = abschnitt.left(zeilenende).trimmed();
    if (!kopf.startsWith('[') || !kopf.endsWith(']'))
        return false;
    if (QFileInfo(datei).size() > EinstellungsDateiGrenze ||
        !QDir().mkpath(QFileInfo(datei).absolutePath()))
        return false;
    QLockFile sperre(datei + QStringLiteral(".lock"));
    if (!Sperren(sperre))
        return false;

    // Every line stays as it stands but those of the section replaced, which goes to the end.
    const QByteArray alt = BisherigerInhalt(datei);
    QByteArray inhalt;
    bool ersetzt = false;
    qsizetype anfang = 0;
    while (anfang < alt.size()) {
        qsizetype ende = alt.indexOf('\n', anfang);
        ende = ende < 0 ? alt.size() : ende + 1;
        const QByteArray zeile = alt.mid(anfang, ende - anfang);
        if (zeile.trimmed().startsWith('['))
            ersetzt = zeile.trimmed() == kopf;
        if (!ersetzt) {
            inhalt += zeile;
            if (ende == alt.size() && !inhalt.endsWith('\n'))
                inhalt += '\n';
        }
        anfang = ende;
    }
    inhalt += abschnitt;
    if (inhalt.size() > EinstellungsDateiGrenze)
        return false;
    return GanzErsetzen(datei, inhalt);
}
