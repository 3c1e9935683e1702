#pragma once

#include "data/FbParametry.h"
#include "data/FbWartosc.h"

#include <firebird/Interface.h>

#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

class FbTransakcja;

// A statement with named parameters, run in the transaction it was made
// for (started when needed). Select statements are read row by row; CHAR
// columns come back as VARCHAR, so no byte padding of multi-byte text.
class FbZapytanie {
public:
    explicit FbZapytanie(FbTransakcja& transakcja, const QString& sql = {});
    ~FbZapytanie();
    FbZapytanie(const FbZapytanie&) = delete;
    FbZapytanie& operator=(const FbZapytanie&) = delete;

    void ustawSql(const QString& sql);
    const QString& sql() const { return sql_; }
    bool maParametr(const QString& nazwa) const;
    void ustaw(const QString& nazwa, const FbWartosc& wartosc);

    void otworz();
    bool nastepny();
    void zamknij();
    bool otwarte() const { return kursor_ != nullptr; }
    // Runs a statement that returns no rows, or at most one (RETURNING).
    void wykonaj();

    int liczbaPol() const { return static_cast<int>(pola_.size()); }
    int indeksPola(const QString& nazwa) const;  // -1 when absent
    bool jestNull(int i) const;
    int64_t calkowita(int i) const;  // NULL reads as 0
    int64_t kwota(int i) const;      // in 1/10000, NULL reads as 0
    // The UTF-8 bytes of a text column in the row buffer, valid until the
    // next fetch; no copy.
    QByteArrayView surowy(int i) const;
    QString tekst(int i) const;      // as stored, padding included
    QString tekstPrzyciety(int i) const;
    // The same by the column's name, for rows read once.
    QString tekstPrzyciety(const char* kolumna) const
    {
        return tekstPrzyciety(indeksPola(QString::fromLatin1(kolumna)));
    }

private:
    struct Pole {
        unsigned typ;
        int skala;
        unsigned przesuniecie;
        unsigned przesuniecieNull;
        QString nazwa;
    };

    void przygotuj();
    void zwolnij();
    Firebird::IMessageMetadata* metadaneWejscia(std::vector<unsigned char>& bufor);
    const Pole& pole(int i) const;
    int64_t liczba(int i, int skala) const;

    FbTransakcja& transakcja_;
    QString sql_;
    FbParametry parametry_;
    QHash<QString, FbWartosc> wartosci_;

    Firebird::IStatement* instrukcja_ = nullptr;
    Firebird::IResultSet* kursor_ = nullptr;
    Firebird::IMessageMetadata* metadaneWyjscia_ = nullptr;
    unsigned pokolenie_ = 0;
    std::vector<Pole> pola_;
    std::vector<unsigned char> wiersz_;
};
