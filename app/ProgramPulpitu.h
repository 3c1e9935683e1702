#pragma once

#include "app/Uzytkownik.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QProcess;
class QTemporaryFile;

// One run of a desktop helper such as xdg-open or xdg-email, without a
// shell. Its only word on success or failure is its exit code, which
// comes when it ends: at once when it hands the work on to a running
// desktop, only after the application closes when it runs the
// application itself. So the run is watched without waiting, and a
// failure is reported when it is known.
class ProgramPulpitu : public QObject {
    Q_OBJECT
public:
    // Starts program with argumenty. brakObslugi: the reason given when the
    // helper finds nothing to do the work (exit code 3 of xdg-utils).
    // False when it cannot be started; gdyNiepowodzenie then gets the
    // reason at once. A run that ends with an error calls gdyNiepowodzenie
    // when it ends. The run cleans up after itself.
    static bool uruchom(const QString& program, const QStringList& argumenty, const QString& brakObslugi,
                        const NiepowodzeniePulpitu& gdyNiepowodzenie);
    // What a run that ended with an exit code other than 0 means: the code
    // and what the program wrote on stderr (its last 4 kB), in a reason.
    using OpisZakonczenia = std::function<QString(int kodWyjscia, const QString& bledy)>;
    // The same for a program of other exit codes than xdg-utils'.
    static bool uruchom(const QString& program, const QStringList& argumenty, const OpisZakonczenia& opis,
                        const NiepowodzeniePulpitu& gdyNiepowodzenie);

    // The reason for an exit code of xdg-utils, with the helper's last
    // line of errors.
    static QString powod(const QString& program, int kodWyjscia, const QString& brakObslugi, const QString& bledy);

    ~ProgramPulpitu() override;

private:
    ProgramPulpitu(OpisZakonczenia opis, NiepowodzeniePulpitu gdyNiepowodzenie);
    void zakonczony(const QString& program, int kod, bool awaria);

    OpisZakonczenia opis_;
    NiepowodzeniePulpitu gdyNiepowodzenie_;
    QProcess* proces_ = nullptr;
    // What the helper and the application it runs say on stderr: a file,
    // not a pipe, so an application still running when the program ends
    // is not killed writing to a closed pipe.
    std::unique_ptr<QTemporaryFile> bledy_;
};
