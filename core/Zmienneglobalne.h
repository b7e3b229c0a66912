#pragma once

#include "core/DGBaza.h"

#include <QString>

// The one catalogue of the program.
extern DGBaza Ksiegozbior;

extern QString FolderProgramu;     // folder of the executable, ending in a slash
extern QString FolderUstawien;     // per-user settings folder, no trailing slash
extern QString FolderRaportow;     // FolderUstawien + "/raporty/"
extern QString PlikKonfiguracji;   // FolderUstawien + "/config_Ksiazki.ini"
extern QString OtwartyPlik;        // data file that is open; empty after a failed open
extern QString WersjaProgramu;
extern QString FolderZdjec;        // where dropped pictures are copied
extern QString FolderKopii;        // where backups go

extern int AktualizujNaStarcie;    // not 0: check for a new version at start
extern int RozmiarGrupy;           // list page size; -1 = one page
extern int OstatnieSprawdzenie;    // carried through the settings file unchanged
