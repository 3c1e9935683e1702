#pragma once

#include <QDialog>

#include <memory>

class QAction;
class QListWidget;
class QMenu;
class QPushButton;
class ModelListyWyboru;

// The text picklist over a file; its commands live in ModelListyWyboru.
class TfrmListaWyboru : public QDialog {
    Q_OBJECT
public:
    // Reads the file; throws when an existing file cannot be read.
    TfrmListaWyboru(const QString& tytul, const QString& plik, int szerokosc, int wysokosc, QWidget* rodzic = nullptr);
    ~TfrmListaWyboru() override;

    // The chosen text, empty when closed without a choice.
    static QString WybierzZListy(const QString& tytul, const QString& plik, int szerokosc, int wysokosc,
                                 QWidget* rodzic = nullptr);

    ModelListyWyboru& model() { return *model_; }
    QListWidget* ListBox1;
    QAction *actNowy, *actPopraw, *actusun, *actPelnaEdycja, *actWybierz, *actZamknij;
    QPushButton* bbtnSzukaj;

private:
    void pokazListe();
    void wykonaj(void (ModelListyWyboru::*polecenie)());

    std::unique_ptr<ModelListyWyboru> model_;
    QMenu* menuKontekstowe_ = nullptr;
};
