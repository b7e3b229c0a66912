/*
 * Defines the program-wide catalogue, folders, paths and settings declared in the header, with
 * their starting values.
 */
#include "core/Zmienneglobalne.h"

DGBaza Ksiegozbior;

QString FolderProgramu;
QString FolderUstawien;
QString FolderRaportow;
QString PlikKonfiguracji;
QString OtwartyPlik;
QString WersjaProgramu = QStringLiteral("1.0.0");
QString FolderZdjec;
QString FolderKopii;

int AktualizujNaStarcie = 1;
int RozmiarGrupy = 100;
int OstatnieSprawdzenie = 0;
