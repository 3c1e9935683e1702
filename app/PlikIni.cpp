/*
 * Holds an INI file as a list of raw lines, each with its own ending, so that joining them again
 * gives back the bytes that were read. Reading checks what kind of entry the path is, loads the
 * bytes and splits them; writing makes the same check, then joins the lines and replaces the file.
 * Lookups and edits first find the section's range of lines, then the key inside it, and touch no
 * other section. The list is the sole state, so edits stay in memory until the object is saved or
 * its bytes are taken.
 */
#include "app/PlikIni.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Ending for lines added here; lines that were read keep the one they had.
const QByteArray kNowaLinia = QByteArrayLiteral("\r\n");

// Names are plain ASCII; Latin-1 maps every byte to one character, so
// foreign bytes never match and never get lost.
bool jestSekcja(const QByteArray& linia, QString* nazwa = nullptr)
{
    // Blanks around the brackets and inside them are ignored, so " [ Baza ] " names Baza, while
    // "[Baza] x" is no section line because it doesn't end in a bracket.
    const QByteArray t = linia.trimmed();
    if (!t.startsWith('[') || !t.endsWith(']'))
        return false;
    if (nazwa)
        *nazwa = QString::fromLatin1(t.mid(1, t.size() - 2).trimmed());
    return true;
}

QString nazwaKlucza(const QByteArray& linia)
{
    // The equals sign must have something before it: "=5" and a line without the sign both give an
    // empty name, which callers take as no key.
    const qsizetype rowna = linia.indexOf('=');
    return rowna > 0 ? QString::fromLatin1(linia.left(rowna).trimmed()) : QString();
}

}  // namespace

PlikIni::BladOdczytu::BladOdczytu(const QString& sciezka, const QString& powod)
    : std::runtime_error(QStringLiteral("Nie można odczytać pliku %1\r\n%2").arg(sciezka, powod).toStdString()),
      sciezka(sciezka), powod(powod)
{
}

namespace {

// Why an existing entry is not a file to read or write; empty when it is
// one (a link to a file counts as that file).
QString powodNieplik(const QFileInfo& info)
{
    // A link to nothing must be tested first: QFileInfo follows links, so it would otherwise fall
    // through to the last check and get a less exact reason.
    if (info.isSymLink() && !info.exists())
        return QStringLiteral("dowiązanie do nieistniejącego pliku ") + info.symLinkTarget();
    if (info.isDir())
        return QStringLiteral("to jest folder");
    if (!info.isFile())
        return QStringLiteral("to nie jest zwykły plik");
    return {};
}

}  // namespace

PlikIni PlikIni::wczytaj(const QString& sciezka)
{
    const QFileInfo info(sciezka);
    // exists() is false for a broken link too, so isSymLink() keeps that case apart from a missing
    // file and lets it reach the error below.
    if (!info.exists() && !info.isSymLink())
        return {};
    const QString powod = powodNieplik(info);
    if (!powod.isEmpty())
        throw BladOdczytu(sciezka, powod);
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        throw BladOdczytu(sciezka, f.errorString());
    const QByteArray dane = f.readAll();
    // readAll() gives no failure sign of its own; without this check a partly read file could be
    // edited and saved back shortened.
    if (f.error() != QFileDevice::NoError)
        throw BladOdczytu(sciezka, f.errorString());
    return zBajtow(dane);
}

PlikIni PlikIni::zBajtow(const QByteArray& dane)
{
    PlikIni p;
    qsizetype poczatek = 0;
    while (poczatek < dane.size()) {
        qsizetype i = poczatek;
        while (i < dane.size() && dane[i] != '\n' && dane[i] != '\r')
            ++i;
        Linia l{dane.mid(poczatek, i - poczatek), {}};
        if (i < dane.size()) {
            // CR LF counts as one ending. In "a\r\nb" the scan stops at 1, the ending takes 2
            // bytes and the next line starts at 3; "b" then ends at the data's end and keeps an
            // empty ending.
            const qsizetype dlugosc = (dane[i] == '\r' && i + 1 < dane.size() && dane[i + 1] == '\n') ? 2 : 1;
            l.koniec = dane.mid(i, dlugosc);
            i += dlugosc;
        }
        p.linie_ << l;
        poczatek = i;
    }
    return p;
}

QByteArray PlikIni::bajty() const
{
    QByteArray t;
    for (const Linia& l : linie_)
        t += l.tresc + l.koniec;
    return t;
}

// When a section name occurs twice, the first one is found and the later one is never looked into.
qsizetype PlikIni::sekcja(const QString& nazwa, qsizetype* koniec) const
{
    for (qsizetype i = 0; i < linie_.size(); ++i) {
        QString n;
        if (jestSekcja(linie_[i].tresc, &n) && n.compare(nazwa, Qt::CaseInsensitive) == 0) {
            if (koniec) {
                qsizetype j = i + 1;
                // Blank lines at the end of a section stay outside its range. With the lines
                // "[A]", "x=1", "" and "[B]", section A is at 0 and koniec is 2, so a new key goes
                // in before the blank line.
                qsizetype ostatni = i + 1;
                for (; j < linie_.size() && !jestSekcja(linie_[j].tresc); ++j) {
                    if (!linie_[j].tresc.trimmed().isEmpty())
                        ostatni = j + 1;
                }
                *koniec = ostatni;
            }
            return i;
        }
    }
    return -1;
}

qsizetype PlikIni::klucz(qsizetype poczatek, qsizetype koniec, const QString& nazwa) const
{
    for (qsizetype i = poczatek; i < koniec; ++i) {
        // The second test matters for an empty nazwa, which would otherwise equal the empty name
        // of a line that holds no key.
        if (nazwaKlucza(linie_[i].tresc).compare(nazwa, Qt::CaseInsensitive) == 0 &&
            !nazwaKlucza(linie_[i].tresc).isEmpty())
            return i;
    }
    return -1;
}

QString PlikIni::wartosc(const QString& s, const QString& k, const QString& domyslna) const
{
    qsizetype koniec = 0;
    const qsizetype i = sekcja(s, &koniec);
    if (i < 0)
        return domyslna;
    const qsizetype j = klucz(i + 1, koniec, k);
    if (j < 0)
        return domyslna;
    // The split is at the first equals sign, so a value may contain more of them; blanks after the
    // sign belong to the value.
    const QByteArray& t = linie_[j].tresc;
    return QString::fromUtf8(t.mid(t.indexOf('=') + 1));
}

// gdzie may equal the number of lines, which appends.
void PlikIni::dopisz(const QByteArray& tresc, qsizetype gdzie)
{
    // The line before gets an ending if it was the last one without any.
    if (gdzie > 0 && linie_[gdzie - 1].koniec.isEmpty())
        linie_[gdzie - 1].koniec = kNowaLinia;
    linie_.insert(gdzie, Linia{tresc, kNowaLinia});
}

void PlikIni::ustaw(const QString& s, const QString& k, const QString& w)
{
    qsizetype koniec = 0;
    qsizetype i = sekcja(s, &koniec);
    if (i < 0) {
        // A new section is set off by a blank line unless the list is empty or already ends in
        // one.
        if (!linie_.isEmpty() && !linie_.last().tresc.trimmed().isEmpty())
            dopisz({}, linie_.size());
        dopisz('[' + s.toUtf8() + ']', linie_.size());
        // The new section has no lines yet, so the key search below runs over an empty range and
        // the key is appended right after the header.
        i = linie_.size() - 1;
        koniec = linie_.size();
    }
    const qsizetype j = klucz(i + 1, koniec, k);
    if (j >= 0) {
        // The text left of the sign and the line's ending are kept: setting "Port = 1" to 2 gives
        // "Port =2".
        QByteArray& t = linie_[j].tresc;
        t = t.left(t.indexOf('=')) + '=' + w.toUtf8();
    } else {
        dopisz(k.toUtf8() + '=' + w.toUtf8(), koniec);
    }
}

void PlikIni::usunSekcje(const QString& s)
{
    qsizetype koniec = 0;
    const qsizetype i = sekcja(s, &koniec);
    if (i < 0)
        return;
    // Blank lines that followed the section stay, as koniec stops after its last non-blank line.
    linie_.remove(i, koniec - i);
}

QStringList PlikIni::klucze(const QString& s) const
{
    QStringList wynik;
    qsizetype koniec = 0;
    const qsizetype i = sekcja(s, &koniec);
    // For an absent section i is -1, and the loop's test on it leaves the list empty.
    for (qsizetype j = i + 1; i >= 0 && j < koniec; ++j) {
        const QString n = nazwaKlucza(linie_[j].tresc);
        if (!n.isEmpty())
            wynik << n;
    }
    return wynik;
}

bool PlikIni::zapisz(const QString& sciezka) const
{
    const QFileInfo info(sciezka);
    // powodNieplik() gives a reason for a missing path as well, so existence is tested first;
    // otherwise no new file could be created.
    if ((info.exists() || info.isSymLink()) && !powodNieplik(info).isEmpty())
        return false;
    QSaveFile f(sciezka);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The result of write() needs no check here: QSaveFile remembers a write error, and commit()
    // then returns false and leaves the old file.
    f.write(bajty());
    return f.commit();
}
