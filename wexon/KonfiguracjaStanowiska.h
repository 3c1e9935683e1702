#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Message box flags and answers in the numbering the main program uses too,
// so the window and the logic agree without the logic knowing about widgets.
namespace Komunikat {
inline constexpr int Ok = 0;
inline constexpr int OkCancel = 1;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int IkonaStop = 16;
inline constexpr int IkonaPytanie = 32;
inline constexpr int IkonaUwaga = 48;
inline constexpr int IkonaInformacja = 64;
inline constexpr int DomyslnyDrugi = 256;
inline constexpr int DomyslnyTrzeci = 512;

inline constexpr int MaskaPrzyciskow = 0x0F;
inline constexpr int MaskaIkony = 0xF0;
inline constexpr int MaskaDomyslnego = 0xF00;

inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;
inline constexpr int IdYes = 6;
inline constexpr int IdNo = 7;
}  // namespace Komunikat

// Rules of the workstation configuration: reads and writes fnet.cfg
// ("server:path") in the program folder, keeps the user's database login
// for that line in the user's private file, checks a connection, and asks
// the user through an injected callback.
class KonfiguracjaStanowiska {
public:
    using Komunikator = std::function<int(const QString& caption, const QString& text, int flags)>;

    enum class Wynik { StayOpen, Close };

    struct Wpis {
        QString serwer;
        QString sciezka;
        QString uzytkownik;
        QString haslo;
        friend bool operator==(const Wpis&, const Wpis&) = default;
    };

    struct Sprawdzenie {
        bool dziala = false;
        QString tekst;
    };

    static const QString NazwaPliku;

    // plikPoswiadczen: the user's private file for the login; empty when
    // this run keeps no login (root's run, which must not leave a user's
    // login in root's home nor a root's file in a user's).
    KonfiguracjaStanowiska(QString folderProgramu, Komunikator komunikator, QString plikPoswiadczen = {});

    QString sciezkaPliku() const;
    // Where the line really lands: the link's target in an installed
    // program folder, which is the name to give the administrator.
    QString plikDocelowy() const;
    bool zapisujeLogin() const { return !plikPoswiadczen_.isEmpty(); }
    // True when this user may not change fnet.cfg.
    bool bezPrawaZapisu() const;

    // Values for the text boxes when the window opens: the line of the
    // file (empty when it is missing or cannot be read, the latter
    // reported) and the login stored for that line.
    Wpis wczytaj() const;
    // A note shown in the window from the start; empty when all is usual.
    QString uwaga() const;

    // The "Zapisz" button: validates, asks, writes. Tells whether the
    // window closes afterwards.
    Wynik zapisz(const Wpis& wpis) const;
    Wynik zapisz(const QString& serwer, const QString& sciezka) const { return zapisz(Wpis{serwer, sciezka, {}, {}}); }
    // The "Baza lokalna" button: asks, then empties the network line.
    Wynik bazaLokalna() const;

    // "Sprawdź połączenie": false after telling the user what is missing.
    bool moznaSprawdzic(const Wpis& wpis) const;
    // Attaches to the database the line names, with the login, and reads
    // the program's tables; waits up to the connection limit, so it runs
    // off the window's thread.
    static Sprawdzenie sprawdzPolaczenie(const Wpis& wpis);
    // What the window shows while the check runs.
    static QString tekstOczekiwania(const Wpis& wpis);
    void pokazWynik(const Sprawdzenie& wynik) const;

    // Pure helpers used by wczytaj/zapisz.
    static QString pierwszaLinia(const QByteArray& zawartosc);
    static Wpis rozbierz(const QString& linia);
    static QString zloz(const QString& serwer, const QString& sciezka);

private:
    int pokaz(const QString& caption, const QString& text, int flags) const;
    // Reads the first line; false after reporting a file that cannot be read.
    bool czytajLinie(QString& linia) const;
    // Writes the line; false after reporting why it could not.
    bool zapiszLinie(const QByteArray& linia) const;
    QString radaBrakuPraw() const;

    QString folder_;
    Komunikator komunikator_;
    QString plikPoswiadczen_;
};
