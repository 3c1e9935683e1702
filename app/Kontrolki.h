#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>
#include <initializer_list>

class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class QWidget;

// An action of a window: its object name, and a shortcut, when given, that
// acts anywhere in that window but not in the windows above it.
QAction* NowaAkcja(QWidget* okno, const QString& nazwa, const QString& tytul, const QKeySequence& skrot = {});

// A label tied to its field; the field is named by the label's text on the
// accessibility bus, and keeps its text clean (CzystyTekstPola).
QLabel* EtykietaPola(const QString& tekst, QWidget* pole);

// A line or text field drops what is pasted into it that would steer the
// display: control characters (a text field keeps its line breaks) and
// direction overrides. A field with a validator is left to it.
void CzystyTekstPola(QWidget* pole);

// Tab goes from each widget to the next, in the order given.
void KolejnoscTab(std::initializer_list<QWidget*> kolejne);

// A button with the action's picture and text that runs the action and
// follows its state; the action's text is its accessible name.
QToolButton* PrzyciskAkcji(QAction* akcja, const QString& nazwa);

// Shows a model's current row in the grid, in the column the cursor is in
// (or the given one), and scrolls to it; no current row with none.
void PokazBiezacyWSiatce(QTableView* siatka, int wiersz, int kolumnaPoczatkowa);

// A button with its object name and its text as the accessible name.
QPushButton* NowyPrzycisk(const QString& nazwa, const QString& tekst);

// The OK and Anuluj buttons of a dialog at the right of a row. OK is the
// default button: Enter in a field presses it, never Anuluj.
struct PrzyciskiDialogu {
    QPushButton* ok;
    QPushButton* anuluj;
    QHBoxLayout* rzad;
};
PrzyciskiDialogu NowePrzyciskiDialogu();

// Enter on a focused button presses that button, in the window given:
// push buttons become auto-default (in a dialog the focused one is then
// the default, Qt's own rule), tool buttons, which know only Space, learn
// Enter too. Enter in a field still presses the window's default button;
// check boxes and radio buttons count as fields. Called once the window's
// buttons are made.
void EnterNaPrzyciskach(QWidget* okno);

// A short hint under a field (or a row of fields): small, dark red,
// word-wrapped, hidden while it has nothing to say.
QLabel* NowaUwaga(const QString& nazwa);
void PokazUwage(QLabel* uwaga, const QString& tekst);
// Keeps the hint under a row of text fields: what the dialog's rule says,
// then each field whose text has reached its length limit, named by its
// label. Follows every change of the fields.
void UwagiPol(QLabel* uwaga, std::initializer_list<QLineEdit*> pola, const std::function<QString()>& regula = {});
