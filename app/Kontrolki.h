#pragma once

#include <QKeySequence>
#include <QString>

#include <initializer_list>

class QAction;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;
class QToolButton;
class QWidget;

// An action of a window: its object name, and a shortcut, when given, that
// acts anywhere in that window but not in the windows above it.
QAction* NowaAkcja(QWidget* okno, const QString& nazwa, const QString& tytul, const QKeySequence& skrot = {});

// A label tied to its field; the field is named by the label's text on the
// accessibility bus.
QLabel* EtykietaPola(const QString& tekst, QWidget* pole);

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
// default button; Enter in a field never reaches Anuluj.
struct PrzyciskiDialogu {
    QPushButton* ok;
    QPushButton* anuluj;
    QHBoxLayout* rzad;
};
PrzyciskiDialogu NowePrzyciskiDialogu();
