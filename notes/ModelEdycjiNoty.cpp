#include "notes/ModelEdycjiNoty.h"

#include "app/Komunikaty.h"
#include "app/Srodowisko.h"
#include "app/Uwagi.h"
#include "app/Uzytkownik.h"
#include "data/Kwerendy.h"
#include "data/Numeracja.h"
#include "data/Tekst.h"
#include "notes/TekstKwoty.h"

ModelEdycjiNoty::ModelEdycjiNoty(TDataModule1& dm, const Firma& firma, int tryb, bool podglad,
                                 const PozycjaNoty& pozycja, QObject* rodzic)
    : QObject(rodzic), dm_(dm), firma_(firma), tryb_(tryb), podglad_(podglad), pozycja_(pozycja)
{
    IDKontrahent = pozycja.IDKontrahent;
    nazwaOdbiorcy_ = NazwaOdbiorcy(dm_, IDKontrahent);
    SzukajNumeru = pozycja.Numer == 0;
    tekstObc_ = KwotaPola(pozycja.Obciazylismy);
    tekstUzn_ = KwotaPola(pozycja.Uznalismy);
    // The field holds lines joined by LF; the column keeps CR LF.
    pozycja_.Tresc = przytnij(pozycja.Tresc).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Setting the date is a change of the date: a new note gets its number.
    ustawDate(pozycja.Data);
    regulaOk();
}

QString ModelEdycjiNoty::tytul() const
{
    return podglad_ ? QStringLiteral(" Podgląd pozycji noty księgowej") : QStringLiteral(" Edycja pozycji noty księgowej");
}

QString ModelEdycjiNoty::uwagaDaty() const
{
    return dataBledna_ ? QStringLiteral("Nie ma takiej daty: proszę wpisać dd.mm.rrrr, np. 05.11.2026.") : QString();
}

QString ModelEdycjiNoty::uwagaKwoty(const QString& blad, bool odrzucono)
{
    if (!blad.isEmpty())
        return blad;
    return odrzucono ? UwagaMiejscPoPrzecinku() : QString();
}

QString ModelEdycjiNoty::uwagaTresci() const
{
    return UwagaLimitu(QStringLiteral("Treść noty"), pozycja_.Tresc.size(), kMaxTresci);
}

void ModelEdycjiNoty::ustawNumer(int numer)
{
    pozycja_.Numer = qMax(1, numer);
}

void ModelEdycjiNoty::ustawDate(const QDate& data)
{
    const bool bylaBledna = dataBledna_;
    dataBledna_ = !data.isValid();
    if (dataBledna_ != bylaBledna)
        regulaOk();
    if (dataBledna_)
        return;
    pozycja_.Data = data;
    if (!SzukajNumeru)
        return;
    pozycja_.Numer = ProponowanyNumer(dm_, firma_, data);
    emit numerZmieniony(pozycja_.Numer);
}

void ModelEdycjiNoty::ustawObciazylismy(const QString& tekst)
{
    tekstObc_ = tekst;
    odrzuconoObc_ = false;
    int64_t v = 0;
    if (CzytajKwote(tekst, v, &bladObc_))
        pozycja_.Obciazylismy = v;
    regulaOk();
}

void ModelEdycjiNoty::ustawUznalismy(const QString& tekst)
{
    tekstUzn_ = tekst;
    odrzuconoUzn_ = false;
    int64_t v = 0;
    if (CzytajKwote(tekst, v, &bladUzn_))
        pozycja_.Uznalismy = v;
    regulaOk();
}

void ModelEdycjiNoty::odrzuconoObciazylismy()
{
    odrzuconoObc_ = true;
    emit stanZmieniony();
}

void ModelEdycjiNoty::odrzuconoUznalismy()
{
    odrzuconoUzn_ = true;
    emit stanZmieniony();
}

void ModelEdycjiNoty::ustawTresc(const QString& tekst)
{
    pozycja_.Tresc = tekst.left(kMaxTresci);
    if (pozycja_.Tresc != tekst)
        emit trescZmieniona(pozycja_.Tresc);
    emit stanZmieniony();
}

void ModelEdycjiNoty::listaOdbiorcow()
{
    // Cancelling the chooser removes the recipient.
    IDKontrahent = uzytkownik().WybierzOdbiorce(firma_.IDFIRMA, true);
    nazwaOdbiorcy_ = NazwaOdbiorcy(dm_, IDKontrahent);
    emit odbiorcaZmieniony(nazwaOdbiorcy_);
    regulaOk();
}

void ModelEdycjiNoty::listaOpisow()
{
    const QString wybrany = przytnij(uzytkownik().WybierzZListy(
        QStringLiteral("Opisy"), srodowisko().folderProgramu + QStringLiteral("Opisy.txt"), 600, 400));
    if (wybrany.isEmpty())
        return;
    pozycja_.Tresc = wybrany.left(kMaxTresci);
    emit trescZmieniona(pozycja_.Tresc);
    emit stanZmieniony();
}

void ModelEdycjiNoty::klawiszWPoluOdbiorcy()
{
    PokazBlad(QStringLiteral("Dane w tym polu można wprowadzić tylko z pomocą przycisku LISTA."));
}

void ModelEdycjiNoty::regulaOk()
{
    // An amount that cannot be read or a date that does not exist is never
    // stored, so OK waits for them.
    okWlaczony_ = IDKontrahent != 0 && (pozycja_.Obciazylismy != 0 || pozycja_.Uznalismy != 0)
                  && bladObc_.isEmpty() && bladUzn_.isEmpty() && !dataBledna_;
    emit stanZmieniony();
}

PozycjaNoty ModelEdycjiNoty::wynik() const
{
    PozycjaNoty p = pozycja_;
    p.IDKontrahent = IDKontrahent;
    p.Tresc = przytnij(p.Tresc).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    return p;
}
