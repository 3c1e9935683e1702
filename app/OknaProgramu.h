#pragma once

#include "app/Start.h"

// The real windows of the program entry.
class OknaProgramu : public OknaStartu {
public:
    QString zastosujStyl() override;
    void pokazOProgramie() override;
    void uruchomOknoGlowne(TDataModule1& dm) override;
};
