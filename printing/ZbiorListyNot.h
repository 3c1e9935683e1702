#pragma once

#include "printing/ZbiorDanych.h"

#include <QHash>

class ListaNot;

// The note list as the printouts' dataset "ibqNota": its columns (without
// MIESIAC and ROK), the calculated ones and the recipient's NIP, in list
// order.
class ZbiorListyNot : public ZbiorDanych {
public:
    // szablonNumeru: the company's numbering template, for sNumer. nipy:
    // the recipients' NIP by IDKONTRAHENT (NipyOdbiorcow); without them the
    // field NIP is empty.
    ZbiorListyNot(const ListaNot& lista, const QString& szablonNumeru, QHash<int, QString> nipy = {});

    QString nazwa() const override { return QStringLiteral("ibqNota"); }
    QStringList pola() const override;
    int liczbaWierszy() const override;
    QString wartosc(int wiersz, int pole) const override;
    bool jestKwota(int pole) const override;
    int64_t kwota(int wiersz, int pole) const override;

private:
    const ListaNot& lista_;
    QString szablon_;
    QHash<int, QString> nipy_;
    // Rows come in note order: the number and date of the previous row
    // usually serve the next one too.
    mutable int numerWCache_ = -1, dataNumeruWCache_ = -1, dataWCache_ = -1;
    mutable QString numerCache_, dataCache_;
};
