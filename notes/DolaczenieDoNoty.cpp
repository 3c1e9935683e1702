/*
 * Guards a typed note number against another note that already holds it, in two steps around one
 * lookup, InnaNotaZNumerem(). PotwierdzDolaczenie() comes first, outside the save, and may ask the
 * user and change the recipient; SprawdzNumerPrzedZapisem() then repeats the lookup inside the
 * save and can only pass or throw.
 */
#include "notes/DolaczenieDoNoty.h"

#include "app/Komunikaty.h"
#include "data/DM.h"
#include "data/FbTransakcja.h"
#include "data/Firma.h"
#include "data/Numeracja.h"
#include "notes/NumerWOkresie.h"
#include "notes/PozycjaNoty.h"

#include <stdexcept>

QString PytanieODolaczenie(const QString& numer, const QString& data, const QString& odbiorca)
{
    return QStringLiteral("Nota nr ") + numer + QStringLiteral(" z dnia ") + data +
           QStringLiteral(" jest wystawiona dla odbiorcy ") + odbiorca +
           QStringLiteral(". Czy dołączyć pozycję do tej noty ?");
}

bool PotwierdzDolaczenie(TDataModule1& dm, const Firma& firma, PozycjaNoty& p, int idNoty)
{
    // Kept outside the lambda, so the question below waits for the user only after the read has
    // returned.
    std::optional<NotaZNumerem> nota;
    // Read fresh: the note may have come from another workstation a moment ago.
    FbTransakcja::Zapis(dm.IBDatabase1, [&](FbTransakcja& t) { nota = InnaNotaZNumerem(t, firma, p, idNoty); });
    if (!nota)
        return true;
    if (nota->Data != p.Data)
        throw std::runtime_error(OdmowaNumeru(firma, p.Numer, *nota).toStdString());
    if (ZapytajNie(PytanieODolaczenie(FormatujNumer(firma.SYSTEMNUMERACJI, p.Numer, p.Data),
                                      p.Data.toString(QStringLiteral("dd.MM.yyyy")), nota->odbiorca))
        != kIdTak)
        return false;
    p.IDKontrahent = nota->IDKontrahent;
    return true;
}

void SprawdzNumerPrzedZapisem(FbTransakcja& t, const Firma& firma, const PozycjaNoty& p, int idNoty,
                              const PozycjaNoty* pominieta)
{
    // The lock comes before the lookup: taken after it, another workstation could claim the number
    // between the two.
    ZablokujNumeracje(t, firma);
    if (const auto nota = InnaNotaZNumerem(t, firma, p, idNoty, pominieta))
        throw std::runtime_error(OdmowaNumeru(firma, p.Numer, *nota).toStdString());
}
