#pragma once

#include "data/FbBlad.h"

namespace FbKlient {

template <typename F>
auto wywolaj(F&& f) -> decltype(f(std::declval<Firebird::ThrowStatusWrapper&>()))
{
    Firebird::ThrowStatusWrapper status(master()->getStatus());
    try {
        if constexpr (std::is_void_v<decltype(f(status))>) {
            f(status);
            status.dispose();
        } else {
            auto wynik = f(status);
            status.dispose();
            return wynik;
        }
    } catch (const Firebird::FbException& e) {
        const QString tekst = tekstStatusu(e.getStatus());
        std::vector<intptr_t> kody = kodyStatusu(e.getStatus());
        status.dispose();
        BladBazy blad(tekst, std::move(kody));
        poBledzie(blad);
        throw blad;
    } catch (...) {
        status.dispose();
        throw;
    }
}

}  // namespace FbKlient
