#include "notes/ModelEdycjiNoty.h"

#include "app/Komunikaty.h"
#include "app/Srodowisko.h"
#include "app/Uwagi.h"
#include "app/Uzytkownik.h"
#include "data/FbBlad.h"
#include "data/Kwerendy.h"
#include "data/Numeracja.h"
#include "data/Tekst.h"
#include "notes/TekstKwoty.h"

ModelEdycjiNoty::ModelEdycjiNoty(TDataModule1& dm, const Firma& firma, int tryb, bool podglad,
                                 const PozycjaNoty& pozycja, ZapisDialogu<PozycjaNoty> zapis, QObject* rodzic)
    : QObject(rodzic), dm_(dm), firma_(firma), tryb_(tryb), podglad_(podglad), zapis_(std::move(zapis)),
      pozycja_(pozycja), dataPoczatkowa_(pozycja.Data)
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
    return UwagaLimitu(QStringLiteral("Treść noty"), DlugoscZapisu(pozycja_.Tresc), kMaxTresci);
}

int ModelEdycjiNoty::DlugoscZapisu(const QString& tekst)
{
    const QString t = przytnij(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return static_cast<int>(t.size() + t.count(u'\n'));
}

QString ModelEdycjiNoty::PytanieODacie(const QDate& data)
{
    return QStringLiteral("Data noty ") + data.toString(QStringLiteral("dd.MM.yyyy")) +
           QStringLiteral(" różni się od dzisiejszej o ponad rok.\r\nCzy na pewno zapisać pozycję z tą datą ?");
}

QString ModelEdycjiNoty::BladDaty()
{
    return QStringLiteral("Data noty jest nieprawidłowa: taki dzień nie istnieje. Proszę poprawić datę.");
}

void ModelEdycjiNoty::ustawNumer(int numer)
{
    pozycja_.Numer = qMax(0, numer);
    regulaOk();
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
    // An impossible date proposes nothing; OK refuses it.
    if (SzukajNumeru && data.isValid())
        proponujNumer();
}

void ModelEdycjiNoty::proponujNumer()
{
    try {
        pozycja_.Numer = ProponowanyNumer(dm_, firma_, pozycja_.Data);
        numerProponowany_ = pozycja_.Numer;
    } catch (const BladBazy&) {
        throw;
    } catch (const std::runtime_error& e) {
        // The top of the range is used in this period: the field is left
        // empty for a free number typed by hand.
        pozycja_.Numer = 0;
        PokazBlad(QString::fromStdString(e.what()));
    }
    emit numerZmieniony(pozycja_.Numer);
    regulaOk();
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
    const int limit = qMax<int>(kMaxTresci, DlugoscZapisu(pozycja_.Tresc));
    if (DlugoscZapisu(tekst) <= limit) {
        pozycja_.Tresc = tekst;
        emit stanZmieniony();
        return;
    }
    // What changed: the text between the common beginning and end.
    const QString& stara = pozycja_.Tresc;
    qsizetype poczatek = 0;
    while (poczatek < stara.size() && poczatek < tekst.size() && stara[poczatek] == tekst[poczatek])
        ++poczatek;
    qsizetype koniec = 0;
    while (koniec < stara.size() - poczatek && koniec < tekst.size() - poczatek
           && stara[stara.size() - 1 - koniec] == tekst[tekst.size() - 1 - koniec])
        ++koniec;
    const qsizetype wstawione = tekst.size() - poczatek - koniec;
    // The most of it that fits (the stored length only grows with it).
    auto z = [&](qsizetype ile) { return tekst.left(poczatek + ile) + tekst.right(koniec); };
    qsizetype mieszczace = 0, za = wstawione;
    while (za - mieszczace > 1) {
        const qsizetype srodek = (mieszczace + za) / 2;
        (DlugoscZapisu(z(srodek)) <= limit ? mieszczace : za) = srodek;
    }
    pozycja_.Tresc = z(mieszczace);
    if (wstawione > mieszczace)
        emit nadmiarTresci(static_cast<int>(poczatek + mieszczace), static_cast<int>(wstawione - mieszczace));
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
                  && bladObc_.isEmpty() && bladUzn_.isEmpty() && pozycja_.Numer >= 1 && !dataBledna_;
    emit stanZmieniony();
}

PozycjaNoty ModelEdycjiNoty::wynik() const
{
    PozycjaNoty p = pozycja_;
    p.IDKontrahent = IDKontrahent;
    p.NumerProponowany = SzukajNumeru && numerProponowany_ > 0 && p.Numer == numerProponowany_;
    p.Tresc = przytnij(p.Tresc).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    return p;
}

bool ModelEdycjiNoty::potwierdzDate() const
{
    // Asked for a new note and for a date changed here; an old note edited
    // for its text keeps its date without a word.
    if (!SzukajNumeru && pozycja_.Data == dataPoczatkowa_)
        return true;
    if (qAbs(QDate::currentDate().daysTo(pozycja_.Data)) <= kDniBezPytania)
        return true;
    return ZapytajNie(PytanieODacie(pozycja_.Data)) == kIdTak;
}

bool ModelEdycjiNoty::zatwierdz()
{
    if (podglad_)
        return true;
    // Enter on a day that does not exist says so, beside the field's hint.
    if (dataBledna_ || !pozycja_.Data.isValid()) {
        PokazBlad(BladDaty());
        return false;
    }
    if (!okWlaczony_)
        return false;
    if (!potwierdzDate())
        return false;
    return !zapis_ || ZapiszZDialogu([this] { return zapis_(wynik()); });
}
