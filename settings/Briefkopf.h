#pragma once
// The user's letterhead for the design report, kept beside the other settings (the same
// registry key on Windows, the same INI file elsewhere) in a section "Briefkopf" of its own.
// Nothing is written until the user sets one, so the settings of a user who never does stay
// exactly as they were.

#include <QString>
#include <QStringList>

struct TBriefkopfAblage {
    QString Firma;
    QStringList Zeilen;
    QString Logo; // file name of the logo
};

TBriefkopfAblage BriefkopfLesen();

// False when it could not be written; the stored letterhead then stays as it was.
bool BriefkopfSchreiben(const TBriefkopfAblage& kopf);
