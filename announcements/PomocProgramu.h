#pragma once

#include <QString>

// The "&Pomoc" items and the About window's links: each target goes to the
// desktop's default application; when it cannot be opened the message says
// which target and why.
namespace PomocProgramu {

QString AdresStronyProgramu();  // "https://" + host + "/standard/shop/17---Kalvet.html"
QString AdresKontaktu();        // "https://" + host + "/kontakt.htm"

void Podrecznik();           // program folder + "podrecznik.pdf"
void StronaInternetowa();    // "https://" + host
void FolderWydrukow();       // the printouts folder
void StronaProgramu();
void Kontakt();

}  // namespace PomocProgramu
