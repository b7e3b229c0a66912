/*
 * Turns system error texts into Polish. It finds the errno value behind a text and then looks that
 * value up in a fixed table.
 */
#include "platform/PowodBledu.h"

#include <QCoreApplication>
#include <QHash>

#include <cerrno>
#include <cstring>
#include <locale.h>

namespace {

// One table row: an errno value and its Polish text.
struct Opis {
    int kod;
    const char *tekst;
};

// The errno values that a file, folder or device operation can end with; the four that Qt translates read
// as in its Polish translation.
constexpr Opis opisy[] = {
    {EPERM, "Operacja niedozwolona"},
    {ENOENT, "Brak pliku lub katalogu"},
    {EINTR, "Przerwane wywołanie systemowe"},
    {EIO, "Błąd wejścia/wyjścia"},
    {ENXIO, "Nie ma takiego urządzenia ani adresu"},
    {EBADF, "Błędny deskryptor pliku"},
    {EAGAIN, "Zasób chwilowo niedostępny"},
    {ENOMEM, "Brak pamięci"},
    {EACCES, "Brak uprawnień"},
    {EBUSY, "Urządzenie lub zasób jest zajęte"},
    {EEXIST, "Plik już istnieje"},
    {EXDEV, "Dowiązanie między różnymi urządzeniami"},
    {ENODEV, "Nie ma takiego urządzenia"},
    {ENOTDIR, "To nie jest katalog"},
    {EISDIR, "To jest katalog"},
    {EINVAL, "Niepoprawny argument"},
    {ENFILE, "Zbyt wiele otwartych plików w systemie"},
    {EMFILE, "Zbyt wiele otwartych plików"},
    {ETXTBSY, "Plik wykonywalny jest zajęty"},
    {EFBIG, "Plik jest za duży"},
    {ENOSPC, "Brak wolnego miejsca na urządzeniu"},
    {ESPIPE, "Niedozwolone przesunięcie w pliku"},
    {EROFS, "System plików tylko do odczytu"},
    {EMLINK, "Zbyt wiele dowiązań"},
    {EPIPE, "Przerwany potok"},
    {ENAMETOOLONG, "Nazwa pliku jest za długa"},
    {ENOLCK, "Brak dostępnych blokad"},
    {ENOSYS, "Funkcja nie jest zaimplementowana"},
    {ENOTEMPTY, "Katalog nie jest pusty"},
    {ELOOP, "Zbyt wiele poziomów dowiązań symbolicznych"},
    {EOVERFLOW, "Wartość za duża dla typu danych"},
    {EOPNOTSUPP, "Operacja nie jest obsługiwana"},
    {ETIMEDOUT, "Przekroczony czas oczekiwania"},
    {ESTALE, "Nieaktualny uchwyt pliku"},
    {EDQUOT, "Przekroczony przydział dyskowy"},
    {ECANCELED, "Operacja anulowana"},
};

// The system's texts of every errno value: in the C locale, in the current one, and as Qt gives them.
int kodTekstu(const QString &tekst)
{
    // The map is built once, on first use, from strerror_l in the C locale for codes 1 to 199. A
    // text that two codes share keeps the later code.
    static const QHash<QString, int> angielskie = [] {
        QHash<QString, int> teksty;
        // When the C locale cannot be made, c is null, the loop never runs, and the map stays
        // empty.
        const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        for (int kod = 1; kod < 200 && c; ++kod)
            teksty.insert(QString::fromLocal8Bit(strerror_l(kod, c)).trimmed(), kod);
        if (c)
            freelocale(c);
        return teksty;
    }();
    if (const auto znaleziony = angielskie.constFind(tekst); znaleziony != angielskie.cend())
        return *znaleziony;
    // The fallback compares the text with Qt's own wording, which may be translated.
    for (int kod = 1; kod < 200; ++kod) {
        if (qt_error_string(kod) == tekst)
            return kod;
    }
    // 0 is no errno value, so it serves as "not found".
    return 0;
}

}

QString OpisBleduSystemu(int kod)
{
    // A linear search; the table is short and unsorted.
    for (const Opis &opis : opisy) {
        if (opis.kod == kod)
            return QString::fromUtf8(opis.tekst);
    }
    // An unknown value gives its number, for example "Błąd systemu nr 150".
    return QStringLiteral("Błąd systemu nr %1").arg(kod);
}

QString PowodPoPolsku(const QString &powod)
{
    const QString tekst = powod.trimmed();
    // An empty or blank reason is returned unchanged.
    if (tekst.isEmpty())
        return powod;
    if (tekst == QLatin1String("Unknown error"))
        return QStringLiteral("Nieznany błąd");
    // The trimmed text is tried whole first.
    if (const int kod = kodTekstu(tekst))
        return OpisBleduSystemu(kod);
    // For "Cannot open x: No such file or directory", the part before the last ": " is kept and
    // the part after it becomes "Brak pliku lub katalogu".
    const qsizetype dwukropek = tekst.lastIndexOf(QLatin1String(": "));
    // Requiring a position above 0 keeps a text that begins with ": " from being split.
    if (dwukropek > 0) {
        if (const int kod = kodTekstu(tekst.mid(dwukropek + 2)))
            return tekst.left(dwukropek + 2) + OpisBleduSystemu(kod);
    }
    // An unmatched reason comes back untrimmed, as it was given.
    return powod;
}
