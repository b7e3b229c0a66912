#pragma once

#include "core/TObiektyQZ.h"
#include "core/Zmienneglobalne.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/ListDialogs.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "support/ScriptedPrompts.h"

#include <QTemporaryDir>

#include <memory>

namespace TestSupport {

// The program's catalogue, the one its main window shows.
inline TObiektyQZ &katalog()
{
    return *Ksiegozbior.Kolekcja;
}

// The main window of a test: a private settings folder, scripted prompts and an empty catalogue
// before each test; the program's windows made by utworzOkno() and destroyed by zamknijOkno().
class MainWindowFixture
{
protected:
    std::unique_ptr<QTemporaryDir> m_konfiguracja;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    TFormSlownikDrzew *okno = nullptr;

    void przygotujOkno()
    {
        m_konfiguracja = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_konfiguracja->path().toLocal8Bit());
        m_prompts = std::make_unique<ScriptedPrompts>();
        katalog().WyczyscObiekty();
        ListDialogs::biezace() = ListDialogs();
    }

    void utworzOkno()
    {
        UtworzFormularze();
        okno = FormSlownikDrzew;
        okno->PierwszaAktywacja = false;
    }

    void zamknijOkno()
    {
        ZniszczFormularze();
        okno = nullptr;
        m_prompts.reset();
        katalog().WyczyscObiekty();
    }
};

}
