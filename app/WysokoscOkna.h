#pragma once

class QWidget;

// The window grows to the height its layout needs at its width, as hints
// appear or the window gets narrower: Qt's own minimum of a window leaves
// out the lines of word-wrapped labels, and the fields would be squeezed.
void WysokoscWedlugTresci(QWidget* okno);
