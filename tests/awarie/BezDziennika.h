#pragma once

#include "archive/DziennikUslugi.h"

// A service log nobody looks at: the child programs report by their output.
class BezDziennika : public DziennikUslugi {
public:
    void pokaz() override {}
    void dopisz(const QString&) override {}
    void ukryj() override {}
};
