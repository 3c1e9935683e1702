#pragma once

#include <QString>

// The log view of archive and restore: shown over the main window while a
// service runs, one line of the service's output at a time.
class DziennikUslugi {
public:
    virtual ~DziennikUslugi() = default;
    virtual void pokaz() = 0;
    virtual void dopisz(const QString& linia) = 0;
    virtual void ukryj() = 0;
};
