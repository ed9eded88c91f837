#pragma once
// The store of the sections beside the eight values' [General] section (the files opened
// last, the letterhead): the same file or registry key as the main store. Closing the main
// window writes [General] anew and keeps the other sections as they stand.

#include <QSettings>
#include <memory>

std::unique_ptr<QSettings> AbschnittsAblage();

// A settings file over the size limit counts as damaged: start-up moves it aside unread. The
// sections are read while the window is built, before that, and QSettings would parse every
// byte of it, so they leave such a file alone too. A pipe or a device under the name is never
// opened: QSettings would wait on the pipe for a writer or read the device without end.
bool AbschnittsAblageBeschaedigt();
