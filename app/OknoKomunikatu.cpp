#include "app/OknoKomunikatu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>

namespace {

constexpr QChar kMozliwyPodzial(0x200B);

// The box's own Ctrl+C would copy the break marks too.
class KopiaBezPodzialow : public QObject {
public:
    KopiaBezPodzialow(QMessageBox* okno, QString tekst) : QObject(okno), okno_(okno), tekst_(std::move(tekst)) {}

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(zdarzenie)->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(okno_->windowTitle() + QLatin1Char('\n') + tekst_);
            return true;
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    QMessageBox* okno_;
    QString tekst_;
};

bool Separator(QChar z)
{
    return QStringView(u"/\\_.-:,;=&").contains(z);
}

// The text with a zero-width space after a separator in a long word (or
// every 40 characters where there is none): the places it may wrap.
QString ZMozliwymPodzialem(const QString& tekst)
{
    constexpr int kNajdluzszy = 40;
    QString wynik;
    wynik.reserve(tekst.size() + tekst.size() / 8);
    int bezPodzialu = 0;
    for (const QChar z : tekst) {
        wynik += z;
        if (z.isSpace()) {
            bezPodzialu = 0;
            continue;
        }
        ++bezPodzialu;
        // Never inside a surrogate pair.
        if (!z.isHighSurrogate() && ((Separator(z) && bezPodzialu > 12) || bezPodzialu >= kNajdluzszy)) {
            wynik += kMozliwyPodzial;
            bezPodzialu = 0;
        }
    }
    return wynik;
}

}  // namespace

void UstawTekstKomunikatu(QMessageBox& okno, const QString& tekst)
{
    okno.setTextFormat(Qt::PlainText);
    okno.setText(ZMozliwymPodzialem(tekst));
    okno.installEventFilter(new KopiaBezPodzialow(&okno, tekst));
}
