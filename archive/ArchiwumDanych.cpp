#include "archive/ArchiwumDanych.h"

#include "app/Komunikaty.h"
#include "app/Uzytkownik.h"
#include "archive/CelArchiwum.h"
#include "archive/DziennikUslugi.h"
#include "archive/KontrolaOdtworzenia.h"
#include "archive/OstatnieArchiwum.h"
#include "archive/PrawaPliku.h"
#include "archive/ZamianaBazy.h"
#include "data/DM.h"
#include "data/FbBlad.h"
#include "data/FbSerwis.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>

const QString ArchiwumDanych::kFiltr = QStringLiteral("Plik archiwum|*.gbk_kv");
const QString ArchiwumDanych::kRozszerzenie = QStringLiteral("gbk_kv");

namespace {

const QString kNiepowodzenie = QStringLiteral("Dearchiwizacja zakończona niepowodzeniem!");

// The first error of a protected section is kept, the "always" steps run,
// and it is raised again at the end.
void zachowaj(std::exception_ptr& blad, const std::function<void()>& krok)
{
    try {
        krok();
    } catch (...) {
        if (!blad)
            blad = std::current_exception();
    }
}

}  // namespace

ArchiwumDanych::ArchiwumDanych(TDataModule1& dm, const QString& folderDanych, DziennikUslugi& dziennik, Okno okno)
    : dm_(dm), folderDanych_(folderDanych), dziennik_(dziennik), okno_(std::move(okno))
{
}

QString ArchiwumDanych::ProponowanaNazwa(const QDate& dzis)
{
    return QStringLiteral("ArchiwumKalvet_") + dzis.toString(QStringLiteral("dd_MM_yyyy"));
}

void ArchiwumDanych::zamknijPolaczenie()
{
    if (okno_.przedZamknieciem)
        okno_.przedZamknieciem();
    dm_.zamknij();
}

void ArchiwumDanych::otworzPolaczenie()
{
    dm_.otworz();
    if (okno_.poOtwarciu)
        okno_.poOtwarciu();
}

void ArchiwumDanych::Archiwizuj(const QDate& dzis)
{
    // The name is built with its own format; the program's display formats
    // are never changed for it.
    const QString plik = uzytkownik().PlikDoZapisu(QStringLiteral(" Zapisz plik - archiwum danych"), kFiltr,
                                                   kRozszerzenie, ProponowanaNazwa(dzis));
    if (plik.isEmpty())
        return;
    // Written over the database the archive would destroy it.
    const QString baza = folderDanych_ + QStringLiteral("/kv.fdb");
    const QString odmowa = PowodOdmowyCelu(
        plik, baza, {folderDanych_ + QStringLiteral("/kv.fdb_"), SciezkaRzeczywista(baza) + QLatin1Char('_')});
    if (!odmowa.isEmpty()) {
        PokazBlad(QStringLiteral("Archiwum nie może zastąpić pliku bazy danych.\r\n") + odmowa);
        return;
    }

    const TrasaUslug trasa = TrasaPolaczenia(dm_.IBDatabase1);
    FbSerwis serwis;
    serwis.polacz(trasa.menedzer, dm_.uzytkownik(), dm_.haslo());
    dziennik_.pokaz();

    // Set once the archive file is whole in its place: its date is kept
    // whatever fails after that.
    bool kompletne = false;
    std::exception_ptr blad;
    zachowaj(blad, [&] {
        zamknijPolaczenie();
        if (trasa.przezSerwer) {
            // The server writes as its own user: the archive comes through
            // the service connection and this program writes the file. An
            // old archive stays until the new one is complete.
            dziennik_.dopisz(QStringLiteral("Archiwizacja przez serwer: ") + trasa.menedzer);
            QSaveFile cel(plik);
            if (!cel.open(QIODevice::WriteOnly))
                throw BladBazy(QStringLiteral("Nie można zapisać pliku archiwum: ") + cel.errorString());
            // The database on the server is not ours to look at: the
            // archive is its owner's alone.
            cel.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            // The stream carries no verbose lines: the log shows its size
            // as it grows, and repaints with it.
            qint64 zgloszono = 0;
            serwis.archiwizujDoStrumienia(trasa.baza, cel, [&](qint64 bajty) {
                if (bajty - zgloszono < 256 * 1024)
                    return;
                zgloszono = bajty;
                dziennik_.dopisz(QStringLiteral("Odebrano %1 kB archiwum").arg(bajty / 1024));
            });
            if (!cel.commit())
                throw BladBazy(QStringLiteral("Nie można zapisać pliku archiwum: ") + cel.errorString());
            kompletne = true;
            dziennik_.dopisz(QStringLiteral("Zapisano %1 bajtów: %2").arg(QFileInfo(plik).size()).arg(plik));
        } else {
            // Written beside the chosen name and put in its place only when
            // complete: a failed run never costs an earlier archive.
            // A name of its own: no file of the user's is touched.
            // Made here, with the database's rights, before the engine
            // writes into it: the archive is never open to more people
            // than the database, not even while it is written.
            const PrawaPliku prawa = PrawaPliku::odczytaj(baza);
            QString tymczasowy;
            for (int n = 0;; ++n) {
                tymczasowy = plik + QStringLiteral(".%1-%2.tmp").arg(QCoreApplication::applicationPid()).arg(n);
                const int blad = prawa.utworz(tymczasowy);
                if (blad == 0)
                    break;
                if (blad != EEXIST)
                    throw BladBazy(QStringLiteral("Nie można zapisać pliku archiwum: ") +
                                   QString::fromLocal8Bit(std::strerror(blad)));
            }
            try {
                serwis.archiwizuj(trasa.baza, tymczasowy, [this](const QString& l) { dziennik_.dopisz(l); });
            } catch (...) {
                QFile::remove(tymczasowy);
                throw;
            }
            std::error_code blad;
            std::filesystem::rename(QFile::encodeName(tymczasowy).toStdString(), QFile::encodeName(plik).toStdString(),
                                    blad);
            if (blad) {
                QFile::remove(tymczasowy);
                throw BladBazy(QStringLiteral("Nie można zapisać pliku archiwum: ") +
                               QString::fromStdString(blad.message()));
            }
            kompletne = true;
        }
    });

    zachowaj(blad, [&] { serwis.rozlacz(); });
    PokazInformacje(QStringLiteral("Archiwizacja zakończona !"));
    zachowaj(blad, [&] { otworzPolaczenie(); });
    zachowaj(blad, [&] {
        if (okno_.WczytajListeNot)
            okno_.WczytajListeNot();
    });
    dziennik_.ukryj();
    if (kompletne)
        ZapiszOstatnieArchiwum(dzis);
    if (blad)
        std::rethrow_exception(blad);
}

int ArchiwumDanych::inneZalaczenia()
{
    FbZapytanie q(dm_.IBTransaction1,
                  QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                                 "and coalesce(MON$SYSTEM_FLAG, 0) = 0"));
    // A fresh snapshot of the monitoring tables.
    dm_.IBTransaction1.zatwierdz();
    q.otworz();
    const int ile = q.nastepny() ? static_cast<int>(q.calkowita(0)) : 0;
    q.zamknij();
    dm_.IBTransaction1.zatwierdz();
    return ile;
}

void ArchiwumDanych::Dearchiwizuj()
{
    if (ZapytajNie(QStringLiteral("Uwaga: aktualne dane zostaną usunięte. Czy wykonać dearchiwizację ?")) != kIdTak)
        return;
    const QString plik =
        uzytkownik().PlikDoOtwarcia(QStringLiteral(" Otwórz plik - archiwum danych"), kFiltr, kRozszerzenie);
    if (plik.isEmpty())
        return;

    // The file the database's name leads to: a link stays, its target is
    // replaced, and the restored file is made beside that target so that a
    // rename can put it in place.
    const QString baza = SciezkaRzeczywista(folderDanych_ + QStringLiteral("/kv.fdb"));
    const QString tymczasowa = baza + QLatin1Char('_');
    // A file left by an earlier failed restore must never be installed.
    if ((QFileInfo::exists(tymczasowa) || QFileInfo(tymczasowa).isSymLink()) && !QFile::remove(tymczasowa))
        throw BladBazy(QStringLiteral("Nie można usunąć pliku ") + tymczasowa);

    const TrasaUslug trasa = TrasaPolaczenia(dm_.IBDatabase1);
    FbSerwis serwis;
    serwis.polacz(trasa.menedzer, dm_.uzytkownik(), dm_.haslo());
    dziennik_.pokaz();

    std::exception_ptr blad;
    zachowaj(blad, [&] {
        // The archive goes to the service through the service connection on
        // both routes: a server may not read the user's files, and so the
        // end of a truncated archive is the service's own error.
        serwis.odtworz(plik, tymczasowa, [this](const QString& l) { dziennik_.dopisz(l); });
    });
    zachowaj(blad, [&] { serwis.rozlacz(); });
    // Only a restore that ended without an error and left a whole database
    // of this program may replace the current one.
    const QString odrzucenie =
        blad ? QString() : PowodOdrzuceniaOdtworzonej(trasa.nazwaPliku(tymczasowa), dm_.uzytkownik(), dm_.haslo());
    dziennik_.ukryj();
    if (blad || !odrzucenie.isEmpty()) {
        QFile::remove(tymczasowa);
        // The service's own error follows through the general error display.
        PokazInformacje(blad ? kNiepowodzenie : kNiepowodzenie + QStringLiteral("\r\n") + odrzucenie.simplified());
        if (blad)
            std::rethrow_exception(blad);
        return;
    }

    // Replacing the file under another workstation's attachment would cut it
    // off from its data: the current one stays.
    const int inne = inneZalaczenia();
    if (inne > 0) {
        QFile::remove(tymczasowa);
        PokazInformacje(kNiepowodzenie +
                        QStringLiteral("\r\nBaza danych nie została zastąpiona archiwum: używa jej inne stanowisko "
                                       "(połączeń: %1). Aktualne dane pozostały bez zmian. Proszę zamknąć program "
                                       "na pozostałych stanowiskach i powtórzyć dearchiwizację.")
                            .arg(inne));
        return;
    }

    zamknijPolaczenie();
    QString bladZamiany;
    try {
        ZamianaBazy(trasa, dm_.uzytkownik(), dm_.haslo()).zamien(tymczasowa, baza);
    } catch (const BladBazy& b) {
        bladZamiany = b.tekst();
    }
    QFile::remove(tymczasowa);
    std::exception_ptr bladOtwarcia;
    zachowaj(bladOtwarcia, [&] { otworzPolaczenie(); });
    zachowaj(bladOtwarcia, [&] {
        if (okno_.WczytajListeNot)
            okno_.WczytajListeNot();
    });
    // Success is said only once the restored data is in place.
    PokazInformacje(bladZamiany.isEmpty() ? QStringLiteral("Dearchiwizacja zakończona !")
                                          : kNiepowodzenie + QStringLiteral("\r\n") + bladZamiany.simplified());
    if (bladOtwarcia)
        std::rethrow_exception(bladOtwarcia);
}
