#include "archive/OstatnieArchiwum.h"

#include "app/PlikIni.h"
#include "app/Srodowisko.h"
#include "data/DM.h"
#include "data/FbBlad.h"

namespace {
const QString kSekcja = QStringLiteral("Ustawienia");
const QString kKlucz = QStringLiteral("OstatnieArchiwum");
constexpr int kDniBezArchiwum = 30;

struct KopiaSerwera {
    bool wiadomo = true;  // false: the database would not say
    QDate data;
};

// A network workstation's archive is the server's backup, whose nightly
// job records its date in the database (no table: the server keeps none).
KopiaSerwera OstatniaKopiaSerwera(TDataModule1& dm)
{
    KopiaSerwera kopia;
    FbTransakcja& t = dm.IBTransaction1;
    try {
        FbZapytanie jest(t, QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME='KOPIASERWERA'"));
        jest.otworz();
        const bool tabela = jest.nastepny();
        jest.zamknij();
        if (tabela) {
            FbZapytanie q(t, QStringLiteral("select cast(cast(DATA as date) as varchar(10)) from KOPIASERWERA "
                                            "where ID=1"));
            q.otworz();
            if (q.nastepny() && !q.jestNull(0))
                kopia.data = QDate::fromString(q.tekstPrzyciety(0), Qt::ISODate);
            q.zamknij();
        }
        t.zatwierdz();
    } catch (const BladBazy&) {
        // A login the table is not granted to: no reminder rather than a
        // false one.
        if (t.aktywna())
            t.wycofaj();
        kopia.wiadomo = false;
    }
    return kopia;
}
}  // namespace

QDate OstatnieArchiwum()
{
    try {
        const PlikIni ini = PlikIni::wczytaj(srodowisko().plikKonfiguracji());
        // A hand-edited value that is no date counts as no archive.
        return QDate::fromString(ini.wartosc(kSekcja, kKlucz).trimmed(), Qt::ISODate);
    } catch (const std::exception&) {
        return {};
    }
}

bool ZapiszOstatnieArchiwum(const QDate& data)
{
    const QString plik = srodowisko().plikKonfiguracji();
    try {
        PlikIni ini = PlikIni::wczytaj(plik);
        ini.ustaw(kSekcja, kKlucz, data.toString(Qt::ISODate));
        return ini.zapisz(plik);
    } catch (const std::exception&) {
        return false;
    }
}

QString PanelOstatniegoArchiwum(TDataModule1& dm, const QDate& dzis)
{
    QDate ostatnie;
    if (srodowisko().stanowiskoSieciowe()) {
        const KopiaSerwera kopia = OstatniaKopiaSerwera(dm);
        if (!kopia.wiadomo)
            return {};
        ostatnie = kopia.data;
    } else {
        ostatnie = OstatnieArchiwum();
    }
    if (ostatnie.isValid() && ostatnie.daysTo(dzis) < kDniBezArchiwum)
        return {};
    FbZapytanie q(dm.IBTransaction1, QStringLiteral("select first 1 1 from NOTA"));
    q.otworz();
    const bool saNoty = q.nastepny();
    q.zamknij();
    dm.IBTransaction1.zatwierdz();
    if (!saNoty)
        return {};
    return QStringLiteral("Ostatnie archiwum: ") +
           (ostatnie.isValid() ? ostatnie.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("brak"));
}
