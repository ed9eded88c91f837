#pragma once
// What a JSON text holds, found in one pass over its bytes before any reader builds it in
// memory: how many values, how many of them arrays or objects, how deeply they nest, and the
// first key that stands twice in one object.
//
// Qt's reader keeps the last of two equal keys without a word, though which value was meant is
// unknown; and it builds every value as an element of 16 bytes and every array or object as a
// block of its own, so that a file of a million tiny arrays costs ten times its size and more.
// The program's readers of JSON files ask here first. The pass is linear in the text and needs
// no valid JSON: it only counts, and the reader that follows names the faults.

#include <QByteArray>
#include <QString>
#include <optional>

struct TJsonUmfang {
    qsizetype Werte = 0;     // every value: numbers, texts, true/false/null, arrays, objects
    qsizetype Behaelter = 0; // arrays and objects
    int Tiefe = 0;           // the deepest nesting: 1 for the document's own object
    // The first key that stands twice in one object, as Qt reads it ("\u0061" is "a").
    std::optional<QString> DoppelterSchluessel;
};

// Qt's reader refuses anything nested deeper than this; the pass stops there too, so that a file
// of nothing but opening brackets costs no memory per bracket. Tiefe then reads one more.
inline constexpr int JsonGroessteTiefe = 1024;

TJsonUmfang JsonUmfang(const QByteArray& json);

// The German sentence for a key that stands twice, shared by every file's reader; a long key
// is shortened.
QString DoppelterSchluesselText(const QString& schluessel);
