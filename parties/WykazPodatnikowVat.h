#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>

// The public register of VAT payers of the Ministry of Finance ("Wykaz
// podatników VAT", its REST API): one subject searched by NIP and date,
// GET https://host/api/search/nip/{nip}?date=YYYY-MM-DD. The answer is
// {"result":{"subject":{...}|null,"requestId":...}}, or with status 400
// {"code":"WL-...","message":"..."}.
struct PodmiotWykazu {
    QString nazwa, nip, statusVat;
    QString adres;  // as the register gives it
    QString ulica, numerDomu, kodPocztowy, miejscowosc;
    QStringList rachunki;  // NRB, 26 digits each
};

struct WynikWykazu {
    enum class Stan { Znaleziony, Nieznany, Blad };
    Stan stan = Stan::Blad;
    PodmiotWykazu podmiot;
    // For Nieznany and Blad: what the user is told.
    QString komunikat;
};

class WykazPodatnikowVat {
public:
    // An answer larger than this is not one of the register's.
    static constexpr qint64 kNajwiekszaOdpowiedz = 1024 * 1024;

    explicit WykazPodatnikowVat(const QString& host);

    // A search lasting longer is abandoned.
    int limitMs = 10000;

    QUrl adres(const QString& nip, const QDate& data) const;
    // nip: ten digits. Runs the request to its end; never throws.
    WynikWykazu Pobierz(const QString& nip, const QDate& data) const;

    // The register's answer of that status, for that NIP.
    static WynikWykazu Przetworz(int kodHttp, const QByteArray& tresc, const QString& nip);
    // The same on a thread of its own, the calling thread's events going on.
    static WynikWykazu PrzetworzWTle(int kodHttp, const QByteArray& tresc, const QString& nip);
    // "UL. PROSTA 49, 00-838 WARSZAWA" into street, number, postal code and
    // town; an address without a postal code goes whole into the street.
    static void RozbierzAdres(const QString& adres, PodmiotWykazu& p);

private:
    QString host_;
};

// The host of the register: a setting (Config.ini, section "Ustawienia",
// key "HostWykazuVat"); a value that is not a host name falls back to the
// public one.
QString HostWykazuVat();
inline const QString kDomyslnyHostWykazuVat = QStringLiteral("wl-api.mf.gov.pl");

// The ten digits of a Polish NIP (spaces, dashes and "PL" dropped) whose
// check digit is right; empty otherwise.
QString NipDoWykazu(const QString& nip);
