#pragma once

#include <firebird/Interface.h>

#include <QString>

class BladBazy;

#include <cstdint>
#include <vector>

// Process-wide entry points of the Firebird client library.
namespace FbKlient {

Firebird::IMaster* master();
Firebird::IProvider* dostawca();
Firebird::IUtil* util();

// Runs a call of the client's interfaces and turns its failure into
// BladBazy with the formatted status text; the status vector stays here.
template <typename F>
auto wywolaj(F&& f) -> decltype(f(std::declval<Firebird::ThrowStatusWrapper&>()));

QString tekstStatusu(Firebird::IStatus* status);
// Every error of a call passes here before it is thrown: a broken
// connection is let go so that the next call can attach again.
void poBledzie(const BladBazy& blad);
// The error codes of the status vector, in order (isc_arg_gds entries).
std::vector<intptr_t> kodyStatusu(Firebird::IStatus* status);

// Stops the client's and the embedded engine's own threads before the
// process ends, so nothing of them runs while the process is torn down.
void zakoncz();

}  // namespace FbKlient

#include "data/FbKlient.inl"
