#include "notes/ModelOknaGlownego.h"

#include "app/Komunikaty.h"
#include "app/Ustawienia.h"
#include "app/Uzytkownik.h"
#include "data/DM.h"
#include "data/DataDnia.h"
#include "data/FbBlad.h"
#include "data/Kwerendy.h"
#include "data/Numeracja.h"
#include "data/Tekst.h"
#include "notes/FiltrNot.h"
#include "notes/FiltrowanieNot.h"
#include "notes/InstrukcjeNoty.h"
#include "notes/PozycjaNoty.h"
#include "notes/SqlListyNot.h"
#include "notes/SzukanieNoty.h"

#include <stdexcept>

ModelOknaGlownego::ModelOknaGlownego(TDataModule1& dm, QObject* rodzic)
    : QObject(rodzic), dm_(dm), ibtNota_(dm.IBDatabase1), ibqNota_(ibtNota_)
{
    // A short read comes and goes unannounced.
    zegarPostepu_.setSingleShot(true);
    zegarPostepu_.setInterval(500);
    connect(&zegarPostepu_, &QTimer::timeout, this, [this] {
        postep_ = true;
        emit postepOdczytu(true);
    });
}

ModelOknaGlownego::~ModelOknaGlownego() = default;

void ModelOknaGlownego::WybierzFirmeNaStarcie()
{
    FbZapytanie& q = dm_.ibqFirma;
    q.ustawSql(QStringLiteral("select * from FIRMA"));
    q.otworz();
    const int iId = q.indeksPola(QStringLiteral("IDFIRMA"));
    int pierwsza = 0;
    int znaleziona = 0;
    while (q.nastepny()) {
        const int id = static_cast<int>(q.calkowita(iId));
        if (pierwsza == 0)
            pierwsza = id;
        if (id == ustawienia().IDFirma) {
            znaleziona = id;
            break;
        }
    }
    q.zamknij();
    dm_.IBTransaction1.zatwierdz();
    AktualnaFirma.IDFIRMA = znaleziona ? znaleziona : pierwsza;
    ustawienia().IDFirma = AktualnaFirma.IDFIRMA;
    firmaUstalona_ = true;
}

void ModelOknaGlownego::WczytajListeNot()
{
    if (AktualnaFirma.IDFIRMA > 0 && !DaneFirmy(dm_, AktualnaFirma.IDFIRMA, AktualnaFirma))
        AktualnaFirma.IDFIRMA = 0;
    if (AktualnaFirma.IDFIRMA == 0)
        AktualnaFirma = Firma{};
    // A company never read (FIRMA could not be read at start) says nothing
    // about the saved one: the setting stays as it was.
    if (firmaUstalona_)
        ustawienia().IDFirma = AktualnaFirma.IDFIRMA;
    otworzListe();
    UstawAkcje();
}

void ModelOknaGlownego::otworzListe()
{
    wczytajWiersze(SqlListyNot(), [this](FbZapytanie& q) {
        q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(AktualnaFirma.IDFIRMA));
        FiltrowanieNot::UstawParametrFiltru(q, filtrNot());
    });
}

void ModelOknaGlownego::wczytajWiersze(const QString& sql, const std::function<void(FbZapytanie&)>& wiaz)
{
    // Whatever a background read brings now is older than this one.
    ++numerListy_;
    if (odczyt_)
        odczyt_->porzucDo(numerListy_);
    numerWToku_ = 0;
    odczytZalegly_ = false;
    koniecPostepu();
    ibqNota_.zamknij();
    // A fresh snapshot: what other workstations committed shows now.
    ibtNota_.zatwierdz();
    lista_.wyczysc();
    sumy_ = SumyListy{};
    biezacy_ = -1;
    wyczyscSzukana();
    uzytkownik().zajety(true);
    try {
        ibqNota_.ustawSql(sql);
        wiaz(ibqNota_);
        ibqNota_.otworz();
        lista_.wczytaj(ibqNota_);
        ibqNota_.zamknij();
        sumy_ = SumyListy::policz(lista_);
    } catch (...) {
        uzytkownik().zajety(false);
        emit listaWczytana();
        throw;
    }
    uzytkownik().zajety(false);
    biezacy_ = lista_.liczba() - 1;
    emit listaWczytana();
    emit biezacyZmieniony();
}

void ModelOknaGlownego::UstawAkcje()
{
    const bool saWiersze = lista_.liczba() > 0;
    akcje_.popraw = akcje_.pokaz = akcje_.kasuj = akcje_.drukuj = saWiersze;
    const bool filtr = przytnij(panelFiltru_).toUpper() == QStringLiteral("FILTROWANE");
    // Without a company no note can be confirmed: its recipient chooser is
    // empty.
    akcje_.dodaj = !filtr && !brakFirmy();
    akcje_.up = akcje_.down = !filtr;
    akcje_.kopiuj = saWiersze && akcje_.dodaj;
    emit stanZmieniony();
}

void ModelOknaGlownego::ZapiszPozycje(int idNoty, int numer, int data, int idKontrahenta, int64_t obciazylismy,
                                      int64_t uznalismy, const QString& tresc)
{
    ZmienPozycje(idNoty, PozycjaNoty{numer, DataZDniaBazy(data), idKontrahenta, obciazylismy, uznalismy, tresc});
    otworzListe();
}

void ModelOknaGlownego::Zapisz(const std::function<void(FbTransakcja&)>& instrukcje)
{
    FbTransakcja::Zapis(dm_.IBDatabase1, instrukcje);
}

void ModelOknaGlownego::ZmienPozycje(int idNoty, const PozycjaNoty& p)
{
    Zapisz([&](FbTransakcja& t) {
        if (!ZmienPozycjeNoty(t, idNoty, p))
            throw std::runtime_error(OdmowaUsunietejPozycji().toStdString());
    });
}

void ModelOknaGlownego::ZmianaFirmy()
{
    const int wybrana = uzytkownik().WybierzFirme();
    if (wybrana > 0) {
        AktualnaFirma.IDFIRMA = wybrana;
        firmaUstalona_ = true;
    }
    DaneFirmy(dm_, AktualnaFirma.IDFIRMA, AktualnaFirma);
    if (wybrana > 0)
        PokazInformacje(QStringLiteral("Wybrano firmę: ") + AktualnaFirma.NAZWA1);
    UstawAkcje();
    WczytajListeNot();
}

bool ModelOknaGlownego::wierszPodwojny() const
{
    return ustawienia().WierszPodwojny;
}

void ModelOknaGlownego::UstawWierszPodwojny(bool tak)
{
    ustawienia().WierszPodwojny = tak;
    emit stanZmieniony();
}

void ModelOknaGlownego::OdswiezNota()
{
    if (odswiezanieWstrzymane_)
        return;
    // The rows are held here, not in the transaction: whatever happened to
    // it, the list of a selected company is read again. An empty list too:
    // the first note another workstation adds must show without a restart.
    if (AktualnaFirma.IDFIRMA <= 0)
        return;
    // One read at a time: the one after it starts later than every event
    // that came meanwhile, so it sees their changes.
    if (numerWToku_ != 0) {
        odczytZalegly_ = true;
        return;
    }
    zlecOdczyt();
}

void ModelOknaGlownego::zlecOdczyt()
{
    if (!odczyt_) {
        odczyt_ = std::make_unique<OdczytListyWTle>(dm_.IBDatabase1.nazwaBazy(), dm_.uzytkownik(), dm_.haslo());
        connect(odczyt_.get(), &OdczytListyWTle::gotowe, this, &ModelOknaGlownego::odczytano);
    }
    numerWToku_ = ++numerListy_;
    const int idFirmy = AktualnaFirma.IDFIRMA;
    const FiltrNot filtr = filtrNot();
    odczyt_->zlec(numerWToku_, SqlListyNot(), [idFirmy, filtr](FbZapytanie& q) {
        q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(idFirmy));
        FiltrowanieNot::UstawParametrFiltru(q, filtr);
    });
    if (!postep_ && !zegarPostepu_.isActive())
        zegarPostepu_.start();
}

void ModelOknaGlownego::odczytano(int numer, const std::shared_ptr<OdczytListyWTle::Wynik>& wynik)
{
    if (numer != numerWToku_)
        return;  // overtaken by a read made here meanwhile
    numerWToku_ = 0;
    // A printout under way reads the list again at its end.
    const bool wstrzymane = odswiezanieWstrzymane_;
    if (!wstrzymane && wynik->blad.isEmpty()) {
        const int idNoty = IDNOTABiezacej();
        const int pozycja = biezacy_;
        ibqNota_.zamknij();
        // The list's snapshot moves on with it (a printout reads the
        // recipients' NIP there); an idle one that cannot end is dropped.
        try {
            ibtNota_.zatwierdz();
        } catch (const BladBazy&) {
            ibtNota_.porzuc();
        }
        lista_ = std::move(wynik->lista);
        sumy_ = wynik->sumy;
        // The text typed so far stays: the next key goes on with it, and
        // the note it found stays current; gone, the text finds another.
        int wiersz = idNoty != 0 ? wierszNoty(idNoty) : -1;
        if (wiersz < 0 && !lokSzukana_.isEmpty())
            wiersz = PierwszaNotaZaczynajacaSie(lista_, AktualnaFirma.SYSTEMNUMERACJI, lokSzukana_);
        // Where the note went, the row at its place, or the last one.
        if (wiersz < 0)
            wiersz = pozycja < 0 ? lista_.liczba() - 1 : qMin(pozycja, lista_.liczba() - 1);
        biezacy_ = wiersz;
        emit listaWczytana();
        emit biezacyZmieniony();
        UstawAkcje();
    }
    if (odczytZalegly_ && !wstrzymane) {
        odczytZalegly_ = false;
        zlecOdczyt();
    } else {
        odczytZalegly_ = false;
        koniecPostepu();
    }
    if (!wstrzymane && !wynik->blad.isEmpty())
        PokazWyjatek(wynik->blad);
}

void ModelOknaGlownego::koniecPostepu()
{
    zegarPostepu_.stop();
    if (postep_) {
        postep_ = false;
        emit postepOdczytu(false);
    }
}

void ModelOknaGlownego::zwolnijOdczyt()
{
    if (!odczyt_)
        return;
    odczyt_->porzucDo(++numerListy_);
    numerWToku_ = 0;
    odczytZalegly_ = false;
    koniecPostepu();
    odczyt_->zwolnij();
}

bool ModelOknaGlownego::PotwierdzWyjscie()
{
    return uzytkownik().komunikat(QStringLiteral("Wyjście z programu"), QStringLiteral("Czy na pewno opuścić program ?"),
                                  kFlagiPytanie) == kIdTak;
}

void ModelOknaGlownego::ustawBiezacy(int wiersz)
{
    const int nowy = lista_.liczba() == 0 ? -1 : qBound(0, wiersz, lista_.liczba() - 1);
    if (nowy == biezacy_)
        return;
    biezacy_ = nowy;
    wyczyscSzukana();
    emit biezacyZmieniony();
}

void ModelOknaGlownego::ZnakWSiatce(QChar znak)
{
    if (!znak.isPrint())
        return;
    lokSzukana_ += znak.toLower();
    szukaj();
}

void ModelOknaGlownego::CofnijWSiatce()
{
    if (lokSzukana_.isEmpty())
        return;
    lokSzukana_.chop(1);
    szukaj();
}

void ModelOknaGlownego::szukaj()
{
    // Set here, not through ustawBiezacy: the move is the search's own.
    const int i = PierwszaNotaZaczynajacaSie(lista_, AktualnaFirma.SYSTEMNUMERACJI, lokSzukana_);
    if (i >= 0 && i != biezacy_) {
        biezacy_ = i;
        emit biezacyZmieniony();
    }
    emit szukanaZmieniona();
}

void ModelOknaGlownego::wyczyscSzukana()
{
    if (lokSzukana_.isEmpty())
        return;
    lokSzukana_.clear();
    emit szukanaZmieniona();
}

int ModelOknaGlownego::IDNOTABiezacej() const
{
    return biezacy_ >= 0 ? lista_.wiersz(biezacy_).IDNOTA : 0;
}

void ModelOknaGlownego::WrocDoPozycji(int pozycja)
{
    // A position past the end (the last row went) lands on the last row.
    ustawBiezacy(pozycja < 0 ? lista_.liczba() - 1 : qMin(pozycja, lista_.liczba() - 1));
}

int ModelOknaGlownego::wierszNoty(int idNoty) const
{
    for (int i = 0; i < lista_.liczba(); ++i)
        if (lista_.wiersz(i).IDNOTA == idNoty)
            return i;
    return -1;
}

bool ModelOknaGlownego::PrzejdzDoNoty(int idNoty)
{
    const int i = wierszNoty(idNoty);
    if (i < 0)
        return false;
    // The grid scrolls to it even when it was current already.
    if (biezacy_ == i)
        emit biezacyZmieniony();
    else
        ustawBiezacy(i);
    return true;
}

QString ModelOknaGlownego::panelFirmy() const
{
    return AktualnaFirma.IDFIRMA == 0 ? QStringLiteral(" BRAK WYBRANEJ FIRMY") : u' ' + AktualnaFirma.NAZWA1;
}

QString ModelOknaGlownego::sNumer(int wiersz) const
{
    return lista_.sNumer(wiersz, AktualnaFirma.SYSTEMNUMERACJI);
}

void ModelOknaGlownego::OtworzListe(const QString& sql, const QList<QPair<QString, FbWartosc>>& parametry)
{
    wczytajWiersze(sql, [&parametry](FbZapytanie& q) {
        for (const auto& p : parametry)
            q.ustaw(p.first, p.second);
    });
}
