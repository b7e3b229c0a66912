#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// Helpers shared by the fuzz harnesses.
namespace Fuzz {

// The password of the protected data files the harnesses read.
inline const QString Haslo = QStringLiteral("test-haslo-1");

// Sets the surroundings of the program once: the Polish locale.
void przygotuj();

// Writes the bytes to the file of that name in the harness's private temporary folder; its path.
QString doPliku(const uint8_t *dane, size_t rozmiar, const QString &nazwa = QStringLiteral("wejscie"));

// The path of a file of that name in the private folder, without writing it.
QString sciezka(const QString &nazwa);

// Ends the program with a message: the harness found a fault.
[[noreturn]] void blad(const char *opis);

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar);
