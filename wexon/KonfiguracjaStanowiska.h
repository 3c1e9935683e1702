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
// ("server:path") in the program folder and asks the user through
// an injected callback.
class KonfiguracjaStanowiska {
public:
    using Komunikator = std::function<int(const QString& caption, const QString& text, int flags)>;

    enum class Wynik { StayOpen, Close };

    struct Wpis {
        QString serwer;
        QString sciezka;
        friend bool operator==(const Wpis&, const Wpis&) = default;
    };

    static const QString NazwaPliku;

    KonfiguracjaStanowiska(QString folderProgramu, Komunikator komunikator);

    QString sciezkaPliku() const;

    // Values for the text boxes when the window opens; empty when the file
    // is missing or cannot be read (the latter is reported to the user).
    Wpis wczytaj() const;

    // The "Zapisz" button: validates, asks, writes. Tells whether the
    // window closes afterwards.
    Wynik zapisz(const QString& serwer, const QString& sciezka) const;

    // Pure helpers used by wczytaj/zapisz.
    static QString pierwszaLinia(const QByteArray& zawartosc);
    static Wpis rozbierz(const QString& linia);
    static QString zloz(const QString& serwer, const QString& sciezka);

private:
    int pokaz(const QString& caption, const QString& text, int flags) const;

    QString folder_;
    Komunikator komunikator_;
};
