/*
 * Opens each window that okna() lists and looks, at three sizes, for controls that overlap, reach
 * outside their frame or are squeezed too low. The hints get long texts and the layout is settled
 * before anything is measured. The geometry check returns descriptions of what it finds, and an
 * empty list passes. When an environment variable names a folder, the same run saves a picture of
 * each window at each size.
 */
#include "OknaDoTestow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

namespace {

class UkladOkien : public OknaDoTestow { };

// What the user sees as one control; what lies inside a list, a text area,
// a spin box or a combo box belongs to it.
bool kontrolka(QWidget* w)
{
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w)
        || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractScrollArea*>(w)
        || qobject_cast<QProgressBar*>(w);
}

bool wewnatrzZlozonej(QWidget* w, QWidget* okno)
{
    // Starts at the parent, so a list or a combo box is not counted as lying inside itself, and
    // stops at the window.
    for (QWidget* p = w->parentWidget(); p && p != okno; p = p->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(p) || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p)
            || qobject_cast<QLineEdit*>(p))
            return true;
    return false;
}

// Every hint under or beside a field says something long, so that the
// room it takes when it speaks is there in the layout.
void pokazUwagi(QWidget* okno)
{
    for (QLabel* l : okno->findChildren<QLabel*>()) {
        const QString nazwa = l->objectName();
        if (!nazwa.startsWith(QStringLiteral("lblUwaga")) && nazwa != QStringLiteral("lblNiedostepne"))
            continue;
        // A hint in a hidden box stays as it is; its own visibility does not matter here, since an
        // empty hint may be hidden.
        if (!l->parentWidget()->isVisibleTo(okno))
            continue;
        l->setText(QStringLiteral("Pole „%1” ma za mało znaków albo osiągnęło największą długość; "
                                  "sprawdź je przed zapisaniem.")
                       .arg(nazwa));
        l->show();
    }
}

void ustalUklad(QWidget* okno)
{
    // Repeated because one pass can post new layout requests, for instance when a wrapped label
    // gets another width and so needs another height.
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        if (okno->layout())
            okno->layout()->activate();
    }
}

QRect wOknie(QWidget* w, QWidget* okno)
{
    return QRect(w->mapTo(okno, QPoint(0, 0)), w->size());
}

// The visible controls that overlap, those cut off by the window or by
// the box they stand in, and those squeezed.
QStringList bledyUkladu(QWidget* okno)
{
    QList<QWidget*> widoczne;
    for (QWidget* w : okno->findChildren<QWidget*>())
        if (kontrolka(w) && w->isVisibleTo(okno) && !wewnatrzZlozonej(w, okno) && w->width() > 0 && w->height() > 0)
            widoczne << w;
    // The log of a service covers the whole client area by design.
    QWidget* zaslona = nullptr;
    for (QWidget* w : widoczne)
        if (w->objectName() == QStringLiteral("Memo1"))
            zaslona = w;

    auto opis = [okno](QWidget* w) {
        const QRect r = wOknie(w, okno);
        return QStringLiteral("%1 %2 (%3,%4 %5x%6)")
            .arg(QString::fromLatin1(w->metaObject()->className()),
                w->objectName().isEmpty() ? w->accessibleName() : w->objectName())
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    };
    QStringList bledy;
    for (QWidget* w : widoczne) {
        const QRect r = wOknie(w, okno);
        // Climbs from the control to the window and compares its rectangle with each box on the
        // way, all in window coordinates. A control at x 10 with width 100 ends at 109 and so
        // leaves a box that ends at 79. The first box it leaves is enough for one entry.
        for (QWidget* p = w; p != okno; p = p->parentWidget()) {
            const QRect ramka = p->parentWidget() == okno ? okno->rect() : wOknie(p->parentWidget(), okno);
            if (!ramka.contains(r)) {
                bledy << QStringLiteral("outside: ") + opis(w);
                break;
            }
        }
    }
    // A control squeezed below the height it needs cannot be read.
    for (QWidget* w : widoczne) {
        // Such a control has given up its size hint, so a lower height is no fault.
        if (w->sizePolicy().verticalPolicy() == QSizePolicy::Ignored)
            continue;
        auto* etykieta = qobject_cast<QLabel*>(w);
        // The height of a wrapped label depends on the width it really got, which
        // minimumSizeHint() does not take into account.
        const int potrzebna = etykieta && etykieta->wordWrap() ? etykieta->heightForWidth(w->width())
                                                               : w->minimumSizeHint().height();
        if (w->height() < potrzebna)
            bledy << QStringLiteral("squeezed: ") + opis(w);
    }
    for (int i = 0; i < widoczne.size(); ++i)
        for (int j = i + 1; j < widoczne.size(); ++j) {
            QWidget* a = widoczne[i];
            QWidget* b = widoczne[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            const QRect ra = wOknie(a, okno), rb = wOknie(b, okno);
            // Rectangles that merely touch do not intersect: one at x 0 with width 10 ends at 9,
            // and its neighbour starts at 10.
            if (!ra.intersects(rb))
                continue;
            // Full cover by the log is accepted, in either order of the pair; a control that
            // sticks out from under it is still reported.
            if (zaslona && ((a == zaslona && ra.contains(rb)) || (b == zaslona && rb.contains(ra))))
                continue;
            bledy << QStringLiteral("overlap: ") + opis(a) + QStringLiteral(" / ") + opis(b);
        }
    return bledy;
}

}  // namespace

TEST_F(UkladOkien, NicNieZachodziNaSiebieAniNieWychodziPozaOkno)
{
    const QString katalog = qEnvironmentVariable("KALVET_ZRZUTY_OKIEN");
    for (const Okno& o : okna()) {
        SCOPED_TRACE(o.nazwa);
        std::unique_ptr<QWidget> okno = o.utworz();
        okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
        pokazUwagi(okno.get());
        ustalUklad(okno.get());
        // Read after the hints have spoken, so the default size already includes any growth they
        // caused.
        const QSize domyslny = okno->size();
        const struct {
            const char* nazwa;
            QSize rozmiar;
        } rozmiary[] = {{"minimalny", QSize(1, 1)}, {"domyślny", domyslny}, {"duży", QSize(1600, 1100)}};
        for (const auto& r : rozmiary) {
            SCOPED_TRACE(r.nazwa);
            // A resize is held to the window's minimum size, so asking for 1x1 gives the smallest
            // size the window allows.
            okno->resize(r.rozmiar);
            ustalUklad(okno.get());
            // A window whose layout needs more than it has shows it here.
            if (okno->layout()) {
                const QSize potrzebny = okno->layout()->totalMinimumSize();
                EXPECT_GE(okno->width(), potrzebny.width());
                EXPECT_GE(okno->height(), potrzebny.height());
            }
            const QStringList bledy = bledyUkladu(okno.get());
            EXPECT_TRUE(bledy.isEmpty()) << okno->width() << "x" << okno->height() << "\n"
                                         << bledy.join(u'\n').toStdString();
            // Pictures to look at: KALVET_ZRZUTY_OKIEN=/tmp/folder.
            if (!katalog.isEmpty()) {
                QDir().mkpath(katalog);
                okno->grab().save(
                    katalog + QStringLiteral("/%1 %2.png").arg(QString::fromUtf8(o.nazwa), QString::fromUtf8(r.nazwa)));
            }
        }
    }
}
