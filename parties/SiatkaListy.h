#pragma once

#include <QObject>

#include <QList>

class QAction;
class QMenu;
class QTableView;
class ModelOknaStron;

// The look the list windows share: read-only, one whole row selected, the
// selection shown also without focus, movable and resizable columns.
void UstawSiatkeListy(QTableView* siatka);

// Routes the keys typed in a list grid: Enter chooses, a character goes to
// the incremental search, Backspace shortens it. A double-click anywhere in
// the grid chooses as well.
class KlawiszeSiatki : public QObject {
    Q_OBJECT
public:
    explicit KlawiszeSiatki(QTableView* siatka);

signals:
    void enter();
    void znak(QChar znak);
    void cofnij();
    void podwojneKlikniecie();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QTableView* siatka_;
    // Kept from the start: the filter also sees the events of a grid that
    // is being destroyed, when it is no longer a view to ask.
    QWidget* widok_;
};

// Binds a list grid to its window model: the grid's current row is the
// model's, typed characters and Backspace go to the incremental search.
// Enter and the double-click are the window's, through the returned filter.
KlawiszeSiatki* PowiazSiatke(QTableView* siatka, ModelOknaStron& model);

// The grid's context menu with these commands.
QMenu* MenuKontekstowe(QTableView* siatka, const QList<QAction*>& akcje);
