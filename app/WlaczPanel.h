#pragma once

class QWidget;

// Switches every control placed directly on the panel on or off; controls
// nested deeper keep their own state. The edit dialogs use it to become
// read-only views.
void WlaczPanel(QWidget* panel, bool wlaczony);
