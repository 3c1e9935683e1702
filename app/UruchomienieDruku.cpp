/*
 * Starts the print command for a document and words the reason when it fails. UruchomDruk refuses
 * at once if the default command has no printer to use, otherwise it hands the command to
 * ProgramPulpitu::uruchom with PowodNiewydrukowania as the source of the error text.
 */
#include "app/UruchomienieDruku.h"

#include "app/PolecenieDruku.h"
#include "app/ProgramPulpitu.h"

#include <QFileInfo>

namespace {

// Enough of what the command said to tell why, not a screenful.
constexpr qsizetype kLiniiBledow = 5;
constexpr qsizetype kDlugoscLinii = 300;

}  // namespace

bool UruchomDruk(const QString& plik, const std::function<QStringList()>& drukarki,
                 const NiepowodzeniePulpitu& gdyNiepowodzenie)
{
    const QString polecenie = PolecenieDruku();
    // The order matters: a command from the settings skips the printer query altogether.
    if (polecenie.isEmpty() && drukarki && drukarki().isEmpty()) {
        if (gdyNiepowodzenie)
            gdyNiepowodzenie(QStringLiteral("Na tym komputerze nie ma żadnej drukarki. Proszę dodać drukarkę w "
                                            "ustawieniach systemu albo wybrać \"Wydruk z podglądu\"."));
        return false;
    }
    QStringList argumenty = PolecenieDlaPliku(polecenie, plik);
    const QString program = argumenty.takeFirst();
    const QString nazwa = QFileInfo(program).fileName();
    // The name is captured by value because the command may end after this function has returned.
    return ProgramPulpitu::uruchom(
        program, argumenty,
        [nazwa](int kod, const QString& bledy) { return PowodNiewydrukowania(nazwa, kod, bledy); },
        gdyNiepowodzenie);
}

QString PowodNiewydrukowania(const QString& program, int kodWyjscia, const QString& bledy)
{
    QString t = QStringLiteral("Polecenie druku (program %1) zakończyło się błędem, kod %2.").arg(program).arg(kodWyjscia);
    QStringList linie;
    for (const QString& l : bledy.split(u'\n')) {
        const QString linia = l.trimmed();
        if (!linia.isEmpty())
            linie << linia.left(kDlugoscLinii);
    }
    // Keeps the end of the output: of 8 lines, mid(3) leaves the last 5. With fewer than 5, qMax
    // stops the start from going negative.
    if (!linie.isEmpty())
        t += QStringLiteral("\r\n") + linie.mid(qMax<qsizetype>(0, linie.size() - kLiniiBledow)).join(QStringLiteral("\r\n"));
    return t;
}
