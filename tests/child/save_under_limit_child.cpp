// A child process of app_test: the program's own start-up, a data file opened from the command line, one
// book added and Ctrl+S, under whatever file-size limit the parent gave it. Every message the program shows
// is printed on a line of its own; the exit code is 0 when the process got to its end.
//   save_under_limit_child FILE.SV
#include "core/DGBaza.h"
#include "core/TObiektyQZ.h"
#include "core/Zmienneglobalne.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "platform/Application.h"
#include "platform/ProcessSetup.h"
#include "platform/Prompts.h"
#include "platform/Regional.h"

#include <QAction>
#include <QDialog>

#include <cstdio>
#include <memory>

namespace {

// Prints what the program shows; answers every question with No and cancels every picker.
class PrintedPrompts : public Prompts
{
public:
    void message(const QString &text) override { print(text); }
    Answer question(const QString &, const QString &text, QMessageBox::StandardButtons) override
    {
        print(text);
        return QMessageBox::No;
    }
    int exec(QDialog &dialog, const QString &text) override
    {
        print(text.isEmpty() ? dialog.objectName() : text);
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

    UtworzFormularze();
    FormSlownikDrzew->FormActivate();
    auto book = std::make_unique<TObiektQZ>(Ksiegozbior.Kolekcja.get());
    book->Numer = ++Ksiegozbior.Kolekcja->OstatniNumer;
    book->UstawWartosc(2, QStringLiteral("Nowa książka dopisana przed zapisem"));
    Ksiegozbior.Kolekcja->DodajObiekt(std::move(book));
    Ksiegozbior.Kolekcja->UstawZmiane(true);
    FormSlownikDrzew->Zapisz1->trigger();
    std::fprintf(stdout, "%s\n", Ksiegozbior.CzyZmieniona() ? "still modified" : "saved");
    ZniszczFormularze();
    Prompts::setCurrent(nullptr);
    return 0;
}
