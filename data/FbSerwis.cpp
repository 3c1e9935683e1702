#include "data/FbSerwis.h"

#include "data/FbKlient.h"

#include <ibase.h>

#include <QIODevice>

#include <algorithm>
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

void FbSerwis::archiwizuj(const QString& baza, const QString& plikArchiwum, const Linia& linia)
{
    if (!serwis_)
        throw BladBazy(QStringLiteral("Brak połączenia z menedżerem usług."));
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
    czytajWyjscie(linia);
}

void FbSerwis::odtworz(const QString& plikArchiwum, const QString& baza, const Linia& linia)
{
    if (!serwis_)
        throw BladBazy(QStringLiteral("Brak połączenia z menedżerem usług."));
    const QByteArray db = baza.toUtf8();
    const QByteArray plik = plikArchiwum.toUtf8();
    FbKlient::wywolaj([&](ThrowStatusWrapper& st) {
        Bufor spb{FbKlient::util()->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0)};
        spb.b->insertTag(&st, isc_action_svc_restore);
        spb.b->insertString(&st, isc_spb_bkp_file, plik.constData());
        spb.b->insertString(&st, isc_spb_dbname, db.constData());
        spb.b->insertTag(&st, isc_spb_verbose);
        spb.b->insertInt(&st, isc_spb_options, isc_spb_res_replace | isc_spb_res_use_all_space);
        serwis_->start(&st, spb.b->getBufferLength(&st), spb.b->getBuffer(&st));
    });
    czytajWyjscie(linia);
}

void FbSerwis::czytajWyjscie(const Linia& linia)
{
    const unsigned char zadanie[] = {isc_info_svc_line};
    // The length travels as 16 bits: a larger buffer reads as truncated.
    std::vector<unsigned char> bufor(32000);
    for (;;) {
        FbKlient::wywolaj([&](ThrowStatusWrapper& st) {
            serwis_->query(&st, 0, nullptr, sizeof zadanie, zadanie, static_cast<unsigned>(bufor.size()),
                           bufor.data());
        });
        const unsigned char* p = bufor.data();
        const unsigned char* koniec = bufor.data() + bufor.size();
        bool pusta = true;
        while (p < koniec && *p != isc_info_end) {
            const unsigned char znacznik = *p++;
            if (znacznik == isc_info_svc_line) {
                if (p + 2 > koniec)
                    break;
                const auto dl = static_cast<unsigned>(isc_portable_integer(p, 2));
                p += 2;
                if (dl > 0) {
                    pusta = false;
                    if (linia)
                        linia(QString::fromUtf8(reinterpret_cast<const char*>(p), static_cast<int>(dl)));
                }
                p += dl;
            } else if (znacznik == isc_info_data_not_ready) {
                pusta = false;
            } else {
                break;
            }
        }
        // An empty line says the service has ended its output.
        if (pusta)
            return;
    }
}

void FbSerwis::archiwizujDoStrumienia(const QString& baza, QIODevice& cel, const std::function<void(qint64)>& postep)
{
    if (!serwis_)
        throw BladBazy(QStringLiteral("Brak połączenia z menedżerem usług."));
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
    if (!serwis_)
        throw BladBazy(QStringLiteral("Brak połączenia z menedżerem usług."));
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
    const unsigned char zadanie[] = {static_cast<unsigned char>(wyjscie ? isc_info_svc_to_eof : isc_info_svc_line),
                                     isc_info_svc_stdin};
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
    for (;;) {
        wysylka.assign(std::begin(limit), std::end(limit));
        if (prosba > 0 && wejscie) {
            // The service takes no more than it asked for, and a length
            // travels as 16 bits.
            const qint64 ile = std::min<qint64>(prosba, 32000);
            QByteArray dane = wejscie->read(ile);
            if (dane.isNull() && !wejscie->atEnd())
                throw BladBazy(QStringLiteral("Nie można czytać pliku archiwum: ") + wejscie->errorString());
            // An empty block tells the service the file has ended.
            wysylka.push_back(isc_info_svc_line);
            wysylka.push_back(static_cast<unsigned char>(dane.size() & 0xFF));
            wysylka.push_back(static_cast<unsigned char>((dane.size() >> 8) & 0xFF));
            wysylka.insert(wysylka.end(), dane.begin(), dane.end());
        }
        wysylka.push_back(isc_info_end);
        FbKlient::wywolaj([&](ThrowStatusWrapper& st) {
            serwis_->query(&st, static_cast<unsigned>(wysylka.size()), wysylka.data(), sizeof zadanie, zadanie,
                           static_cast<unsigned>(bufor.size()), bufor.data());
        });
        prosba = 0;
        bool dalej = false;
        bool cisza = true;
        const unsigned char* p = bufor.data();
        const unsigned char* koniec = bufor.data() + bufor.size();
        while (p < koniec && *p != isc_info_end) {
            const unsigned char znacznik = *p++;
            if (znacznik == isc_info_svc_line || znacznik == isc_info_svc_to_eof) {
                if (p + 2 > koniec)
                    break;
                const auto dl = static_cast<unsigned>(isc_portable_integer(p, 2));
                p += 2;
                if (p + dl > koniec)
                    break;
                if (dl > 0) {
                    dalej = true;
                    cisza = false;
                    if (znacznik == isc_info_svc_to_eof && wyjscie) {
                        if (wyjscie->write(reinterpret_cast<const char*>(p), dl) != static_cast<qint64>(dl))
                            throw BladBazy(QStringLiteral("Nie można zapisać pliku archiwum: ") +
                                           wyjscie->errorString());
                        zapisano += dl;
                        if (postep)
                            postep(zapisano);
                    } else if (linia) {
                        linia(QString::fromUtf8(reinterpret_cast<const char*>(p), static_cast<int>(dl)));
                    }
                }
                p += dl;
            } else if (znacznik == isc_info_svc_stdin) {
                if (p + 4 > koniec)
                    break;
                prosba = static_cast<unsigned>(isc_portable_integer(p, 4));
                p += 4;
                if (prosba > 0) {
                    dalej = true;
                    cisza = false;
                }
            } else if (znacznik == isc_info_truncated || znacznik == isc_info_data_not_ready ||
                       znacznik == isc_info_svc_timeout) {
                dalej = true;
                if (znacznik == isc_info_truncated)
                    break;
            } else {
                break;
            }
        }
        // Nothing came and nothing was asked for: the service has ended.
        if (!dalej)
            return;
        cichych = cisza ? cichych + 1 : 0;
        if (cichych >= kCichychOdpytan)
            throw BladBazy(QStringLiteral("Usługa serwera bazy danych nie odpowiada."));
    }
}
