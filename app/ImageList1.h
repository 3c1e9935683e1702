#pragma once

#include <QIcon>
#include <QStringList>

#include <initializer_list>
#include <utility>

class QAction;

// The program's pictures for the actions, menus and buttons of the main
// window and of the companies and recipients windows, chosen by index.
// Each comes from the desktop's icon theme by its freedesktop names, the
// first the theme has; the program carries its own picture of each for a
// desktop without them.
namespace ImageList1 {

enum Obraz {
    Dodaj,
    Popraw,
    Pokaz,
    Kasuj,
    Drukuj,
    Filtruj,
    DoGory,
    WDol,
    Wyjscie,
    Zamknij,
    Podrecznik,
    StronaInternetowa,
    FolderWydrukow,
    Archiwizacja,
    Dearchiwizacja,
    ZmianaFirmy,
    Odbiorcy,
    RejestrNot,
    EksportCsv,
    Wybierz,
    Szukaj,
    LiczbaObrazow
};

QIcon Ikona(Obraz obraz);
// The theme's names, in the order they are tried.
QStringList NazwyWTemacie(Obraz obraz);
// The program's own picture, without the theme.
QIcon WlasnaIkona(Obraz obraz);
// Gives each action its picture; menus and buttons show it from there.
void Ustaw(std::initializer_list<std::pair<QAction*, Obraz>> akcje);

}  // namespace ImageList1
