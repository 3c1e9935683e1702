#pragma once

#include "printing/ZbiorDanych.h"

class ListaNot;

// The note list as the printouts' dataset "ibqNota": its columns (without
// MIESIAC and ROK) and the calculated ones, in list order.
class ZbiorListyNot : public ZbiorDanych {
public:
    // szablonNumeru: the company's numbering template, for sNumer.
    ZbiorListyNot(const ListaNot& lista, const QString& szablonNumeru);

    QString nazwa() const override { return QStringLiteral("ibqNota"); }
    QStringList pola() const override;
    int liczbaWierszy() const override;
    QString wartosc(int wiersz, int pole) const override;
    bool jestKwota(int pole) const override;
    int64_t kwota(int wiersz, int pole) const override;

private:
    const ListaNot& lista_;
    QString szablon_;
    // Rows come in note order: the number and date of the previous row
    // usually serve the next one too.
    mutable int numerWCache_ = -1, dataNumeruWCache_ = -1, dataWCache_ = -1;
    mutable QString numerCache_, dataCache_;
};
