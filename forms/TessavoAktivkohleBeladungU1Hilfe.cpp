// Help and links of the main window: the hint switch, the information window, the web page
// and the e-mail address of the maker.

#include "TessavoAktivkohleBeladungU1.h"

void TForm1::Hilfezeilenabschalten1Click() {}

void TForm1::BitBtnHilfeClick() {}

void TForm1::LabelWebseitenClick() {}

void TForm1::LabelEmailClick() {}
