/*
 * Turns the current note or the whole listed register into an RTF document and hands it on for
 * printing, viewing, a PDF or mail. actDrukuj and actRejestrNot ask through PytanieDrukowania and
 * pass the answer to DrukujWydruk, which sets the engine's variables, fills the template from the
 * model's list and leaves a PDF to przekazPdf. The choice of direct print does not travel in
 * WyborWydruku but in the static behind WydrukBezposredni. A note is printed by narrowing the
 * model's own list for a while, so DrukujWydruk reloads the list and restores the position whether
 * it succeeds or throws.
 */
#include "printing/Wydruki.h"

#include "app/Formaty.h"
#include "app/KoniecNaSygnal.h"
#include "app/Komunikaty.h"
#include "app/OtwarciePulpitu.h"
#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "app/Uzytkownik.h"
#include "data/FbWartosc.h"
#include "data/Platnosci.h"
#include "data/Kwerendy.h"
#include "data/Tekst.h"
#include "notes/FiltrNot.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/KwotaSlownie.h"
#include "notes/NipyOdbiorcow.h"
#include "notes/SqlListyNot.h"
#include "notes/SumyListy.h"
#include "printing/BladWydruku.h"
#include "printing/Dokumenty.h"
#include "printing/NazwyPdf.h"
#include "printing/OkresZestawienia.h"
#include "printing/OpisFiltru.h"
#include "printing/SilnikRtf.h"
#include "printing/ZbiorListyNot.h"
#include "printing/ZmiennePlatnosci.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The unfiltered statement with the where-clause of one note.
QString SqlJednejNoty()
{
    // The head is kept up to its first "where" and the tail from its "order by", so columns,
    // tables and sort order stay those of the full list and only the conditions between them
    // change. Both words must occur in lower case, as indexOf is case-sensitive.
    const QString glowa = GlowaSqlListyNot();
    const QString ogon = OgonSqlListyNot();
    const qsizetype gdzie = glowa.indexOf(QStringLiteral("where"));
    const qsizetype kolejnosc = ogon.indexOf(QStringLiteral("order by"));
    // The parameter names numer, data and idfirma must match those ZawezDoNumeru binds.
    return glowa.left(gdzie) + QStringLiteral("where\r\n") +
           QStringLiteral("    nota.idkontrahent=kontrahent.idkontrahent and\r\n"
                          "    nota.idfirma=:idfirma and\r\n"
                          "    nota.numer=:numer and\r\n"
                          "    nota.data=:data\r\n") +
           ogon.mid(kolejnosc);
}

QString Wystawiajacy(const Firma& f)
{
    const QString spacja = QStringLiteral(" ");
    QString t = liniaAdresu(f.NAZWA1, {{spacja, f.NAZWA2}}) + kCrLf +
                liniaAdresu(f.ULICA,
                            {{spacja, f.NUMERDOMU}, {QStringLiteral(", "), f.KODPOCZTOWY}, {spacja, f.MIEJSCOWOSC}});
    // The line break is added together with the NIP, so a company without one leaves no empty last
    // line.
    if (!f.NIP.trimmed().isEmpty())
        t += kCrLf + QStringLiteral("NIP: ") + f.NIP.trimmed();
    return t;
}

// Called by the engine about every megabyte: the window keeps painting and
// a signal to end gets through; the user's input waits for the printout.
bool PostepWydruku()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // A false here comes back to DrukujWydruk as PrzerwanieWydruku.
    return !KoniecNaSygnal::koniecZadany();
}

// While the engine walks the list: the busy pointer, and the list held
// still under it.
class WypelnianieListy {
public:
    explicit WypelnianieListy(ModelOknaGlownego& model) : model_(model)
    {
        uzytkownik().zajety(true);
        model_.wstrzymajOdswiezanie(true);
    }
    // Runs also when the engine throws, so neither the busy pointer nor the held refresh outlasts
    // the fill.
    ~WypelnianieListy()
    {
        model_.wstrzymajOdswiezanie(false);
        uzytkownik().zajety(false);
    }

private:
    ModelOknaGlownego& model_;
};

}  // namespace

// Returns a reference to one static, so callers both read and assign the mode through it; it
// starts as preview.
bool& WydrukBezposredni()
{
    static bool tryb = false;
    return tryb;
}

bool& OryginalIKopia()
{
    static bool kopia = false;
    return kopia;
}

bool PytanieDrukowania(const QString& tekst, bool& wydrukBezposredni, WyborWydruku& wybor, bool dlaNoty)
{
    // Cleared first, so a cancelled dialog leaves the defaults and not the choice of an earlier
    // call.
    wybor = {};
    // The register's dialog starts with false and does not touch the remembered check box.
    bool kopia = dlaNoty && OryginalIKopia();
    const int wynik = uzytkownik().PytanieDrukowania(tekst, dlaNoty, kopia);
    switch (wynik) {
    case kWydrukBezposredni: wydrukBezposredni = true; break;
    case kWydrukZPodgladu: wydrukBezposredni = false; break;
    case kWydrukPdf: wybor.cel = WyborWydruku::Pdf; break;
    case kWydrukEmail:
        // Mail is offered for notes only; this answer to a register question counts as a cancel.
        if (!dlaNoty)
            return false;
        wybor.cel = WyborWydruku::Email;
        break;
    default: return false;
    }
    // Only confirmed answers get this far, so a cancelled dialog does not change the remembered
    // check box.
    if (dlaNoty) {
        OryginalIKopia() = kopia;
        wybor.oryginalIKopia = kopia;
    }
    return true;
}

Wydruki::Wydruki(TDataModule1& dm, ModelOknaGlownego& model) : dm_(dm), model_(model) {}

// Any rodzaj other than "N" means the register. The file name is joined without a slash, so
// folderProgramu has to end in one, whereas PlikWyjsciowy adds its own.
QString Wydruki::PlikSzablonu(const QString& rodzaj)
{
    return srodowisko().folderProgramu +
           (rodzaj == QStringLiteral("N") ? QStringLiteral("szablonnota.rtf") : QStringLiteral("szablonrejestr.rtf"));
}

// The names are fixed, so each printout replaces the previous one of its kind; this is why a
// document still open elsewhere can block the next printout.
QString Wydruki::PlikWyjsciowy(const QString& rodzaj)
{
    return srodowisko().folderWydrukow +
           (rodzaj == QStringLiteral("N") ? QStringLiteral("/nota.rtf") : QStringLiteral("/RejestrNot.rtf"));
}

void Wydruki::actDrukuj()
{
    if (model_.biezacy() < 0)
        return;
    const QString tekst =
        QStringLiteral("Czy drukować notę księgową\r\nnr ") + model_.sNumer(model_.biezacy()) + QStringLiteral(" ?");
    WyborWydruku wybor;
    // WydrukBezposredni() goes in by reference: the confirmed mode lands in the static that
    // DrukujWydruk reads later.
    if (PytanieDrukowania(tekst, WydrukBezposredni(), wybor, true))
        DrukujWydruk(QStringLiteral("N"), wybor);
}

void Wydruki::actRejestrNot()
{
    QString tekst = QStringLiteral("Czy na pewno wydrukować zestawienie ?");
    // A filtered list gets the plain question whatever its span. Otherwise the limit is strict: 70
    // days ask plainly, 71 days name the number and suggest a filter.
    if (!ListaFiltrowana()) {
        const int dni = ZakresDniListy();
        if (dni > 70)
            tekst = QStringLiteral("Wydruk tego zestawienia będzie zawierał\r\nnoty z przedziału czasu aż ") +
                    QString::number(dni) + QStringLiteral(" dni !") + kCrLf +
                    QStringLiteral("Można ograniczyć - przycisk dolny FILTRUJ.");
    }
    WyborWydruku wybor;
    if (PytanieDrukowania(tekst, WydrukBezposredni(), wybor, false))
        DrukujWydruk(QStringLiteral("R"), wybor);
}

int Wydruki::ZakresDniListy() const
{
    const ListaNot& l = model_.lista();
    if (l.liczba() == 0)
        return 0;
    // Relies on the rows being in date order, since only the two ends are looked at. Rows of a
    // single day give 0, and dates 90 days apart give 90.
    return l.wiersz(l.liczba() - 1).DATA - l.wiersz(0).DATA;
}

void Wydruki::ZawezDoNumeru()
{
    // Number and date are copied before OtworzListe replaces the rows they come from. Without a
    // current row both are 0 and the query runs with those values.
    const int r = model_.biezacy();
    const int numer = r >= 0 ? model_.lista().wiersz(r).NUMER : 0;
    const int data = r >= 0 ? model_.lista().wiersz(r).DATA : 0;
    // The match is on number, date and company, not on IDNOTA, so every position of a note with
    // several rows is loaded.
    model_.OtworzListe(SqlJednejNoty(), {{QStringLiteral("numer"), FbWartosc::calkowita(numer)},
                                         {QStringLiteral("data"), FbWartosc::calkowita(data)},
                                         {QStringLiteral("idfirma"), FbWartosc::calkowita(model_.AktualnaFirma.IDFIRMA)}});
}

void Wydruki::DrukujWydruk(const QString& rodzaj, const WyborWydruku& wybor)
{
    const bool nota = rodzaj == QStringLiteral("N");
    UstawFormaty();
    SilnikRtf EkRTF1;
    EkRTF1.ustawZnaki(238, 1045);
    EkRTF1.ustawSzablon(PlikSzablonu(rodzaj));
    EkRTF1.ustawWyjscie(PlikWyjsciowy(rodzaj));
    EkRTF1.ustawPostep(PostepWydruku);
    // Taken before the list is narrowed, because afterwards the current row no longer tells where
    // the user was.
    const int pozycja = model_.ZapamietajPozycje();
    try {
        // Must come before everything below: the current row, the balance, the file name and the
        // dataset are all read from the list as it stands after this step.
        if (nota)
            ZawezDoNumeru();
        const Firma& firma = model_.AktualnaFirma;
        // Can be negative when there is no current row; the values taken from that row are then
        // empty, but their variables are still created.
        const int r = model_.biezacy();
        const ListaNot& lista = model_.lista();
        EkRTF1.wyczyscZmienne();
        EkRTF1.utworzZmienna(QStringLiteral("WYSTAWIAJACY"), Wystawiajacy(firma));
        EkRTF1.utworzZmienna(QStringLiteral("BIEZDATA"), DataNaTekst(QDate::currentDate()));
        EkRTF1.utworzZmienna(QStringLiteral("MIEJSCE"), firma.MIEJSCOWOSC);
        EkRTF1.utworzZmienna(QStringLiteral("ODBIORCA"), r >= 0 ? AdresOdbiorcy(dm_, lista.wiersz(r).IDKONTRAHENT) : QString());
        const QString numer = r >= 0 ? model_.sNumer(r).trimmed() : QString();
        EkRTF1.utworzZmienna(QStringLiteral("NUMER"), numer);
        EkRTF1.utworzZmienna(QStringLiteral("DATADOKUM"), r >= 0 ? DataNaTekst(lista.sData(r)) : QString());
        EkRTF1.utworzZmienna(QStringLiteral("FILTR"), ListaFiltrowana() ? OpisFiltru(dm_) : QString());
        // The period the register covers, for its title.
        if (!nota)
            EkRTF1.utworzZmienna(QStringLiteral("OKRES"), OkresZestawienia(lista, ListaFiltrowana(), filtrNot()));
        // The balance of the printed rows, also in words, and who issues it.
        const Saldo saldo = SumyListy::policz(lista).saldo();
        EkRTF1.utworzZmienna(QStringLiteral("SALDO"), saldo.tekst());
        // Set only when the recipient is to pay: a credit asks for no
        // payment, so the template leaves the term and our account out.
        EkRTF1.utworzZmienna(QStringLiteral("DOZAPLATY"), saldo.rodzaj == Saldo::DoZaplaty
                                                              ? KwotaNaTekst(saldo.kwota) + QStringLiteral(" zł")
                                                              : QString());
        // A balance of the kind PozaZakresem gets no words; for every other kind, a credit
        // included, saldo.kwota is spelled out.
        EkRTF1.utworzZmienna(QStringLiteral("KWOTASLOWNIE"),
                             saldo.rodzaj == Saldo::PozaZakresem ? QString() : KwotaSlownie(saldo.kwota));
        EkRTF1.utworzZmienna(QStringLiteral("WYSTAWIL"), ustawienia().Wystawil);
        // How and by when the note is paid: only a note names them.
        const bool zPlatnosciami = nota && r >= 0;
        // The function is called for the register too, with no payment data and no date, so the
        // variables it names exist in both kinds of document.
        for (const auto& [nazwa, wartosc] :
             ZmiennePlatnosci(zPlatnosciami ? PlatnosciFirmy(dm_, firma.IDFIRMA) : std::nullopt,
                              zPlatnosciami ? lista.sData(r) : QDate()))
            EkRTF1.utworzZmienna(nazwa, wartosc);
        // "ORYGINAŁ" and "KOPIA" when both go into one document.
        EkRTF1.utworzZmienna(QStringLiteral("EGZEMPLARZ"), QString());
        // Each copy gives the variable its own value: the body is written first with "ORYGINAŁ",
        // then with "KOPIA". Without this call the single document keeps the empty text set above.
        if (nota && wybor.oryginalIKopia)
            EkRTF1.ustawKopie(QStringLiteral("EGZEMPLARZ"), {QStringLiteral("ORYGINAŁ"), QStringLiteral("KOPIA")});

        // The PDF's name and the mail's subject, from the same row.
        QString nazwaPdf, temat;
        // The subject stays empty for the register, for which PytanieDrukowania does not accept
        // mail.
        if (nota) {
            nazwaPdf = NazwaPdfNoty(numer, r >= 0 ? lista.wiersz(r).NUMER : 0, r >= 0 ? lista.sData(r) : QDate(),
                                    r >= 0 ? lista.NAZWA1(r) : QString(), NumerWskazujeNote(firma));
            temat = QStringLiteral("Nota księgowa nr ") + numer;
        } else {
            nazwaPdf = NazwaPdfZestawienia(ZakresZestawienia(lista, ListaFiltrowana(), filtrNot()));
        }

        // The dataset keeps a reference to the model's list, not a copy, so the rows must not be
        // replaced before wykonaj returns; WypelnianieListy holds the refresh for that time.
        const ZbiorListyNot ibqNota(lista, firma.SYSTEMNUMERACJI,
                                    NipyOdbiorcow(model_.ibtNota(), lista, firma.IDFIRMA));
        // Stays false when the output could not be written or the fill was interrupted; nothing is
        // handed on then, but the list is still restored below.
        bool zapisany = false;
        try {
            QString powod;
            // Asked before the fill, so a blocked file is reported without working through the
            // template first. It throws the type the engine uses for a failed write, so both cases
            // share one handler.
            if (PlikZablokowany(EkRTF1.plikWyjsciowy(), &powod))
                throw BladPlikuWyjsciowego(EkRTF1.plikWyjsciowy(), powod);
            {
                // The inner scope ends before any handler runs, so a message is shown with the
                // normal pointer and the refresh released.
                const WypelnianieListy wypelnianie(model_);
                EkRTF1.wykonaj({&ibqNota});
            }
            zapisany = true;
        } catch (const BladPlikuWyjsciowego& e) {
            // An open editor is the usual cause; a folder nobody may write
            // to (read-only, no rights) would send the user looking for a
            // window that is not there.
            const QString folder = QFileInfo(EkRTF1.plikWyjsciowy()).absolutePath();
            if (!QFileInfo(folder).isWritable())
                PokazBlad(QStringLiteral("Nie można zapisać wydruku: w folderze ") + QDir::toNativeSeparators(folder) +
                          QStringLiteral(" nie można zapisywać plików (folder tylko do odczytu albo brak "
                                         "uprawnień). Proszę sprawdzić ten folder.\r\n") +
                          e.powod());
            else
                PokazBlad(QStringLiteral("Poprzedni wydruk nie został jeszcze zamknięty. Proszę zamknąć poprzedni "
                                         "wydruk.\r\n") +
                          e.powod());
        } catch (const PrzerwanieWydruku&) {
            // The program is ending: nothing to hand on, nothing to say.
        }
        if (zapisany) {
            const QString dokument = EkRTF1.plikWyjsciowy();
            // A PDF or mail request comes before the print mode, which may still say direct print
            // from an earlier dialog.
            if (wybor.cel != WyborWydruku::Dokument)
                przekazPdf(dokument, nazwaPdf, wybor, temat);
            else if (WydrukBezposredni())
                // The command's own words, at once or once it has ended.
                uzytkownik().DrukujDokument(dokument, [dokument](const QString& powod) {
                    // The document's name is captured by value, because this can run after
                    // DrukujWydruk has returned.
                    PokazBlad(QStringLiteral("Nie można wydrukować dokumentu ") + QDir::toNativeSeparators(dokument) +
                              QStringLiteral("\r\n") + powod);
                });
            else
                OtworzNaPulpicie(dokument);
        }
    } catch (...) {
        // A template error is not handled above and arrives here: the full list and the position
        // come back before the caller sees the exception.
        model_.WczytajListeNot();
        model_.WrocDoPozycji(pozycja);
        throw;
    }
    // The full list has to be loaded first, since the saved position belongs to it and not to the
    // narrowed one.
    model_.WczytajListeNot();
    model_.WrocDoPozycji(pozycja);
}

void Wydruki::przekazPdf(const QString& dokument, const QString& nazwa, const WyborWydruku& wybor,
                         const QString& temat)
{
    const QString folder = QFileInfo(dokument).absolutePath();
    const QString pdf = folder + u'/' + nazwa;
    QString blad;
    uzytkownik().zajety(true);
    try {
        // LibreOffice names its result after the document: it is made in a
        // folder of its own and then takes its place under the note's name,
        // the entry itself replaced, never a file a link leads to.
        QTemporaryDir tymczasowy(folder + QStringLiteral("/.pdf-XXXXXX"));
        if (!tymczasowy.isValid())
            throw BladWydruku(QStringLiteral("Nie można utworzyć folderu tymczasowego w %1: %2")
                                  .arg(folder, tymczasowy.errorString()));
        KonwertujLibreOffice({dokument}, QStringLiteral("pdf"), tymczasowy.path());
        // completeBaseName drops only the last suffix, so nota.rtf is looked for as nota.pdf.
        const QString wynik = tymczasowy.path() + u'/' + QFileInfo(dokument).completeBaseName() +
                              QStringLiteral(".pdf");
        const QFileInfo cel(pdf);
        // QFile::rename does not overwrite, so an old entry has to go first. isSymLink is asked as
        // well because exists() follows a link and is false when its target is gone.
        if ((cel.exists() || cel.isSymLink()) && !QFile::remove(pdf))
            throw BladWydruku(QStringLiteral("Nie można zastąpić pliku %1.").arg(pdf));
        QFile plik(wynik);
        // The temporary folder lies inside the target folder, so the file only moves up one level;
        // whatever else the conversion left is deleted with that folder.
        if (!plik.rename(pdf))
            throw BladWydruku(QStringLiteral("Nie można zapisać pliku %1: %2").arg(pdf, plik.errorString()));
    } catch (const BladWydruku& e) {
        // Only kept here, so that the message appears after the busy pointer has been taken back.
        blad = e.tekst();
    }
    uzytkownik().zajety(false);
    if (!blad.isEmpty()) {
        PokazBlad(QStringLiteral("Nie można zapisać wydruku jako PDF.\r\n") + blad);
        return;
    }
    emit model_.komunikatStanu(QStringLiteral("Zapisano PDF: ") + QDir::toNativeSeparators(pdf));
    if (wybor.cel == WyborWydruku::Pdf) {
        OtworzNaPulpicie(pdf);
        return;
    }
    // The PDF stays in the printouts folder even if the mail program cannot be reached, so the
    // message gives its path for attaching it by hand.
    uzytkownik().WyslijEmail(pdf, temat, [pdf](const QString& powod) {
        PokazBlad(QStringLiteral("Nie można przekazać noty do programu pocztowego.\r\n") + powod +
                  QStringLiteral("\r\nPlik PDF noty: ") + QDir::toNativeSeparators(pdf));
    });
}
