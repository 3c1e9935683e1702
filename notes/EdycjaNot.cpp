#include "notes/EdycjaNot.h"

#include "app/Komunikaty.h"
#include "app/OpisBleduBazy.h"
#include "app/Uzytkownik.h"
#include "data/DM.h"
#include "data/DataDnia.h"
#include "data/FbBlad.h"
#include "data/FbZapytanie.h"
#include "data/Numeracja.h"
#include "notes/DolaczenieDoNoty.h"
#include "notes/FiltrNot.h"
#include "notes/InstrukcjeNoty.h"
#include "notes/KopiaNoty.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/PoprawaPozycji.h"
#include "notes/PozycjaNoty.h"

bool EdycjaNot::kopiujZWpisanymNumerem(const PozycjaNoty& zrodlo, const QDate& dzien, int& pierwsza)
{
    std::vector<PozycjaNoty> pozycje;
    FbTransakcja::Zapis(model_.dm().IBDatabase1, [&](FbTransakcja& t) {
        pozycje = PozycjeNoty(t, model_.AktualnaFirma, zrodlo.Numer, zrodlo.Data);
    });
    if (pozycje.empty())
        return true;  // deleted meanwhile: said by the caller
    PozycjaNoty p = pozycje.front();
    p.Numer = 0;
    p.Data = dzien;
    const auto zapisz = [&](const PozycjaNoty& w) {
        FbTransakcja::ZapisPonawiany(model_.dm().IBDatabase1, [&](FbTransakcja& t) {
            pierwsza = KopiujNote(t, model_.AktualnaFirma, zrodlo.Numer, zrodlo.Data, w);
        });
        return true;
    };
    return uzytkownik().EdytujPozycje(model_.AktualnaFirma, 1, false, p, zapisz);
}

PozycjaNoty EdycjaNot::biezacaPozycja() const
{
    PozycjaNoty p;
    const int r = model_.biezacy();
    if (r < 0)
        return p;
    const ListaNot::Wiersz& w = model_.lista().wiersz(r);
    p.Numer = w.NUMER;
    p.Data = DataZDniaBazy(w.DATA);
    p.IDKontrahent = w.IDKONTRAHENT;
    p.Obciazylismy = w.OBCIAZYLISMY;
    p.Uznalismy = w.UZNALISMY;
    p.Tresc = model_.lista().TRESC(r);
    return p;
}

void EdycjaNot::actDodaj()
{
    int odpowiedz = 1;
    PozycjaNoty p;
    if (model_.lista().liczba() > 0) {
        // The current row is read before any dialog: the event may re-read
        // the list while one is open.
        const PozycjaNoty biezaca = biezacaPozycja();
        odpowiedz = uzytkownik().PytanieWyboru(
            QStringLiteral("Utworzyć:"), QStringLiteral("Dodawanie nowej noty lub pozycji"),
            QStringLiteral("Nową notę#Kolejną pozycję noty nr ")
                + FormatujNumer(model_.AktualnaFirma.SYSTEMNUMERACJI, biezaca.Numer, biezaca.Data),
            14);
        if (odpowiedz == 2) {
            p.Numer = biezaca.Numer;
            p.Data = biezaca.Data;
            p.IDKontrahent = biezaca.IDKontrahent;
        }
    }
    if (odpowiedz == 1)
        p.Data = OstatniaData();
    else if (odpowiedz != 2)
        return;

    // Saved while the dialog is open, so a failure leaves it open with
    // everything typed.
    int nowa = 0;
    const auto zapisz = [&](const PozycjaNoty& w) {
        // A proposed number is taken afresh below and joins no other note;
        // a typed one belongs to one note (one date, one recipient): taken
        // by another it is refused, or offered to join when the date is the
        // same.
        const bool numeruj = odpowiedz == 1 && w.NumerProponowany;
        const bool wpisany = odpowiedz == 1 && !numeruj;
        PozycjaNoty zapisana = w;
        if (wpisany && !PotwierdzDolaczenie(model_.dm(), model_.AktualnaFirma, zapisana, 0))
            return false;
        const auto wstaw = [&](FbTransakcja& t) {
            if (numeruj)
                zapisana.Numer = NumerDoZapisu(t, model_.AktualnaFirma, w.Data);
            else if (wpisany)
                SprawdzNumerPrzedZapisem(t, model_.AktualnaFirma, zapisana, 0);
            FbZapytanie q(t, SqlInsertNoty() + QStringLiteral("\r\nRETURNING IDNOTA"));
            q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(model_.AktualnaFirma.IDFIRMA));
            UstawParametryPozycji(q, zapisana);
            q.wykonaj();
            nowa = static_cast<int>(q.calkowita(0));
        };
        if (numeruj || wpisany)
            FbTransakcja::ZapisPonawiany(model_.dm().IBDatabase1, wstaw);
        else
            model_.Zapisz(wstaw);
        OstatniaData() = w.Data;
        if (zapisana.Numer != w.Numer)
            emit model_.komunikatStanu(
                QStringLiteral("Numer ") + FormatujNumer(model_.AktualnaFirma.SYSTEMNUMERACJI, w.Numer, w.Data)
                + QStringLiteral(" nadano w międzyczasie na innym stanowisku: nota otrzymała numer ")
                + FormatujNumer(model_.AktualnaFirma.SYSTEMNUMERACJI, zapisana.Numer, w.Data) + u'.');
        return true;
    };
    if (!uzytkownik().EdytujPozycje(model_.AktualnaFirma, odpowiedz, false, p, zapisz))
        return;
    // The new position is current: "Drukuj" offers its note.
    const int pozycja = model_.IDNOTABiezacej() > 0 ? model_.ZapamietajPozycje() : -1;
    model_.WczytajListeNot();
    if (!model_.PrzejdzDoNoty(nowa) && pozycja >= 0)
        model_.WrocDoPozycji(pozycja);
    model_.UstawAkcje();
}

void EdycjaNot::actPopraw()
{
    if (model_.biezacy() < 0)
        return;
    const int idNoty = model_.IDNOTABiezacej();
    PozycjaNoty p = biezacaPozycja();
    // Compared on OK with the position as stored then; the note it belongs
    // to keeps one date and one recipient.
    PoprawaPozycji poprawa(model_.dm(), model_.AktualnaFirma, idNoty, p);
    const auto zapisz = [&](const PozycjaNoty& w) { return poprawa.Zapisz(w); };
    if (!uzytkownik().EdytujPozycje(model_.AktualnaFirma, 1, false, p, zapisz))
        return;
    // The changed position stays current, wherever its new date puts it.
    const int pozycja = model_.ZapamietajPozycje();
    model_.WczytajListeNot();
    if (!model_.PrzejdzDoNoty(idNoty))
        model_.WrocDoPozycji(pozycja);
    model_.UstawAkcje();
}

void EdycjaNot::actPokaz()
{
    if (model_.biezacy() < 0)
        return;
    PozycjaNoty p = biezacaPozycja();
    uzytkownik().EdytujPozycje(model_.AktualnaFirma, 1, true, p, {});
}

void EdycjaNot::actKasuj()
{
    if (model_.biezacy() < 0)
        return;
    const int idNoty = model_.IDNOTABiezacej();
    if (ZapytajNie(QStringLiteral("Czy usunąć zaznaczoną pozycję ?")) == kIdTak) {
        const int pozycja = model_.ZapamietajPozycje();
        try {
            model_.Zapisz([&](FbTransakcja& t) {
                FbZapytanie q(t, SqlDeleteNoty());
                q.ustaw(QStringLiteral("ID"), FbWartosc::calkowita(idNoty));
                q.wykonaj();
            });
        } catch (const BladBazy& e) {
            // The reason below the program's line: held or changed on
            // another workstation reads differently from a refusal.
            PokazBlad(QStringLiteral("Ta pozycja noty nie może być usunięta !\r\n") + TekstBleduBazy(e));
        } catch (const std::exception&) {
            PokazBlad(QStringLiteral("Ta pozycja noty nie może być usunięta !"));
        }
        model_.WczytajListeNot();
        model_.WrocDoPozycji(pozycja);
    }
    model_.UstawAkcje();
}

void EdycjaNot::actKopiuj(const QDate& dzien)
{
    if (model_.biezacy() < 0)
        return;
    const PozycjaNoty zrodlo = biezacaPozycja();
    int pierwsza = 0;
    try {
        FbTransakcja::ZapisPonawiany(model_.dm().IBDatabase1, [&](FbTransakcja& t) {
            pierwsza = KopiujNote(t, model_.AktualnaFirma, zrodlo.Numer, zrodlo.Data, dzien);
        });
    } catch (const BrakKolejnegoNumeru&) {
        // The number is typed in the note dialog, which says why.
        if (!kopiujZWpisanymNumerem(zrodlo, dzien, pierwsza)) {
            model_.UstawAkcje();
            return;
        }
    }
    const int pozycja = model_.ZapamietajPozycje();
    model_.WczytajListeNot();
    if (pierwsza == 0) {
        // Deleted on another workstation since the list was read.
        model_.WrocDoPozycji(pozycja);
        model_.UstawAkcje();
        PokazBlad(QStringLiteral("Noty nr ")
                  + FormatujNumer(model_.AktualnaFirma.SYSTEMNUMERACJI, zrodlo.Numer, zrodlo.Data)
                  + QStringLiteral(" już nie ma: usunięto ją na innym stanowisku."));
        return;
    }
    if (!model_.PrzejdzDoNoty(pierwsza))
        model_.WrocDoPozycji(pozycja);
    model_.UstawAkcje();
}
