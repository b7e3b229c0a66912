/*
 * Builds the modal about box: a white panel with a painted picture, the program's name and version
 * in large bold type and a clickable web address, then a separator and a close button. FormShow
 * fills the title and the address. The constructor calls it so the first size hint already covers
 * the text, and showEvent calls it again before each showing so a changed name or configuration
 * appears. The address label handles no clicks itself: the dialog filters its mouse events and
 * opens the address through the platform shell.
 */
#include "mainwindow/TOProgramie.h"

#include "core/UpdateCheck.h"
#include "core/Zmienneglobalne.h"
#include "platform/Shell.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// Starts null; nothing in this file creates the dialog or sets this pointer.
TOProgramie *OProgramie = nullptr;

namespace {

// Books on a shelf, drawn rather than loaded so that the box needs no file.
QPixmap obrazekProgramu()
{
    // The pixmap is 192 x 192 device pixels at ratio 2, so it is drawn in 96 x 96 logical units
    // and stays sharp on dense screens.
    const qreal skala = 2;
    QPixmap obrazek(QSize(96, 96) * skala);
    obrazek.setDevicePixelRatio(skala);
    obrazek.fill(Qt::transparent);
    QPainter p(&obrazek);
    p.setRenderHint(QPainter::Antialiasing);
    const struct {
        int x, szerokosc, wysokosc;
        QColor kolor;
    } grzbiety[] = {{14, 14, 58, QColor(0x8b, 0x2e, 0x2e)}, {30, 12, 64, QColor(0x2e, 0x5a, 0x8b)},
                    {44, 16, 52, QColor(0x3c, 0x7a, 0x3c)}, {62, 12, 60, QColor(0xc0, 0x8a, 0x20)}};
    for (const auto &g : grzbiety) {
        // Every spine stands on y = 80, the shelf's top: a spine 58 high spans y 22 to 80.
        const QRectF grzbiet(g.x, 80 - g.wysokosc, g.szerokosc, g.wysokosc);
        p.setPen(QPen(g.kolor.darker(140), 1));
        p.setBrush(g.kolor);
        p.drawRoundedRect(grzbiet, 2, 2);
        p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
        // A pale band 8 units below each spine's top, 3 units in from either side.
        p.drawLine(QPointF(grzbiet.left() + 3, grzbiet.top() + 8), QPointF(grzbiet.right() - 3, grzbiet.top() + 8));
    }
    // The last book leans on the others.
    p.save();
    // Rotating about the shelf point x = 80 keeps the book's foot on the shelf, and -10 degrees
    // tips its top left towards the last upright book, which ends at x = 74.
    p.translate(80, 80);
    p.rotate(-10);
    p.setPen(QPen(QColor(0x5a, 0x3c, 0x8b).darker(140), 1));
    p.setBrush(QColor(0x5a, 0x3c, 0x8b));
    p.drawRoundedRect(QRectF(0, -54, 12, 54), 2, 2);
    // Restored so the shelf below is drawn without the rotation.
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6b, 0x4a, 0x2b));
    // The shelf is drawn last, over the feet of the spines.
    p.drawRect(QRectF(6, 80, 88, 6));
    return obrazek;
}

}

// CustomizeWindowHint with only the title hint asks for a title bar without minimise, maximise or
// close buttons.
TOProgramie::TOProgramie(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("OProgramie"));
    setModal(true);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    // A child frame paints its palette's Window colour only with auto-fill on; without it the
    // panel would not be white.
    panel->setAutoFillBackground(true);
    QPalette biale = panel->palette();
    biale.setColor(QPalette::Window, Qt::white);
    biale.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(biale);

    Image1 = new QLabel(panel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(obrazekProgramu());

    LabelNazwa = new QLabel(panel);
    LabelNazwa->setObjectName(QStringLiteral("LabelNazwa"));
    // Plain text, so a name containing markup is shown literally and not read as rich text.
    LabelNazwa->setTextFormat(Qt::PlainText);
    QFont duza = LabelNazwa->font();
    duza.setBold(true);
    // The name is shown at 1.8 times the default size, e.g. 9 pt becomes 16.2 pt.
    duza.setPointSizeF(duza.pointSizeF() * 1.8);
    LabelNazwa->setFont(duza);

    Label1 = new QLabel(panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    // The link look is made by hand; the event filter installed below turns clicks into
    // Label1Click.
    Label1->setCursor(Qt::PointingHandCursor);
    QPalette niebieska = Label1->palette();
    niebieska.setColor(QPalette::WindowText, Qt::blue);
    Label1->setPalette(niebieska);
    QFont podkreslona = Label1->font();
    podkreslona.setUnderline(true);
    Label1->setFont(podkreslona);
    Label1->installEventFilter(this);

    auto *opis = new QVBoxLayout;
    // The stretches above and below centre the name and address vertically beside the picture.
    opis->addStretch();
    opis->addWidget(LabelNazwa);
    opis->addWidget(Label1);
    opis->addStretch();
    auto *ukladPanelu = new QHBoxLayout(panel);
    ukladPanelu->setContentsMargins(18, 18, 24, 18);
    ukladPanelu->setSpacing(18);
    ukladPanelu->addWidget(Image1);
    ukladPanelu->addLayout(opis, 1);

    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Zamknij"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn1->setMinimumWidth(100);
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(BitBtn1);

    auto *uklad = new QVBoxLayout(this);
    // No side or top margin, so the white panel reaches the window's edges; 10 units stay below
    // the button.
    uklad->setContentsMargins(0, 0, 0, 10);
    uklad->addWidget(panel);
    uklad->addWidget(separator);
    auto *dol = new QHBoxLayout;
    dol->setContentsMargins(10, 0, 10, 0);
    dol->addLayout(przyciski);
    uklad->addLayout(dol);

    connect(BitBtn1, &QPushButton::clicked, this, &TOProgramie::BitBtn1Click);
    // Run here so that sizeHint in FormShow already sees the real texts.
    FormShow();
}

void TOProgramie::showEvent(QShowEvent *event)
{
    // Called before the base class so the title, the texts and the fixed size are in place when
    // the window appears.
    FormShow();
    QDialog::showEvent(event);
}

void TOProgramie::FormShow()
{
    // Ksiegozbior.Kolekcja must already be set whenever this runs, including during construction;
    // e.g. name "A" and version "1.2" give "A v. 1.2".
    const QString tytul = Ksiegozbior.Kolekcja->NazwaProgramu + QStringLiteral(" v. ") + WersjaProgramu;
    setWindowTitle(tytul);
    LabelNazwa->setText(tytul);
    // The maker's web site is the update server; without one there is no address to show.
    const QUrl adres = UpdateCheck::serverAddress(PlikKonfiguracji);
    Label1->setText(adres.toString());
    // An empty address hides the label, so the layout shows no blank link line.
    Label1->setVisible(!adres.isEmpty());
    // The size is fixed, so it is recomputed on every call; the width is at least 380 and grows
    // with a longer title or address.
    setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
}

bool TOProgramie::eventFilter(QObject *watched, QEvent *event)
{
    // The cast holds because a MouseButtonRelease event is a QMouseEvent; presses and other
    // buttons pass on untouched.
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Label1Click();
        // True consumes the release, so the label does not see it as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TOProgramie::Label1Click()
{
    // The empty check matters when no update server is configured and the label is hidden.
    if (!Label1->text().isEmpty())
        Shell::current().open(Label1->text());
}

void TOProgramie::BitBtn1Click()
{
    // accept closes the dialog with the Accepted result.
    accept();
}
