#pragma once

#include <QString>

// Copying a dropped picture into the photo folder.

// The extension, upper-cased, is ".JPG", ".JPEG", ".GIF" or ".BMP".
bool CzyRozszerzenieZdjecia(const QString &sciezka);

// Where a copy of the file goes in the folder: the folder and the file's own name, or, while an entry of
// that name exists, the name with "_1", "_2", ... put before its extension. An absolute path.
QString CelKopiiZdjecia(const QString &folder, const QString &zrodlo);

// Copies a regular file to the target, never over an existing entry; false when nothing was copied.
bool KopiujBezNadpisania(const QString &zrodlo, const QString &cel);

// The file name of a path without its folder and its extension.
QString NazwaBezRozszerzenia(const QString &sciezka);
