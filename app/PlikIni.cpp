#include "app/PlikIni.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace {

bool jestSekcja(const QString& linia, QString* nazwa = nullptr)
{
    const QString t = linia.trimmed();
    if (!t.startsWith(u'[') || !t.endsWith(u']'))
        return false;
    if (nazwa)
        *nazwa = t.mid(1, t.size() - 2).trimmed();
    return true;
}

}  // namespace

PlikIni PlikIni::wczytaj(const QString& sciezka)
{
    if (!QFileInfo::exists(sciezka))
        return {};
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Nie można odczytać pliku %1: %2").arg(sciezka, f.errorString()).toStdString());
    return zTekstu(QString::fromUtf8(f.readAll()));
}

PlikIni PlikIni::zTekstu(const QString& tekst)
{
    PlikIni p;
    p.linie_ = tekst.split(u'\n');
    for (QString& l : p.linie_) {
        if (l.endsWith(u'\r'))
            l.chop(1);
    }
    if (!p.linie_.isEmpty() && p.linie_.last().isEmpty())
        p.linie_.removeLast();
    return p;
}

QString PlikIni::tekst() const
{
    QString t;
    for (const QString& l : linie_)
        t += l + QStringLiteral("\r\n");
    return t;
}

qsizetype PlikIni::sekcja(const QString& nazwa, qsizetype* koniec) const
{
    for (qsizetype i = 0; i < linie_.size(); ++i) {
        QString n;
        if (jestSekcja(linie_[i], &n) && n.compare(nazwa, Qt::CaseInsensitive) == 0) {
            if (koniec) {
                qsizetype j = i + 1;
                qsizetype ostatni = i + 1;
                for (; j < linie_.size() && !jestSekcja(linie_[j]); ++j) {
                    if (!linie_[j].trimmed().isEmpty())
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
        const qsizetype rowna = linie_[i].indexOf(u'=');
        if (rowna > 0 && linie_[i].left(rowna).trimmed().compare(nazwa, Qt::CaseInsensitive) == 0)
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
    return linie_[j].mid(linie_[j].indexOf(u'=') + 1);
}

void PlikIni::ustaw(const QString& s, const QString& k, const QString& w)
{
    qsizetype koniec = 0;
    qsizetype i = sekcja(s, &koniec);
    if (i < 0) {
        if (!linie_.isEmpty() && !linie_.last().trimmed().isEmpty())
            linie_ << QString();
        linie_ << u'[' + s + u']';
        i = linie_.size() - 1;
        koniec = linie_.size();
    }
    const qsizetype j = klucz(i + 1, koniec, k);
    const QString linia = (j >= 0 ? linie_[j].left(linie_[j].indexOf(u'=')) : k) + u'=' + w;
    if (j >= 0)
        linie_[j] = linia;
    else
        linie_.insert(koniec, linia);
}

void PlikIni::usunSekcje(const QString& s)
{
    qsizetype koniec = 0;
    const qsizetype i = sekcja(s, &koniec);
    if (i < 0)
        return;
    linie_.remove(i, koniec - i);
}

QStringList PlikIni::klucze(const QString& s) const
{
    QStringList wynik;
    qsizetype koniec = 0;
    const qsizetype i = sekcja(s, &koniec);
    for (qsizetype j = i + 1; i >= 0 && j < koniec; ++j) {
        const qsizetype rowna = linie_[j].indexOf(u'=');
        if (rowna > 0)
            wynik << linie_[j].left(rowna).trimmed();
    }
    return wynik;
}

bool PlikIni::zapisz(const QString& sciezka) const
{
    QSaveFile f(sciezka);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(tekst().toUtf8());
    return f.commit();
}
