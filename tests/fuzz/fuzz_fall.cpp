// Case files read and written. An arbitrary document is checked as a case file; one that is
// accepted is written through the case-file writer and must read back as the very same case,
// and the file must be exactly what the writer makes of it. The document is also handed to the
// writer as the results block of a fixed case (when it is a JSON object): whatever texts, keys
// and nesting it holds, the file written must read back as that case, and hold the block as it
// was. Every write replaces the file of the round before, which holds the raw input.
#include "Fall.h"
#include "FallDatei.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <variant>

namespace {

QByteArray Inhalt(const QString& name) {
    QFile datei(name);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

bool GleichBisAufsBit(const TFall& a, const TFall& b) {
    if (a.Liste != b.Liste || a.AKInhalt != b.AKInhalt ||
        std::memcmp(&a.Volumenstrom, &b.Volumenstrom, sizeof(double)) != 0 ||
        std::memcmp(&a.Preis, &b.Preis, sizeof(double)) != 0 ||
        a.Konzentrationen.size() != b.Konzentrationen.size())
        return false;
    for (std::size_t i = 0; i < a.Konzentrationen.size(); ++i)
        if (a.Konzentrationen[i].Stoff != b.Konzentrationen[i].Stoff ||
            std::memcmp(&a.Konzentrationen[i].Wert, &b.Konzentrationen[i].Wert, sizeof(double)) !=
                0)
            return false;
    return true;
}

// Writes `fall` with `ergebnisse` over the raw input and reads it back.
void Rundreise(const QString& name, const QByteArray& roh, const TFall& fall,
               const QJsonObject& ergebnisse) {
    QFile vorher(name);
    if (!vorher.open(QIODevice::WriteOnly) || vorher.write(roh) != roh.size())
        std::abort();
    vorher.close();
    if (FallSchreiben(name, fall, ergebnisse))
        std::abort();
    const QByteArray geschrieben = Inhalt(name);
    if (geschrieben != FallAlsJson(fall, ergebnisse))
        std::abort();
    const std::variant<TFall, QString> gelesen = FallLesen(name);
    if (!std::holds_alternative<TFall>(gelesen) ||
        !GleichBisAufsBit(std::get<TFall>(gelesen), fall))
        std::abort();
    if (QJsonDocument::fromJson(geschrieben).object().value(QStringLiteral("ergebnisse")) !=
        (ergebnisse.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(ergebnisse)))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    InitStofflisten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static QTemporaryDir ordner;
    if (!ordner.isValid())
        std::abort();
    const QString name = ordner.filePath(QStringLiteral("fall.aktivkohle"));
    const QByteArray roh(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));

    const std::variant<TFall, QString> fall = FallAusJson(roh);
    if (const TFall* gueltig = std::get_if<TFall>(&fall)) {
        // Read back as written: with every substance of its list.
        const auto voll = FallAusJson(FallAlsJson(*gueltig));
        if (!std::holds_alternative<TFall>(voll))
            std::abort();
        Rundreise(name, roh, std::get<TFall>(voll), {});
    } else if (std::get<QString>(fall).isEmpty()) {
        std::abort();
    }

    const QJsonDocument dokument = QJsonDocument::fromJson(roh);
    if (dokument.isObject()) {
        TFall fest;
        fest.Liste = TListe::CKWBTX;
        fest.Konzentrationen = {{"Benzol", 50}};
        const auto voll = FallAusJson(FallAlsJson(fest));
        Rundreise(name, roh, std::get<TFall>(voll), dokument.object());
    }
    return 0;
}
