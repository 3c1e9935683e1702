#pragma once

#include <QString>
#include <QUrl>

// The rules of the announcement window: its title, the text with its web
// addresses as links, which links may open, and "read".
class ModelKomunikatu {
public:
    explicit ModelKomunikatu(const QString& plikKomunikatu);

    QString tytul() const;
    // The file as HTML: the text escaped, addresses made links.
    QString html() const { return html_; }
    const QString& tekst() const { return tekst_; }

    // Only web pages and mail addresses go to the desktop.
    static bool LinkDozwolony(const QUrl& url);
    // A click on a link: allowed ones open in the desktop's browser.
    void KliknietoLink(const QUrl& url);
    // "Przeczytane ...": asks, and on Yes the pending file goes. The window
    // closes whatever the answer.
    void Przeczytane();

    static QString TekstNaHtml(const QString& tekst);

private:
    QString plik_;
    QString tekst_;
    QString html_;
};
