#include "TessavoAktivkohleBeladungInfo.h"

TFormInformationen::TFormInformationen(QWidget* parent) : QWidget(parent, Qt::Window) {}
