/*
 * Tests ShortcutFilter, installed on the whole application, which turns Insert, F10, F5 and Delete
 * into four callbacks (new, clear, refresh, delete) for a window with a search box above a
 * catalogue list. Okno builds that window; Licznik counts the callbacks and prints them as four
 * digits in that order. KeyRecorder, placed on the search box and the list, shows whether a key
 * went on to the widget or was taken. Data rows give, for each key, focus and selection, which
 * callback runs, whether the key reaches the widget and where focus ends; further tests cover
 * another active window and a modal dialog.
 */
#include "core/TObiektyQZ.h"
#include "mainwindow/CatalogueList.h"
#include "mainwindow/CatalogueListView.h"
#include "mainwindow/ShortcutFilter.h"
#include "support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Records the keys that reach the widgets it watches.
class KeyRecorder : public QObject
{
public:
    // Key of every KeyPress seen, in order; tests only ask whether a key is present.
    QList<int> klawisze;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::KeyPress)
            klawisze.append(static_cast<QKeyEvent *>(zdarzenie)->key());
        // Never consumes the event, so recording does not change what the widget receives.
        return QObject::eventFilter(obiekt, zdarzenie);
    }
};

struct Licznik {
    int nowy = 0, wyczysc = 0, odswiez = 0, usun = 0;
    // Four digits in the order new, clear, refresh, delete: one refresh gives "0010"; a count
    // above 9 would take two digits.
    QString opis() const { return QStringLiteral("%1%2%3%4").arg(nowy).arg(wyczysc).arg(odswiez).arg(usun); }
};

// A main window stand-in: a search box above the list, and a menu item with F5 of its own, as the
// "Widok" menu has.
struct Okno {
    // Declared before okno so it is destroyed after the widgets, since the list holds its address.
    TObiektyQZ katalog;
    QWidget okno;
    QLineEdit *pole;
    CatalogueList *lista;
    QAction *menuOdswiez;
    // Counts triggers of the window's own F5 action; every test expects 0, since F5 goes to the
    // refresh callback.
    int menuOdswiezKlikniete = 0;
    Licznik licznik;
    KeyRecorder rejestrator;
    ShortcutFilter *filtr;

    explicit Okno(int rekordy)
    {
        for (int i = 0; i < rekordy; ++i) {
            // Records numbered 1 to rekordy; rekordy 0 gives an empty list.
            auto o = std::make_unique<TObiektQZ>(&katalog);
            o->Numer = i + 1;
            katalog.DodajObiekt(std::move(o));
        }
        pole = new QLineEdit(&okno);
        lista = new CatalogueList(&katalog, nullptr, &okno);
        lista->UstawKolumny({{QStringLiteral("LP"), 40, -1, true}});
        auto *uklad = new QVBoxLayout(&okno);
        uklad->addWidget(pole);
        uklad->addWidget(lista);
        menuOdswiez = new QAction(QStringLiteral("Odśwież"), &okno);
        menuOdswiez->setShortcut(Qt::Key_F5);
        okno.addAction(menuOdswiez);
        QObject::connect(menuOdswiez, &QAction::triggered, [this] { ++menuOdswiezKlikniete; });
        // Callbacks in the same order as Licznik's digits.
        filtr = new ShortcutFilter(&okno, lista->ListViewOsoby,
                                   {[this] { ++licznik.nowy; }, [this] { ++licznik.wyczysc; },
                                    [this] { ++licznik.odswiez; }, [this] { ++licznik.usun; }},
                                   &okno);
        filtr->UstawPoleSzukania(pole);
        // An application-wide filter is called before filters installed on a widget, so it sees
        // each key before the recorder does.
        qApp->installEventFilter(filtr);
        pole->installEventFilter(&rejestrator);
        lista->ListViewOsoby->installEventFilter(&rejestrator);
        lista->WypelnijListe(-1, true);
        okno.resize(400, 300);
        okno.show();
        // Made active so key clicks reach its widgets.
        QApplication::setActiveWindow(&okno);
    }
};

}

class ShortcutFilterTest : public QObject
{
    Q_OBJECT

private slots:
    void keys_data()
    {
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<int>("modyfikatory");
        QTest::addColumn<bool>("fokusWLiscie");
        QTest::addColumn<bool>("zaznaczony");
        QTest::addColumn<int>("rekordy");
        QTest::addColumn<QString>("akcje");   // new, clear, refresh, delete
        QTest::addColumn<bool>("klawiszDotarl");
        QTest::addColumn<bool>("fokusPotemWLiscie");

        const int brak = Qt::NoModifier;
        // Insert runs new with any modifier, either focus and even an empty list, and is always
        // taken; focus stays where it was.
        QTest::newRow("Insert") << int(Qt::Key_Insert) << brak << true << true << 5 << "1000" << false << true;
        QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << int(Qt::ControlModifier) << true << true << 5
                                     << "1000" << false << true;
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << true << true << 5
                                      << "1000" << false << true;
        QTest::newRow("Shift+Insert in the search box")
            << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << false << true << 5 << "1000" << false << false;
        QTest::newRow("Insert with an empty list") << int(Qt::Key_Insert) << brak << true << false << 0 << "1000"
                                                   << false << true;
        // F10 and F5 run clear and refresh from either widget, with focus left in place.
        QTest::newRow("F10") << int(Qt::Key_F10) << brak << false << true << 5 << "0100" << false << false;
        QTest::newRow("F5") << int(Qt::Key_F5) << brak << true << true << 5 << "0010" << false << true;
        QTest::newRow("Ctrl+F5") << int(Qt::Key_F5) << int(Qt::ControlModifier) << false << true << 5 << "0010"
                                 << false << false;
        // Delete runs delete only with the list focused and a row selected; otherwise the key goes
        // on to the widget.
        QTest::newRow("Delete in the list") << int(Qt::Key_Delete) << brak << true << true << 5 << "0001" << false
                                            << true;
        QTest::newRow("Delete without a selected row") << int(Qt::Key_Delete) << brak << true << false << 5 << "0000"
                                                       << true << true;
        QTest::newRow("Delete in the search box") << int(Qt::Key_Delete) << brak << false << true << 5 << "0000"
                                                  << true << false;
        // Keypad plus is swallowed without a callback when a row is selected and passed on when
        // none is; the main-row plus always passes.
        QTest::newRow("keypad plus with a selected row")
            << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << true << true << 5 << "0000" << false << true;
        QTest::newRow("keypad plus without a selected row")
            << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << true << false << 5 << "0000" << true << true;
        QTest::newRow("plus of the main keys") << int(Qt::Key_Plus) << brak << false << true << 5 << "0000" << true
                                               << false;
        // Up and Down in the search box move focus to the list and are taken, unless the list is
        // empty; in the list Down is left to the list.
        QTest::newRow("Down in the search box") << int(Qt::Key_Down) << brak << false << true << 5 << "0000"
                                                << false << true;
        QTest::newRow("Up in the search box") << int(Qt::Key_Up) << brak << false << true << 5 << "0000" << false
                                              << true;
        QTest::newRow("Down in the search box, empty list")
            << int(Qt::Key_Down) << brak << false << false << 0 << "0000" << true << false;
        QTest::newRow("Down in the list") << int(Qt::Key_Down) << brak << true << true << 5 << "0000" << true
                                          << true;
    }

    void keys()
    {
        QFETCH(int, klawisz);
        QFETCH(int, modyfikatory);
        QFETCH(bool, fokusWLiscie);
        QFETCH(bool, zaznaczony);
        QFETCH(int, rekordy);
        Okno o(rekordy);
        QVERIFY(QTest::qWaitForWindowActive(&o.okno));
        // Rows with zaznaczony false clear whatever selection the filled list has.
        if (!zaznaczony)
            o.lista->ListViewOsoby->clearSelection();
        QWidget *fokus = fokusWLiscie ? static_cast<QWidget *>(o.lista->ListViewOsoby) : o.pole;
        fokus->setFocus();
        // Waits until focus has actually arrived before sending the key.
        QTRY_VERIFY(fokus->hasFocus());

        QTest::keyClick(fokus, Qt::Key(klawisz), Qt::KeyboardModifiers(modyfikatory));

        QTEST(o.licznik.opis(), "akcje");
        QTEST(o.rejestrator.klawisze.contains(klawisz), "klawiszDotarl");
        QTEST(o.lista->ListViewOsoby->hasFocus(), "fokusPotemWLiscie");
        // The menu action's own F5 must never fire.
        QCOMPARE(o.menuOdswiezKlikniete, 0);
    }

    void keysOfAModelessWindow()
    {
        Okno o(5);
        // A second top-level window with a text box, made active in place of the main window.
        QWidget filtrOkno;
        auto *pole = new QLineEdit(&filtrOkno);
        new QVBoxLayout(&filtrOkno);
        filtrOkno.layout()->addWidget(pole);
        filtrOkno.show();
        QApplication::setActiveWindow(&filtrOkno);
        QVERIFY(QTest::qWaitForWindowActive(&filtrOkno));
        pole->setFocus();
        QTRY_VERIFY(pole->hasFocus());
        pole->setText(QStringLiteral("abc"));
        pole->setCursorPosition(0);

        // F5, Insert and F10 still run their callbacks while this window is active; Delete is not
        // taken, so it deletes the character after the cursor at position 0, turning abc into bc.
        QTest::keyClick(pole, Qt::Key_F5);
        QTest::keyClick(pole, Qt::Key_Insert);
        QTest::keyClick(pole, Qt::Key_F10);
        QTest::keyClick(pole, Qt::Key_Delete);
        QCOMPARE(o.licznik.opis(), QStringLiteral("1110"));
        QCOMPARE(pole->text(), QStringLiteral("bc"));
    }

    void nothingWhileAModalDialogIsOpen()
    {
        Okno o(5);
        QDialog dialog(&o.okno);
        auto *pole = new QLineEdit(&dialog);
        // While a modal dialog is open none of the four keys runs a callback; once it is closed,
        // F5 in the list works again.
        dialog.setModal(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        pole->setFocus();
        QTRY_VERIFY(pole->hasFocus());
        QCOMPARE(QApplication::activeModalWidget(), &dialog);

        for (Qt::Key k : {Qt::Key_Insert, Qt::Key_F5, Qt::Key_F10, Qt::Key_Delete})
            QTest::keyClick(pole, k);
        QCOMPARE(o.licznik.opis(), QStringLiteral("0000"));
        dialog.close();
        QTest::keyClick(o.lista->ListViewOsoby, Qt::Key_F5);
        QCOMPARE(o.licznik.opis(), QStringLiteral("0010"));
    }
};

SHELVIO_TEST_MAIN_GUI(ShortcutFilterTest)
#include "shortcut_filter_test.moc"
