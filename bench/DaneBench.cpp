/*
 * Fills a database with repeatable test data and times the plainest possible read of it. wypelnij
 * commits one company with its recipients and notes and returns the company's id, which
 * goleCzytanie then takes to fetch that company's list. The fetch runs in a transaction of its
 * own, so it sees the notes only once they are committed.
 */
#include "DaneBench.h"

#include "app/Formaty.h"
#include "app/Ustawienia.h"
#include "app/Uzytkownik.h"
#include "data/DM.h"
#include "data/FbKlient.h"
#include "data/FbParametry.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "notes/FiltrNot.h"
#include "notes/FiltrowanieNot.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/SumyListy.h"
#include "notes/SqlListyNot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

using namespace Firebird;


long szczytPamieciKb()
{
    // ru_maxrss is a high-water mark, in kilobytes on Linux: it never falls when memory is freed.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

int wypelnij(TDataModule1& dm, int ile)
{
    FbZapytanie firma(dm.IBTransaction1,
                      "insert into FIRMA (NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, TELEFON, "
                      "SYSTEMNUMERACJI, NRMIESIECZNA) values ('Firma Łódzka Sp. z o.o.', '', 'Długa', '1', 'Łódź', "
                      "'90-001', '', '', 'NN/MM/RRRR', 'Y') returning IDFIRMA");
    firma.wykonaj();
    const int f = static_cast<int>(firma.calkowita(0));
    std::vector<int> odbiorcy;
    // One statement serves all 50 recipients: only its parameters change between runs, and each
    // run returns the new key.
    FbZapytanie odb(dm.IBTransaction1,
                    "insert into KONTRAHENT (IDFIRMA, NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, "
                    "TELEFON, AKTYWNY) values (:f, :n, '', 'Polna', '2', 'Gdańsk', '80-001', '', '', 'Y') "
                    "returning IDKONTRAHENT");
    for (int i = 0; i < 50; ++i) {
        odb.ustaw("f", FbWartosc::calkowita(f));
        odb.ustaw("n", FbWartosc::napis(QStringLiteral("Odbiorca numer %1 – Żółć").arg(i)));
        odb.wykonaj();
        odbiorcy.push_back(static_cast<int>(odb.calkowita(0)));
    }
    FbZapytanie nota(dm.IBTransaction1,
                     "insert into NOTA (IDFIRMA, DATA, NUMER, IDKONTRAHENT, OBCIAZYLISMY, UZNALISMY, TRESC, MIESIAC, "
                     "ROK) values (:f, :d, :n, :k, :o, :u, :t, :m, :r)");
    const QDate poczatek(2015, 1, 1);
    for (int i = 0; i < ile; ++i) {
        // Thirty notes share a day: notes 0 to 29 fall on 2015-01-01, and note 99999 is 3333 days
        // later, on 2024-02-16.
        const QDate d = poczatek.addDays(i / 30);
        nota.ustaw("f", FbWartosc::calkowita(f));
        // The date goes in as days since 1899-12-30, so 2015-01-01 becomes 42005.
        nota.ustaw("d", FbWartosc::calkowita(d.toJulianDay() - QDate(1899, 12, 30).toJulianDay()));
        nota.ustaw("n", FbWartosc::calkowita(i % 500 + 1));
        nota.ustaw("k", FbWartosc::calkowita(odbiorcy[static_cast<size_t>(i) % odbiorcy.size()]));
        // Every third note fills the first amount and the others the second: note 3 gets 3703701
        // and 0, note 4 gets 0 and 395060. The 64-bit product matters, as i * 1234567 passes the
        // int range from i = 1740.
        nota.ustaw("o", FbWartosc::kwota((i % 3) ? 0 : int64_t(i) * 1234567));
        nota.ustaw("u", FbWartosc::kwota((i % 3) ? int64_t(i) * 98765 : 0));
        nota.ustaw("t", FbWartosc::napis(QStringLiteral("Obciążenie za opóźnienie w płatności faktury %1").arg(i)));
        nota.ustaw("m", FbWartosc::calkowita(d.month()));
        nota.ustaw("r", FbWartosc::calkowita(d.year()));
        nota.wykonaj();
    }
    dm.IBTransaction1.zatwierdz();
    return f;
}

// The same statement through the client's own interfaces, rows fetched
// into the statement's own output buffer and nothing else.
double goleCzytanie(TDataModule1& dm, int idFirmy, int& wierszy)
{
    // Translated before the clock starts, so the time covers only the work done through the
    // client.
    const FbParametry p = FbParametry::przetlumacz(BazowySqlListyNot());
    const QByteArray sql = p.sql.toUtf8();
    QElapsedTimer t;
    t.start();
    wierszy = 0;
    FbKlient::wywolaj([&](ThrowStatusWrapper& st) {
        IAttachment* z = dm.IBDatabase1.zalacznik();
        ITransaction* tr = z->startTransaction(&st, 0, nullptr);
        // Length 0 tells the client that the text ends with a zero byte; 3 is the SQL dialect.
        IStatement* s = z->prepare(&st, tr, 0, sql.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* we = s->getInputMetadata(&st);
        IMessageMetadata* wy = s->getOutputMetadata(&st);
        std::vector<unsigned char> wejscie(we->getMessageLength(&st));
        const int32_t id = idFirmy;
        // The buffer starts as zeros, which also leaves the null flag at "not null"; only the
        // company's id has to be copied in.
        std::memcpy(wejscie.data() + we->getOffset(&st, 0), &id, sizeof id);
        std::vector<unsigned char> wiersz(wy->getMessageLength(&st));
        IResultSet* k = s->openCursor(&st, tr, we, wejscie.data(), wy, 0);
        // Each fetch overwrites the same buffer. The loop ends when the cursor has no more rows,
        // while errors are thrown by the status wrapper.
        while (k->fetchNext(&st, wiersz.data()) == IStatus::RESULT_OK)
            ++wierszy;
        k->close(&st);
        s->free(&st);
        we->release();
        wy->release();
        tr->commit(&st);
    });
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

