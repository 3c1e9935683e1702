// A date typed or pasted into the date fields of the note, the filter and
// the archive: whatever keys come, the field holds either no date (its text
// marked as wrong) or a date its text reads back as, and a date read from
// a text is shown as a text that reads back the same.
//
// Input: the text read as the field reads it, then the same bytes typed
// key by key into a field that has focus.

#include "Fuzz.h"

#include "app/Formaty.h"
#include "notes/PoleDaty.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace {

// One key: a control character stands for a key that edits or moves
// (arrows, Backspace, Delete, Home, End, pages), any other character is
// typed as itself.
void klawisz(QWidget& pole, QChar c)
{
    static const Qt::Key kEdycja[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_Up,   Qt::Key_Down,
                                      Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End,
                                      Qt::Key_PageUp,   Qt::Key_PageDown};
    Qt::Key klawisz = Qt::Key_unknown;
    QString tekst;
    if (c.unicode() < 0x20) {
        klawisz = kEdycja[c.unicode() % std::size(kEdycja)];
    } else {
        tekst = c;
        if (c >= u'0' && c <= u'9')
            klawisz = static_cast<Qt::Key>(Qt::Key_0 + (c.unicode() - u'0'));
        else if (c.toUpper() >= u'A' && c.toUpper() <= u'Z')
            klawisz = static_cast<Qt::Key>(Qt::Key_A + (c.toUpper().unicode() - u'A'));
    }
    QKeyEvent wcisniety(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
    QApplication::sendEvent(&pole, &wcisniety);
    QKeyEvent puszczony(QEvent::KeyRelease, klawisz, Qt::NoModifier, tekst);
    QApplication::sendEvent(&pole, &puszczony);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    CichyQt();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n)
{
    static PoleDaty& pole = *[] {
        auto* p = new PoleDaty;
        p->show();
        p->activateWindow();
        p->setFocus();
        return p;
    }();
    if (n > 200)
        return 0;
    const QString tekst = QString::fromUtf8(BajtyWejscia(d, n));

    // Read as the field reads it: a date found is shown as a text that
    // reads back the same.
    QDate data;
    if (CzytajDate(tekst, data)) {
        SPRAWDZ(data.isValid());
        QDate znowu;
        SPRAWDZ(CzytajDate(DataNaTekst(data), znowu) && znowu == data);
    }

    // Typed key by key over a known date: no date while the text is none,
    // else the date the text says.
    pole.setDate(QDate(2026, 3, 15));
    pole.selectAll();
    for (const QChar c : tekst)
        klawisz(pole, c);
    QTest::keyClick(&pole, Qt::Key_Return);
    const QDate wpisana = pole.date();
    if (wpisana.isValid() && !pole.text().trimmed().isEmpty()) {
        QDate zTekstu;
        SPRAWDZ(CzytajDate(pole.text(), zTekstu) && zTekstu == wpisana);
    }
    return 0;
}
