#pragma once

#include "DrukQt.h"
#include "app/Uzytkownik.h"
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
        if (!odpowiedzi.isEmpty())
            return odpowiedzi.takeFirst();
        if ((flagi & 0x0F) == 4)
            return (flagi & 0x100) ? 7 : 6;
        return 1;
    }
    void zajety(bool tak) override { zajetosc += tak ? 1 : -1; }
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

    // Companies, recipients and the picklist: each call recorded; the edit
    // dialogs and the input answer through a scripted function (Cancel when
    // none is set), the open action answers otwarcieUdane.
    bool EdytujFirme(RekordFirmy& dane, bool podglad) override
    {
        edycjeFirmy << qMakePair(dane, podglad);
        return edycjaFirmy ? edycjaFirmy(dane, podglad) : false;
    }
    bool EdytujOdbiorce(RekordOdbiorcy& dane, bool ukryjAktywny, bool podglad) override
    {
        edycjeOdbiorcy << EdycjaOdbiorcy{dane, ukryjAktywny, podglad};
        return edycjaOdbiorcy ? edycjaOdbiorcy(dane, ukryjAktywny, podglad) : false;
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
    bool OtworzDokument(const QString& sciezkaLubUrl) override
    {
        otwarteDokumenty << sciezkaLubUrl;
        return otwarcieUdane;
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
    int zajetosc = 0;
    int wybranaFirma = 0;
    int wyboryFirmy = 0;
    // Scripted answers and the record of the choosers and dialogs.
    QList<int> odpowiedziOdbiorcy;
    QList<QPair<int, bool>> wyboryOdbiorcy;
    QList<int> odpowiedziWyboru;
    QList<QStringList> pytaniaWyboru;
    QStringList odpowiedziListy;
    QList<QStringList> listyWyboru;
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
    bool otwarcieUdane = true;
};
