#include "app/KoniecNaSygnal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdlib>
#include <csignal>

#include <ibase.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int gGniazda[2] = {-1, -1};
volatile std::sig_atomic_t gNormalne = 0;
bool gKoniecZadany = false;

void przyjmijSygnal(int)
{
    const char bajt = 1;
    // Only async-signal-safe work here: the event loop does the rest.
    [[maybe_unused]] const ssize_t n = ::write(gGniazda[0], &bajt, 1);
}

// The engine shuts itself down on these signals unless the program says no.
int bezZamykaniaNaSygnal(const int powod, const int, void*)
{
    return powod == fb_shutrsn_signal ? 1 : 0;
}

void poWyjsciu()
{
    if (!gNormalne)
        ::_exit(1);
}

}  // namespace

KoniecNaSygnal& KoniecNaSygnal::instancja()
{
    static KoniecNaSygnal k;
    return k;
}

KoniecNaSygnal::KoniecNaSygnal()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gGniazda) != 0)
        return;
    powiadamiacz_ = new QSocketNotifier(gGniazda[1], QSocketNotifier::Read, this);
    connect(powiadamiacz_, &QSocketNotifier::activated, this, &KoniecNaSygnal::odczytaj);

    ISC_STATUS_ARRAY status{};
    fb_shutdown_callback(status, bezZamykaniaNaSygnal, fb_shut_confirmation, nullptr);

    struct sigaction sa{};
    sa.sa_handler = przyjmijSygnal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (const int s : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(s, &sa, nullptr);
}

void KoniecNaSygnal::odczytaj()
{
    char bufor[16];
    [[maybe_unused]] const ssize_t n = ::read(gGniazda[1], bufor, sizeof bufor);
    zadany_ = true;
    gKoniecZadany = true;
    emit koniec();
    // A message box or dialog open at that moment (the error of a failed
    // start, a question over the main window) ends with the loops it runs.
    QCoreApplication::exit(0);
}

bool KoniecNaSygnal::koniecZadany()
{
    return gKoniecZadany;
}

void ZabezpieczWyjscie()
{
    static const bool raz = std::atexit(poWyjsciu) == 0;
    Q_UNUSED(raz);
}

void WyjscieNormalne()
{
    gNormalne = 1;
}
