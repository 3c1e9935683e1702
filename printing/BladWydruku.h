#pragma once

#include <QString>
#include <stdexcept>

// A printout that could not be made: a damaged template, a missing
// variable or field, an engine fault. The text names the problem.
class BladWydruku : public std::runtime_error {
public:
    explicit BladWydruku(const QString& tekst) : std::runtime_error(tekst.toStdString()), tekst_(tekst) {}
    const QString& tekst() const { return tekst_; }

private:
    QString tekst_;
};

// The output file cannot be created or written: typically the previous
// printout of the same kind is still open in an editor. powod says why.
class BladPlikuWyjsciowego : public BladWydruku {
public:
    BladPlikuWyjsciowego(const QString& plik, const QString& powod)
        : BladWydruku(plik + QStringLiteral(": ") + powod), powod_(powod) {}
    const QString& powod() const { return powod_; }

private:
    QString powod_;
};

// The fill was stopped by its progress callback (the program is ending):
// nothing was written, and there is nothing to show.
class PrzerwanieWydruku : public std::exception {
public:
    const char* what() const noexcept override { return "Wydruk przerwany"; }
};
