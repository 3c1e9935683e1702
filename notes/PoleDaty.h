#pragma once

#include <QDateEdit>

// A date field with its calendar, shown as dd.MM.yyyy, from day 0 of the
// stored dates on. Tab leaves the field as in every other control, rather
// than stepping through day, month and year.
class PoleDaty : public QDateEdit {
    Q_OBJECT
public:
    explicit PoleDaty(QWidget* rodzic = nullptr);

protected:
    bool focusNextPrevChild(bool naprzod) override;
};
