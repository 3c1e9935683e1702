/*
 * Holds the workstation settings in one process-wide object and moves them between memory and the
 * configuration file. WczytajUstawienia resets them to defaults, then reads the file;
 * ZapiszUstawienia writes them back unless that reading failed. Two flags carry the state between
 * the calls: one blocks the saving, the other limits the error message to one showing.
 */
#include "app/Ustawienia.h"

#include "app/Komunikaty.h"
#include "app/PlikIni.h"
#include "app/Srodowisko.h"


namespace {
Ustawienia gUstawienia;
// The file could not be read: it is not written at the end either.
bool gPlikNieczytelny = false;
// Its message has been shown in this run.
bool gKomunikatPokazany = false;
const QString kSekcja = QStringLiteral("Ustawienia");
const QString kWystawil = QStringLiteral("Wystawil");
constexpr qsizetype kMaksWystawiajacego = 100;
}  // namespace

Ustawienia& ustawienia()
{
    return gUstawienia;
}

void UstawUstawienia(const Ustawienia& u)
{
    gUstawienia = u;
    gPlikNieczytelny = false;
    gKomunikatPokazany = false;
}

int CalkowitaZTekstu(const QString& tekst, int domyslna)
{
    bool ok = false;
    const int v = tekst.trimmed().toInt(&ok, 10);
    // Surrounding spaces are allowed, but the rest must be a whole decimal int: " 12 " gives 12,
    // while "12a", an empty text or an overflowing number gives the default.
    return ok ? v : domyslna;
}

bool LogicznaZTekstu(const QString& tekst, bool domyslna)
{
    bool ok = false;
    const int v = tekst.trimmed().toInt(&ok, 10);
    // Any integer but 0 is true, so "2" and "-1" are too; a word such as "true" is not a number
    // and gives the default.
    return ok ? v != 0 : domyslna;
}

void WczytajUstawienia()
{
    gUstawienia = Ustawienia{};
    // A new reading may allow saving again, but gKomunikatPokazany is kept, so repeated failures
    // stay quiet.
    gPlikNieczytelny = false;
    const QString plik = srodowisko().plikKonfiguracji();
    try {
        const PlikIni ini = PlikIni::wczytaj(plik);
        gUstawienia.IDFirma = CalkowitaZTekstu(ini.wartosc(kSekcja, QStringLiteral("IDFirma")), 1);
        gUstawienia.WierszPodwojny = LogicznaZTekstu(ini.wartosc(kSekcja, QStringLiteral("WierszPodwojny")), true);
        gUstawienia.Wystawil = NazwaWystawiajacego(ini.wartosc(kSekcja, kWystawil));
    } catch (const PlikIni::BladOdczytu& e) {
        gPlikNieczytelny = true;
        if (!gKomunikatPokazany) {
            gKomunikatPokazany = true;
            PokazBlad(QStringLiteral("Nie można odczytać pliku ustawień ") + e.sciezka + QStringLiteral("\r\n") +
                      e.powod + QStringLiteral("\r\nPrzyjęto ustawienia domyślne."));
        }
    }
}

bool ZapiszUstawienia()
{
    if (gPlikNieczytelny)
        return false;
    const QString plik = srodowisko().plikKonfiguracji();
    try {
        // The file is read again just before writing, so changes made to its other keys during the
        // run survive.
        PlikIni ini = PlikIni::wczytaj(plik);
        ini.ustaw(kSekcja, QStringLiteral("IDFirma"), QString::number(gUstawienia.IDFirma));
        ini.ustaw(kSekcja, QStringLiteral("WierszPodwojny"), gUstawienia.WierszPodwojny ? QStringLiteral("1")
                                                                                        : QStringLiteral("0"));
        // A file of a workstation that never named anyone gets no empty key.
        if (!gUstawienia.Wystawil.isEmpty() || ini.klucze(kSekcja).contains(kWystawil, Qt::CaseInsensitive))
            ini.ustaw(kSekcja, kWystawil, gUstawienia.Wystawil);
        return ini.zapisz(plik);
    } catch (const std::exception&) {
        return false;
    }
}

QString NazwaWystawiajacego(const QString& tekst)
{
    QString t;
    t.reserve(tekst.size());
    // Control and format characters become spaces rather than vanish, so words split by a line
    // break do not run together; simplified() then merges the spaces.
    for (const QChar c : tekst)
        t += c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ? QChar(u' ') : c;
    t = t.simplified();
    if (t.size() > kMaksWystawiajacego) {
        t.truncate(kMaksWystawiajacego);
        // The limit counts UTF-16 units, so the cut may fall inside a surrogate pair. The orphaned
        // half is dropped, leaving 99 units.
        if (t.back().isHighSurrogate())
            t.chop(1);
        t = t.trimmed();
    }
    return t;
}
