#pragma once
// Entries of the library as a CSV table, so that a spreadsheet of isotherms can be brought in
// and taken out. The batch program's conventions: UTF-8, the German dialect with ';' and a
// decimal comma (with a byte-order mark, as spreadsheets there expect), the international one
// with ',' and a decimal point; reading tells the dialect from the header line. The header
// names the columns by the library file's keys ("name;medium;k;n;cas;formel;..."), in any
// order; only name, medium, k and n must be there.
//
// A text cell that begins with = + - @, a tab or a carriage return would be taken for a
// formula by a spreadsheet; it is written with a leading apostrophe as the batch program
// writes it (a signed number stays as it is), and reading takes the apostrophe off again, so a
// table exported and imported unchanged gives the same entries.

#include "Csv.h"
#include "Stoff.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

QByteArray StoffeAlsCsv(const std::vector<const TStoff*>& stoffe, const TCsvDialekt& dialekt);

struct TCsvEinfuhr {
    std::vector<TStoff> Stoffe; // the rows without faults, in the table's order
    // Every fault, one German sentence each, naming the line ("Zeile 4: ..."); a missing
    // column leaves no entries at all.
    QStringList Fehler;
};

// Each row is checked on its own, as the editor checks typed fields; whether the entries fit
// into a library (names taken) is the caller's check when it adds them.
TCsvEinfuhr StoffeAusCsv(const QByteArray& csv);
