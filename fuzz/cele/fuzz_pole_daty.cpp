// A date typed or pasted into the date fields of the note, the filter and
// the archive: the field takes only a date it can hold (from day 0 of the
// stored dates on), whatever keys come, and a date it shows reads back as
// the same date.
//
// Input: the text pasted (checked as the field checks it), then the same
// bytes typed key by key into a field that has focus.

#include "Fuzz.h"

#include "data/DataDnia.h"
#include "notes/PoleDaty.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QValidator>

namespace {

// The field's own reading of a text, open to the target.
class PoleBadane : public PoleDaty {
public:
    using PoleDaty::PoleDaty;
    using QDateEdit::dateTimeFromText;
    using QDateEdit::validate;
    using QDateEdit::lineEdit;
    using QDateEdit::textFromDateTime;
};

const QDate kDzienZero(1899, 12, 30);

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
    static PoleBadane& pole = *[] {
        auto* p = new PoleBadane;
        p->show();
        p->activateWindow();
        p->setFocus();
        return p;
    }();
    if (n > 200)
        return 0;
    const QString tekst = QString::fromUtf8(BajtyWejscia(d, n));

    // Pasted: what the field accepts is a date it can hold, and it shows it
    // as a text that reads back the same.
    QString kopia = tekst;
    int pozycja = 0;
    if (pole.validate(kopia, pozycja) == QValidator::Acceptable) {
        const QDate data = pole.dateTimeFromText(kopia).date();
        SPRAWDZ(data.isValid() && data >= kDzienZero && data <= pole.maximumDate());
        SPRAWDZ(DataZDniaBazy(DzienBazy(data)) == data);
        const QString pokazany = pole.textFromDateTime(data.startOfDay());
        SPRAWDZ(pole.dateTimeFromText(pokazany).date() == data);
    }

    // Typed key by key from a known date, the field keeps a date it can hold.
    pole.setDate(QDate(2026, 3, 15));
    pole.lineEdit()->selectAll();
    for (const QChar c : tekst)
        klawisz(pole, c);
    QTest::keyClick(&pole, Qt::Key_Return);
    const QDate data = pole.date();
    SPRAWDZ(data.isValid() && data >= kDzienZero && data <= pole.maximumDate());
    SPRAWDZ(pole.dateTimeFromText(pole.text()).date() == data || !pole.hasAcceptableInput());
    return 0;
}
