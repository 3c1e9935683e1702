#include "data/Numeracja.h"

#include "data/DM.h"
#include "data/DataDnia.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"

#include <limits>
#include <stdexcept>

namespace {

const QString kSqlMaxNumer = QStringLiteral(
    "SELECT MAX (NUMER) FROM NOTA WHERE idfirma=:idfirma and data>=:dataod and data<=:datado");

// Only the first occurrence is replaced: a repeated token stays as letters.
void zastapPierwsze(QString& tekst, const QString& znacznik, const QString& wartosc)
{
    const qsizetype i = tekst.indexOf(znacznik);
    if (i >= 0)
        tekst.replace(i, znacznik.size(), wartosc);
}

int czytajMaxNumer(FbZapytanie& q, int idFirmy, const QDate& od, const QDate& doDnia)
{
    q.ustawSql(kSqlMaxNumer);
    q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(idFirmy));
    q.ustaw(QStringLiteral("dataod"), FbWartosc::calkowita(DzienBazy(od)));
    q.ustaw(QStringLiteral("datado"), FbWartosc::calkowita(DzienBazy(doDnia)));
    q.otworz();
    int wynik = 0;
    if (q.nastepny())
        wynik = static_cast<int>(q.calkowita(0));
    q.zamknij();
    return wynik;
}

int maxNumer(TDataModule1& dm, int idFirmy, const QDate& od, const QDate& doDnia)
{
    // A fresh transaction sees what other workstations have committed.
    if (dm.IBTransaction1.aktywna())
        dm.IBTransaction1.zatwierdz();
    const int wynik = czytajMaxNumer(dm.ibqNota, idFirmy, od, doDnia);
    dm.IBTransaction1.zatwierdz();
    return wynik;
}

int kolejnyNumer(int najwyzszy)
{
    // NUMER is a 32-bit column: past its top there is no next number.
    if (najwyzszy == std::numeric_limits<int>::max())
        throw std::runtime_error(
            QStringLiteral("Nie można zaproponować kolejnego numeru noty: numer %1 jest największym, "
                           "jaki może mieć nota.\r\nProszę wpisać wolny numer ręcznie.")
                .arg(najwyzszy)
                .toStdString());
    return najwyzszy + 1;
}

}  // namespace

QString FormatujNumer(const QString& szablon, int numer, const QDate& data)
{
    const int rok = data.year();
    const int miesiac = data.month();
    QString wynik = szablon;
    // The order matters: longer tokens first, so RR does not eat half of RRRR.
    zastapPierwsze(wynik, QStringLiteral("RRRR"), QString::number(rok));
    zastapPierwsze(wynik, QStringLiteral("RR"), QString::number(rok).mid(2, 2));
    zastapPierwsze(wynik, QStringLiteral("MM"), UzupelnijZerami(miesiac, 2));
    zastapPierwsze(wynik, QStringLiteral("NNNN"), UzupelnijZerami(numer, 4));
    zastapPierwsze(wynik, QStringLiteral("NNN"), UzupelnijZerami(numer, 3));
    zastapPierwsze(wynik, QStringLiteral("NN"), QString::number(numer));
    return wynik;
}

QString UzupelnijZerami(int64_t wartosc, int szerokosc)
{
    const QString tekst = QString::number(wartosc);
    if (tekst.size() >= szerokosc)
        return tekst;
    return QString(szerokosc - tekst.size(), u'0') + tekst;
}

QDate PierwszyDzienMiesiaca(const QDate& data)
{
    return QDate(data.year(), data.month(), 1);
}

QDate OstatniDzienMiesiaca(const QDate& data)
{
    if (data.month() == 12)
        return QDate(data.year(), 12, 31);
    return QDate(data.year(), data.month() + 1, 1).addDays(-1);
}

QDate PierwszyDzienRoku(const QDate& data)
{
    return QDate(data.year(), 1, 1);
}

QDate OstatniDzienRoku(const QDate& data)
{
    return QDate(data.year(), 12, 31);
}

int MaxNumerMiesiaca(TDataModule1& dm, int idFirmy, const QDate& data)
{
    return maxNumer(dm, idFirmy, PierwszyDzienMiesiaca(data), OstatniDzienMiesiaca(data));
}

int MaxNumerRoku(TDataModule1& dm, int idFirmy, const QDate& data)
{
    return maxNumer(dm, idFirmy, PierwszyDzienRoku(data), OstatniDzienRoku(data));
}

int ProponowanyNumer(TDataModule1& dm, const Firma& firma, const QDate& data)
{
    return kolejnyNumer(firma.NrMiesieczna ? MaxNumerMiesiaca(dm, firma.IDFIRMA, data)
                                           : MaxNumerRoku(dm, firma.IDFIRMA, data));
}

int ProponowanyNumer(FbTransakcja& t, const Firma& firma, const QDate& data)
{
    FbZapytanie q(t);
    const QDate od = firma.NrMiesieczna ? PierwszyDzienMiesiaca(data) : PierwszyDzienRoku(data);
    const QDate doDnia = firma.NrMiesieczna ? OstatniDzienMiesiaca(data) : OstatniDzienRoku(data);
    return kolejnyNumer(czytajMaxNumer(q, firma.IDFIRMA, od, doDnia));
}
