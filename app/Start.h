#pragma once

#include "app/Poswiadczenia.h"
#include "app/Zmienne.h"

#include <functional>

class TDataModule1;

// The windows of the program entry; real ones in the program, a recorder
// in the tests.
class OknaStartu {
public:
    virtual ~OknaStartu() = default;
    // Empty, or the reason the style could not be applied.
    virtual QString zastosujStyl() = 0;
    virtual void pokazOProgramie() = 0;
    // Creates the main window and runs the message loop until it closes.
    virtual void uruchomOknoGlowne(TDataModule1& dm) = 0;
};

// The program entry in its fixed order; returns the exit code. The login
// is chosen once the network line is known (it belongs to a server).
using WyborPoswiadczen = std::function<Poswiadczenia(const QString& liniaSieciowa)>;
int UruchomKalvet(const Platforma& platforma, OknaStartu& okna, const WyborPoswiadczen& poswiadczenia);
int UruchomKalvet(const Platforma& platforma, OknaStartu& okna, const Poswiadczenia& poswiadczenia);
