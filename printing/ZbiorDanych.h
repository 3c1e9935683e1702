#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// One dataset handed to the report engine: named fields over numbered rows,
// every value already as the text the document shows. Amount fields also
// give their exact value, so the engine can add them up.
class ZbiorDanych {
public:
    virtual ~ZbiorDanych() = default;

    virtual QString nazwa() const = 0;
    virtual QStringList pola() const = 0;
    virtual int liczbaWierszy() const = 0;
    virtual QString wartosc(int wiersz, int pole) const = 0;
    virtual bool jestKwota(int pole) const = 0;
    // 1/10000 units; only for fields that are amounts.
    virtual int64_t kwota(int wiersz, int pole) const = 0;

    // Names compared without regard to letter case; -1 when absent.
    int indeksPola(const QString& nazwa) const
    {
        const QStringList p = pola();
        for (int i = 0; i < p.size(); ++i)
            if (p[i].compare(nazwa, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
};
