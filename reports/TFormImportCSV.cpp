/*
 * Imports books from a CSV file into the catalogue. PrzygotujImport clears the dialog and fills
 * the field combo with the catalogue's attributes. Choosing a file or changing the separator reads
 * the header and lists one checkable row per field, which the user maps to attributes by clicking
 * or with Automapowanie. Importuj reads the whole file on a worker, turns it into books, adds them
 * to the catalogue and reports the counts. The decoded text is cached in m_tekst under its path in
 * m_plikTekstu, so a separator change splits it again without rereading; every close drops the
 * cache.
 */
#include "reports/TFormImportCSV.h"

#include "core/CzytnikCSV.h"
#include "core/ImportCSV.h"
#include "core/KodowanieCSV.h"
#include "core/Zmienneglobalne.h"
#include "platform/LabelledCombo.h"
#include "platform/LabelledEdit.h"
#include "platform/PowodBledu.h"
#include "platform/Prompts.h"
#include "platform/TWaitCursor.h"
#include "platform/WorkAside.h"
#include "platform/ZapisPliku.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TFormImportCSV *FormImportCSV = nullptr;

namespace {

// Shown in the field column of an unmapped row; ListViewPolaMouseDown compares against it to find
// rows still to map.
const QString bezPola = QStringLiteral("-");

TObiektyQZ &katalog()
{
    return *Ksiegozbior.Kolekcja;
}

// Blad and NieTekst are kept apart because Button2Click keeps the mapping after a read error but
// clears it for a file that is not text.
enum class Odczyt { Tekst, Blad, NieTekst };

// The whole file, decoded; with the message to show when it cannot be read or is not text, and, when asked,
// the lines that a UTF-8 mark wrongly announces.
Odczyt czytajPlik(const QString &sciezka, QString &tekst, QString &komunikat, LinieSpozaUtf8 *spozaUtf8 = nullptr)
{
    QString powod;
    // Paths that CzyNieZwyklyPlik rejects are refused before any open, with its reason appended.
    if (CzyNieZwyklyPlik(sciezka, &powod)) {
        komunikat = QStringLiteral("Nie można otworzyć pliku: ") + sciezka + QLatin1Char('\n') + powod;
        return Odczyt::Blad;
    }
    QFile plik(sciezka);
    QByteArray bajty;
    if (plik.open(QIODevice::ReadOnly))
        bajty = plik.readAll();
    // One check covers both a failed open, where isOpen is false, and an error while reading the
    // bytes.
    if (!plik.isOpen() || plik.error() != QFileDevice::NoError) {
        komunikat = QStringLiteral("Nie można otworzyć pliku: ") + sciezka + QLatin1Char('\n')
                    + PowodPoPolsku(plik.errorString());
        return Odczyt::Blad;
    }
    if (!DekodujPlikCSV(bajty, tekst)) {
        komunikat = QStringLiteral("Plik nie jest plikiem tekstowym CSV: ") + sciezka;
        return Odczyt::NieTekst;
    }
    if (spozaUtf8)
        *spozaUtf8 = LiniePoZnacznikuSpozaUtf8(bajty);
    return Odczyt::Tekst;
}

// A header field as its row shows it: a field longer than any attribute's name is cut (a file read with the
// wrong separator may have one of megabytes), so it still maps to nothing by name.
QString nazwaDoPokazania(const QString &nazwa)
{
    // A 250-character field keeps its first 200 characters plus an ellipsis; when the 200th is the
    // high half of a surrogate pair, only 199 are kept so the pair is not split.
    constexpr qsizetype najdluzsza = 200;
    if (nazwa.size() <= najdluzsza)
        return nazwa;
    qsizetype dlugosc = najdluzsza;
    if (nazwa[dlugosc - 1].isHighSurrogate())
        --dlugosc;
    return nazwa.left(dlugosc) + QChar(0x2026);
}

// "Pominięte błędne wiersze: 3 (nr 4, 9, 12)": the count and the first numbers (ten at most are kept).
QString opisWierszy(const QString &co, int ile, const QList<int> &pierwsze)
{
    // When more rows were counted than numbers kept, an ellipsis follows the numbers, so 15
    // counted with 10 kept ends in "…" after the tenth.
    QStringList numery;
    for (int numer : pierwsze)
        numery.append(QString::number(numer));
    if (ile > pierwsze.size())
        numery.append(QStringLiteral("…"));
    return QStringLiteral("%1: %2 (nr %3)").arg(co).arg(ile).arg(numery.join(QStringLiteral(", ")));
}

}

// The base class runs first, so a click on a row's check box has already toggled it when
// nacisnietoWiersz reaches ListViewPolaMouseDown; a release outside any row emits nothing.
void ListaMapowaniaCSV::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeWidget::mouseReleaseEvent(event);
    if (QTreeWidgetItem *wiersz = itemAt(event->position().toPoint()))
        emit nacisnietoWiersz(wiersz);
}

TFormImportCSV::TFormImportCSV(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormImportCSV"));
    setWindowTitle(QStringLiteral("Import z pliku CSV"));
    setMinimumSize(400, 400);
    resize(560, 480);

    GroupBoxPlik = new QGroupBox(QStringLiteral("  Plik w formacie CSV  "), this);
    AdvComboBoxSep = new LabelledCombo(QStringLiteral("Seperator"), false, GroupBoxPlik);
    AdvComboBoxSep->setObjectName(QStringLiteral("AdvComboBoxSep"));
    AdvComboBoxSep->replaceItems({QStringLiteral(","), QStringLiteral(";")});
    AdvComboBoxSep->comboBox()->setCurrentIndex(1);
    CSVFileName = new LabelledEdit(QStringLiteral("Nazwa pliku"), GroupBoxPlik);
    CSVFileName->setObjectName(QStringLiteral("CSVFileName"));
    CSVFileName->lineEdit()->setReadOnly(true);
    CSVFileNameButton = new QToolButton(GroupBoxPlik);
    CSVFileNameButton->setObjectName(QStringLiteral("CSVFileNameButton"));
    CSVFileNameButton->setText(QStringLiteral("..."));
    const int szerokoscEtykiety = 80;
    AdvComboBoxSep->setLabelWidth(szerokoscEtykiety);
    CSVFileName->setLabelWidth(szerokoscEtykiety);

    auto *wierszPliku = new QHBoxLayout;
    wierszPliku->addWidget(CSVFileName, 1);
    wierszPliku->addWidget(CSVFileNameButton);
    auto *wierszSeparatora = new QHBoxLayout;
    wierszSeparatora->addWidget(AdvComboBoxSep);
    wierszSeparatora->addStretch();
    auto *ukladPliku = new QVBoxLayout(GroupBoxPlik);
    ukladPliku->addLayout(wierszSeparatora);
    ukladPliku->addLayout(wierszPliku);

    GroupBoxMapowanie = new QGroupBox(QStringLiteral(" Mapowanie "), this);
    AdvComboBoxPole = new LabelledCombo(QStringLiteral("Wybierz pole"), false, GroupBoxMapowanie);
    AdvComboBoxPole->setObjectName(QStringLiteral("AdvComboBoxPole"));
    AdvComboBoxPole->setLabelWidth(szerokoscEtykiety);
    AdvComboBoxPole->comboBox()->setMinimumContentsLength(20);
    Button1 = new QPushButton(QStringLiteral("Automapowanie"), GroupBoxMapowanie);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    ListViewPola = new ListaMapowaniaCSV(GroupBoxMapowanie);
    ListViewPola->setObjectName(QStringLiteral("ListViewPola"));
    ListViewPola->setColumnCount(3);
    ListViewPola->setHeaderLabels({QStringLiteral("Nazwa pola"), QStringLiteral("Pole w bazie"), QString()});
    ListViewPola->setRootIsDecorated(false);
    ListViewPola->setUniformRowHeights(true);
    ListViewPola->setAllColumnsShowFocus(true);
    ListViewPola->header()->setStretchLastSection(false);
    // The name and field columns share the width; the Id column, which holds the mapped
    // attribute's number, stays at 50.
    ListViewPola->header()->setSectionResizeMode(KolumnaNazwy, QHeaderView::Stretch);
    ListViewPola->header()->setSectionResizeMode(KolumnaPola, QHeaderView::Stretch);
    ListViewPola->setColumnWidth(KolumnaId, 50);

    auto *wierszPola = new QHBoxLayout;
    wierszPola->addWidget(AdvComboBoxPole, 1);
    wierszPola->addWidget(Button1);
    auto *ukladMapowania = new QVBoxLayout(GroupBoxMapowanie);
    ukladMapowania->addLayout(wierszPola);
    ukladMapowania->addWidget(ListViewPola, 1);

    Button2 = new QPushButton(QStringLiteral("Wczytaj"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    // Hidden, but its slot still runs after a file is chosen and on each separator change.
    Button2->hide();
    BitBtn1 = new QPushButton(QStringLiteral("Importuj"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    auto *przyciski = new QHBoxLayout;
    przyciski->addWidget(Button2);
    przyciski->addStretch();
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(GroupBoxPlik);
    uklad->addWidget(GroupBoxMapowanie, 1);
    uklad->addLayout(przyciski);

    connect(Button2, &QPushButton::clicked, this, &TFormImportCSV::Button2Click);
    connect(CSVFileNameButton, &QToolButton::clicked, this, &TFormImportCSV::CSVFileNameClick);
    connect(AdvComboBoxSep->comboBox(), &QComboBox::activated, this, &TFormImportCSV::AdvComboBoxSepChange);
    connect(AdvComboBoxPole->comboBox(), &QComboBox::activated, this, &TFormImportCSV::AdvComboBoxPoleChange);
    connect(ListViewPola, &ListaMapowaniaCSV::nacisnietoWiersz, this, &TFormImportCSV::ListViewPolaMouseDown);
    connect(Button1, &QPushButton::clicked, this, &TFormImportCSV::Button1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormImportCSV::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

// The parameters are unused. Each attribute becomes an item with its label as text and its Id as
// data, which mapujWiersz later writes into the Id column.
void TFormImportCSV::PrzygotujImport(unsigned char, const QString &)
{
    ListViewPola->clear();
    CSVFileName->setText(QString());
    zapomnijTekst();
    QComboBox *pola = AdvComboBoxPole->comboBox();
    pola->clear();
    for (const TOpisAtr &atrybut : katalog().Atrybuty)
        pola->addItem(atrybut.Etykieta, atrybut.Id);
    pola->setCurrentIndex(0);
}

void TFormImportCSV::zapomnijTekst()
{
    m_tekst = QString();
    m_plikTekstu = QString();
}

// Every way of closing passes through done, so the decoded text of a possibly large file is not
// kept while the dialog is closed.
void TFormImportCSV::done(int wynik)
{
    zapomnijTekst();
    QDialog::done(wynik);
}

QChar TFormImportCSV::separator() const
{
    const QString tekst = AdvComboBoxSep->text();
    // The first character of the combo text, or ";" when it is empty.
    return tekst.isEmpty() ? QLatin1Char(';') : tekst.front();
}

// The header read from the decoded text with the separator: its fields, or the message to show instead.
TFormImportCSV::Naglowek TFormImportCSV::czytajNaglowek(const QString &tekst, QChar znak)
{
    Naglowek wynik;
    CzytnikCSV czytnik(tekst, znak);
    // The first record is read with NajwiecejKolumnCSV as limit. The checks then go in order:
    // skipped lines mean a malformed header, no record means an empty file, and more fields than
    // the limit give the count message. Names are shortened in every case.
    const bool jestNaglowek = czytnik.Nastepny(wynik.pola, NajwiecejKolumnCSV);
    if (czytnik.PominieteLinie() > 0)
        wynik.komunikat = KomunikatBlednegoNaglowkaCSV();
    else if (!jestNaglowek)
        wynik.komunikat = QStringLiteral("Plik jest pusty!");
    else if (czytnik.LiczbaPol() > NajwiecejKolumnCSV)
        wynik.komunikat = QStringLiteral("Pierwszy wiersz pliku ma %1 pól, a nagłówek pliku CSV może mieć "
                                         "najwyżej %2. Sprawdź plik i separator.")
                              .arg(czytnik.LiczbaPol())
                              .arg(NajwiecejKolumnCSV);
    for (QString &nazwa : wynik.pola)
        nazwa = nazwaDoPokazania(nazwa);
    return wynik;
}

void TFormImportCSV::Button2Click()
{
    const QString sciezka = CSVFileName->text();
    const QChar znak = separator();
    // The file is read again when nothing is cached or the cache holds another path; changing only
    // the separator on the same file reuses m_tekst.
    const bool czytany = m_plikTekstu.isEmpty() || m_plikTekstu != sciezka;
    Odczyt odczyt = Odczyt::Tekst;
    QString komunikat;
    {
        TWaitCursor klepsydra;
        // The file is read and decoded once (a change of the separator splits the header of the text kept),
        // on another thread while the windows keep painting.
        QString tekst = czytany ? QString() : m_tekst;
        Naglowek naglowek;
        runWhileWaiting(
            [&] {
                if (czytany)
                    odczyt = czytajPlik(sciezka, tekst, komunikat);
                if (odczyt == Odczyt::Tekst)
                    naglowek = czytajNaglowek(tekst, znak);
            },
            katalog().Czekanie);
        if (czytany) {
            // The cache changes only after a fresh read: success stores the text and its path,
            // failure clears both so the next attempt reads the file again.
            m_tekst = odczyt == Odczyt::Tekst ? std::move(tekst) : QString();
            m_plikTekstu = odczyt == Odczyt::Tekst ? sciezka : QString();
        }
        // A file that cannot be read leaves the mapping as it was; one that is not text has no header to map.
        if (odczyt != Odczyt::Blad)
            ListViewPola->clear();
        if (odczyt == Odczyt::Tekst)
            komunikat = naglowek.komunikat;
        if (komunikat.isEmpty()) {
            QList<QTreeWidgetItem *> wiersze;
            wiersze.reserve(naglowek.pola.size());
            for (const QString &nazwa : std::as_const(naglowek.pola)) {
                auto *wiersz = new QTreeWidgetItem({nazwa, bezPola, QString()});
                // Each row starts unchecked with "-" for its field and no Id, so nothing from it
                // is imported until it is mapped.
                wiersz->setFlags(wiersz->flags() | Qt::ItemIsUserCheckable);
                wiersz->setCheckState(KolumnaNazwy, Qt::Unchecked);
                wiersze.append(wiersz);
            }
            ListViewPola->addTopLevelItems(wiersze);
        }
    }
    // Shown after the wait cursor's scope has ended, so the normal cursor is back under the
    // message.
    if (!komunikat.isEmpty())
        Prompts::current().message(komunikat);
}

void TFormImportCSV::CSVFileNameClick()
{
    FileChoice wybor;
    wybor.title = QStringLiteral("Otwórz pliki z danymi w formacie CSV");
    wybor.filter = QStringLiteral("Pliki CSV |*.csv");
    wybor.defaultSuffix = QStringLiteral("csv");
    wybor.folder = QFileInfo(CSVFileName->text()).absolutePath();
    CSVFileNameDialogExit(Prompts::current().openFileName(wybor));
}

void TFormImportCSV::CSVFileNameDialogExit(const QString &wybranyPlik)
{
    if (wybranyPlik.isEmpty())
        return;
    CSVFileName->setText(wybranyPlik);
    // Dropping the cache makes Button2Click read the file again even when the same path was
    // picked, so changes on disk are seen.
    zapomnijTekst();
    Button2Click();
}

void TFormImportCSV::AdvComboBoxSepChange()
{
    // Without a file there is no header to read again.
    if (!CSVFileName->text().isEmpty())
        Button2Click();
}

// Checks the row and records the attribute's label and its Id; BitBtn1Click reads only the Id.
void TFormImportCSV::mapujWiersz(QTreeWidgetItem *wiersz, const QString &etykieta, int id)
{
    wiersz->setCheckState(KolumnaNazwy, Qt::Checked);
    wiersz->setText(KolumnaPola, etykieta);
    wiersz->setText(KolumnaId, QString::number(id));
}

void TFormImportCSV::AdvComboBoxPoleChange()
{
    QTreeWidgetItem *wiersz = ListViewPola->currentItem();
    const QComboBox *pola = AdvComboBoxPole->comboBox();
    // Only a row that is both current and selected takes the attribute, and only when the combo
    // has a choice.
    if (wiersz && wiersz->isSelected() && pola->currentIndex() >= 0)
        mapujWiersz(wiersz, pola->currentText(), pola->currentData().toInt());
}

void TFormImportCSV::ListViewPolaMouseDown(QTreeWidgetItem *wiersz)
{
    if (!wiersz)
        return;
    // Unchecking puts "-" back but leaves the Id, which BitBtn1Click ignores for unchecked rows. A
    // checked row still showing "-" takes the combo's attribute, while one already mapped keeps
    // its mapping.
    if (wiersz->checkState(KolumnaNazwy) != Qt::Checked) {
        wiersz->setText(KolumnaPola, bezPola);
        return;
    }
    const QComboBox *pola = AdvComboBoxPole->comboBox();
    if (wiersz->text(KolumnaPola) == bezPola && pola->currentIndex() >= 0)
        mapujWiersz(wiersz, pola->currentText(), pola->currentData().toInt());
}

void TFormImportCSV::Button1Click()
{
    for (int i = 0; i < ListViewPola->topLevelItemCount(); ++i) {
        QTreeWidgetItem *wiersz = ListViewPola->topLevelItem(i);
        // A negative result means no attribute matches the header text, and the row stays as it
        // was, keeping any mapping chosen by hand.
        const int id = AtrybutDlaKolumnyCSV(katalog(), wiersz->text(KolumnaNazwy));
        if (id >= 0)
            mapujWiersz(wiersz, katalog().ZnajdzAtrybut(id)->Etykieta, id);
    }
}

void TFormImportCSV::BitBtn1Click()
{
    const QString sciezka = CSVFileName->text();
    if (sciezka.isEmpty()) {
        Prompts::current().message(QStringLiteral("Wskaż plik z danymi!"));
        return;
    }
    // The path is checked again because the file is read afresh below and may no longer be a
    // regular file.
    if (!QFileInfo(sciezka).isFile()) {
        Prompts::current().message(QStringLiteral("Nie można otworzyć pliku: ") + sciezka);
        return;
    }
    QList<int> idKolumn;
    bool cosZmapowane = false;
    // idKolumn gets one entry per header row in order: the Id of a checked row with a numeric Id,
    // else -1. Rows checked with Id 3, unchecked, and checked with no Id give [3, -1, -1].
    for (int i = 0; i < ListViewPola->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *wiersz = ListViewPola->topLevelItem(i);
        bool ok = false;
        const int id = wiersz->text(KolumnaId).toInt(&ok);
        const bool zmapowany = wiersz->checkState(KolumnaNazwy) == Qt::Checked && ok;
        idKolumn.append(zmapowany ? id : -1);
        cosZmapowane = cosZmapowane || zmapowany;
    }
    if (!cosZmapowane) {
        Prompts::current().message(QStringLiteral("Żadna kolumna pliku nie jest przypisana do pola w bazie! "
                                                  "Wybierz pola kolumn lub użyj przycisku \"Automapowanie\"."));
        return;
    }
    WynikImportuCSV wynik;
    QString komunikat;
    bool wczytany = false;
    LinieSpozaUtf8 spozaUtf8;
    {
        TWaitCursor klepsydra;
        // Read, decoded and made into books on another thread while the windows keep painting; the books
        // join the catalogue here.
        KsiazkiCSV przeczytane;
        const QChar znak = separator();
        runWhileWaiting(
            [&] {
                QString tekst;
                // The file is read and decoded again rather than taken from the cache, and the
                // lines that break the UTF-8 mark are gathered for the report.
                wczytany = czytajPlik(sciezka, tekst, komunikat, &spozaUtf8) == Odczyt::Tekst;
                if (wczytany)
                    przeczytane = CzytajKsiazkiCSV(katalog(), tekst, znak, idKolumn);
            },
            katalog().Czekanie);
        DodajKsiazkiCSV(katalog(), przeczytane);
        wynik = przeczytane.Wynik;
    }
    // A failed read shows czytajPlik's message and keeps the dialog open.
    if (!wczytany) {
        Prompts::current().message(komunikat);
        return;
    }
    // The message is the same one the header check gives, and the dialog stays open.
    if (wynik.NaglowekBledny) {
        Prompts::current().message(KomunikatBlednegoNaglowkaCSV());
        return;
    }
    // The summary always gives the added count, then one line for each kind of problem found, with
    // its first row numbers.
    komunikat = QStringLiteral("Dane zostały wczytane");
    komunikat += QStringLiteral("\nDodane pozycje: %1").arg(wynik.Dodane);
    if (wynik.Pominiete > 0)
        komunikat += QLatin1Char('\n') + opisWierszy(QStringLiteral("Pominięte błędne wiersze"), wynik.Pominiete,
                                                     wynik.NumeryPominietych);
    if (wynik.NieczytelneKwoty > 0)
        komunikat += QLatin1Char('\n') + opisWierszy(QStringLiteral("Wiersze z nieczytelną kwotą, zapisaną jako 0"),
                                                     wynik.NieczytelneKwoty, wynik.LinieNieczytelnychKwot);
    if (wynik.NiedozwoloneZnaki > 0)
        komunikat += QLatin1Char('\n') + opisWierszy(QStringLiteral("Wiersze, z których usunięto niedozwolone znaki "
                                                                    "(np. znaki sterujące)"),
                                                     wynik.NiedozwoloneZnaki, wynik.LinieNiedozwolonychZnakow);
    if (spozaUtf8.Ile > 0)
        komunikat += QLatin1Char('\n')
                     + opisWierszy(QStringLiteral("Wiersze nie w UTF-8, choć plik ma znacznik UTF-8 (litery zastąpione "
                                                  "znakiem \"\uFFFD\")"),
                                   spozaUtf8.Ile, spozaUtf8.Pierwsze);
    Prompts::current().message(komunikat);
    // Accepting closes the dialog, and done drops the cached text.
    accept();
}
