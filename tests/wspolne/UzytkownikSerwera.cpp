/*
 * Creates a throwaway Firebird login for a test and runs isql as a child process. The constructor
 * connects as the test's own login, creates the user, then grants it rights on three tables and
 * their sequences; the destructor drops it. Both pass their statements to one helper, while the
 * isql functions share another and differ in arguments and input.
 */
#include "UzytkownikSerwera.h"

#include "BazaTestowa.h"

#include "data/FbPolaczenie.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>

#include <atomic>

namespace {

// The statements share one transaction, committed after the last of them; an exception on the way
// skips the commit.
void wykonaj(const QString& baza, const QStringList& instrukcje)
{
    FbPolaczenie p;
    p.otworz(baza, BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    FbTransakcja t(p);
    for (const QString& sql : instrukcje) {
        FbZapytanie q(t, sql);
        q.wykonaj();
    }
    t.zatwierdz();
}

QString uruchomIsql(const QStringList& argumenty, const QString& wejscie)
{
    QProcess isql;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("ISC_USER"), BazaTestowa::uzytkownik());
    srodowisko.insert(QStringLiteral("ISC_PASSWORD"), BazaTestowa::haslo());
    isql.setProcessEnvironment(srodowisko);
    // Error output joins standard output, so the returned text holds both.
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(QStringLiteral(KALVET_ISQL), argumenty);
    isql.write(wejscie.toUtf8());
    // End of input lets isql finish; with the channel open it would wait for more.
    isql.closeWriteChannel();
    isql.waitForFinished(120000);
    return QString::fromUtf8(isql.readAll());
}

}  // namespace

UzytkownikSerwera::UzytkownikSerwera(const QString& bazaPrzezSerwer) : baza_(bazaPrzezSerwer)
{
    static std::atomic<int> licznik{0};
    // The process id separates parallel runs and the counter separates users within one: process
    // 4711 gives KALVET_TEST_4711_1, then KALVET_TEST_4711_2.
    nazwa_ = QStringLiteral("KALVET_TEST_%1_%2").arg(QCoreApplication::applicationPid()).arg(++licznik);
    // Lower-case letters only, so the password needs no escaping inside the quoted SQL literal.
    for (int i = 0; i < 16; ++i)
        haslo_ += QChar(u'a' + QRandomGenerator::global()->bounded(26));
    const QString kto = QStringLiteral(" TO USER ") + nazwa_;
    // Committed on its own, before the grants name the user.
    wykonaj(baza_, {QStringLiteral("CREATE USER %1 PASSWORD '%2'").arg(nazwa_, haslo_)});
    wykonaj(baza_, {QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON FIRMA") + kto,
                    QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON KONTRAHENT") + kto,
                    QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON NOTA") + kto,
                    QStringLiteral("GRANT USAGE ON SEQUENCE GEN_FIRMA") + kto,
                    QStringLiteral("GRANT USAGE ON SEQUENCE GEN_KONTRAHENT") + kto,
                    QStringLiteral("GRANT USAGE ON SEQUENCE GEN_NOTA") + kto});
}

UzytkownikSerwera::~UzytkownikSerwera()
{
    // An exception leaving a destructor would end the whole test process.
    try {
        wykonaj(baza_, {QStringLiteral("DROP USER ") + nazwa_});
    } catch (...) {
    }
}

QString Isql(const QString& baza, const QString& skrypt)
{
    return uruchomIsql({QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("UTF8"), baza}, skrypt);
}

QString IsqlMetadane(const QString& baza)
{
    return uruchomIsql({QStringLiteral("-x"), QStringLiteral("-ch"), QStringLiteral("UTF8"), baza}, {});
}
