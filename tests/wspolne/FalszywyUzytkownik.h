#pragma once

#include "DrukQt.h"
#include "app/Komunikaty.h"
#include "app/Uzytkownik.h"
#include "data/Firma.h"
#include "notes/FiltrNot.h"
#include "notes/PozycjaNoty.h"
#include "parties/RekordFirmy.h"
#include "parties/RekordOdbiorcy.h"

#include <functional>

#include <QList>
#include <QPair>
#include <QStringList>
#include <QString>

// The scripted seam: answers from a queue (OK or the flags' default button
// when it runs dry) and a record of every message.
class FalszywyUzytkownik : public Uzytkownik {
public:
    struct Komunikat {
        QString tytul;
        QString tekst;
        int flagi;
    };

    FalszywyUzytkownik() { UstawUzytkownika(this); }
    ~FalszywyUzytkownik() override { UstawUzytkownika(nullptr); }

    int komunikat(const QString& tytul, const QString& tekst, int flagi) override
    {
        komunikaty << Komunikat{tytul, tekst, flagi};
        if (przyKomunikacie)
            przyKomunikacie(tekst);
        if (!odpowiedzi.isEmpty())
            return odpowiedzi.takeFirst();
        if ((flagi & 0x0F) == 4)
            return (flagi & 0x100) ? 7 : 6;
        return 1;
    }
    void zajety(bool tak) override
    {
        zajetosc += tak ? 1 : -1;
        if (przyZajetosci)
            przyZajetosci(tak);
    }
    int WybierzFirme() override
    {
        ++wyboryFirmy;
        return wybranaFirma;
    }

    int WybierzOdbiorce(int idFirmy, bool wybor) override
    {
        wyboryOdbiorcy << qMakePair(idFirmy, wybor);
        return odpowiedziOdbiorcy.isEmpty() ? 0 : odpowiedziOdbiorcy.takeFirst();
    }
    int PytanieWyboru(const QString& opis, const QString& tytul, const QString& odpowiedzi,
                      int rozmiarCzcionki) override
    {
        pytaniaWyboru << QStringList{opis, tytul, odpowiedzi, QString::number(rozmiarCzcionki)};
        return odpowiedziWyboru.isEmpty() ? 0 : odpowiedziWyboru.takeFirst();
    }
    QString WybierzZListy(const QString& tytul, const QString& plik, int szerokosc, int wysokosc) override
    {
        listyWyboru << QStringList{tytul, plik, QString::number(szerokosc), QString::number(wysokosc)};
        return odpowiedziListy.isEmpty() ? QString() : odpowiedziListy.takeFirst();
    }

    // Archive, announcements and help: scripted file names, recorded calls.
    QString PlikDoZapisu(const QString& tytul, const QString& filtr, const QString& rozszerzenie,
                         const QString& proponowanaNazwa) override
    {
        dialogiPlikow << QStringList{QStringLiteral("zapis"), tytul, filtr, rozszerzenie, proponowanaNazwa};
        return plikiDialogow.isEmpty() ? QString() : plikiDialogow.takeFirst();
    }
    QString PlikDoOtwarcia(const QString& tytul, const QString& filtr, const QString& rozszerzenie) override
    {
        dialogiPlikow << QStringList{QStringLiteral("odczyt"), tytul, filtr, rozszerzenie};
        return plikiDialogow.isEmpty() ? QString() : plikiDialogow.takeFirst();
    }
    void PokazKomunikat(const QString& plikKomunikatu) override
    {
        pokazaneKomunikaty << plikKomunikatu;
        if (przyPokazaniuKomunikatu)
            przyPokazaniuKomunikatu(plikKomunikatu);
    }
    // Companies, recipients and the picklist: each call recorded; the edit
    // dialogs and the input answer through a scripted function (Cancel when
    // none is set), the open action answers otwarcieUdane.
    bool EdytujFirme(RekordFirmy& dane, bool podglad, const ZapisDialogu<RekordFirmy>& zapisz) override
    {
        edycjeFirmy << qMakePair(dane, podglad);
        return dialog(
            dane, [&](RekordFirmy& d) { return edycjaFirmy && edycjaFirmy(d, podglad); }, zapisz);
    }
    bool EdytujOdbiorce(RekordOdbiorcy& dane, bool ukryjAktywny, bool podglad,
                        const ZapisDialogu<RekordOdbiorcy>& zapisz) override
    {
        edycjeOdbiorcy << EdycjaOdbiorcy{dane, ukryjAktywny, podglad};
        return dialog(
            dane, [&](RekordOdbiorcy& d) { return edycjaOdbiorcy && edycjaOdbiorcy(d, ukryjAktywny, podglad); },
            zapisz);
    }
    bool WprowadzTekst(const QString& tytul, const QString& etykieta, QString& tekst) override
    {
        wprowadzenia << QStringList{tytul, etykieta, tekst};
        if (odpowiedziTekstu.isEmpty())
            return false;
        const QString t = odpowiedziTekstu.takeFirst();
        if (t.isNull())
            return false;  // a null entry stands for Cancel
        tekst = t;
        return true;
    }
    int WybierzPozycje(const QString& tytul, const QString& etykieta, const QStringList& pozycje) override
    {
        wyboryPozycji << QStringList{tytul, etykieta} + pozycje;
        return odpowiedziPozycjiListy.isEmpty() ? -1 : odpowiedziPozycjiListy.takeFirst();
    }
    bool OtworzDokument(const QString& sciezkaLubUrl, const NiepowodzeniePulpitu& gdyNiepowodzenie) override
    {
        otwarteDokumenty << sciezkaLubUrl;
        if (!otwarcieUdane && gdyNiepowodzenie)
            gdyNiepowodzenie(powodNiepowodzenia);
        return otwarcieUdane;
    }
    // Note entry and the note filter: each scripted answer gets the values
    // the dialog would show and says whether it was confirmed (or, for the
    // filter, which button closed it); none left means "Anuluj". A save
    // that did not go through keeps the note dialog open for the next
    // answer, with the values as they stand.
    bool EdytujPozycje(const Firma& firma, int tryb, bool podglad, PozycjaNoty& pozycja,
                       const ZapisDialogu<PozycjaNoty>& zapisz) override
    {
        edycjePozycji << EdycjaPozycji{firma.IDFIRMA, tryb, podglad, pozycja};
        return dialog(
            pozycja,
            [this](PozycjaNoty& p) { return !odpowiedziPozycji.isEmpty() && odpowiedziPozycji.takeFirst()(p); },
            podglad ? ZapisDialogu<PozycjaNoty>{} : zapisz);
    }
    int EdytujFiltr(FiltrNot& filtr, int idFirmy) override
    {
        edycjeFiltru << qMakePair(idFirmy, filtr);
        return odpowiedziFiltru.isEmpty() ? 0 : odpowiedziFiltru.takeFirst()(filtr);
    }
    // Printing: scripted answers of the print-mode dialog (-1 when they run
    // out) and the documents handed to the desktop.
    int PytanieDrukowania(const QString& tekst, bool dlaNoty, bool& oryginalIKopia) override
    {
        pytaniaDrukowania << tekst;
        pytaniaDlaNoty << dlaNoty;
        oryginalIKopiaPokazane << oryginalIKopia;
        const int wynik = odpowiedziDrukowania.isEmpty() ? -1 : odpowiedziDrukowania.takeFirst();
        const bool zaznaczone = odpowiedziOryginalIKopia.isEmpty() ? oryginalIKopia
                                                                   : odpowiedziOryginalIKopia.takeFirst();
        if (wynik >= 0)
            oryginalIKopia = zaznaczone;
        return wynik;
    }
    bool DrukujDokument(const QString& sciezka, const NiepowodzeniePulpitu& gdyNiepowodzenie) override
    {
        drukowaneDokumenty << sciezka;
        if (!drukowanieUdane && gdyNiepowodzenie)
            gdyNiepowodzenie(powodNiepowodzenia);
        return drukowanieUdane;
    }
    bool WyslijEmail(const QString& zalacznik, const QString& temat,
                     const NiepowodzeniePulpitu& gdyNiepowodzenie) override
    {
        wiadomosci << QStringList{zalacznik, temat};
        if (!emailUdany && gdyNiepowodzenie)
            gdyNiepowodzenie(powodNiepowodzenia);
        return emailUdany;
    }

    // One edit dialog as the real ones behave: an answer presses OK (true)
    // or Anuluj (false); OK runs the save, an error it throws is shown (as a
    // message) and, like a No, leaves the dialog open for the next answer.
    // A script that keeps pressing OK on a save that keeps failing gives up
    // as Anuluj after kOkrazenia rounds.
    static constexpr int kOkrazenia = 20;
    template <class Dane, class Odpowiedz>
    bool dialog(Dane& dane, Odpowiedz odpowiedz, const ZapisDialogu<Dane>& zapisz)
    {
        for (int i = 0; i < kOkrazenia; ++i) {
            if (!odpowiedz(dane))
                return false;
            if (!zapisz || ZapiszZDialogu([&] { return zapisz(dane); }))
                return true;
            ++nieudaneZapisy;
        }
        return false;
    }

    QStringList teksty() const
    {
        QStringList t;
        for (const auto& k : komunikaty)
            t << k.tekst;
        return t;
    }

    QList<int> odpowiedzi;
    QList<Komunikat> komunikaty;
    // OK pressed in an edit dialog without the values being stored.
    int nieudaneZapisy = 0;
    int zajetosc = 0;
    // Run while a message is shown and when the busy pointer changes: the
    // moment a test disturbs the work going on.
    std::function<void(const QString&)> przyKomunikacie;
    std::function<void(bool)> przyZajetosci;
    int wybranaFirma = 0;
    int wyboryFirmy = 0;
    // Scripted answers and the record of the choosers and dialogs.
    QList<int> odpowiedziOdbiorcy;
    QList<QPair<int, bool>> wyboryOdbiorcy;
    QList<int> odpowiedziWyboru;
    QList<QStringList> pytaniaWyboru;
    QStringList odpowiedziListy;
    QList<QStringList> listyWyboru;
    // Archive, announcements and help.
    QStringList plikiDialogow;
    QList<QStringList> dialogiPlikow;
    QStringList pokazaneKomunikaty;
    std::function<void(const QString&)> przyPokazaniuKomunikatu;
    // Note entry and the note filter.
    struct EdycjaPozycji {
        int idFirmy, tryb;
        bool podglad;
        PozycjaNoty pozycja;  // as the dialog received it
    };
    QList<std::function<bool(PozycjaNoty&)>> odpowiedziPozycji;
    QList<EdycjaPozycji> edycjePozycji;
    QList<std::function<int(FiltrNot&)>> odpowiedziFiltru;
    QList<QPair<int, FiltrNot>> edycjeFiltru;
    QList<int> odpowiedziDrukowania;
    QStringList pytaniaDrukowania;
    QStringList drukowaneDokumenty;
    // The print-mode dialog's note choices: whether offered, the check box
    // as shown, and its state at each confirmation (unchanged when none is
    // left); the messages handed to the mail program (attachment, subject).
    QList<bool> pytaniaDlaNoty;
    QList<bool> oryginalIKopiaPokazane;
    QList<bool> odpowiedziOryginalIKopia;
    QList<QStringList> wiadomosci;
    bool emailUdany = true;
    // Companies, recipients and the picklist.
    struct EdycjaOdbiorcy {
        RekordOdbiorcy dane;
        bool ukryjAktywny;
        bool podglad;
    };
    std::function<bool(RekordFirmy&, bool)> edycjaFirmy;
    QList<QPair<RekordFirmy, bool>> edycjeFirmy;
    std::function<bool(RekordOdbiorcy&, bool, bool)> edycjaOdbiorcy;
    QList<EdycjaOdbiorcy> edycjeOdbiorcy;
    QStringList odpowiedziTekstu;
    QList<QStringList> wprowadzenia;
    QStringList otwarteDokumenty;
    // The list choice: the title, the label and the items of each call;
    // the scripted indexes (-1, Cancel, when none are left).
    QList<QStringList> wyboryPozycji;
    QList<int> odpowiedziPozycjiListy;
    // A failed open, print or e-mail says powodNiepowodzenia to its caller.
    bool otwarcieUdane = true;
    bool drukowanieUdane = true;
    QString powodNiepowodzenia = QStringLiteral("Na tym komputerze nie ma programu, który to obsługuje.");
};
