#pragma once

#include <QString>
#include <QStringList>

#include <functional>

struct Firma;
struct FiltrNot;
struct PozycjaNoty;
struct RekordFirmy;
struct RekordOdbiorcy;

// The save an edit dialog runs when OK is pressed, while it is still open:
// true when the values were stored and the dialog may close; false when the
// user answered a question with No and goes on editing. An error it throws
// is shown over the dialog, which stays open with everything typed.
template <class Dane>
using ZapisDialogu = std::function<bool(const Dane&)>;

// What the desktop says when it could not do what it was handed: the
// reason, in Polish.
using NiepowodzeniePulpitu = std::function<void(const QString& powod)>;

// Everything the logic asks of the person at the screen goes through this
// one seam: real windows in the program, a scripted fake in the tests.
class Uzytkownik {
public:
    virtual ~Uzytkownik() = default;

    // A message box: flags 0, 16, 36, 64 or 292; returns 1 = OK, 6 = Yes,
    // 7 = No.
    virtual int komunikat(const QString& tytul, const QString& tekst, int flagi) = 0;
    // The busy pointer while long work runs.
    virtual void zajety(bool tak) = 0;
    // The companies window as a chooser: the chosen IDFIRMA, 0 for none.
    virtual int WybierzFirme() = 0;
    // The recipients window of the company idFirmy; wybor: choose mode.
    // The chosen IDKONTRAHENT, 0 for none (always 0 outside choose mode).
    virtual int WybierzOdbiorce(int idFirmy, bool wybor) = 0;
    // The choice dialog: the description, the title, the answers separated
    // by "#" and the description's font size; the number of the button
    // pressed (1 to 12), 0 for none.
    virtual int PytanieWyboru(const QString& opis, const QString& tytul, const QString& odpowiedzi,
                              int rozmiarCzcionki) = 0;
    // The text picklist over a file: the chosen text, empty for none.
    virtual QString WybierzZListy(const QString& tytul, const QString& plik, int szerokosc, int wysokosc) = 0;

    // Archive, announcements and help: file dialogs and the announcement
    // window.
    // A save-file dialog that asks before overwriting: the chosen path,
    // empty when cancelled. filtr as "Opis|*.ext", rozszerzenie without dot.
    virtual QString PlikDoZapisu(const QString& tytul, const QString& filtr, const QString& rozszerzenie,
                                 const QString& proponowanaNazwa) = 0;
    // An open-file dialog; a typed name need not exist. Empty when cancelled.
    virtual QString PlikDoOtwarcia(const QString& tytul, const QString& filtr, const QString& rozszerzenie) = 0;
    // The announcement window over the pending announcement file, modal.
    virtual void PokazKomunikat(const QString& plikKomunikatu) = 0;

    // Note entry and the note filter.
    // The note position dialog (tryb 1: new note or change, 2: a further
    // position of a note; podglad: read-only, nothing saved); true when
    // zapisz stored the values, and then pozycja holds them. firma numbers a
    // new note.
    virtual bool EdytujPozycje(const Firma& firma, int tryb, bool podglad, PozycjaNoty& pozycja,
                               const ZapisDialogu<PozycjaNoty>& zapisz) = 0;
    // The filter dialog over the recipients of idFirmy: 1 = OK (filtr holds
    // the values entered), 2 = "Usuń filtr", 0 = cancelled.
    virtual int EdytujFiltr(FiltrNot& filtr, int idFirmy) = 0;

    // Printing: the print-mode dialog and the desktop's document actions.
    // The print-mode dialog asking tekst: its Wynik (0 = direct print,
    // 1 = print from preview, 2 = save as PDF, 3 = send by e-mail), -1 when
    // cancelled. dlaNoty: the note's further choices are offered, "Oryginał
    // i kopia" (its check box starts as oryginalIKopia and, when confirmed,
    // leaves its state there) and "Wyślij e-mailem".
    virtual int PytanieDrukowania(const QString& tekst, bool dlaNoty, bool& oryginalIKopia) = 0;
    // Prints the document through the print command; false when there is
    // no printer or the command could not be started. Why it could not be
    // printed, at once or when the command ends with an error, goes to
    // gdyNiepowodzenie.
    virtual bool DrukujDokument(const QString& sciezka, const NiepowodzeniePulpitu& gdyNiepowodzenie = {}) = 0;
    // The desktop's mail program with a new message: the subject and one
    // attached file. False when it cannot be started; a failure, then or
    // when the desktop reports it later, goes to gdyNiepowodzenie.
    virtual bool WyslijEmail(const QString& zalacznik, const QString& temat,
                             const NiepowodzeniePulpitu& gdyNiepowodzenie) = 0;

    // Companies, recipients and the picklist: the edit dialogs (values in;
    // OK runs zapisz, and once it stored them they are handed back and the
    // result is true; view mode needs no zapisz), a one-line text input
    // (tekst: offered, then entered; false on Cancel) and the desktop's
    // open action.
    virtual bool EdytujFirme(RekordFirmy& dane, bool podglad, const ZapisDialogu<RekordFirmy>& zapisz) = 0;
    virtual bool EdytujOdbiorce(RekordOdbiorcy& dane, bool ukryjAktywny, bool podglad,
                                const ZapisDialogu<RekordOdbiorcy>& zapisz) = 0;
    virtual bool WprowadzTekst(const QString& tytul, const QString& etykieta, QString& tekst) = 0;
    // A choice from a list of any length: the index of the chosen item,
    // -1 on Cancel.
    virtual int WybierzPozycje(const QString& tytul, const QString& etykieta, const QStringList& pozycje) = 0;
    // Hands an existing file or folder, or an http, https or mailto address,
    // to the desktop's default application; false when refused or it cannot
    // be handed over. Why it could not be opened, at once or when the
    // desktop reports it later, goes to gdyNiepowodzenie.
    virtual bool OtworzDokument(const QString& sciezkaLubUrl, const NiepowodzeniePulpitu& gdyNiepowodzenie = {}) = 0;
};

// The seam of this process; set once at start (and by each test).
Uzytkownik& uzytkownik();
void UstawUzytkownika(Uzytkownik* u);
