/*
 * Starts a helper program, waits for its start and then leaves it running, with an object on the
 * heap watching for its end. The process's finished signal leads to the handler, which on a
 * failure reads the end of the error file, turns it into a reason and calls the caller's callback.
 * The object then deletes itself. A program that can't be started takes a shorter way: the
 * callback is called before the function returns, and the object is deleted there.
 */
#include "app/ProgramPulpitu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The end of what the helper wrote says why it gave up.
constexpr qint64 kKoniecBledow = 4096;
// Longest error line shown to the user, in characters.
constexpr qsizetype kDlugoscLinii = 300;

QString ostatniaLinia(const QString& tekst)
{
    // Read from the end, passing over lines of blanks, because the last message is usually the one
    // that explains the exit.
    const QStringList linie = tekst.split(u'\n', Qt::SkipEmptyParts);
    for (auto it = linie.crbegin(); it != linie.crend(); ++it) {
        const QString l = it->trimmed();
        if (!l.isEmpty())
            return l.left(kDlugoscLinii);
    }
    return {};
}

}  // namespace

// The application object is the parent, so a run still being watched when the program ends is
// destroyed with it.
ProgramPulpitu::ProgramPulpitu(OpisZakonczenia opis, NiepowodzeniePulpitu gdyNiepowodzenie)
    : QObject(QCoreApplication::instance()), opis_(std::move(opis)), gdyNiepowodzenie_(std::move(gdyNiepowodzenie))
{
}

// Defined here, where QTemporaryFile is a complete type; the unique_ptr in the header has just its
// forward declaration.
ProgramPulpitu::~ProgramPulpitu() = default;

bool ProgramPulpitu::uruchom(const QString& program, const QStringList& argumenty, const QString& brakObslugi,
                             const NiepowodzeniePulpitu& gdyNiepowodzenie)
{
    const QString nazwa = QFileInfo(program).fileName();
    // The lambda holds copies of its strings, as it is called long after this function has
    // returned.
    return uruchom(
        program, argumenty,
        [nazwa, brakObslugi](int kod, const QString& bledy) { return powod(nazwa, kod, brakObslugi, bledy); },
        gdyNiepowodzenie);
}

bool ProgramPulpitu::uruchom(const QString& program, const QStringList& argumenty, const OpisZakonczenia& opis,
                             const NiepowodzeniePulpitu& gdyNiepowodzenie)
{
    const QString nazwa = QFileInfo(program).fileName();
    auto* run = new ProgramPulpitu(opis, gdyNiepowodzenie);
    run->bledy_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/kalvet-pulpit-XXXXXX"));
    // Without a temporary file the program still runs; its errors go to the null device and the
    // reason lacks their last line.
    const bool plikBledow = run->bledy_->open();
    run->proces_ = new QProcess(run);
    QProcess& p = *run->proces_;
    p.setProgram(program);
    p.setArguments(argumenty);
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(plikBledow ? run->bledy_->fileName() : QProcess::nullDevice());
#ifdef Q_OS_UNIX
    // A session of its own: the application it starts outlives this program.
    p.setChildProcessModifier([] { ::setsid(); });
#endif
    // Connected before the start, so even a program that ends at once is noticed.
    connect(&p, &QProcess::finished, run, [run, nazwa](int kod, QProcess::ExitStatus stan) {
        run->zakonczony(nazwa, kod, stan != QProcess::NormalExit);
    });
    p.start();
    // Only the start is waited for, never the end.
    if (!p.waitForStarted(10000)) {
        const QString blad = p.errorString();
        p.kill();
        p.waitForFinished(1000);
        // Deleting the run also deletes the process, its child object, which is why the error text
        // is copied first.
        delete run;
        if (gdyNiepowodzenie)
            gdyNiepowodzenie(QStringLiteral("Nie można uruchomić programu %1: %2").arg(nazwa, blad));
        return false;
    }
    return true;
}

void ProgramPulpitu::zakonczony(const QString& program, int kod, bool awaria)
{
    if (awaria || kod != 0) {
        QString bledy;
        QFile plik(bledy_ ? bledy_->fileName() : QString());
        if (!plik.fileName().isEmpty() && plik.open(QIODevice::ReadOnly)) {
            // Only the tail is read: a file of 10000 bytes is read from 5904, one of 100 bytes
            // from 0.
            plik.seek(qMax<qint64>(0, plik.size() - kKoniecBledow));
            bledy = QString::fromLocal8Bit(plik.read(kKoniecBledow));
        }
        // After a crash the exit code means nothing, so the description function isn't asked.
        const QString tekst =
            awaria ? QStringLiteral("Program %1 zakończył się nieoczekiwanie.").arg(program) : opis_(kod, bledy);
        if (gdyNiepowodzenie_)
            gdyNiepowodzenie_(tekst);
    }
    // This runs inside a signal of the run's own process, so deletion is put off until control is
    // back in the event loop.
    deleteLater();
}

QString ProgramPulpitu::powod(const QString& program, int kodWyjscia, const QString& brakObslugi,
                              const QString& bledy)
{
    QString t;
    switch (kodWyjscia) {
    case 1: t = QStringLiteral("Program %1 nie przyjął polecenia.").arg(program); break;
    case 2: t = QStringLiteral("Plik nie istnieje albo nie można go odczytać."); break;
    case 3: t = brakObslugi; break;
    case 4: t = QStringLiteral("Program, któremu pulpit przekazał zadanie, zakończył się błędem."); break;
    default: t = QStringLiteral("Program %1 zakończył się kodem %2.").arg(program).arg(kodWyjscia); break;
    }
    // The helper's own message goes below the general reason; with nothing on stderr the reason
    // stands alone.
    const QString linia = ostatniaLinia(bledy);
    if (!linia.isEmpty())
        t += QStringLiteral("\r\n") + linia;
    return t;
}
