#include "mainwindow/DetailPane.h"

#include "platform/Shell.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

DetailPane::DetailPane(QWidget *parent)
    : QWidget(parent), CppWebBrowser1(new QTextBrowser(this))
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
