#pragma once

#include <QStyledItemDelegate>

class QFont;

// Draws a cell of the note list in at most as many lines as a row holds
// (one or two): a text with more lines, or one that wraps further, shows
// its first lines and ends the last one with an ellipsis; nothing of a
// further line ever shows.
class KomorkaListyNot : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit KomorkaListyNot(QObject* rodzic = nullptr);

    void ustawLinie(int linie) { linie_ = linie; }
    int linie() const { return linie_; }

    // The lines a cell shows of a text: its lines wrapped at the width,
    // at most 'ile', the last one elided when text is left over.
    static QStringList LinieKomorki(const QString& tekst, const QFont& czcionka, int szerokosc, int ile);

    // The column width in the view that shows tekst whole on one line.
    int szerokoscDlaTekstu(const QString& tekst, const QWidget* widok) const;

    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;

private:
    int linie_ = 2;
    mutable int wciecie_ = -1;  // cell width less the text's, as painted
};
