#pragma once

#include <QString>

#include <memory>

class TDataModule1;

// The program's database at start. A database left shut down (a restore
// killed between closing it for the swap and opening it again leaves it
// so) is brought online through the services once the user agrees, then
// opened; otherwise the error goes on as it came.
std::unique_ptr<TDataModule1> OtworzBazeProgramu(const QString& nazwaBazy, const QString& uzytkownik,
                                                 const QString& haslo);
