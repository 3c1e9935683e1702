#pragma once

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;
class QMenu;

// A date field typed the Polish way: "05.11.2026" or digits only,
// "05112026". Entering the field by Tab, Shift+Tab or a click selects the
// whole date, so what is typed replaces it, and the dots stay in the
// field. A text that is no date, once the field is left, is kept and
// marked (property "bledna"), never turned into another day; an empty
// field is day 0. The calendar
// opens from the button at its right, F4 or Alt+Down; Up and Down step a
// day.
class PoleDaty : public QLineEdit {
    Q_OBJECT
public:
    explicit PoleDaty(QWidget* rodzic = nullptr);

    // The date held: day 0 (30.12.1899) when empty, an invalid QDate while
    // the text is no date.
    QDate date() const { return data_; }
    void setDate(const QDate& data);
    bool poprawna() const { return data_.isValid(); }
    // The calendar while it is open, for the keyboard and the tests.
    QCalendarWidget* kalendarz() const { return kalendarz_; }

signals:
    // Every change of date(), typed, picked or set.
    void dateChanged(const QDate& data);

protected:
    void focusInEvent(QFocusEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;

private:
    void tekstZmieniony(bool skonczone);
    void pokazKalendarz();

    QDate data_;
    bool zaznaczPoKliknieciu_ = false;
    QAction* przyciskKalendarza_ = nullptr;
    QMenu* menuKalendarza_ = nullptr;
    QCalendarWidget* kalendarz_ = nullptr;
};
