/*
 * Builds PDF file names from note and register data. Free text, the shown number and the
 * recipient, passes through CzescNazwyPliku before it joins a name; dates and plain numbers are
 * added directly. The caller passes the answer of NumerWskazujeNote to NazwaPdfNoty, which then
 * decides how much is needed to tell notes apart.
 */
#include "printing/NazwyPdf.h"

#include "data/Firma.h"

namespace {

// A recipient's name long enough to know it, short enough that the whole
// name stays far below 255 bytes in UTF-8.
constexpr int kMaksOdbiorcy = 60;
constexpr int kMaksNumeru = 30;

QString dataIso(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// Other_Format covers invisible characters such as zero-width joiners and direction marks, which
// would make two names look alike.
bool zlyZnak(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F || c.isSpace() || c.category() == QChar::Other_Format ||
           QStringView(u"/\\:*?\"<>|").contains(c);
}

}  // namespace

// maks must be at least 1. Runs of replaced characters shrink to one "_": the text Firma "ABC" Sp.
// z o.o. becomes Firma_ABC_Sp._z_o.o, its last dot trimmed.
QString CzescNazwyPliku(const QString& tekst, int maks)
{
    QString w;
    w.reserve(tekst.size());
    for (const QChar c : tekst) {
        const QChar z = zlyZnak(c) ? QChar(u'_') : c;
        if (z == u'_' && w.endsWith(u'_'))
            continue;
        w += z;
    }
    const auto przytnij = [](QString& t) {
        while (!t.isEmpty() && (t.front() == u'_' || t.front() == u'.'))
            t.remove(0, 1);
        while (!t.isEmpty() && (t.back() == u'_' || t.back() == u'.'))
            t.chop(1);
    };
    przytnij(w);
    if (w.size() > maks) {
        w.truncate(maks);
        // Never half of a character written as a surrogate pair.
        if (w.back().isHighSurrogate())
            w.chop(1);
        // The cut can leave a "_" or "." at the new end, so the ends are trimmed again.
        przytnij(w);
    }
    return w;
}

bool NumerWskazujeNote(const Firma& firma)
{
    // With monthly numbering the numbers repeat each month, so a template without MM would show
    // the same text for two notes of one year.
    const QString& s = firma.SYSTEMNUMERACJI;
    return s.contains(QStringLiteral("NN")) && s.contains(QStringLiteral("RR")) &&
           (!firma.NrMiesieczna || s.contains(QStringLiteral("MM")));
}

QString NazwaPdfNoty(const QString& numerWyswietlany, int numer, const QDate& data, const QString& odbiorca,
                     bool numerWskazujeNote)
{
    QString nazwa = QStringLiteral("Nota");
    const QString pokazany = CzescNazwyPliku(numerWyswietlany, kMaksNumeru);
    if (numerWskazujeNote) {
        if (!pokazany.isEmpty())
            nazwa += u'_' + pokazany;
    } else {
        // Number 5 shown as "5" gives Nota_5_z_2024-03-01, without repeating it; shown as "5/A" it
        // gives Nota_5_5_A_z_2024-03-01.
        nazwa += u'_' + QString::number(numer);
        if (!pokazany.isEmpty() && pokazany != QString::number(numer))
            nazwa += u'_' + pokazany;
        nazwa += QStringLiteral("_z_") + dataIso(data);
    }
    const QString kto = CzescNazwyPliku(odbiorca, kMaksOdbiorcy);
    if (!kto.isEmpty())
        nazwa += u'_' + kto;
    return nazwa + QStringLiteral(".pdf");
}

QString NazwaPdfZestawienia(const DatyZestawienia& daty)
{
    QString nazwa = QStringLiteral("Zestawienie_not");
    // With neither date known the name stays Zestawienie_not.pdf.
    if (daty.od && daty.doDnia)
        nazwa += *daty.od == *daty.doDnia ? QString(u'_' + dataIso(*daty.od))
                                          : QString(u'_' + dataIso(*daty.od) + u'_' + dataIso(*daty.doDnia));
    else if (daty.od)
        nazwa += QStringLiteral("_od_") + dataIso(*daty.od);
    else if (daty.doDnia)
        nazwa += QStringLiteral("_do_") + dataIso(*daty.doDnia);
    return nazwa + QStringLiteral(".pdf");
}
