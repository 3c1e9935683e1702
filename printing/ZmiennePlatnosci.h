#pragma once

#include "data/DanePlatnosci.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The template variables of the issuing company's payment details for a
// note of the given date: TERMINZAPLATY ("30.12.2026 (14 dni)"),
// SPOSOBZAPLATY, NRRACHUNKU (in groups of four) and BANK. All empty when
// the company has no details, so the template leaves their lines out.
QList<QPair<QString, QString>> ZmiennePlatnosci(const std::optional<DanePlatnosci>& dane, const QDate& dataNoty);
