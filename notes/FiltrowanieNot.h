#pragma once

#include <QString>

class FbZapytanie;
class ModelOknaGlownego;
struct FiltrNot;

// The filter of the note list: the conditions built from FiltrNot between
// the head and the tail of the list statement. The text fragment is always
// a bound parameter, never part of the statement text.
class FiltrowanieNot {
public:
    explicit FiltrowanieNot(ModelOknaGlownego& model) : model_(model) {}

    void actFiltr();

    // The condition lines, each ending in CR LF.
    static QString WarunkiFiltru(const FiltrNot& filtr);
    static QString SqlFiltrowany(const FiltrNot& filtr);
    static bool Filtrowany(const QString& sql);
    // Binds the text fragment when the statement has its condition.
    static void UstawParametrFiltru(FbZapytanie& q, const FiltrNot& filtr);

private:
    ModelOknaGlownego& model_;
};
