/*
 * Connects to the database and prepares it for use; the constructor and destructor go through the
 * same otworz and zamknij that serve a restore.
 */
#include "data/DM.h"

#include "data/KolejnoscNazw.h"

TDataModule1::TDataModule1(const QString& nazwaBazy, const QString& uzytkownik, const QString& haslo)
    : IBTransaction1(IBDatabase1),
      ibqFirma(IBTransaction1, QStringLiteral("select * from FIRMA")),
      ibqKontrahent(IBTransaction1, QStringLiteral("select * from KONTRAHENT")),
      ibqNota(IBTransaction1),
      nazwaBazy_(nazwaBazy),
      uzytkownik_(uzytkownik),
      haslo_(haslo)
{
    otworz();
}

TDataModule1::~TDataModule1()
{
    // An exception leaving a destructor would end the program.
    try {
        zamknij();
    } catch (...) {
    }
}

void TDataModule1::zamknij()
{
    // The queries close before the connection they run on.
    ibqFirma.zamknij();
    ibqKontrahent.zamknij();
    ibqNota.zamknij();
    IBDatabase1.zamknij();
}

void TDataModule1::otworz()
{
    IBDatabase1.otworz(nazwaBazy_, uzytkownik_, haslo_);
    platnosci_ = PrzygotujTabelePlatnosci(IBDatabase1);
    UsunDawnaKolejnoscNazw(IBDatabase1);
}
