/*
 * Print preview window: a toolbar with a zoom combo, print, export and paging buttons sits above a
 * WidokStron that draws the pages. WczytajRaport takes the document and its laid-out pages, and
 * every close of the dialog drops them again through zwolnijRaport. UstawSkale reads the zoom
 * combo on Enter, on activation or when the focus leaves it, and WidokStron reports scale and page
 * changes back to the combo and the page label. Printing first lays the pages out again when the
 * printer's paper differs, and export writes RTF from the document or PDF with a progress bar over
 * the pages.
 */
#include "reports/TfrmPreview.h"

#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/TWaitCursor.h"
#include "reports/DrukowanieRaportu.h"
#include "reports/RaportyWspolne.h"
#include "reports/WidokStron.h"
#include "reports/document/PdfExport.h"
#include "reports/document/RtfWriter.h"
#include "reports/document/TFormCreateWydruk.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TfrmPreview *frmPreview = nullptr;

namespace {

// Small square paging button, 25 by 25 pixels.
QPushButton *przyciskStrony(const QString &tekst, QWidget *rodzic)
{
    auto *przycisk = new QPushButton(tekst, rodzic);
    przycisk->setFixedSize(25, 25);
    return przycisk;
}

}

TfrmPreview::TfrmPreview(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Podgląd wydruku"));
    resize(785, 608);

    auto *pasek = new QFrame(this);
    pasek->setFrameShape(QFrame::StyledPanel);
    pasek->setFrameShadow(QFrame::Raised);
    auto *uklad = new QHBoxLayout(pasek);
    uklad->setContentsMargins(6, 4, 6, 4);

    cmb = new QComboBox(pasek);
    cmb->setObjectName(QStringLiteral("cmb"));
    cmb->setEditable(true);
    cmb->setInsertPolicy(QComboBox::NoInsert);
    cmb->setCompleter(nullptr);   // a typed scale is taken as typed, not completed from the list
    cmb->setMaxVisibleItems(20);
    // The last two items are fit modes, not percentages; UstawSkale tells them apart by their
    // text.
    cmb->addItems({QStringLiteral("200%"), QStringLiteral("150%"), QStringLiteral("100%"), QStringLiteral("75%"),
                   QStringLiteral("50%"), QStringLiteral("25%"), QStringLiteral("10%"),
                   QStringLiteral("Szerokość strony"), QStringLiteral("Cała strona")});
    cmb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmb->setMinimumContentsLength(9);
    cmb->setEditText(QStringLiteral("100%"));
    Button5 = new QPushButton(QStringLiteral("Drukuj"), pasek);
    Button6 = new QPushButton(QStringLiteral("Drukuj bieżącą"), pasek);
    SpeedButton1 = new QToolButton(pasek);
    SpeedButton1->setText(QStringLiteral("Drukarka"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton1->setAutoRaise(true);
    // Stays hidden; its text serves as the message of the scale error box in UstawSkale.
    LabelKom = new QLabel(QStringLiteral("Wpisz skale w zakresie od 10 do 500"), pasek);
    LabelKom->hide();
    Button7 = new QPushButton(QStringLiteral("Eksportuj (DOC, PDF) ..."), pasek);
    Button1 = przyciskStrony(QStringLiteral("<"), pasek);
    Button2 = przyciskStrony(QStringLiteral("<<"), pasek);
    Button3 = przyciskStrony(QStringLiteral(">>"), pasek);
    Button4 = przyciskStrony(QStringLiteral(">"), pasek);
    Label1 = new QLabel(pasek);
    Label1->setMinimumWidth(70);
    // Over the pages, outside every layout: showing it never widens the window.
    PostepEksportu = new QProgressBar(this);
    PostepEksportu->hide();

    uklad->addWidget(cmb);
    uklad->addWidget(Button5);
    uklad->addWidget(Button6);
    uklad->addWidget(SpeedButton1);
    uklad->addWidget(LabelKom);
    uklad->addWidget(Button7);
    uklad->addSpacing(4);
    for (QWidget *w : {static_cast<QWidget *>(Button1), static_cast<QWidget *>(Button2),
                       static_cast<QWidget *>(Button3), static_cast<QWidget *>(Button4)})
        uklad->addWidget(w);
    uklad->addWidget(Label1);
    uklad->addStretch();

    rvpp = new WidokStron(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4->setObjectName(QStringLiteral("Button4"));
    Button5->setObjectName(QStringLiteral("Button5"));
    Button6->setObjectName(QStringLiteral("Button6"));
    Button7->setObjectName(QStringLiteral("Button7"));
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    auto *glowny = new QVBoxLayout(this);
    glowny->setContentsMargins(0, 0, 0, 0);
    glowny->setSpacing(0);
    glowny->addWidget(pasek);
    glowny->addWidget(rvpp, 1);

    // Centres the 785 by 608 window on the primary screen's free area; without a screen the window
    // is left where Qt places it.
    if (const QScreen *ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());

    connect(Button1, &QPushButton::clicked, this, &TfrmPreview::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmPreview::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TfrmPreview::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TfrmPreview::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TfrmPreview::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TfrmPreview::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TfrmPreview::Button7Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TfrmPreview::BitBtn1Click);
    // Picking an item from the list applies it at once.
    connect(cmb, &QComboBox::activated, this, &TfrmPreview::cmbExit);
    connect(rvpp, &WidokStron::skalaZmieniona, this, &TfrmPreview::rvppZoomChanged);
    connect(rvpp, &WidokStron::stronaZmieniona, this, &TfrmPreview::pokazNumerStrony);
    // finished comes on accept and reject alike, so every close frees the report.
    connect(this, &QDialog::finished, this, &TfrmPreview::zwolnijRaport);
    // Both the combo and its line edit are filtered, so Enter is caught whichever of them receives
    // it, while focus loss is watched on the combo alone.
    cmb->installEventFilter(this);
    cmb->lineEdit()->installEventFilter(this);
    // Points at the shared printer from RaportyWspolne; the form does not own it.
    Drukarka = &RaportyWspolne::Drukarka();
}

TfrmPreview::~TfrmPreview()
{
    // The base hides the window as it is destroyed, and the combo losing the focus then emits activated:
    // by then this form is no longer whole, so nothing of the combo may reach it.
    disconnect(cmb, nullptr, this, nullptr);
    cmb->removeEventFilter(this);
    cmb->lineEdit()->removeEventFilter(this);
}

void TfrmPreview::WczytajRaport(const RaportDoPodgladu &raport)
{
    TytulRaportu = raport.TytulRaportu;
    // Document and pages are shared pointers, so this form holds them until zwolnijRaport or the
    // next report replaces them.
    Dokument = raport.Dokument;
    Strony = raport.Strony;
    SzerokoscRaportu = raport.SzerokoscRaportu;
    rvpp->ustawStrony(Strony);
    // a scale typed and refused before does not stay in the box
    rvppZoomChanged(rvpp->skala());
    // Goes to page 1 and updates the page label.
    Button1Click();
}

void TfrmPreview::zwolnijRaport()
{
    // A closed preview is opened again only by the next report: the pages and the document of this one,
    // hundreds of megabytes for a large catalogue, go back to the system once the document form has let
    // them go too.
    rvpp->ustawStrony(nullptr);
    Strony.reset();
    Dokument.reset();
}

bool TfrmPreview::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
        // Enter is consumed after the scale is applied, so the dialog does not act on it as well.
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            UstawSkale();
            return true;
        }
    } else if (zdarzenie->type() == QEvent::FocusOut && obiekt == cmb) {
        const auto powod = static_cast<QFocusEvent *>(zdarzenie)->reason();
        // the combo's own drop-down and the error box take the focus without leaving the combo
        if (powod != Qt::PopupFocusReason && powod != Qt::ActiveWindowFocusReason)
            cmbExit();
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TfrmPreview::cmbExit()
{
    // Also reached from the event filter when the focus leaves the combo.
    UstawSkale();
}

void TfrmPreview::UstawSkale()
{
    // Guards against re-entry while the error box is open and the combo's signals or the filter
    // fire again.
    if (m_ustawianieSkali)
        return;
    m_ustawianieSkali = true;
    QString t = cmb->currentText().trimmed();
    if (t == QStringLiteral("Szerokość strony")) {
        rvpp->ustawDopasowanie(WidokStron::Dopasowanie::SzerokoscStrony);
    } else if (t == QStringLiteral("Cała strona")) {
        rvpp->ustawDopasowanie(WidokStron::Dopasowanie::CalaStrona);
    } else {
        // For example, "150%" becomes "150" and sets 150; "5%" or "abc" fails the test below and
        // shows the error box, leaving the scale as it was.
        if (t.endsWith(QLatin1Char('%')))
            t.chop(1);
        bool liczba = false;
        const int z = t.toInt(&liczba);
        liczba = liczba && t == t.trimmed();   // toInt would let "150 %" pass
        if (!liczba || z < 10 || z > 500) {
            QMessageBox blad(QMessageBox::Critical, QStringLiteral("Skala"), LabelKom->text(), QMessageBox::Ok, this);
            blad.setObjectName(QStringLiteral("BladSkali"));
            Prompts::current().exec(blad);
        } else {
            // This leaves any fit mode; when the value changes, the view's skalaZmieniona rewrites
            // the combo text as, for example, "150%".
            rvpp->ustawSkale(z);
        }
    }
    m_ustawianieSkali = false;
}

void TfrmPreview::rvppZoomChanged(int procent)
{
    cmb->setEditText(QString::number(procent) + QLatin1Char('%'));
}

void TfrmPreview::pokazNumerStrony()
{
    // For example, "3 z 12" on the third of twelve pages.
    Label1->setText(QStringLiteral("%1 z %2").arg(rvpp->biezacaStrona()).arg(rvpp->liczbaStron()));
}

void TfrmPreview::Button1Click()
{
    rvpp->przejdzDoStrony(1);
    pokazNumerStrony();
}

void TfrmPreview::Button2Click()
{
    // przejdzDoStrony clamps the number, so on page 1 this stays on page 1.
    rvpp->przejdzDoStrony(rvpp->biezacaStrona() - 1);
    pokazNumerStrony();
}

void TfrmPreview::Button3Click()
{
    // The same clamp keeps the last page from moving further.
    rvpp->przejdzDoStrony(rvpp->biezacaStrona() + 1);
    pokazNumerStrony();
}

void TfrmPreview::Button4Click()
{
    rvpp->przejdzDoStrony(rvpp->liczbaStron());
    pokazNumerStrony();
}

void TfrmPreview::Button5Click()
{
    // 0 and 0 ask for every page, as opposed to the single page of Button6Click.
    drukuj(0, 0);
}

void TfrmPreview::Button6Click()
{
    drukuj(rvpp->biezacaStrona(), rvpp->biezacaStrona());
}

void TfrmPreview::drukuj(int od, int do_)
{
    // Nothing is printed with no pages, no printer, or an empty view whose current page is 0.
    if (!Strony || !Drukarka || rvpp->biezacaStrona() == 0)
        return;
    // After a new layout, the page shown holds what the old page began with, so printing the
    // current page uses that new page number.
    if (ulozDlaDrukarki() && od > 0)
        od = do_ = rvpp->biezacaStrona();
    bool wydrukowano = false;
    QString powod;
    {
        TWaitCursor kursor;
        // The wait cursor lasts only for the printing; any error message comes after it is gone.
        wydrukowano = DrukujRaport(*Strony, *Drukarka, TytulRaportu, od, do_, &powod);
    }
    if (!wydrukowano)
        Prompts::current().message(QStringLiteral("Nie udało się wydrukować raportu. ") + powod);
}

bool TfrmPreview::ulozDlaDrukarki()
{
    // The printer's paper keeps the report's own margins, so only the paper size decides whether a
    // new layout is needed.
    ReportPageSetup papier = ReportPageSetup::fromPageLayout(Drukarka->pageLayout());
    papier.margins = Strony->setup().margins;
    if (papier.pageSize == Strony->setup().pageSize)
        return false;
    // The pages shown are the pages printed: laid out again for the printer's paper, the view stays on
    // what the page shown began with.
    const auto naStronie = Strony->placements(rvpp->biezacaStrona() - 1);
    const ReportDocument &dokument = Strony->document();
    // not the headings a table repeats at the top of the page
    const auto pierwsze = std::find_if(naStronie.begin(), naStronie.end(), [&dokument](const auto &p) {
        const ReportItem &item = dokument.body.items[size_t(p.item)];
        // A placement counts when it is not a table row, when its item has no table, or when its
        // row lies past the heading rows.
        return p.row < 0 || !item.table || p.row >= item.table->headerRows;
    });
    // The new layout replaces Strony, so the preview keeps showing the printer's paper afterwards.
    Strony = std::make_shared<const ReportPages>(Strony->sharedDocument(), papier);
    rvpp->ustawStrony(Strony);
    // With no such placement, or a negative pageOf, the view goes to page 1.
    const int strona = pierwsze == naStronie.end() ? 0 : Strony->pageOf(pierwsze->item, pierwsze->row, pierwsze->offset);
    rvpp->przejdzDoStrony(std::max(strona, 0) + 1);
    pokazNumerStrony();
    return true;
}

void TfrmPreview::BitBtn1Click()
{
    // Closes the preview by rejecting, which also frees the report through finished.
    reject();
}

void TfrmPreview::Button7Click()
{
    if (!Dokument)
        return;
    FileChoice wybor;
    wybor.title = QStringLiteral("Eksport to pliku DOC lub PDF");
    wybor.filter = QStringLiteral("Pliki (*.pdf; *.doc)|*.pdf; *.doc|Plik (*.doc)|*.doc|Plik (*.pdf)|*.pdf");
    wybor.defaultSuffix = QStringLiteral("pdf");
    const QString sciezka = Prompts::current().saveFileName(wybor);
    if (sciezka.isEmpty())
        return;
    const QString przyrostek = QFileInfo(sciezka).suffix();
    // e is the suffix in upper case with a dot: "raport.pdf" gives ".PDF"; "raport." gives "." and
    // a name with no dot gives an empty string, and both of those end in the message below.
    const QString e = przyrostek.isEmpty() && !sciezka.endsWith(QLatin1Char('.'))
                          ? QString()
                          : QLatin1Char('.') + przyrostek.toUpper();
    if (e == QStringLiteral(".RTF") || e == QStringLiteral(".DOC")) {
        // The file is opened only once it has been written.
        if (eksportujRtf(sciezka))
            Shell::current().open(sciezka);
    } else if (e == QStringLiteral(".PDF")) {
        // The suffix is rewritten in lower case, so "a.PDF" is saved as "a.pdf".
        EksportujPDF(sciezka.left(sciezka.size() - przyrostek.size()) + QStringLiteral("pdf"), true);
    } else {
        Prompts::current().message(QStringLiteral("Raport można zapisać tylko do formatu RTF, DOC lub PDF"));
    }
}

bool TfrmPreview::eksportujRtf(const QString &sciezka)
{
    QString blad;
    bool zapisano = false;
    {
        TWaitCursor kursor;
        // The page setup of the current layout goes into the RTF when there is one, and a default
        // setup otherwise.
        zapisano = RtfWriter::save(*Dokument, sciezka, &blad, Strony ? Strony->setup() : ReportPageSetup());
    }
    if (!zapisano)
        Prompts::current().message(QStringLiteral("Nie udało się zapisać raportu do pliku %1: %2").arg(sciezka, blad));
    return zapisano;
}

bool TfrmPreview::postepEksportu(int zrobione, int razem)
{
    // Sets the bar to zrobione of razem; for example, 40 of 120 fills a third.
    PostepEksportu->setMaximum(razem);
    PostepEksportu->setValue(zrobione);
    // the window keeps painting; the user's input waits until the export ends
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Returns true on every call.
    return true;
}

bool TfrmPreview::EksportujPDF(const QString &sciezka, bool otworz)
{
    if (!Dokument)
        return false;
    // Landscape when the laid-out page is wider than tall; false when there are no pages.
    const bool drukarkaPozioma = Strony && Strony->setup().pageSize.width() > Strony->setup().pageSize.height();
    QString blad;
    bool zapisano = false;
    {
        TWaitCursor kursor;
        PostepEksportu->setValue(0);
        const QRect strony = rvpp->geometry();
        // Placed at the bottom right of the page view: 180 by 22 pixels, 20 from its right edge
        // and 18 from its bottom.
        PostepEksportu->setGeometry(strony.right() - 200, strony.bottom() - 40, 180, 22);
        PostepEksportu->raise();
        PostepEksportu->show();
        zapisano = PdfExport::save(Dokument, SzerokoscRaportu, drukarkaPozioma, sciezka, &blad,
                                   [this](int zrobione, int razem) { return postepEksportu(zrobione, razem); });
        // Hidden again before any message, whatever the result.
        PostepEksportu->hide();
    }
    if (!zapisano) {
        Prompts::current().message(QStringLiteral("Nie udało się zapisać raportu do pliku %1: %2").arg(sciezka, blad));
        return false;
    }
    if (otworz)
        Shell::current().open(sciezka);
    return true;
}
