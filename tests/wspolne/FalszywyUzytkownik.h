#pragma once

#include "DrukQt.h"
#include "app/Uzytkownik.h"

#include <QList>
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
};
