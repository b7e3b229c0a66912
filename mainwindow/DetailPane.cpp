#include "mainwindow/DetailPane.h"

#include "platform/CzytanieObrazow.h"
#include "platform/Shell.h"
#include "platform/ZapisPliku.h"

#include <QFileInfo>
#include <QTextBlock>
#include <QtMath>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <climits>

namespace {

// The page's browser. Pictures are read at the width the page gives them, so that a photo of many
// megapixels shows (Qt refuses to read one whole, and would only shrink it afterwards).
class PrzegladarkaStrony : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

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
        const qreal skala = devicePixelRatioF();
        const QSizeF pokazany = rozmiarObrazka(nazwa);
        QSize najwiekszy;
        if (pokazany.width() > 0)
            najwiekszy = QSize(qCeil(pokazany.width() * skala),
                               pokazany.height() > 0 ? qCeil(pokazany.height() * skala) : INT_MAX);
        else if (pokazany.height() > 0)
            najwiekszy = QSize(INT_MAX, qCeil(pokazany.height() * skala));
        const QImage obraz = WczytajObraz(adres.toLocalFile(), najwiekszy);
        if (obraz.isNull())
            return {};
        return obraz;
    }

private:
    // The width and height that the page gives the picture of that name (0 where it gives none).
    QSizeF rozmiarObrazka(const QUrl &nazwa) const
    {
        for (QTextBlock blok = document()->begin(); blok.isValid(); blok = blok.next()) {
            for (auto fragment = blok.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                if (!format.isImageFormat())
                    continue;
                const QTextImageFormat obrazek = format.toImageFormat();
                if (QUrl(obrazek.name()) == nazwa)
                    return {obrazek.width(), obrazek.height()};
            }
        }
        return {};
    }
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
}

void DetailPane::Pokaz(const QString &sciezka)
{
    const QUrl adres = QUrl::fromLocalFile(sciezka);
    if (CppWebBrowser1->source() == adres)
        CppWebBrowser1->reload();
    else
        CppWebBrowser1->setSource(adres, QTextDocument::HtmlResource);
}

QString DetailPane::Pokazany() const
{
    return CppWebBrowser1->source().toLocalFile();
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
