#include "notes/KomorkaListyNot.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QWidget>

KomorkaListyNot::KomorkaListyNot(QObject* rodzic) : QStyledItemDelegate(rodzic) {}

QStringList KomorkaListyNot::LinieKomorki(const QString& tekst, const QFont& czcionka, int szerokosc, int ile)
{
    QStringList linie;
    if (szerokosc <= 0 || ile <= 0)
        return linie;
    const QFontMetrics fm(czcionka);
    const QChar wielokropek(0x2026);
    // Line breaks as stored (CR LF) and as views hand them over (U+2028).
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').replace(QChar::LineSeparator, u'\n');
    const QStringList akapity = t.split(u'\n');
    QTextOption zawijanie;
    zawijanie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (int a = 0; a < akapity.size(); ++a) {
        const QString& akapit = akapity[a];
        // The lines of the paragraph as the width wraps it: (start, length).
        QList<QPair<int, int>> kawalki;
        QTextLayout uklad(akapit, czcionka);
        uklad.setTextOption(zawijanie);
        uklad.beginLayout();
        for (QTextLine l = uklad.createLine(); l.isValid(); l = uklad.createLine()) {
            l.setLineWidth(szerokosc);
            kawalki << qMakePair(l.textStart(), l.textLength());
        }
        uklad.endLayout();
        if (kawalki.isEmpty())
            kawalki << qMakePair(0, 0);
        for (int k = 0; k < kawalki.size(); ++k) {
            const bool dalej = k + 1 < kawalki.size() || a + 1 < akapity.size();
            if (linie.size() == ile - 1 && dalej) {
                // The last line there is room for: the rest of its paragraph,
                // elided, and an ellipsis for the lines that do not show.
                QString reszta = akapit.mid(kawalki[k].first);
                if (k + 1 == kawalki.size())
                    reszta += wielokropek;
                linie << fm.elidedText(reszta, Qt::ElideRight, szerokosc);
                return linie;
            }
            linie << akapit.mid(kawalki[k].first, kawalki[k].second);
        }
    }
    return linie;
}

int KomorkaListyNot::szerokoscDlaTekstu(const QString& tekst, const QWidget* widok) const
{
    // The margins paint() keeps around the text: as last painted, or
    // before that its own ones (the style gives the text the whole cell).
    int wciecie = wciecie_;
    if (wciecie < 0)
        wciecie = 2 * (widok->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widok) + 1);
    return widok->fontMetrics().horizontalAdvance(tekst) + wciecie + 2;
}

void KomorkaListyNot::paint(QPainter* malarz, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const
{
    QStyleOptionViewItem o = opcje;
    initStyleOption(&o, indeks);
    const QString tekst = indeks.data(Qt::DisplayRole).toString();
    // Background, selection and focus as the style draws them; the text
    // is ours.
    o.text.clear();
    const QWidget* widok = o.widget;
    QStyle* styl = widok ? widok->style() : QApplication::style();
    styl->drawControl(QStyle::CE_ItemViewItem, &o, malarz, widok);
    // The text's place with the margins the style keeps for it.
    const int margines = styl->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widok) + 1;
    const QRect obszar = styl->subElementRect(QStyle::SE_ItemViewItemText, &o, widok).adjusted(margines, 0, -margines, 0);
    wciecie_ = o.rect.width() - obszar.width();
    const QStringList linie = LinieKomorki(tekst, o.font, obszar.width(), linie_);
    if (linie.isEmpty())
        return;

    const QPalette::ColorGroup grupa = !(o.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (o.state & QStyle::State_Active) ? QPalette::Normal
                                                                          : QPalette::Inactive;
    malarz->save();
    malarz->setClipRect(obszar);
    malarz->setFont(o.font);
    malarz->setPen(o.palette.color(grupa, (o.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                              : QPalette::Text));
    const QFontMetrics fm(o.font);
    const Qt::Alignment poziomo = o.displayAlignment & Qt::AlignHorizontal_Mask;
    int y = obszar.top();
    for (const QString& l : linie) {
        malarz->drawText(QRect(obszar.left(), y, obszar.width(), fm.height()), int(poziomo | Qt::AlignTop), l);
        y += fm.lineSpacing();
    }
    malarz->restore();
}
