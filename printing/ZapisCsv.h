#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>

class QIODevice;

// A table written as a spreadsheet file that LibreOffice Calc and Excel
// open as it is in a Polish locale: UTF-8 with a byte-order mark, ";"
// between fields, CR LF after each record, quotes as RFC 4180 has them
// (the field in quotes, its quotes doubled). A field is quoted when it
// holds a quote, CR, LF or any separator Calc offers by default (";", ","
// and the tab), so amounts, with their decimal comma, always are; quoted
// numbers are still numbers to both programs. Dates are ISO 8601, which
// both read as dates whatever the locale's date format.
//
// A text field that starts like a formula (=, +, -, @, a tab or CR, or
// their full-width forms) gets a leading apostrophe, so that a spreadsheet
// never runs text a user typed into a note. Amounts and dates are written
// by the program and are never touched.
class ZapisCsv {
public:
    explicit ZapisCsv(QIODevice& cel);

    void tekst(const QString& t);
    void kwota(int64_t kwota);
    void data(const QDate& data);
    void koniecWiersza();
    // Writes what is buffered; false when the device refused it.
    bool zakoncz();

    // The field as written, for the tests and the header.
    static QString PoleTekstu(const QString& t);
    // 1/10000 units, all the decimals the value has but at least two, in
    // quotes for the comma: "1234,50", "-0,0001", "0,00".
    static QString PoleKwoty(int64_t kwota);

private:
    void pole(const QByteArray& bajty);
    bool oproznij();

    QIODevice& cel_;
    QByteArray bufor_;
    bool poczatekWiersza_ = true;
    bool blad_ = false;
};
