// The dialogs the main window opens: dictionaries, about box, update check and external tools.
#include "mainwindow/TFormSlownikDrzew.h"

void TFormSlownikDrzew::Usugi1Click() {}

void TFormSlownikDrzew::Oprogramie1Click() {}

bool TFormSlownikDrzew::SprawdzAktualizacje()
{
    return false;
}

void TFormSlownikDrzew::Sprawdczyjestnowawersjaprogramu1Click() {}

// The "Twoje narzędzia" menu from the configured external tools.
void TFormSlownikDrzew::UtworzMenuNarzedzi() {}
