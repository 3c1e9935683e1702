#pragma once

#include "DrukQt.h"
#include "app/Uzytkownik.h"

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

    // Printing: scripted answers of the print-mode dialog (-1 when they run
    // out) and the documents handed to the desktop.
    int PytanieDrukowania(const QString& tekst) override
    {
        pytaniaDrukowania << tekst;
        return odpowiedziDrukowania.isEmpty() ? -1 : odpowiedziDrukowania.takeFirst();
    }
    bool OtworzDokument(const QString& sciezka) override
    {
        otwarteDokumenty << sciezka;
        return true;
    }
    bool DrukujDokument(const QString& sciezka) override
    {
        drukowaneDokumenty << sciezka;
        return true;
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
    QList<int> odpowiedziDrukowania;
    QStringList pytaniaDrukowania;
    QStringList otwarteDokumenty;
    QStringList drukowaneDokumenty;
};
