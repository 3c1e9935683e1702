#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <vector>

// The one error type of the database layer: it carries the database's own
// message text, so the general error display can show it as it is, and the
// engine's error codes of the status vector (isc_... of iberror.h), so the
// kind of failure is known without reading English text. Errors raised by
// the layer itself carry no code.
class BladBazy : public std::runtime_error {
public:
    explicit BladBazy(const QString& tekst, std::vector<intptr_t> kody = {})
        : std::runtime_error(tekst.toStdString()), tekst_(tekst), kody_(std::move(kody))
    {
    }
    const QString& tekst() const { return tekst_; }
    const std::vector<intptr_t>& kody() const { return kody_; }
    bool ma(intptr_t kod) const
    {
        for (intptr_t k : kody_) {
            if (k == kod)
                return true;
        }
        return false;
    }

private:
    QString tekst_;
    std::vector<intptr_t> kody_;
};
