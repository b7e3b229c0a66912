/*
 * Fills a catalogue with made-up books from a seeded mt19937, so the same seed and count give the
 * same records on every platform. generate empties the catalogue, then for each number from 1 to
 * the count it creates a book, lets wypelnijKsiazke set its fields from the word lists below with
 * fixed chances, packs it and adds it. After the loop it sets the last number and clears the
 * change flag. Every choice draws from one Los in a fixed order, so adding, removing or reordering
 * a draw changes every later book.
 */
#include "bench/CatalogueGenerator.h"

#include "core/TObiektyQZ.h"

#include <QString>
#include <QStringList>

#include <random>

namespace {

// A fixed-seed source of choices; mt19937 gives the same sequence everywhere.
class Los
{
public:
    explicit Los(unsigned int seed) : m_silnik(seed) {}

    // n must be above 0, since 0 would divide by zero; for example, a draw of 4294967295 with n =
    // 10 gives 5.
    int ponizej(int n) { return int(m_silnik() % quint32(n)); }
    // Both ends are inclusive: zakres(1, 12) adds 1 to ponizej(12), giving 1 to 12.
    int zakres(int od, int doWlacznie) { return od + ponizej(doWlacznie - od + 1); }
    // True with a chance of p in 100: procent(25) is true for draws 0 to 24.
    bool procent(int p) { return ponizej(100) < p; }
    // The array size comes from its type, so the index stays inside the list; the entries are
    // UTF-8 for the Polish letters.
    template <size_t N>
    QString wybierz(const char *const (&lista)[N])
    {
        return QString::fromUtf8(lista[ponizej(int(N))]);
    }

private:
    std::mt19937 m_silnik;
};

// A title joins one beginning with one ending: 30 × 30 combinations.
const char *const poczatkiTytulow[] = {
    "Cień", "Dom", "Droga", "Pieśń", "Kronika", "Tajemnica", "Noc", "Ogród", "Księga", "Sztuka",
    "Historia", "Zamek", "Miasto", "Wojna", "Podróż", "Świat", "Dziedzictwo", "Powrót", "Opowieść", "Lato",
    "Żywot", "Zmierzch", "Ślady", "Listy", "Wspomnienia", "Łowcy", "Źródło", "Córka", "Syn", "Pamiętnik",
};
const char *const koncowkiTytulow[] = {
    "nad Wisłą", "w Krakowie", "zapomnianych słów", "bez końca", "pod gwiazdami", "złotej jesieni",
    "na krańcu świata", "starego młyna", "dla początkujących", "w czasach zarazy", "i pokój",
    "przy ulicy Długiej", "o świcie", "Żółtego Smoka", "z żelaza", "nad Bałtykiem", "w Bieszczadach",
    "królowej Jadwigi", "cichych ogrodów", "pełnego księżyca", "ze Lwowa", "na Podlasiu", "w deszczu",
    "gęsi i łabędzi", "po polsku", "mistrza Twardowskiego", "w sieci", "bez mapy", "nocnych ptaków",
    "w stu przepisach",
};
const char *const tytulyOryginalne[] = {
    "The Silent Garden", "Shadows of the North", "Der lange Weg", "La maison du lac", "Winter Letters",
    "Die Stadt am Fluss", "The Last Harbour", "Le jardin des ombres", "Night Train", "Das dunkle Haus",
};
const char *const podtytuly[] = {
    "powieść", "opowiadania", "wiersze z lat 1960-1990", "przewodnik praktyczny", "szkice historyczne",
    "reportaż", "wybór esejów", "kronika rodzinna", "dziennik podróży", "wydanie poprawione",
};
// Surnames in their masculine form; osoba turns the -ki endings feminine for first names ending in
// 'a'.
const char *const nazwiska[] = {
    "Nowak", "Kowalski", "Wiśniewski", "Wójcik", "Kowalczyk", "Kamiński", "Lewandowski", "Zieliński",
    "Szymański", "Woźniak", "Dąbrowski", "Kozłowski", "Jankowski", "Mazur", "Wojciechowski", "Kwiatkowski",
    "Krawczyk", "Kaczmarek", "Piotrowski", "Grabowski", "Zając", "Pawłowski", "Michalski", "Król",
    "Wieczorek", "Jabłoński", "Wróbel", "Nowakowski", "Majewski", "Olszewski", "Stępień", "Malinowski",
    "Jaworski", "Adamczyk", "Dudek", "Nowicki", "Pawlak", "Górski", "Witkowski", "Walczak", "Sikora",
    "Baran", "Rutkowski", "Michalak", "Szewczyk", "Ostrowski", "Tomaszewski", "Pietrzak", "Marciniak",
    "Wróblewski", "Zalewski", "Jakubowski", "Jasiński", "Zawadzki", "Sadowski", "Bąk", "Chmielewski",
    "Włodarczyk", "Borkowski", "Czarnecki", "Sawicki", "Sokołowski", "Urbański", "Kubiak", "Maciejewski",
    "Szczepański", "Kucharski", "Wilk", "Kalinowski", "Lis", "Mazurek", "Wysocki", "Adamski", "Kaźmierczak",
    "Wasilewski", "Sobczak", "Czerwiński", "Andrzejewski", "Cieślak", "Głowacki", "Zakrzewski", "Kołodziej",
    "Sikorski", "Krajewski", "Gajewski", "Szymczak", "Szulc", "Baranowski", "Laskowski", "Brzeziński",
    "Makowski", "Ziółkowski", "Przybylski", "Domański", "Nowacki", "Borowski", "Błaszczyk", "Chojnacki",
    "Ciesielski", "Mróz",
};
const char *const imiona[] = {
    "Adam", "Anna", "Andrzej", "Agnieszka", "Bartłomiej", "Barbara", "Czesław", "Dorota", "Edward", "Ewa",
    "Filip", "Grażyna", "Henryk", "Halina", "Ignacy", "Irena", "Jan", "Joanna", "Krzysztof", "Katarzyna",
    "Łukasz", "Lucyna", "Marek", "Małgorzata", "Nikodem", "Natalia", "Olgierd", "Olga", "Paweł", "Renata",
    "Piotr", "Stanisława", "Roman", "Teresa", "Stanisław", "Urszula", "Tadeusz", "Wanda", "Wojciech",
    "Zofia", "Zbigniew", "Żaneta", "Jerzy", "Elżbieta", "Michał", "Jadwiga", "Józef", "Beata", "Kazimierz",
    "Aleksandra",
};
const char *const kategorie[] = {
    "Literatura piękna", "Fantastyka", "Kryminał", "Historia", "Poezja", "Reportaż", "Biografia",
    "Poradnik", "Nauka", "Dla dzieci", "Podręcznik", "Album", "Kuchnia", "Podróże", "Filozofia", "Religia",
};
const char *const podkategorie[] = {
    "polska", "obca", "klasyka", "współczesna", "młodzieżowa", "popularnonaukowa", "akademicka",
};
const char *const wydawcy[] = {
    "Wydawnictwo Wiślane", "Oficyna Morska", "Dom Wydawniczy Sfinks", "Krakowska Oficyna Literacka",
    "Wydawnictwo Pod Lipą", "Księgarnia Akademicka Nowa", "Oficyna Bursztynowa", "Wydawnictwo Żuraw",
    "Spółdzielnia Wydawnicza Kłos", "Państwowy Instytut Książki", "Wydawnictwo Świt", "Oficyna Gdańska",
    "Wydawnictwo Łąka", "Wydawnictwo Czarny Kot", "Dom Książki Mazowsze", "Wydawnictwo Śląskie",
};
const char *const miastaWydania[] = {
    "Warszawa", "Kraków", "Wrocław", "Poznań", "Gdańsk", "Łódź", "Lublin", "Katowice", "Białystok", "Toruń",
};
const char *const drukarnie[] = {
    "Drukarnia Narodowa", "Zakłady Graficzne Toruń", "Drukarnia Wrocławska", "Opolgraf", "Drukarnia Łódzka",
};
const char *const serie[] = {
    "Kolekcja Mistrzów", "Nike", "Z Żurawiem", "Klasyka Światowa", "Kieszonkowa", "Sagi Rodzinne",
    "Biblioteka Narodowa", "Seria z Kotem",
};
const char *const edycje[] = {"I", "II", "III", "wyd. 4", "wyd. poprawione", "jubileuszowe"};
const char *const jezykiObce[] = {"angielski", "niemiecki", "francuski", "rosyjski", "czeski", "włoski"};
const char *const pokoje[] = {"Salon", "Sypialnia", "Gabinet", "Pokój dzieci", "Strych"};
const char *const regaly[] = {"A", "B", "C", "D", "E", "F"};
const char *const oprawy[] = {"twarda", "miękka", "twarda z obwolutą", "płócienna", "skórzana"};
const char *const miejscaZakupu[] = {
    "Księgarnia", "Antykwariat", "Targi książki", "Internet", "Kiermasz", "Prezent", "Wymiana",
};
const char *const zrodla[] = {"Zakup", "Prezent", "Spadek", "Wymiana", "Nagroda"};
// Indexed by photo number 1 to 3 in wypelnijKsiazke, so it needs at least three entries.
const char *const nazwyZdjec[] = {"Okładka", "Grzbiet", "Tył okładki"};
const char *const zdaniaUwag[] = {
    "Egzemplarz z autografem autora.", "Lekko przybrudzona okładka.", "Brak obwoluty.",
    "Zakładka na stronie 112.", "Podpis poprzedniego właściciela na stronie tytułowej.",
    "Kilka podkreśleń ołówkiem.", "Kupiona razem z drugim tomem.", "Pożółkłe kartki, grzbiet pęknięty.",
    "Wydanie z ilustracjami.", "Warto przeczytać jeszcze raz.",
};
const char *const zdaniaRecenzji[] = {
    "Wciągająca od pierwszej strony.", "Język miejscami ciężki, ale warto.", "Świetnie oddany klimat epoki.",
    "Zakończenie rozczarowuje.", "Najlepsza książka tego autora.", "Dobra na długie wieczory.",
};
const char *const osoby[] = {
    "Kasia", "Marek z pracy", "Sąsiadka Jadzia", "Wujek Zbyszek", "Ola", "Tomek", "Biblioteka szkolna",
};

QString dwieCyfry(int n)
{
    // Zero-padded to two digits: 7 gives "07".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A full date mostly, now and then only a month and year or a year.
QString data(Los &los, int odRoku, int doRoku, bool zawszePelna = false)
{
    // The year is drawn first, then the form: rodzaj 9 (10%) gives "2011", rodzaj 8 (10%) gives
    // "05-2011", and 0 to 7 (80%) give a full date.
    const int rok = los.zakres(odRoku, doRoku);
    // With zawszePelna no draw is made for the form, so every later draw shifts compared with a
    // call that is not full.
    const int rodzaj = zawszePelna ? 0 : los.ponizej(10);
    if (rodzaj == 9)
        return QString::number(rok);
    if (rodzaj == 8)
        return dwieCyfry(los.zakres(1, 12)) + QLatin1Char('-') + QString::number(rok);
    // Days stop at 28, so the date is valid in every month; the format is DD-MM-YYYY, for example
    // 03-11-1999.
    return dwieCyfry(los.zakres(1, 28)) + QLatin1Char('-') + dwieCyfry(los.zakres(1, 12)) + QLatin1Char('-')
        + QString::number(rok);
}

QString cyfry(Los &los, int ile)
{
    QString tekst;
    tekst.reserve(ile);
    for (int i = 0; i < ile; ++i)
        tekst.append(QLatin1Char(char('0' + los.ponizej(10))));
    return tekst;
}

QString osoba(Los &los)
{
    // The surname is drawn before the first name; the first name decides the feminine ending
    // below.
    QString nazwisko = los.wybierz(nazwiska);
    const QString imie = los.wybierz(imiona);
    // Women's surnames in -ski, -cki, -dzki end in -a.
    if (imie.endsWith(QLatin1Char('a')) && nazwisko.endsWith(QStringLiteral("ki")))
        nazwisko.back() = QLatin1Char('a');
    return nazwisko + QLatin1Char(' ') + imie;
}

// One to three people joined by "; ".
QString autorzy(Los &los)
{
    // Chances: 75% one author; of the remaining 25%, 70% get two (17.5% overall) and the rest
    // three (7.5% overall).
    const int ile = los.procent(75) ? 1 : (los.procent(70) ? 2 : 3);
    QStringList lista;
    for (int i = 0; i < ile; ++i)
        lista.append(osoba(los));
    return lista.join(QStringLiteral("; "));
}

// The auto parameter makes this a template, so wybierz receives the array by reference together
// with its size.
QString zdania(Los &los, const auto &lista, int ileLinii)
{
    QStringList linie;
    for (int i = 0; i < ileLinii; ++i)
        linie.append(los.wybierz(lista));
    // Joined with CR LF: two lines give "A.\r\nB.".
    return linie.join(QStringLiteral("\r\n"));
}

QString tak(Los &los, int procent)
{
    // A flag field holds "1" when set and an empty string otherwise.
    return los.procent(procent) ? QStringLiteral("1") : QString();
}

void wypelnijKsiazke(TObiektQZ &k, Los &los)
{
    const int numer = k.Numer;
    // The first argument of each UstawWartosc is a field number; every book goes through these
    // draws in the same order, which is what makes a seed repeat its catalogue.
    k.UstawWartosc(2, los.wybierz(poczatkiTytulow) + QLatin1Char(' ') + los.wybierz(koncowkiTytulow));
    k.UstawWartosc(4, autorzy(los));
    if (los.procent(60))
        k.UstawWartosc(1, QStringLiteral("KS-%1").arg(numer, 6, 10, QLatin1Char('0')));
    if (los.procent(25))
        k.UstawWartosc(310, los.wybierz(podtytuly));
    if (los.procent(5))
        k.UstawWartosc(6, osoba(los));
    // 978-83- followed by 4, 3 and 1 random digits; field 43 below gets 978 and ten digits, 13
    // digits in all.
    k.UstawWartosc(5, QStringLiteral("978-83-") + cyfry(los, 4) + QLatin1Char('-') + cyfry(los, 3) + QLatin1Char('-')
                          + cyfry(los, 1));
    k.UstawWartosc(43, QStringLiteral("978") + cyfry(los, 10));
    QString kategoria = los.wybierz(kategorie);
    // 15% get a second category, which may be the same as the first.
    if (los.procent(15))
        kategoria += QStringLiteral("; ") + los.wybierz(kategorie);
    k.UstawWartosc(7, kategoria);
    if (los.procent(50))
        k.UstawWartosc(37, los.wybierz(podkategorie));
    k.UstawWartosc(8, los.wybierz(wydawcy));
    k.UstawWartosc(9, QString::number(los.zakres(1950, 2023)));
    k.UstawWartosc(38, los.wybierz(miastaWydania));
    if (los.procent(30))
        k.UstawWartosc(44, los.wybierz(drukarnie));
    // 20% are in a series: a name, two numbers and a volume from "tom 1" to "tom 4".
    if (los.procent(20)) {
        k.UstawWartosc(10, los.wybierz(serie));
        k.UstawWartosc(11, QString::number(los.zakres(1, 5)));
        k.UstawWartosc(12, QString::number(los.zakres(1, 300)));
        k.UstawWartosc(340, QStringLiteral("tom %1").arg(los.zakres(1, 4)));
    }
    if (los.procent(40))
        k.UstawWartosc(13, los.wybierz(edycje));
    k.UstawWartosc(14, QString::number(los.zakres(48, 1200)));
    // 20% are translations: field 15 Polish, field 100 a foreign language, field 21 a person and
    // field 3 an original title. The rest are Polish 95% of the time and otherwise in a foreign
    // language.
    if (los.procent(20)) {
        const QString jezyk = los.wybierz(jezykiObce);
        k.UstawWartosc(15, QStringLiteral("polski"));
        k.UstawWartosc(100, jezyk);
        k.UstawWartosc(21, osoba(los));
        k.UstawWartosc(3, los.wybierz(tytulyOryginalne));
    } else {
        k.UstawWartosc(15, los.procent(95) ? QStringLiteral("polski") : los.wybierz(jezykiObce));
    }
    k.UstawWartosc(16, data(los, 1990, 2023));
    k.UstawWartosc(17, los.wybierz(pokoje));
    k.UstawWartosc(18, los.wybierz(regaly));
    k.UstawWartosc(19, QString::number(los.zakres(1, 8)));
    k.UstawWartosc(40, QStringLiteral("Dom"));
    // 5% of books get a full date and a person, and 3% get a person and a full date in fields 24
    // and 25.
    if (los.procent(5)) {
        k.UstawWartosc(22, data(los, 2015, 2023, true));
        k.UstawWartosc(23, los.wybierz(osoby));
    }
    if (los.procent(3)) {
        k.UstawWartosc(24, los.wybierz(osoby));
        k.UstawWartosc(25, data(los, 2015, 2023, true));
    }
    // Yes/no fields with chances of 10%, 25%, 55%, 15% and 5% for "1"; each makes a draw even when
    // it comes out empty.
    k.UstawWartosc(26, tak(los, 10));
    k.UstawWartosc(27, tak(los, 25));
    k.UstawWartosc(28, tak(los, 55));
    k.UstawWartosc(29, tak(los, 15));
    k.UstawWartosc(30, tak(los, 5));
    if (los.procent(30))
        k.UstawWartosc(31, zdania(los, zdaniaUwag, los.zakres(1, 3)));
    if (los.procent(10))
        k.UstawWartosc(32, zdania(los, zdaniaRecenzji, los.zakres(2, 4)));
    k.UstawWartosc(33, data(los, 2005, 2023, true));
    k.UstawWartosc(34, QString::number(los.zakres(500, 15000)));
    k.UstawWartosc(35, los.wybierz(oprawy));
    if (los.procent(50))
        k.UstawWartosc(36, QString::number(los.zakres(1, 6)));
    k.UstawWartosc(39, los.wybierz(miejscaZakupu));
    k.UstawWartosc(41, tak(los, 90));
    if (los.procent(15))
        k.UstawWartosc(42, QString::number(los.zakres(100, 40000)));
    k.UstawWartosc(45, tak(los, 2));
    if (los.procent(4)) {
        k.UstawWartosc(200, data(los, 2010, 2023));
        k.UstawWartosc(201, los.wybierz(miejscaZakupu));
        // Two parts joined by a comma: 12 and 5 give "12,05".
        k.UstawWartosc(202, QStringLiteral("%1,%2").arg(los.zakres(1, 200)).arg(dwieCyfry(los.ponizej(100))));
    }
    if (los.procent(10))
        k.UstawWartosc(300, QStringLiteral("płyta CD"));
    k.UstawWartosc(320, los.wybierz(zrodla));
    if (los.procent(10))
        k.UstawWartosc(330, QStringLiteral("od ") + los.wybierz(osoby));

    // 40% get one to three photos, named in nazwyZdjec order, with paths built from the book and
    // photo numbers (book 7's second photo ends in 7_2.jpg); only the first photo carries "1" in
    // its third field.
    if (los.procent(40)) {
        const int ile = los.zakres(1, 3);
        for (int i = 1; i <= ile; ++i) {
            k.Zdjecia.append({QString::fromUtf8(nazwyZdjec[i - 1]),
                              QStringLiteral("/home/czytelnik/Zdjęcia/książki/%1_%2.jpg").arg(numer).arg(i),
                              i == 1 ? QStringLiteral("1") : QString()});
        }
    }
    // 10% get one document: half of them a local file with an empty third field, half a web
    // address with "1".
    if (los.procent(10)) {
        if (los.procent(50))
            k.Dokumenty.append({QStringLiteral("Recenzja w prasie"),
                                QStringLiteral("/home/czytelnik/Dokumenty/recenzja_%1.pdf").arg(numer), QString()});
        else
            k.Dokumenty.append({QStringLiteral("Strona wydawcy"),
                                QStringLiteral("https://wydawca.example.org/ksiazka?id=%1&lang=pl").arg(numer),
                                QStringLiteral("1")});
    }
}

}

void CatalogueGenerator::generate(TObiektyQZ &katalog, int liczbaKsiazek, unsigned int seed)
{
    // Existing records are cleared first, so the catalogue holds only the generated books; a count
    // of 0 or less leaves it empty.
    katalog.WyczyscObiekty();
    Los los(seed);
    for (int numer = 1; numer <= liczbaKsiazek; ++numer) {
        auto ksiazka = std::make_unique<TObiektQZ>(&katalog);
        ksiazka->Numer = numer;
        wypelnijKsiazke(*ksiazka, los);
        ksiazka->Upakuj();
        katalog.DodajObiekt(std::move(ksiazka));
    }
    // Numbers run from 1 to the count, so the last one equals the count.
    katalog.OstatniNumer = liczbaKsiazek;
    // Marked as unchanged, so the freshly generated catalogue does not count as edited.
    katalog.UstawZmiane(false);
}
