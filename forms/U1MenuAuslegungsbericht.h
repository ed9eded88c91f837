#pragma once
// The design report in the main window's menus: "Datei" gets "Projektangaben…" and the
// report as PDF, as preview and printed; "Optionen" gets "Briefkopf…". Nothing else of the
// window changes.

#include "Auslegungsbericht.h"

class TForm1;

void AuslegungsberichtMenueEinrichten(TForm1& fenster);

// The report of the window's case after a fresh pass, with the stored letterhead and today's
// date; a German message where the window holds no case (a field that is no number).
std::variant<TAuslegungsDaten, QString> AuslegungsDatenDesFensters(TForm1& fenster);

// The name the report's file is proposed under: the case file's name, else the project.
QString FallnameDesFensters(const TForm1& fenster);

// The letterhead as the settings keep it.
TBriefkopf GespeicherterBriefkopf();
