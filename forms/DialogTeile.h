#pragma once
// Parts that the small input dialogs share.

class QDialog;
class QDialogButtonBox;
class QLabel;
class QWidget;

// The line below a dialog's fields that names what is wrong with them; hidden while nothing is.
QLabel* Fehlerzeile(QWidget* eltern);

// "OK" and "Abbrechen", wired to the dialog's accept and reject.
QDialogButtonBox* OkAbbrechenKnoepfe(QDialog* dialog);
