#pragma once

#include <QString>
#include <stdexcept>

// The one error type of the database layer: it carries the database's own
// message text, so the general error display can show it as it is.
class BladBazy : public std::runtime_error {
public:
    explicit BladBazy(const QString& tekst)
        : std::runtime_error(tekst.toStdString()), tekst_(tekst) {}
    const QString& tekst() const { return tekst_; }

private:
    QString tekst_;
};
