/*
 * Checks and formats bank account numbers, first reduced by ZnakiRachunku to upper case without
 * white space, so that grouping and letter case do not matter. SprawdzRachunek tests the form
 * before the checksum, and UwagaRachunku turns its result into a note.
 */
#include "parties/RachunekBankowy.h"

#include <algorithm>

namespace {

bool cyfra(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool litera(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

// ISO 13616: the first four characters moved to the end, letters counted
// from A = 10, the whole number modulo 97 is 1.
bool sumaIban(const QString& iban)
{
    const QString obrocony = iban.mid(4) + iban.left(4);
    int reszta = 0;
    for (QChar c : obrocony) {
        // A letter counts as two digits, 10 to 35, so it shifts the remainder by 100. With
        // remainder 5, P = 25 gives 525, and 525 % 97 = 40. Reducing at each step keeps the long
        // number within an int.
        const int wartosc = cyfra(c) ? c.unicode() - u'0' : c.unicode() - u'A' + 10;
        reszta = (wartosc >= 10 ? reszta * 100 : reszta * 10) + wartosc;
        reszta %= 97;
    }
    return reszta == 1;
}

}  // namespace

QString ZnakiRachunku(const QString& numer)
{
    QString znaki;
    for (QChar c : numer) {
        if (!c.isSpace())
            znaki += c.toUpper();
    }
    return znaki;
}

StanRachunku SprawdzRachunek(const QString& numer)
{
    QString s = ZnakiRachunku(numer);
    if (s.isEmpty())
        return StanRachunku::Pusty;
    // An NRB is the Polish IBAN without its country code.
    if (s.size() == 26 && std::all_of(s.cbegin(), s.cend(), cyfra))
        s = QStringLiteral("PL") + s;
    // The length test comes first and guards the four index reads after it.
    if (s.size() < 15 || s.size() > 34 || !litera(s[0]) || !litera(s[1]) || !cyfra(s[2]) || !cyfra(s[3]))
        return StanRachunku::BlednaPostac;
    // sumaIban takes whatever is not a digit for a letter A to Z, so other characters must be
    // refused here.
    if (!std::all_of(s.cbegin(), s.cend(), [](QChar c) { return cyfra(c) || litera(c); }))
        return StanRachunku::BlednaPostac;
    // A Polish number is PL and 26 digits, 28 characters in all.
    if (s.startsWith(QStringLiteral("PL")) &&
        (s.size() != 28 || !std::all_of(s.cbegin() + 2, s.cend(), cyfra)))
        return StanRachunku::BlednaPostac;
    return sumaIban(s) ? StanRachunku::Poprawny : StanRachunku::BlednaSuma;
}

QString UwagaRachunku(const QString& numer)
{
    // An empty account gets no note, just like a correct one.
    switch (SprawdzRachunek(numer)) {
    case StanRachunku::BlednaSuma:
        return QStringLiteral("Błędne cyfry kontrolne rachunku");
    case StanRachunku::BlednaPostac:
        return QStringLiteral("Nieprawidłowa długość lub znaki rachunku");
    default:
        return {};
    }
}

QString RachunekWGrupach(const QString& numer)
{
    const QString s = ZnakiRachunku(numer);
    // An NRB: the check digits, then six groups of four.
    const bool nrb = s.size() == 26 && std::all_of(s.cbegin(), s.cend(), cyfra);
    QString wynik;
    for (qsizetype i = 0; i < s.size(); ++i) {
        // For an NRB the spaces fall before positions 2, 6, 10 and so on; for other numbers before
        // 4, 8, 12.
        if (i > 0 && (nrb ? (i - 2) % 4 == 0 : i % 4 == 0))
            wynik += u' ';
        wynik += s[i];
    }
    return wynik;
}
