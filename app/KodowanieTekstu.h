#pragma once

#include <QByteArray>
#include <QString>

// How a text file from outside was written. A byte-order mark names the
// encoding; without one, text that is valid UTF-8 is UTF-8 and anything
// else Windows-1250 (files made on a Polish Windows system).
enum class KodowanieTekstu { Utf8, Utf16LE, Utf16BE, Windows1250 };

struct TekstPliku {
    QString tekst;  // without the byte-order mark
    KodowanieTekstu kodowanie = KodowanieTekstu::Utf8;
    bool znacznik = false;  // the bytes began with a byte-order mark
};

TekstPliku DekodujTekst(const QByteArray& bajty);
