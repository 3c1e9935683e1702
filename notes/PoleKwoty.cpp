#include "notes/PoleKwoty.h"

#include "notes/TekstKwoty.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class WalidatorKwoty : public QValidator {
public:
    using QValidator::QValidator;
    // Only the third decimal is refused while typing; any other fault
    // stays in the field with its message, so it can be corrected.
    State validate(QString& tekst, int&) const override
    {
        return ZaDuzoMiejscPoPrzecinku(tekst) ? Invalid : Acceptable;
    }
};

}  // namespace

QLineEdit* NowePoleKwoty(const QString& nazwa, const QString& tekst)
{
    auto* e = new QLineEdit;
    e->setObjectName(nazwa);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // No length limit: the field would cut a long paste short and read
    // another number; too many digits are refused by their value.
    e->setMinimumWidth(170);
    e->setText(tekst);
    e->setValidator(new WalidatorKwoty(e));
    QObject::connect(e, &QLineEdit::editingFinished, e, [e] {
        int64_t v = 0;
        if (CzytajKwote(e->text(), v))
            e->setText(KwotaPola(v));
    });
    return e;
}
