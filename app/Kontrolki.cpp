#include "app/Kontrolki.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QWidget>

QAction* NowaAkcja(QWidget* okno, const QString& nazwa, const QString& tytul, const QKeySequence& skrot)
{
    auto* a = new QAction(tytul, okno);
    a->setObjectName(nazwa);
    if (!skrot.isEmpty()) {
        a->setShortcut(skrot);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    okno->addAction(a);
    return a;
}

QLabel* EtykietaPola(const QString& tekst, QWidget* pole)
{
    auto* l = new QLabel(tekst);
    l->setBuddy(pole);
    pole->setAccessibleName(QString(tekst).remove(u'&'));
    return l;
}

void KolejnoscTab(std::initializer_list<QWidget*> kolejne)
{
    QWidget* poprzedni = nullptr;
    for (QWidget* w : kolejne) {
        if (poprzedni)
            QWidget::setTabOrder(poprzedni, w);
        poprzedni = w;
    }
}

QToolButton* PrzyciskAkcji(QAction* akcja, const QString& nazwa)
{
    auto* b = new QToolButton;
    b->setObjectName(nazwa);
    b->setDefaultAction(akcja);
    b->setAccessibleName(akcja->text().remove(u'&'));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setMinimumWidth(90);
    return b;
}

void PokazBiezacyWSiatce(QTableView* siatka, int wiersz, int kolumnaPoczatkowa)
{
    if (wiersz < 0) {
        siatka->setCurrentIndex({});
        return;
    }
    const QModelIndex teraz = siatka->currentIndex();
    const QModelIndex i = siatka->model()->index(wiersz, teraz.isValid() ? teraz.column() : kolumnaPoczatkowa);
    if (teraz.row() != wiersz)
        siatka->setCurrentIndex(i);
    siatka->scrollTo(i);
}

QPushButton* NowyPrzycisk(const QString& nazwa, const QString& tekst)
{
    auto* p = new QPushButton(tekst);
    p->setObjectName(nazwa);
    p->setAccessibleName(QString(tekst).remove(u'&'));
    return p;
}

PrzyciskiDialogu NowePrzyciskiDialogu()
{
    PrzyciskiDialogu p{NowyPrzycisk(QStringLiteral("bbtnOK"), QStringLiteral("OK")),
                       NowyPrzycisk(QStringLiteral("bbtnAnuluj"), QStringLiteral("Anuluj")), new QHBoxLayout};
    p.ok->setDefault(true);
    p.anuluj->setAutoDefault(false);
    p.rzad->addStretch(1);
    p.rzad->addWidget(p.ok);
    p.rzad->addWidget(p.anuluj);
    return p;
}
