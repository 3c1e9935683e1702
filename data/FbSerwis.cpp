#include "data/FbSerwis.h"

#include "data/FbKlient.h"
#include "data/FbOdpowiedzUslugi.h"

#include <ibase.h>

#include <QFile>
#include <QIODevice>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <iterator>
#include <vector>

using namespace Firebird;

namespace {

struct Bufor {
    IXpbBuilder* b;
    ~Bufor() { b->dispose(); }
};

}  // namespace

FbSerwis::~FbSerwis()
{
    try {
        rozlacz();
    } catch (...) {
    }
}

void FbSerwis::polacz(const QString& menedzer, const QString& uzytkownik, const QString& haslo)
{
    rozlacz();
    const QByteArray nazwa = menedzer.toUtf8();
    const QByteArray user = uzytkownik.toUtf8();
    const QByteArray pass = haslo.toUtf8();
    serwis_ = FbKlient::wywolaj([&](ThrowStatusWrapper& st) {
        Bufor spb{FbKlient::util()->getXpbBuilder(&st, IXpbBuilder::SPB_ATTACH, nullptr, 0)};
        spb.b->insertString(&st, isc_spb_user_name, user.constData());
        spb.b->insertString(&st, isc_spb_password, pass.constData());
        spb.b->insertTag(&st, isc_spb_utf8_filename);
        return FbKlient::dostawca()->attachServiceManager(&st, nazwa.constData(), spb.b->getBufferLength(&st),
                                                         spb.b->getBuffer(&st));
    });
}

void FbSerwis::rozlacz()
{
    if (!serwis_)
        return;
    IService* s = serwis_;
    serwis_ = nullptr;
    try {
        FbKlient::wywolaj([&](ThrowStatusWrapper& st) { s->detach(&st); });
    } catch (...) {
        s->release();
        throw;
    }
}

void FbSerwis::wymagajPolaczenia() const
{
    if (!serwis_)
        throw BladBazy(QStringLiteral("Brak połączenia z menedżerem usług."));
}

void FbSerwis::archiwizuj(const QString& baza, const QString& plikArchiwum, const Linia& linia)
{
    wymagajPolaczenia();
    const QByteArray db = baza.toUtf8();
    const QByteArray plik = plikArchiwum.toUtf8();
    FbKlient::wywolaj([&](ThrowStatusWrapper& st) {
        Bufor spb{FbKlient::util()->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0)};
        spb.b->insertTag(&st, isc_action_svc_backup);
        spb.b->insertString(&st, isc_spb_dbname, db.constData());
        spb.b->insertString(&st, isc_spb_bkp_file, plik.constData());
        spb.b->insertTag(&st, isc_spb_verbose);
        spb.b->insertInt(&st, isc_spb_options, isc_spb_bkp_ignore_limbo);
        serwis_->start(&st, spb.b->getBufferLength(&st), spb.b->getBuffer(&st));
    });
    wymiana(nullptr, nullptr, linia);
}

void FbSerwis::odtworz(const QString& plikArchiwum, const QString& baza, const Linia& linia)
{
    // The archive goes to the service as its input, read by this process:
    // a server needs no access to the user's file, and at the end of a
    // truncated archive the restore fails with an error status. Given the
    // file's name, the embedded engine's restore would ask this process's
    // own terminal for the next volume instead, and end with no error.
    QFile zrodlo(plikArchiwum);
    if (!zrodlo.open(QIODevice::ReadOnly))
        throw BladBazy(QStringLiteral("Nie można otworzyć pliku archiwum: ") + zrodlo.errorString());
    odtworzZeStrumienia(zrodlo, baza, linia);
}

void FbSerwis::wylaczBaze(const QString& baza)
{
    wymagajPolaczenia();
    const QByteArray db = baza.toUtf8();
    const unsigned char tryb = isc_spb_prp_sm_full;
    FbKlient::wywolaj([&](ThrowStatusWrapper& st) {
        Bufor spb{FbKlient::util()->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0)};
        spb.b->insertTag(&st, isc_action_svc_properties);
        spb.b->insertString(&st, isc_spb_dbname, db.constData());
        spb.b->insertBytes(&st, isc_spb_prp_shutdown_mode, &tryb, 1);
        // No waiting: with another attachment there the shutdown fails.
        spb.b->insertInt(&st, isc_spb_prp_attachments_shutdown, 0);
        serwis_->start(&st, spb.b->getBufferLength(&st), spb.b->getBuffer(&st));
    });
    wymiana(nullptr, nullptr, nullptr);
}

void FbSerwis::wlaczBaze(const QString& baza)
{
    wymagajPolaczenia();
    const QByteArray db = baza.toUtf8();
    const unsigned char tryb = isc_spb_prp_sm_normal;
    FbKlient::wywolaj([&](ThrowStatusWrapper& st) {
        Bufor spb{FbKlient::util()->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0)};
        spb.b->insertTag(&st, isc_action_svc_properties);
        spb.b->insertString(&st, isc_spb_dbname, db.constData());
        spb.b->insertBytes(&st, isc_spb_prp_online_mode, &tryb, 1);
        serwis_->start(&st, spb.b->getBufferLength(&st), spb.b->getBuffer(&st));
    });
    wymiana(nullptr, nullptr, nullptr);
}

void FbSerwis::archiwizujDoStrumienia(const QString& baza, QIODevice& cel, const std::function<void(qint64)>& postep)
{
    wymagajPolaczenia();
    const QByteArray db = baza.toUtf8();
    FbKlient::wywolaj([&](ThrowStatusWrapper& st) {
        Bufor spb{FbKlient::util()->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0)};
        spb.b->insertTag(&st, isc_action_svc_backup);
        spb.b->insertString(&st, isc_spb_dbname, db.constData());
        spb.b->insertString(&st, isc_spb_bkp_file, "stdout");
        spb.b->insertInt(&st, isc_spb_options, isc_spb_bkp_ignore_limbo);
        serwis_->start(&st, spb.b->getBufferLength(&st), spb.b->getBuffer(&st));
    });
    wymiana(nullptr, &cel, nullptr, postep);
}

void FbSerwis::odtworzZeStrumienia(QIODevice& zrodlo, const QString& baza, const Linia& linia)
{
    wymagajPolaczenia();
    const QByteArray db = baza.toUtf8();
    FbKlient::wywolaj([&](ThrowStatusWrapper& st) {
        Bufor spb{FbKlient::util()->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0)};
        spb.b->insertTag(&st, isc_action_svc_restore);
        spb.b->insertString(&st, isc_spb_bkp_file, "stdin");
        spb.b->insertString(&st, isc_spb_dbname, db.constData());
        spb.b->insertTag(&st, isc_spb_verbose);
        spb.b->insertInt(&st, isc_spb_options, isc_spb_res_replace | isc_spb_res_use_all_space);
        serwis_->start(&st, spb.b->getBufferLength(&st), spb.b->getBuffer(&st));
    });
    wymiana(&zrodlo, nullptr, linia);
}

void FbSerwis::wymiana(QIODevice* wejscie, QIODevice* wyjscie, const Linia& linia,
                       const std::function<void(qint64)>& postep)
{
    qint64 zapisano = 0;
    // The small items first: a reply the output fills still holds them.
    // Whether the service still runs is asked before its output is read, so
    // "ended" with nothing read means nothing more will come.
    const unsigned char zadanie[] = {isc_info_svc_running, isc_info_svc_stdin,
                                     static_cast<unsigned char>(wyjscie ? isc_info_svc_to_eof : isc_info_svc_line)};
    // One second of waiting per poll: a job that produces nothing for a
    // while answers "timeout" and is polled again.
    const unsigned char limit[] = {isc_info_svc_timeout, 4, 0, 1, 0, 0, 0};
    std::vector<unsigned char> bufor(32000);
    std::vector<unsigned char> wysylka;
    unsigned prosba = 0;
    // A server that stays silent this many one-second polls in a row is
    // taken as gone: the run ends with an error instead of waiting forever.
    constexpr int kCichychOdpytan = 600;
    int cichych = 0;
    // Errors gbak writes into its output; some end a restore early without
    // an error status (a truncated archive: "Backup incomplete").
    QStringList bledy;
    std::optional<BladBazy> bladUslugi;
    for (;;) {
        wysylka.assign(std::begin(limit), std::end(limit));
        if (prosba > 0) {
            // The service takes no more than it asked for, and a length
            // travels as 16 bits. An empty block tells it the file has
            // ended, also when there is no file to give.
            QByteArray dane;
            if (wejscie) {
                dane = wejscie->read(std::min<qint64>(prosba, 32000));
                if (dane.isNull() && !wejscie->atEnd())
                    throw BladBazy(QStringLiteral("Nie można czytać pliku archiwum: ") + wejscie->errorString());
            }
            wysylka.push_back(isc_info_svc_line);
            wysylka.push_back(static_cast<unsigned char>(dane.size() & 0xFF));
            wysylka.push_back(static_cast<unsigned char>((dane.size() >> 8) & 0xFF));
            wysylka.insert(wysylka.end(), dane.begin(), dane.end());
        }
        wysylka.push_back(isc_info_end);
        // What the service does not write stays an end mark, never the
        // last reply's bytes.
        std::fill(bufor.begin(), bufor.end(), static_cast<unsigned char>(isc_info_end));
        try {
            FbKlient::wywolaj([&](ThrowStatusWrapper& st) {
                serwis_->query(&st, static_cast<unsigned>(wysylka.size()), wysylka.data(), sizeof zadanie, zadanie,
                               static_cast<unsigned>(bufor.size()), bufor.data());
            });
        } catch (const BladBazy& b) {
            // The service's error status comes while it still closes what it
            // made: polled on until it has ended, so that the file it held
            // is free when this returns. A second failure means the service
            // itself is gone.
            if (bladUslugi)
                throw *bladUslugi;
            bladUslugi = b;
            prosba = 0;
            continue;
        }
        const FbOdpowiedzUslugi odp = FbOdpowiedzUslugi::czytaj(bufor.data(), bufor.size());
        prosba = odp.prosbaWejscia;
        for (const QByteArray& l : odp.linie) {
            const QString tekst = QString::fromUtf8(l);
            if (tekst.startsWith(QLatin1String("ERROR:")) || tekst.startsWith(QLatin1String("gbak: ERROR:")))
                bledy << tekst.trimmed();
            if (linia)
                linia(tekst);
        }
        if (!odp.dane.isEmpty() && wyjscie && !bladUslugi) {
            if (wyjscie->write(odp.dane) != odp.dane.size())
                throw BladBazy(QStringLiteral("Nie można zapisać pliku archiwum: ") + wyjscie->errorString());
            zapisano += odp.dane.size();
            if (postep)
                postep(zapisano);
        }
        if (odp.pusta() && odp.dziala != 1)
            break;
        const bool cisza = odp.linie.isEmpty() && odp.dane.isEmpty() && odp.prosbaWejscia == 0;
        cichych = cisza ? cichych + 1 : 0;
        if (cichych >= kCichychOdpytan)
            throw BladBazy(QStringLiteral("Usługa serwera bazy danych nie odpowiada."));
    }
    if (bladUslugi)
        throw *bladUslugi;
    if (!bledy.isEmpty())
        throw BladBazy(bledy.join(QLatin1Char('\n')));
}
