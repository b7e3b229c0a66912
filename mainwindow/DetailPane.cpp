#include "mainwindow/DetailPane.h"

#include "platform/CzytanieObrazow.h"
#include "platform/Shell.h"
#include "platform/WorkerThreads.h"
#include "platform/ZapisPliku.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <climits>

namespace {

QString klucz(const QUrl &adres, QSize najwiekszy)
{
    return adres.toString(QUrl::FullyEncoded) + QLatin1Char('\n') + QString::number(najwiekszy.width()) +
           QLatin1Char('x') + QString::number(najwiekszy.height());
}

// The largest size to read a picture at: the width and height the page gives it (0 where it gives none),
// in device pixels.
QSize najwiekszyRozmiar(QSizeF pokazany, qreal skala)
{
    if (pokazany.width() > 0)
        return QSize(qCeil(pokazany.width() * skala), pokazany.height() > 0 ? qCeil(pokazany.height() * skala) : INT_MAX);
    if (pokazany.height() > 0)
        return QSize(INT_MAX, qCeil(pokazany.height() * skala));
    return {};
}

// A picture of a page: where it is, the size the page gives it, and at what size it is read.
struct ObrazekStrony {
    QUrl adres;
    QSizeF pokazany;
    int poczatek = 0;
    int dlugosc = 0;
};

// The pictures of the document in their order, their addresses resolved against the page's.
QList<ObrazekStrony> obrazkiDokumentu(const QTextDocument &dokument, const QUrl &strona)
{
    QList<ObrazekStrony> obrazki;
    for (QTextBlock blok = dokument.begin(); blok.isValid(); blok = blok.next()) {
        for (auto fragment = blok.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QTextImageFormat obrazek = format.toImageFormat();
            const QUrl nazwa(obrazek.name());
            obrazki.append({nazwa.isRelative() ? strona.resolved(nazwa) : nazwa, {obrazek.width(), obrazek.height()},
                            fragment.fragment().position(), fragment.fragment().length()});
        }
    }
    return obrazki;
}

// A document that loads nothing: the page read only to learn its pictures.
class SpisObrazkow : public QTextDocument
{
public:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

// The local picture files of the page that can be read.
QList<ObrazekStrony> obrazkiStrony(const QString &sciezka)
{
    if (CzyNieZwyklyPlik(sciezka))
        return {};
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return {};
    // The addresses of the pictures are written percent-encoded.
    const QString tekst = QString::fromLatin1(plik.readAll());
    if (!tekst.contains(QLatin1String("<img"), Qt::CaseInsensitive))
        return {};
    SpisObrazkow dokument;
    dokument.setHtml(tekst);
    QList<ObrazekStrony> obrazki;
    for (const ObrazekStrony &o : obrazkiDokumentu(dokument, QUrl::fromLocalFile(sciezka))) {
        if (o.adres.isLocalFile() && QFileInfo(o.adres.toLocalFile()).isFile() &&
            !CzyNieZwyklyPlik(o.adres.toLocalFile()))
            obrazki.append(o);
    }
    return obrazki;
}

// The page's browser. Pictures come as the pane has read them, at the width the page gives them, so that a
// photo of many megapixels shows (Qt refuses to read one whole, and would only shrink it afterwards); the
// window never reads one itself.
class PrzegladarkaStrony : public QTextBrowser
{
public:
    explicit PrzegladarkaStrony(DetailPane *panel) : QTextBrowser(panel), m_panel(panel) {}

    QVariant loadResource(int rodzaj, const QUrl &nazwa) override
    {
        const QUrl adres = nazwa.isRelative() ? source().resolved(nazwa) : nazwa;
        // A pipe or a device in a page's, a style sheet's or a picture's place would be read for ever.
        if (adres.isLocalFile() && CzyNieZwyklyPlik(adres.toLocalFile()))
            return {};
        if (rodzaj != QTextDocument::ImageResource)
            return QTextBrowser::loadResource(rodzaj, nazwa);
        if (!adres.isLocalFile())
            return QTextBrowser::loadResource(rodzaj, nazwa);
        const DetailPane::Obrazek *obrazek =
            m_panel->obrazek(adres, najwiekszyRozmiar(rozmiarObrazka(adres), devicePixelRatioF()));
        if (!obrazek || obrazek->obraz.isNull())
            return brakObrazka();
        return obrazek->obraz;
    }

private:
    // Given no picture, Qt would read the file itself, whole, on the window's thread: a picture not read is
    // shown as Qt shows one it cannot read.
    static QImage brakObrazka()
    {
        static const QImage ikona = [] {
            QImage obraz(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
            if (obraz.isNull()) {
                obraz = QImage(16, 16, QImage::Format_ARGB32);
                obraz.fill(Qt::transparent);
            }
            return obraz;
        }();
        return ikona;
    }

    // The width and height that the page gives the picture at that address.
    QSizeF rozmiarObrazka(const QUrl &adres) const
    {
        for (const ObrazekStrony &o : obrazkiDokumentu(*document(), source())) {
            if (o.adres == adres)
                return o.pokazany;
        }
        return {};
    }

    DetailPane *m_panel;
};

}

DetailPane::DetailPane(QWidget *parent)
    : QWidget(parent), CppWebBrowser1(new PrzegladarkaStrony(this))
{
    setObjectName(QStringLiteral("PanelSzczegoly"));
    CppWebBrowser1->setObjectName(QStringLiteral("CppWebBrowser1"));
    CppWebBrowser1->setOpenLinks(false);
    CppWebBrowser1->setOpenExternalLinks(false);
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(CppWebBrowser1);
    connect(CppWebBrowser1, &QTextBrowser::anchorClicked, this, &DetailPane::OtworzLacze);
    m_watki.setMaxThreadCount(1);
}

DetailPane::~DetailPane()
{
    m_biezace->store(0);
    m_watki.clear();
    m_watki.waitForDone();
}

void DetailPane::Pokaz(const QString &sciezka)
{
    m_strona = sciezka;
    const quint64 pokolenie = ++m_pokolenie;
    m_biezace->store(pokolenie);
    m_watki.clear();

    // The pictures read for the page before are kept where this page shows them too.
    const qreal skala = devicePixelRatioF();
    QHash<QString, Obrazek> gotowe;
    QList<std::pair<QString, QSize>> doOdczytu;
    for (const ObrazekStrony &o : obrazkiStrony(sciezka)) {
        const QSize najwiekszy = najwiekszyRozmiar(o.pokazany, skala);
        const QString k = klucz(o.adres, najwiekszy);
        if (const auto znaleziony = m_obrazy.constFind(k); znaleziony != m_obrazy.cend())
            gotowe.insert(k, *znaleziony);
        else if (!gotowe.contains(k))
            doOdczytu.append({o.adres.toLocalFile() + QLatin1Char('\n') + k, najwiekszy});
    }
    m_obrazy = std::move(gotowe);
    if (doOdczytu.isEmpty()) {
        pokazTeraz(sciezka);
        return;
    }

    // Nothing of the page before stays while this one's pictures are read.
    m_czeka = true;
    CppWebBrowser1->clear();
    const std::shared_ptr<std::atomic<quint64>> biezace = m_biezace;
    m_watki.start([this, biezace, pokolenie, sciezka, doOdczytu] {
        lowerToWorkerPriority();
        QHash<QString, Obrazek> wyniki;
        for (const auto &[plikIKlucz, najwiekszy] : doOdczytu) {
            if (biezace->load() != pokolenie)
                return;
            const qsizetype podzial = plikIKlucz.indexOf(QLatin1Char('\n'));
            const OdczytObrazu odczyt = OdczytajObraz(plikIKlucz.left(podzial), najwiekszy);
            wyniki.insert(plikIKlucz.mid(podzial + 1), {odczyt.obraz, odczyt.stan == OdczytObrazu::Stan::ZaDuzy});
        }
        QMetaObject::invokeMethod(
            this, [this, pokolenie, sciezka, wyniki] { przyjmij(pokolenie, sciezka, wyniki); }, Qt::QueuedConnection);
    });
}

void DetailPane::przyjmij(quint64 pokolenie, const QString &sciezka, const QHash<QString, Obrazek> &obrazy)
{
    // A newer page has been asked for meanwhile.
    if (pokolenie != m_pokolenie)
        return;
    m_obrazy.insert(obrazy);
    pokazTeraz(sciezka);
}

void DetailPane::pokazTeraz(const QString &sciezka)
{
    m_czeka = false;
    const QUrl adres = QUrl::fromLocalFile(sciezka);
    if (CppWebBrowser1->source() == adres)
        CppWebBrowser1->reload();
    else
        CppWebBrowser1->setSource(adres, QTextDocument::HtmlResource);

    // A picture too large to read: its place says so.
    const qreal skala = devicePixelRatioF();
    QList<ObrazekStrony> zaDuze;
    for (const ObrazekStrony &o : obrazkiDokumentu(*CppWebBrowser1->document(), adres)) {
        const Obrazek *obrazek = this->obrazek(o.adres, najwiekszyRozmiar(o.pokazany, skala));
        if (obrazek && obrazek->zaDuze)
            zaDuze.append(o);
    }
    for (auto o = zaDuze.crbegin(); o != zaDuze.crend(); ++o) {
        QTextCursor kursor(CppWebBrowser1->document());
        kursor.setPosition(o->poczatek);
        kursor.setPosition(o->poczatek + o->dlugosc, QTextCursor::KeepAnchor);
        kursor.insertText(TekstZaDuzegoZdjecia, QTextCharFormat());
    }
    emit pokazana();
}

const DetailPane::Obrazek *DetailPane::obrazek(const QUrl &adres, QSize najwiekszy) const
{
    const auto znaleziony = m_obrazy.constFind(klucz(adres, najwiekszy));
    return znaleziony == m_obrazy.cend() ? nullptr : &*znaleziony;
}

void DetailPane::zaczekaj()
{
    m_watki.waitForDone();
}

QString DetailPane::Pokazany() const
{
    return m_strona;
}

bool DetailPane::CzyDozwolone(const QUrl &lacze, QString &doOtwarcia)
{
    const QString schemat = lacze.scheme().toLower();
    if (schemat == QLatin1String("http") || schemat == QLatin1String("https")) {
        doOtwarcia = lacze.toString();
        return lacze.isValid() && !lacze.host().isEmpty();
    }
    if (schemat == QLatin1String("mailto")) {
        doOtwarcia = lacze.toString();
        return lacze.isValid() && !lacze.path().isEmpty();
    }
    QString sciezka;
    if (schemat == QLatin1String("file"))
        sciezka = lacze.toLocalFile();
    else if (schemat.isEmpty())
        sciezka = lacze.path();
    const QFileInfo plik(sciezka);
    if (sciezka.isEmpty() || !plik.isAbsolute() || !plik.isFile())
        return false;
    doOtwarcia = plik.absoluteFilePath();
    return true;
}

void DetailPane::OtworzLacze(const QUrl &lacze)
{
    QString doOtwarcia;
    if (CzyDozwolone(lacze, doOtwarcia))
        Shell::current().open(doOtwarcia);
}
