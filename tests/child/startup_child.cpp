// A child process of app_test: the program's own start-up with a data file, then one command, under the
// limits the parent gave it. Every message the program shows is printed on a line of its own; the exit code
// is 0 when the process got to its end.
//   startup_child start FILE.SV                  only the start-up
//   startup_child save FILE.SV                   one book added, then Ctrl+S
//   startup_child backup FILE.SV OTHER FOLDER    OTHER put in the open file's place, then a backup into FOLDER
#include "core/DGBaza.h"
#include "core/TObiektyQZ.h"
#include "core/Zmienneglobalne.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "mainwindow/TSelectFunkcja.h"
#include "platform/Application.h"
#include "platform/ProcessSetup.h"
#include "platform/Prompts.h"
#include "platform/Regional.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QDialog>

#include <cstdio>
#include <memory>

namespace {

// Prints what the program shows; answers every question with No, cancels every picker and ends the program
// at the start-up choice.
class PrintedPrompts : public Prompts
{
public:
    void message(const QString &text) override { print(text); }
    Answer question(const QString &, const QString &text, QMessageBox::StandardButtons) override
    {
        print(text);
        return QMessageBox::No;
    }
    // The start-up choice ends the program; any other dialog is closed.
    int exec(QDialog &dialog, const QString &text) override
    {
        print(text.isEmpty() ? dialog.objectName() : text);
        if (auto *choice = qobject_cast<TSelectFunkcja *>(&dialog))
            choice->BitBtn1Click();
        return QDialog::Rejected;
    }
    QString openFileName(const FileChoice &) override { return {}; }
    QString saveFileName(const FileChoice &) override { return {}; }
    QString folderName(const QString &, const QString &) override { return {}; }

private:
    static void print(const QString &text)
    {
        std::fprintf(stdout, "%s\n", text.toUtf8().constData());
        std::fflush(stdout);
    }
};

}

int main(int argc, char *argv[])
{
    prepareProcess();
    Application application(argc, argv);
    Regional::install(application);
    PrintedPrompts prompts;
    Prompts::setCurrent(&prompts);
    Application::setErrorDisplay([](const QString &text) { std::fprintf(stdout, "%s\n", text.toUtf8().constData()); });

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    const QString command = arguments.at(1);
    UtworzFormularze();
    FormSlownikDrzew->ParametryWywolania = {arguments.at(2)};
    FormSlownikDrzew->FormActivate();
    if (command == QLatin1String("save")) {
        auto book = std::make_unique<TObiektQZ>(Ksiegozbior.Kolekcja.get());
        book->Numer = ++Ksiegozbior.Kolekcja->OstatniNumer;
        book->UstawWartosc(2, QStringLiteral("Nowa książka dopisana przed zapisem"));
        Ksiegozbior.Kolekcja->DodajObiekt(std::move(book));
        Ksiegozbior.Kolekcja->UstawZmiane(true);
        FormSlownikDrzew->Zapisz1->trigger();
        std::fprintf(stdout, "%s\n", Ksiegozbior.CzyZmieniona() ? "still modified" : "saved");
    } else if (command == QLatin1String("backup") && arguments.size() == 5) {
        if (!QFile::remove(arguments.at(2)) || !QFile::rename(arguments.at(3), arguments.at(2)))
            return 3;
        FolderKopii = arguments.at(4);
        FormSlownikDrzew->Twrzkopizapasowpliku1Click();
    }
    std::fprintf(stdout, "%s\n", OtwartyPlik.isEmpty() ? "no file open" : "ended");
    ZniszczFormularze();
    Prompts::setCurrent(nullptr);
    return 0;
}
