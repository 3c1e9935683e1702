/*
 * Fills a dialog's name and address fields, and on request an account number, from a lookup of a
 * NIP in the VAT register. PobierzDaneZNip normalises the NIP, queries under a busy marker, shows
 * the find as a question and writes through the references in PolaZWykazu only after a Yes. The
 * name goes through PodzielNazwe; the address parts are simply cut to their field limits.
 */
#include "parties/DaneZNip.h"

#include "app/Komunikaty.h"
#include "app/Uzytkownik.h"
#include "parties/RachunekBankowy.h"
#include "parties/WykazPodatnikowVat.h"

#include <QRegularExpression>

namespace {

const QString kNowaLinia = QStringLiteral("\r\n");

// Two lines, each cut between words where one fits.
QStringList dwieLinie(const QString& nazwa, int dl)
{
    if (nazwa.size() <= dl)
        return {nazwa, QString()};
    // The search starts at index dl, so a space just behind a full line counts: with dl 10, "Firma
    // Nowa Polska" splits at index 10 into "Firma Nowa" and "Polska".
    qsizetype podzial = nazwa.lastIndexOf(u' ', dl);
    // No space to split at: the word itself is cut after dl characters.
    if (podzial <= 0)
        podzial = dl;
    const QString pierwsza = nazwa.left(podzial).trimmed();
    QString druga = nazwa.mid(podzial).trimmed();
    // What does not fit in the second line is dropped, again at a space where there is one.
    if (druga.size() > dl) {
        const qsizetype koniec = druga.lastIndexOf(u' ', dl);
        druga = druga.left(koniec > 0 ? koniec : dl).trimmed();
    }
    return {pierwsza, druga};
}

QString skrocFormyPrawne(QString nazwa)
{
    static const std::pair<const char*, const char*> formy[] = {
        {"spółka z ograniczoną odpowiedzialnością", "sp. z o.o."},
        {"spółka komandytowo-akcyjna", "S.K.A."},
        {"spółka akcyjna", "S.A."},
        {"spółka komandytowa", "sp.k."},
        {"spółka jawna", "sp.j."},
        {"spółka partnerska", "sp.p."},
        {"spółka cywilna", "s.c."},
    };
    for (const auto& [pelna, skrot] : formy) {
        // The forms go into the pattern unescaped, which works while none of them holds a
        // character special to a regular expression, such as a point or a bracket.
        const QRegularExpression wzor(QString::fromUtf8(pelna), QRegularExpression::CaseInsensitiveOption);
        QRegularExpressionMatch m = wzor.match(nazwa);
        while (m.hasMatch()) {
            const QString znalezione = m.captured();
            // The register writes names in capitals; the abbreviation follows.
            const QString s = QString::fromUtf8(skrot);
            const QString zamiana = znalezione == znalezione.toUpper() ? s.toUpper() : s;
            nazwa.replace(m.capturedStart(), m.capturedLength(), zamiana);
            // The search resumes behind the inserted text, because the replacement has shifted the
            // rest of the name.
            m = wzor.match(nazwa, m.capturedStart() + zamiana.size());
        }
    }
    return nazwa;
}

// Busy state tied to a scope, so it ends on an exception too.
struct Zajetosc {
    Zajetosc() { uzytkownik().zajety(true); }
    ~Zajetosc() { uzytkownik().zajety(false); }
};

}  // namespace

QStringList PodzielNazwe(const QString& nazwa, int dlugosc)
{
    const QString n = nazwa.simplified();
    QStringList linie = dwieLinie(n, dlugosc);
    // Joining the lines gives the name back only if nothing was dropped and no word was cut:
    // "ABCDEFGHIJKLMN" at 10 joins to "ABCDEFGHIJ KLMN" and so goes on to the shortened forms.
    // This relies on simplified() leaving single spaces.
    if ((linie[0] + u' ' + linie[1]).trimmed() == n)
        return linie;
    return dwieLinie(skrocFormyPrawne(n), dlugosc);
}

bool PobierzDaneZNip(const PolaZWykazu& pola, std::optional<DanePlatnosci>* platnosci,
                     const WykazPodatnikowVat& wykaz, const QDate& dzis)
{
    const QString nip = NipDoWykazu(pola.nip);
    if (nip.isEmpty()) {
        PokazBlad(QStringLiteral("Aby pobrać dane z wykazu podatników VAT, wpisz poprawny NIP (10 cyfr)."));
        return false;
    }
    WynikWykazu wynik;
    {
        // The inner block ends the busy state before a message or question is shown.
        const Zajetosc zajetosc;
        wynik = wykaz.Pobierz(nip, dzis);
    }
    if (wynik.stan == WynikWykazu::Stan::Nieznany) {
        PokazInformacje(wynik.komunikat);
        return false;
    }
    if (wynik.stan != WynikWykazu::Stan::Znaleziony) {
        PokazBlad(wynik.komunikat);
        return false;
    }
    const PodmiotWykazu& p = wynik.podmiot;
    // An account is offered only when the caller passed payment details, they hold a value and the
    // register lists at least one account.
    const bool naRachunek = platnosci && platnosci->has_value() && !p.rachunki.isEmpty();

    QString opis = QStringLiteral("Dane z wykazu podatników VAT (stan na %1):")
                       .arg(dzis.toString(QStringLiteral("dd.MM.yyyy"))) +
                   kNowaLinia + p.nazwa + kNowaLinia + p.adres;
    if (!p.statusVat.isEmpty())
        opis += kNowaLinia + QStringLiteral("Status VAT: ") + p.statusVat;
    if (naRachunek) {
        opis += kNowaLinia + (p.rachunki.size() == 1
                                  ? QStringLiteral("Rachunek: ") + RachunekWGrupach(p.rachunki[0])
                                  : QStringLiteral("Rachunków w wykazie: %1 (do wyboru)").arg(p.rachunki.size()));
    }
    opis += kNowaLinia + kNowaLinia + QStringLiteral("Wpisać te dane do formularza ?");
    if (Zapytaj(opis) != kIdTak)
        return false;

    const QStringList nazwa = PodzielNazwe(p.nazwa, pola.dlNazwy);
    pola.nazwa1 = nazwa[0];
    pola.nazwa2 = nazwa[1];
    // Without an address the four fields keep what they had; with one, all four are overwritten,
    // even by an empty part.
    if (!p.adres.isEmpty()) {
        pola.ulica = p.ulica.left(pola.dlUlicy);
        pola.numerDomu = p.numerDomu.left(pola.dlNumeru);
        pola.kodPocztowy = p.kodPocztowy.left(pola.dlKodu);
        pola.miejscowosc = p.miejscowosc.left(pola.dlMiejscowosci);
    }
    if (naRachunek) {
        QStringList rachunki;
        for (const QString& r : p.rachunki)
            rachunki << RachunekWGrupach(r);
        const int wybrany =
            rachunki.size() == 1
                ? 0
                : uzytkownik().WybierzPozycje(QStringLiteral("Rachunek z wykazu podatników VAT"),
                                              QStringLiteral("Rachunek do danych płatności firmy:"), rachunki);
        // An index outside the list keeps the old account. The name and address are already
        // written by then, so the result is still true.
        if (wybrany >= 0 && wybrany < rachunki.size())
            (*platnosci)->NRKONTA = rachunki[wybrany];
    }
    return true;
}
