// The main window: construction, the settings file and the window caption.
#include "mainwindow/TFormSlownikDrzew.h"

#include "core/Zmienneglobalne.h"
#include "mainwindow/CatalogueList.h"
#include "platform/Formats.h"
#include "platform/IniFile.h"
#include "platform/Prompts.h"
#include "platform/LabelledCombo.h"
#include "platform/LabelledEdit.h"
#include "platform/LabelledPathEdit.h"
#include "platform/Paths.h"
#include "platform/ZapisPliku.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

TFormSlownikDrzew *FormSlownikDrzew = nullptr;

namespace {

// Section of the settings file holding the general settings.
const QString sekcjaOgolne = QStringLiteral("Ogolne");

// The version as the executable's file version: four numbers.
QString wersjaPliku()
{
    QStringList czesci = QStringLiteral(SHELVIO_VERSION).split(QLatin1Char('.'));
    while (czesci.size() < 4)
        czesci << QStringLiteral("0");
    return czesci.mid(0, 4).join(QLatin1Char('.'));
}

// On a first run the INI file that bears the executable's name is copied to the per-user folder.
void skopiujKonfiguracjePoczatkowa()
{
    // An existing settings file is never replaced.
    if (QFileInfo::exists(PlikKonfiguracji))
        return;
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString wzor = program.absolutePath() + QLatin1Char('/') + program.completeBaseName() + QStringLiteral(".ini");
    // Only a regular file is copied; a failed copy is not reported and the program starts with
    // defaults.
    if (QFileInfo::exists(wzor) && !CzyNieZwyklyPlik(wzor))
        QFile::copy(wzor, PlikKonfiguracji);
}

}

TFormSlownikDrzew::TFormSlownikDrzew(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormSlownikDrzew"));
    // Ksiegozbior.Kolekcja must already be set when the window is made.
    TObiektyQZ &kolekcja = *Ksiegozbior.Kolekcja;

    // The widgets are created before anything fills them: later steps here use
    // ComboBoxSzukajOsoba, Panel11 and PageControl1.
    UtworzKontrolki();
    UtworzMenu();
    UtworzMenuListy();
    PolaczListe();
    UtworzKlawiszPomocy();
    // The first argument, the program itself, is dropped.
    ParametryWywolania = QCoreApplication::arguments().mid(1);

    Formats::setDateSeparator(QLatin1Char('-'));
    Formats::setShortDateFormat(QStringLiteral("dd/mm/yyyy"));
    Formats::setThousandSeparator(QLatin1Char(' '));

    // Must come first: the copy below and WczytajKonfiguracje both use PlikKonfiguracji, set here.
    UstawFolderyUzytkownika();
    skopiujKonfiguracjePoczatkowa();

    WypelnijWyborPolaSzukania();
    kolekcja.WczytajSortowanie();
    // Entry 0 is the placeholder, so 8 selects the eighth attribute caption added by
    // WypelnijWyborPolaSzukania.
    ComboBoxSzukajOsoba->setCurrentIndex(8);

    WczytajKolumny(kolekcja.NazwaKolekcji);

    Panel11->setText(kolekcja.NazwaProgramu);
    PageControl1->setTabText(PageControl1->indexOf(TabSheetOsoby), kolekcja.NazwaProgramu);
    QApplication::setApplicationName(kolekcja.NazwaProgramu);

    WersjaProgramu = wersjaPliku();

    PierwszaAktywacja = true;
    PoczatekStrony = 0;
    // Only a start value; WczytajKonfiguracje replaces it from the MaxGrupa setting.
    RozmiarStrony = 50;

    // The caption carries the version until UstawTytulOkna replaces it with the file name.
    setWindowTitle(TytulZWersja());

    // Read after the defaults above so the file's values win.
    WczytajKonfiguracje();
    WypelnijGrupowania();
}

TFormSlownikDrzew::~TFormSlownikDrzew() = default;

void TFormSlownikDrzew::UtworzKontrolki()
{
    resize(1100, 720);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    setCentralWidget(PageControl1);

    TabSheetOsoby = new QWidget;
    TabSheetOsoby->setObjectName(QStringLiteral("TabSheetOsoby"));
    PageControl1->addTab(TabSheetOsoby, QString());

    Panel11 = new QLabel(TabSheetOsoby);
    Panel11->setObjectName(QStringLiteral("Panel11"));
    Panel11->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Panel11->setContentsMargins(10, 6, 10, 6);
    Panel11->setAutoFillBackground(true);
    QPalette pasek = Panel11->palette();
    pasek.setColor(QPalette::Window, QColor(0x2f, 0x4f, 0x7f));
    pasek.setColor(QPalette::WindowText, Qt::white);
    Panel11->setPalette(pasek);
    QFont tytul = Panel11->font();
    tytul.setBold(true);
    tytul.setPointSizeF(tytul.pointSizeF() * 1.3);
    Panel11->setFont(tytul);

    // The list panel gets the catalogue and the address of Strona, the window's own member.
    PanelListy = new CatalogueList(Ksiegozbior.Kolekcja.get(), &Strona, TabSheetOsoby);
    PanelListy->setObjectName(QStringLiteral("PanelListy"));
    // The window keeps its own pointers to widgets that PanelListy creates and owns.
    ListViewOsoby = PanelListy->ListViewOsoby;
    SpeedButton6 = PanelListy->SpeedButton6;
    SpeedButton9 = PanelListy->SpeedButton9;
    LabelOpis = PanelListy->LabelOpis;
    SpeedButton18 = PanelListy->SpeedButton18;
    AdvToolButton2 = PanelListy->AdvToolButton2;
    PopupMenuDostosuj = PanelListy->PopupMenuDostosuj;

    auto *uklad = new QVBoxLayout(TabSheetOsoby);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(Panel11);
    // Stretch 1 gives all the room below the title strip to the browsing area.
    uklad->addWidget(UtworzPrzegladanie(), 1);
}

void TFormSlownikDrzew::UstawFolderyUzytkownika()
{
    FolderUstawien = Paths::userSettingsFolder();
    // mkpath also creates the settings folder itself when it is missing.
    QDir().mkpath(FolderUstawien + QStringLiteral("/columns"));
    FolderKolumn = FolderUstawien + QStringLiteral("/columns/");
    FolderRaportow = FolderUstawien + QStringLiteral("/raporty/");
    QDir().mkpath(FolderRaportow);
    // One settings file per collection name, so each collection keeps its own settings.
    PlikKonfiguracji = FolderUstawien + QStringLiteral("/config_") + Ksiegozbior.Kolekcja->NazwaKolekcji +
                       QStringLiteral(".ini");
    FolderProgramu = Paths::programFolder();
}

// "Wybierz pole  =>" and then the attribute captions in schema order, each with its attribute ID.
void TFormSlownikDrzew::WypelnijWyborPolaSzukania()
{
    ComboBoxSzukajOsoba->clear();
    // The data -1 marks the placeholder, matching the -1 that SearchPanel::Atrybut gives when no
    // field is chosen.
    ComboBoxSzukajOsoba->addItem(QStringLiteral("Wybierz pole  =>"), -1);
    ListaPozycji pola;
    Ksiegozbior.Kolekcja->WypelnijListeAtrybutow(pola, false);
    for (const PozycjaListy &pole : pola)
        ComboBoxSzukajOsoba->addItem(pole.Tekst, pole.Id);
}

void TFormSlownikDrzew::WczytajKonfiguracje()
{
    const IniContents ini(PlikKonfiguracji);   // the file read once for all of them
    // Each read gives its default when the key or the file is missing.
    AktualizujNaStarcie = ini.readInteger(sekcjaOgolne, QStringLiteral("Aktualizuj"), 0);
    RozmiarGrupy = ini.readInteger(sekcjaOgolne, QStringLiteral("MaxGrupa"), 100);
    OstatnieSprawdzenie = ini.readInteger(sekcjaOgolne, QStringLiteral("OstatnieSpr"), 0);
    FolderZdjec = ini.readString(sekcjaOgolne, QStringLiteral("KatalogZdjecia"));
    FolderKopii = ini.readString(sekcjaOgolne, QStringLiteral("KatalogKopia"));

    // -1 gives one page for everything, values below 10 give 10.
    RozmiarStrony = ListPaging::RozmiarZUstawienia(RozmiarGrupy);
    PageControl1->setCurrentIndex(0);
}

void TFormSlownikDrzew::ZapiszKonfiguracje()
{
    // One write of the file for all of them: a failure part way never leaves some settings old, some new.
    IniContents ini(PlikKonfiguracji);
    ini.writeInteger(QStringLiteral("Widok"), QStringLiteral("Modul"), PageControl1->currentIndex());
    ini.writeInteger(sekcjaOgolne, QStringLiteral("Aktualizuj"), AktualizujNaStarcie);
    ini.writeInteger(sekcjaOgolne, QStringLiteral("MaxGrupa"), RozmiarGrupy);
    ini.writeString(sekcjaOgolne, QStringLiteral("KatalogZdjecia"), FolderZdjec);
    ini.writeString(sekcjaOgolne, QStringLiteral("KatalogKopia"), FolderKopii);
    ini.writeInteger(sekcjaOgolne, QStringLiteral("OstatnieSpr"), OstatnieSprawdzenie);
    QString powod;
    // powod may stay empty; the message then names only the file.
    if (!ini.save(&powod)) {
        QString tekst = QStringLiteral("Nie można zapisać ustawień do pliku :") + PlikKonfiguracji;
        if (!powod.isEmpty())
            tekst += QLatin1Char('\n') + powod;
        Prompts::current().message(tekst);
    }
    // The sort order is saved even when the settings file could not be written.
    Ksiegozbior.Kolekcja->ZapiszSortowanie();
}

void TFormSlownikDrzew::ZapamietajPlik(const QString &sciezka)
{
    // An empty path is ignored, so the remembered database is never cleared; this one value is
    // written at once, on its own.
    if (!sciezka.isEmpty())
        IniFile(PlikKonfiguracji).writeString(QStringLiteral("Dane"), QStringLiteral("Baza"), sciezka);
}

QString TFormSlownikDrzew::TytulZWersja() const
{
    return Ksiegozbior.Kolekcja->KodProgramu + QStringLiteral(" v. ") + WersjaProgramu;
}

void TFormSlownikDrzew::UstawTytulOkna()
{
    QString tytul = Ksiegozbior.Kolekcja->KodProgramu;
    // With a file and unsaved changes the caption reads "KOD [ path* ]"; with no file and no
    // changes, "KOD [ Bez nazwy ]".
    if (!OtwartyPlik.isEmpty())
        tytul += QStringLiteral(" [ ") + OtwartyPlik;
    else
        tytul += QStringLiteral(" [ Bez nazwy");
    if (Ksiegozbior.CzyZmieniona())
        tytul += QLatin1Char('*');
    tytul += QStringLiteral(" ]");
    setWindowTitle(tytul);
}

// The caption of each of our labelled edits, path edits and combos takes its field's font size, in every window
// of the program; other labels keep their own fonts.
void TFormSlownikDrzew::UstawWygladPol()
{
    const QWidgetList okna = QApplication::topLevelWidgets();
    for (QWidget *okno : okna) {
        const QList<LabelledField *> pola = okno->findChildren<LabelledField *>();
        for (LabelledField *pole : pola) {
            const QMetaObject *klasa = pole->metaObject();
            // The class is compared exactly, so subclasses of these three keep their own caption
            // fonts.
            if (klasa != &LabelledEdit::staticMetaObject && klasa != &LabelledCombo::staticMetaObject &&
                klasa != &LabelledPathEdit::staticMetaObject)
                continue;
            // The focus proxy is the field's own control, whose font gives the size.
            const QWidget *kontrolka = pole->focusProxy();
            if (!kontrolka)
                continue;
            QFont czcionka = pole->label()->font();
            // Only the size is copied, in pixels or in points as the control sets it; the caption
            // keeps its family and weight.
            if (kontrolka->font().pixelSize() > 0)
                czcionka.setPixelSize(kontrolka->font().pixelSize());
            else
                czcionka.setPointSizeF(kontrolka->font().pointSizeF());
            pole->label()->setFont(czcionka);
        }
    }
}
