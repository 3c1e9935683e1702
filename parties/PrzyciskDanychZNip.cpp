/*
 * Fills a dialog's name and address fields from the register of VAT payers. A click copies the
 * fields into pola_, hands it to PobierzDaneZNip together with the payment details, and writes the
 * texts back only when that call returns true. The button keeps a reference to the dialog frame
 * and a pointer to the details, so both must outlive its use.
 */
#include "parties/PrzyciskDanychZNip.h"

#include "app/Komunikaty.h"
#include "parties/RamaDialoguStrony.h"
#include "parties/WykazPodatnikowVat.h"

PrzyciskDanychZNip::PrzyciskDanychZNip(RamaDialoguStrony& rama, const PolaZWykazu& pola,
                                       std::optional<DanePlatnosci>* platnosci, std::function<void()> poZmianie,
                                       QWidget* rodzic)
    : QPushButton(QStringLiteral("&Pobierz dane z NIP"), rodzic),
      rama_(rama),
      pola_(pola),
      platnosci_(platnosci),
      poZmianie_(std::move(poZmianie))
{
    setObjectName(QStringLiteral("bbtnDaneZNip"));
    setAccessibleName(QStringLiteral("Pobierz dane z NIP"));
    setToolTip(QStringLiteral("Nazwa i adres z wykazu podatników VAT Ministerstwa Finansów"));
    // Enter in a field stays the dialog's OK.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Bezpiecznie([this] { pobierz(); }); });
}

void PrzyciskDanychZNip::pobierz()
{
    // The register fills the fields as they stand now.
    pola_.nazwa1 = rama_.edtNazwa1->text();
    pola_.nazwa2 = rama_.edtNazwa2->text();
    pola_.ulica = rama_.edtUlica->text();
    pola_.numerDomu = rama_.edtNumerDomu->text();
    pola_.kodPocztowy = rama_.edtKodPocztowy->text();
    pola_.miejscowosc = rama_.edtMiejscowosc->text();
    const WykazPodatnikowVat wykaz(HostWykazuVat());
    // On false the fields keep what the user typed and poZmianie_ is not called.
    if (!PobierzDaneZNip(pola_, platnosci_, wykaz))
        return;
    // setText emits textChanged, so a dialog connected through polaczAdres updates its model and
    // its OK button as if the name were typed.
    rama_.edtNazwa1->setText(pola_.nazwa1);
    rama_.edtNazwa2->setText(pola_.nazwa2);
    rama_.edtUlica->setText(pola_.ulica);
    rama_.edtNumerDomu->setText(pola_.numerDomu);
    rama_.edtKodPocztowy->setText(pola_.kodPocztowy);
    rama_.edtMiejscowosc->setText(pola_.miejscowosc);
    // The callback is optional, and calling an empty std::function would throw.
    if (poZmianie_)
        poZmianie_();
}
