#pragma once

#include <QString>

// What the desktop is handed for a stored photo or document link: an http, https or ftp address as it is,
// "www..." as an http address, an absolute file path as a file address; empty for anything else, which is
// then not opened.
QString AdresLacza(const QString &sciezka);

// Opens a stored link through the shell; failures are not reported.
void OtworzLacze(const QString &sciezka);
