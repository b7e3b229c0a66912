#pragma once

class TObiektyQZ;

// Fills a catalogue with a fixed, repeatable set of books: the same count always gives the same records,
// numbered 1..count, and the catalogue's last number is the count.
namespace CatalogueGenerator {

constexpr unsigned int Seed = 20240611u;

void generate(TObiektyQZ &katalog, int liczbaKsiazek, unsigned int seed = Seed);

}
