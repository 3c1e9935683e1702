/*
 * Gives actions their icons, preferring the desktop theme over the program's own pictures. One
 * table, indexed by Obraz, serves both: its names are tried in the theme in order, and the first
 * name also picks the built-in file. Ustaw applies the result to a whole set of actions.
 */
#include "app/ImageList1.h"

#include <QAction>

#include <array>

namespace ImageList1 {

namespace {

// The first name is also the name of the program's own picture.
const std::array<QStringList, LiczbaObrazow>& nazwy()
{
    // The position in this table is the value of Obraz, so rows must follow the order of that
    // enumeration. A row left out at the end would be an empty list, on which first() is not
    // allowed.
    static const std::array<QStringList, LiczbaObrazow> n{{
        {QStringLiteral("document-new")},
        {QStringLiteral("document-edit"), QStringLiteral("document-properties")},
        {QStringLiteral("document-preview"), QStringLiteral("view-preview")},
        {QStringLiteral("edit-delete")},
        {QStringLiteral("document-print")},
        {QStringLiteral("view-filter")},
        {QStringLiteral("go-up")},
        {QStringLiteral("go-down")},
        {QStringLiteral("application-exit")},
        {QStringLiteral("window-close")},
        {QStringLiteral("help-contents")},
        {QStringLiteral("internet-web-browser"), QStringLiteral("applications-internet")},
        {QStringLiteral("folder-documents"), QStringLiteral("folder")},
        {QStringLiteral("document-save")},
        {QStringLiteral("document-revert")},
        {QStringLiteral("system-switch-user"), QStringLiteral("go-jump")},
        {QStringLiteral("x-office-address-book"), QStringLiteral("contact-new")},
        {QStringLiteral("document-print-preview")},
        {QStringLiteral("x-office-spreadsheet")},
        {QStringLiteral("dialog-ok"), QStringLiteral("object-select")},
        {QStringLiteral("edit-find")},
    }};
    return n;
}

}  // namespace

QStringList NazwyWTemacie(Obraz obraz)
{
    return nazwy().at(obraz);
}

QIcon WlasnaIkona(Obraz obraz)
{
    QIcon ikona;
    // Each size has its own file, such as :/ikony/24/document-new.png, so Qt can pick the closest
    // one instead of scaling a single picture.
    for (int rozmiar : {16, 24, 32, 48})
        ikona.addFile(QStringLiteral(":/ikony/%1/%2.png").arg(rozmiar).arg(nazwy().at(obraz).first()),
                      QSize(rozmiar, rozmiar));
    return ikona;
}

QIcon Ikona(Obraz obraz)
{
    const QStringList& n = nazwy().at(obraz);
    // For a row with two names the second is a substitute: "document-properties" is used only when
    // the theme has no "document-edit".
    for (const QString& nazwa : n) {
        if (QIcon::hasThemeIcon(nazwa))
            return QIcon::fromTheme(nazwa);
    }
    // Reached when the theme has none of the names; the second argument is then the icon returned.
    return QIcon::fromTheme(n.first(), WlasnaIkona(obraz));
}

void Ustaw(std::initializer_list<std::pair<QAction*, Obraz>> akcje)
{
    // The pointers are used unchecked, so each action must already exist.
    for (const auto& [akcja, obraz] : akcje)
        akcja->setIcon(Ikona(obraz));
}

}  // namespace ImageList1
