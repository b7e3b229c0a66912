/*
 * Shows one picture in a modeless window with its title and description. Pokaz resets every part
 * of the window, sets the lower panel's height and then reads the file. Only regular files ending
 * in BMP, GIF, JPG or JPEG are read, at no more than the screen's size, under a wait cursor
 * through runWhileWaiting. ObrazZdjecia holds the picture with its own size and draws it either
 * centred, shrunk only when too big, or fitted to the area. The context menu switches between
 * those two, and a click closes the window. The caption keeps the path, which the lower button
 * opens with the desktop.
 */
#include "itemeditor/PowiekszeniePlikuGraficznego.h"

#include "itemeditor/OtwieranieLaczy.h"
#include "platform/CzytanieObrazow.h"
#include "platform/TWaitCursor.h"
#include "platform/WorkAside.h"

#include <QAction>
#include <QBoxLayout>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

TFormPwiekszenie *FormPwiekszenie = nullptr;

namespace {

bool czyRozszerzenieObrazu(const QString &sciezka)
{
    // The suffix is taken after the last dot and compared in upper case, so "a.tar.Jpeg" passes
    // and "a.png" does not.
    const QString rozszerzenie = QFileInfo(sciezka).suffix().toUpper();
    return rozszerzenie == QLatin1String("BMP") || rozszerzenie == QLatin1String("GIF") ||
           rozszerzenie == QLatin1String("JPG") || rozszerzenie == QLatin1String("JPEG");
}

void bialeTlo(QWidget *kontrolka)
{
    // Without auto-fill the Window colour of the palette would not be painted.
    kontrolka->setAutoFillBackground(true);
    QPalette kolory = kontrolka->palette();
    kolory.setColor(QPalette::Window, Qt::white);
    kontrolka->setPalette(kolory);
}

}

ObrazZdjecia::ObrazZdjecia(QWidget *parent) : QWidget(parent)
{
    bialeTlo(this);
    // Right-clicking shows the actions added to this widget, here the fit and original-size
    // entries.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ObrazZdjecia::ustawObraz(const QImage &obraz, QSize wlasny)
{
    m_obraz = obraz;
    // Layout uses the own size, not the read image's size. Example: a 6000x4000 photo read at
    // 1920x1280 is placed as 6000x4000 and drawn into that rectangle. A null image gives an empty
    // size. Any text set earlier is cleared.
    m_wlasny = obraz.isNull() ? QSize() : wlasny.isEmpty() ? obraz.size() : wlasny;
    m_napis.clear();
    update();
}

void ObrazZdjecia::ustawNapis(const QString &napis)
{
    m_napis = napis;
    update();
}

void ObrazZdjecia::ustawDopasowanie(bool dopasowany)
{
    m_dopasowany = dopasowany;
    update();
}

// Example for a 400x300 area. Not fitted, an own size of 800x400 is shrunk to 400x200 and placed
// at (0,50), while 200x100 stays as is at (100,100). Fitted, the picture is always scaled to the
// area, enlarged too, and placed at (0,0).
QRect ObrazZdjecia::polozenieObrazu() const
{
    if (m_obraz.isNull())
        return {};
    QSize rozmiar = m_wlasny;
    if (m_dopasowany || rozmiar.width() > width() || rozmiar.height() > height())
        rozmiar.scale(size(), Qt::KeepAspectRatio);
    if (m_dopasowany)
        return {QPoint(0, 0), rozmiar};
    return {QPoint((width() - rozmiar.width()) / 2, (height() - rozmiar.height()) / 2), rozmiar};
}

void ObrazZdjecia::paintEvent(QPaintEvent *)
{
    QPainter plotno(this);
    // The text is drawn first and the picture over it; ustawObraz clears the text, but text set
    // after it stays with the picture.
    if (!m_napis.isEmpty())
        plotno.drawText(rect().adjusted(10, 10, -10, -10), Qt::AlignCenter | Qt::TextWordWrap, m_napis);
    if (m_obraz.isNull())
        return;
    plotno.setRenderHint(QPainter::SmoothPixmapTransform);
    plotno.drawImage(polozenieObrazu(), m_obraz);
}

void ObrazZdjecia::mouseReleaseEvent(QMouseEvent *zdarzenie)
{
    // A left-button release or double click both emit, so a single click already closes the
    // window.
    if (zdarzenie->button() == Qt::LeftButton)
        emit klikniety();
}

void ObrazZdjecia::mouseDoubleClickEvent(QMouseEvent *zdarzenie)
{
    if (zdarzenie->button() == Qt::LeftButton)
        emit klikniety();
}

TFormPwiekszenie::TFormPwiekszenie(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormPwiekszenie"));
    setWindowTitle(QStringLiteral("Powiększenie"));
    setModal(false);
    bialeTlo(this);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(4, 4, 4, 4);
    uklad->setSpacing(4);

    Panel1Tytul = new QFrame(this);
    Panel1Tytul->setObjectName(QStringLiteral("Panel1Tytul"));
    bialeTlo(Panel1Tytul);
    auto *ukladTytulu = new QHBoxLayout(Panel1Tytul);
    ukladTytulu->setContentsMargins(6, 4, 6, 4);
    PanelTytul = new QLabel(Panel1Tytul);
    PanelTytul->setObjectName(QStringLiteral("PanelTytul"));
    PanelTytul->setTextFormat(Qt::PlainText);
    QFont pogrubiona = PanelTytul->font();
    pogrubiona.setBold(true);
    PanelTytul->setFont(pogrubiona);
    ukladTytulu->addWidget(PanelTytul);
    uklad->addWidget(Panel1Tytul);

    AdvPicture1 = new ObrazZdjecia(this);
    AdvPicture1->setObjectName(QStringLiteral("AdvPicture1"));
    auto *powieksz = new QAction(QStringLiteral("Powiększ"), AdvPicture1);
    powieksz->setObjectName(QStringLiteral("Powiksz1"));
    auto *separator = new QAction(AdvPicture1);
    separator->setSeparator(true);
    auto *oryginalny = new QAction(QStringLiteral("Rozmiar orginalny"), AdvPicture1);
    oryginalny->setObjectName(QStringLiteral("Rozmiarorginalny1"));
    AdvPicture1->addActions({powieksz, separator, oryginalny});
    connect(powieksz, &QAction::triggered, this, &TFormPwiekszenie::Powiksz1Click);
    connect(oryginalny, &QAction::triggered, this, &TFormPwiekszenie::Rozmiarorginalny1Click);
    // The area's click signal closes the window through AdvPicture1DblClick.
    connect(AdvPicture1, &ObrazZdjecia::klikniety, this, &TFormPwiekszenie::AdvPicture1DblClick);
    uklad->addWidget(AdvPicture1, 1);

    PanelDol = new QWidget(this);
    PanelDol->setObjectName(QStringLiteral("PanelDol"));
    bialeTlo(PanelDol);
    auto *ukladDolu = new QVBoxLayout(PanelDol);
    ukladDolu->setContentsMargins(0, 0, 0, 0);
    ukladDolu->setSpacing(2);
    GroupBoxOpis = new QGroupBox(QStringLiteral(" Opis zdjęcia "), PanelDol);
    GroupBoxOpis->setObjectName(QStringLiteral("GroupBoxOpis"));
    auto *ukladOpisu = new QVBoxLayout(GroupBoxOpis);
    ukladOpisu->setContentsMargins(4, 2, 4, 4);
    Memo1 = new QPlainTextEdit(GroupBoxOpis);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ukladOpisu->addWidget(Memo1);
    ukladDolu->addWidget(GroupBoxOpis, 1);
    Button1 = new QPushButton(QStringLiteral("Otwórz zdjęcie za pomocą domyślnego programu"), PanelDol);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TFormPwiekszenie::Button1Click);
    auto *wierszPrzycisku = new QHBoxLayout;
    wierszPrzycisku->addStretch(1);
    wierszPrzycisku->addWidget(Button1);
    ukladDolu->addLayout(wierszPrzycisku);
    uklad->addWidget(PanelDol);

    resize(427, 421);
}

bool TFormPwiekszenie::Pokaz(const QString &sciezka, const QString &tytul, const QString &opis)
{
    // The caption must hold the path: Button1Click reads it back to open the file.
    setWindowTitle(sciezka);
    PanelTytul->setText(tytul);
    Memo1->clear();
    Panel1Tytul->setVisible(!tytul.isEmpty());

    QString tekst = opis;
    // Bare "\n" breaks become "\r\n" only when the text holds no "\r\n" yet, so text mixing both
    // kinds is left as it is.
    if (!tekst.contains(QLatin1String("\r\n")))
        tekst.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    Memo1->setPlainText(tekst);
    GroupBoxOpis->setVisible(!opis.isEmpty());
    const int wierszPrzycisku = Button1->sizeHint().height();
    // Example with a 24-pixel button: 34 pixels without a description, 96 with one.
    PanelDol->setFixedHeight(opis.isEmpty() ? wierszPrzycisku + 10 : 4 * wierszPrzycisku);

    // The previous picture is dropped before the file checks, so a failed call shows an empty
    // area.
    AdvPicture1->ustawDopasowanie(false);
    AdvPicture1->ustawObraz({});
    // Missing files, directories and other extensions return false without reading anything.
    if (!QFileInfo(sciezka).isFile() || !czyRozszerzenieObrazu(sciezka))
        return false;
    // The picture is never shown larger than the screen: a bigger one is read at that size.
    const QScreen *ekran = screen();
    // The size in device pixels: a 1920x1040 available area at ratio 1.5 gives 2880x1560. With no
    // screen an invalid size is passed.
    const QSize najwiekszy = ekran ? ekran->availableGeometry().size() * ekran->devicePixelRatio() : QSize();
    OdczytObrazu odczyt;
    {
        // A large photo takes seconds to read, and may wait for its turn behind other pictures.
        const TWaitCursor klepsydra;
        // The wait cursor ends with this block, before the picture is handed on.
        runWhileWaiting([&] { odczyt = OdczytajObraz(sciezka, najwiekszy); }, Czekanie);
    }
    AdvPicture1->ustawObraz(odczyt.obraz, odczyt.wlasny);
    // A picture too large to read is not handed on: the window says so, and its button still opens the file.
    if (odczyt.stan == OdczytObrazu::Stan::ZaDuzy) {
        AdvPicture1->ustawNapis(TekstZaDuzegoZdjecia);
        // True, so the caller still shows the window with its text and its button.
        return true;
    }
    return !odczyt.obraz.isNull();
}

void TFormPwiekszenie::Powiksz1Click()
{
    AdvPicture1->ustawDopasowanie(true);
}

void TFormPwiekszenie::Rozmiarorginalny1Click()
{
    AdvPicture1->ustawDopasowanie(false);
}

void TFormPwiekszenie::AdvPicture1DblClick()
{
    close();
}

void TFormPwiekszenie::Button1Click()
{
    // Before any Pokaz the caption is "Powiększenie", not an absolute path, so nothing is opened.
    OtworzLacze(windowTitle());
}
