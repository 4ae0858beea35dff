// What the deposition rate window (Form2) and the About window (Form3) have in
// common: their controls, one window of each, placement, closing, the
// program's end, legibility and the keyboard.

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "support/legibility.h"
#include "support/text_checks.h"
#include "support/window_test.h"
#include "ui/about/about_window.h"
#include "ui/deposition/deposition_rate_window.h"

using quorvane::ui::AboutWindow;
using quorvane::ui::DepositionRateWindow;
namespace test = quorvane::ui::test;

namespace {

// Runs one set of checks over two windows: a data row names a Kind, openWindow turns it into a
// live window, and the test then measures that window or drives it with mouse, keys and timers.
// The forms and their controls are found by object name (Form2, Form3, Command1, OLE1, Label1 and
// so on), so renaming one breaks the lookups here. The open windows and the application palette
// are state of the whole process, not of one test. Tests that go on after a close therefore hold
// the window in a QPointer, and counts look only at visible windows.
enum class Kind { DepositionRate, About };

// The caller gets a plain pointer and must not delete it: the window carries WA_DeleteOnClose and
// goes away by itself once closed.
QWidget* openWindow(Kind kind) {
    if (kind == Kind::DepositionRate) {
        return DepositionRateWindow::open();
    }
    return AboutWindow::open();
}

QString formName(Kind kind) {
    return kind == Kind::DepositionRate ? QStringLiteral("Form2") : QStringLiteral("Form3");
}

// Searches the application's top-level widgets instead of asking the window classes, so a second
// window made by mistake would be counted. Hidden ones are skipped because a closed form stays in
// the list until its deferred deletion has run.
QList<QWidget*> openForms(Kind kind) {
    QList<QWidget*> forms;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == formName(kind) && widget->isVisible()) {
            forms << widget;
        }
    }
    return forms;
}

// Fills the table for tests that need nothing but the kind. The suffix keeps row names apart:
// without one the first row is "deposition rate", with "x" it is "deposition rate x".
void addKindRows(const char* what = nullptr) {
    QTest::addColumn<Kind>("kind");
    const QByteArray suffix = what != nullptr ? QByteArray(" ") + what : QByteArray();
    QTest::newRow(QByteArray("deposition rate" + suffix).constData()) << Kind::DepositionRate;
    QTest::newRow(QByteArray("about" + suffix).constData()) << Kind::About;
}

}  // namespace

// Makes Kind known to Qt's meta-type system, which carries the values of test columns. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class SecondaryWindowsTest : public quorvane::ui::test::WindowTest {
    Q_OBJECT

private slots:
    // QTest calls the slot with the _data suffix first, then runs the slot of the same name once
    // for each row. The order and types of the values in a row must match the columns added above
    // it.
    void window_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("maximiseButton");
        QTest::newRow("deposition rate")
            << Kind::DepositionRate << QStringLiteral("Deposition Rate") << QSize(657, 446)
            << false;
        QTest::newRow("about") << Kind::About << QStringLiteral("About") << QSize(398, 512) << true;
    }
    void window() {
        QFETCH(Kind, kind);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(bool, maximiseButton);
        QWidget* form = openWindow(kind);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QCOMPARE(form->objectName(), formName(kind));
        QCOMPARE(form->windowTitle(), caption);
        // size() leaves out the frame and title bar, so it is compared with the client size;
        // frameGeometry(), used for the placement, includes them.
        QCOMPARE(form->size(), client);
        // With a parent the window would go when the main window is destroyed, and
        // programEndsWithItsLastWindow relies on its staying open.
        QVERIFY(form->parentWidget() == nullptr);
        QCOMPARE(form->windowModality(), Qt::NonModal);
        QVERIFY(form->testAttribute(Qt::WA_DeleteOnClose));
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), maximiseButton);
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        // A sizable frame: nothing fixes the size.
        QVERIFY(form->minimumSize() != form->maximumSize());
    }

    // Every label, in pixels at 96 dots per inch (twips ÷ 15); an invalid
    // colour is the window's own text colour.
    void controls_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underlined");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<Qt::Alignment>("alignment");
        QTest::addColumn<bool>("wraps");

        // Holds what the labels of this form share: 9.75 points, no underline, left aligned. At 96
        // dots per inch 9.75 points are 9.75 × 96 / 72 = 13 pixels.
        const auto form2 = [](const char* name, QRect geometry, const char* text, bool bold,
                              QColor colour, bool wraps) {
            QTest::addRow("Form2 %s", name)
                << Kind::DepositionRate << QString::fromLatin1(name) << geometry
                << QString::fromUtf8(text) << 9.75 << bold << false << colour
                << Qt::Alignment(Qt::AlignLeft) << wraps;
        };
        const QColor red(192, 0, 0);
        // The braces are x, y, width and height. This label runs from 56 to 56 + 545 = 601, inside
        // the client width of 657; in twips its left edge is 56 × 15 = 840.
        form2("Label1", {56, 16, 545, 57},
              "The deposition rate describes how much usable weld metal will be deposited in one "
              "hour of actual Arc-On time. Because the MIG process is very efficient, only a very "
              "small amount is lost as spatter. The deposition rate for any wire is calculated by "
              "the equation:",
              false, QColor(), true);
        form2("Label3", {272, 88, 289, 25}, "Wire Feed Speed (IPM) *60 min./hr.", true, red, false);
        form2("Label2", {64, 104, 185, 25}, "Deposition Rate (lbs/hr)=", true, red, false);
        form2("Label4", {296, 120, 185, 17}, "Inches of wire per pound", true, red, false);

        // Here the shared values are 12 points (16 pixels), bold and wrapping. Leaving out the
        // colour passes an invalid QColor, which controls() reads as black.
        const auto form3 = [](const char* name, QRect geometry, const char* text,
                              QColor colour = QColor()) {
            QTest::addRow("Form3 %s", name)
                << Kind::About << QString::fromLatin1(name) << geometry << QString::fromUtf8(text)
                << 12.0 << true << false << colour << Qt::Alignment(Qt::AlignLeft) << true;
        };
        form3("Label8", {24, 8, 353, 25}, "Quorvane Version 1.2");
        form3("Label1", {8, 56, 385, 113},
              "All settings are approximate. This calculator is designed to give a starting point "
              "only. Depending on joint type and part fit-up, welds will have to be adjusted.",
              red);
        form3("Label2", {8, 160, 385, 65},
              "Windows with \"n/a\" are not a recommended condition, but this does not mean it can "
              "not be used.",
              QColor(0, 0, 128));
        form3("Label3", {8, 232, 393, 49}, "All calculation are based on 5/8\" (15mm) stick out.");
        form3("Label4", {8, 280, 377, 57},
              "If you have any questions or comments or find an error. Please contact me at the "
              "e-mail address below.");
        // The texts of Label5 to Label7 come from the build's settings, so the expected values are
        // read from the same source and hold for whatever the build supplies.
        const quorvane::ui::AboutSettings settings = quorvane::ui::AboutSettings::fromBuild();
        QTest::newRow("Form3 Label5")
            << Kind::About << QStringLiteral("Label5") << QRect(120, 344, 129, 25)
            << settings.authorName << 12.0 << true << false << QColor()
            << Qt::Alignment(Qt::AlignLeft) << true;
        QTest::newRow("Form3 Label6")
            << Kind::About << QStringLiteral("Label6") << QRect(96, 368, 185, 25)
            << settings.makerName << 12.0 << true << false << QColor()
            << Qt::Alignment(Qt::AlignLeft) << true;
        // The one row that is underlined, centred and not bold.
        QTest::newRow("Form3 Label7")
            << Kind::About << QStringLiteral("Label7") << QRect(64, 400, 257, 41)
            << settings.contactEmail << 12.0 << false << true << QColor(0, 0, 192)
            << Qt::Alignment(Qt::AlignHCenter) << true;
    }
    void controls() {
        QFETCH(Kind, kind);
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        QFETCH(bool, underlined);
        QFETCH(QColor, colour);
        QFETCH(Qt::Alignment, alignment);
        QFETCH(bool, wraps);
        QWidget* form = openWindow(kind);
        auto* label = form->findChild<QLabel*>(name);
        QVERIFY(label != nullptr);
        QCOMPARE(label->geometry(), geometry);
        QCOMPARE(label->text(), text);
        // Plain text keeps QLabel from guessing at rich text, so markup characters in a text,
        // including one supplied by the build, appear as they are.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // font() gives the family that was asked for, QFontInfo the one the system resolved it to.
        // Both are checked, because the label sizes only mean something if the substitute is the
        // expected font.
        QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(label->font().pointSizeF(), points);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->font().underline(), underlined);
        // The fallback to black holds for the palette this test runs under; textsAreLegible covers
        // the dark one.
        QCOMPARE(test::textColour(*label), colour.isValid() ? colour : QColor(Qt::black));
        // The column holds only the horizontal part; the vertical part is top for every label, so
        // it is added here.
        QCOMPARE(label->alignment(), alignment | Qt::AlignTop);
        QCOMPARE(label->wordWrap(), wraps);
        // The About window's texts can be selected and copied, with the mouse
        // and the keyboard; the deposition rate window's take no part.
        if (kind == Kind::About) {
            QCOMPARE(label->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(label->textInteractionFlags(),
                     Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        } else {
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
        }
        // An unfilled label shows the form behind it, so its text has to contrast with the form's
        // window colour.
        QVERIFY(!label->autoFillBackground());
        // What a screen reader reads.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), text);
    }

    void closeButton_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("deposition rate") << Kind::DepositionRate << QRect(264, 400, 129, 33);
        QTest::newRow("about") << Kind::About << QRect(144, 456, 105, 33);
    }
    void closeButton() {
        QFETCH(Kind, kind);
        QFETCH(QRect, geometry);
        QWidget* form = openWindow(kind);
        const auto* close = form->findChild<QPushButton*>(QStringLiteral("Command1"));
        QVERIFY(close != nullptr);
        // The ampersand makes C the access key, which closeAndReopenPlacesAnew presses as Alt+C.
        QCOMPARE(close->text(), QStringLiteral("&Close"));
        QCOMPARE(close->geometry(), geometry);
        // The button keeps the application's default font for its class. A font set on the form as
        // a whole would be inherited by the button and fail here.
        QCOMPARE(close->font(), QApplication::font(close));
    }

    // Opening an open window brings that one forward where the user left it.
    void openingTwiceKeepsOneWindowWhereItIs_data() { addKindRows(); }
    void openingTwiceKeepsOneWindowWhereItIs() {
        QFETCH(Kind, kind);
        QWidget* first = openWindow(kind);
        QVERIFY(QTest::qWaitForWindowExposed(first));
        // The window is moved off its initial place so that a second open() that placed it again
        // would show up in the last position check.
        const QPoint moved = first->pos() + QPoint(-41, 23);
        first->move(moved);
        // The window system may carry out a move later, so the position is polled instead of read
        // once.
        QTRY_COMPARE(first->pos(), moved);
        QWidget* second = openWindow(kind);
        QCOMPARE(second, first);
        QVERIFY(QTest::qWaitForWindowActive(second));
        QCOMPARE(second->pos(), moved);
        QCOMPARE(openForms(kind).size(), 1);
    }

    // Each new window is centred across the screen with a quarter of the free
    // height above it (the frame is estimated before the first show, hence
    // the few pixels of slack).
    void placement_data() { addKindRows(); }
    void placement() {
        QFETCH(Kind, kind);
        QWidget* form = openWindow(kind);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // The available area leaves out task bars and panels and need not start at 0, 0, which is
        // why its left and top are added below.
        const QRect screen = form->screen()->availableGeometry();
        const QRect frame = form->frameGeometry();
        // For an area of 1024 × 768 at 0, 0 and a frame of 665 × 476, left is (1024 - 665) / 2 =
        // 179 and top is (768 - 476) / 4 = 73.
        const int left = screen.left() + (screen.width() - frame.width()) / 2;
        const int top = screen.top() + (screen.height() - frame.height()) / 4;
        // Half of an error in the estimated frame width reaches the left edge, and a quarter of an
        // error in height reaches the top. Rounding aside, 3 pixels allow a width off by 6, and 8
        // pixels a height off by 32.
        QVERIFY2(qAbs(frame.left() - left) <= 3, qPrintable(QString::number(frame.left())));
        QVERIFY2(qAbs(frame.top() - top) <= 8, qPrintable(QString::number(frame.top())));
    }

    // Closed by its button, its access key or the frame's close box, a
    // window is released, and the next one is made and placed anew, even
    // when it is asked for before the closed one is gone.
    void closeAndReopenPlacesAnew_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("how");
        for (const char* how : {"button", "access key", "close box"}) {
            QTest::addRow("deposition rate, %s", how)
                << Kind::DepositionRate << QString::fromLatin1(how);
            QTest::addRow("about, %s", how) << Kind::About << QString::fromLatin1(how);
        }
    }
    void closeAndReopenPlacesAnew() {
        QFETCH(Kind, kind);
        QFETCH(QString, how);
        // The QPointer turns null when the window is deleted, which lets the steps below tell
        // closed from gone.
        QPointer<QWidget> first = openWindow(kind);
        // Active, not merely exposed: an access key is matched against the active window.
        QVERIFY(QTest::qWaitForWindowActive(first));
        const QPoint placed = first->pos();
        first->move(placed + QPoint(57, -19));
        QTRY_COMPARE(first->pos(), placed + QPoint(57, -19));

        if (how == u"button") {
            QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("Command1")),
                              Qt::LeftButton);
        } else if (how == u"access key") {
            QTest::keyClick(first.data(), Qt::Key_C, Qt::AltModifier);
        } else {
            // Closes through the QWindow, the way a close request from the frame arrives, and not
            // by a direct call to QWidget::close().
            first->windowHandle()->close();
        }
        // The access key clicks the button a moment later, as a click you can see.
        QTRY_VERIFY(first.isNull() || !first->isVisible());
        // After a mouse click or a frame close the wait above finds its condition true at once and
        // runs no events, so the deferred deletion is still pending. The access key needs the
        // event loop to run, and the window may be deleted in that time.
        if (how != u"access key") {
            QVERIFY(!first.isNull());  // closed, and not yet deleted
        }

        QPointer<QWidget> next = openWindow(kind);
        // open() must not hand back the closed window while it is still waiting to be deleted.
        QVERIFY(next != first);
        // Lets the old window's deletion run, then checks that the new one survived it.
        QTRY_VERIFY(first.isNull());
        QVERIFY(!next.isNull());
        QVERIFY(QTest::qWaitForWindowExposed(next));
        // Equal to the first placement without slack, so the move by 57, -19 was not carried over.
        QCOMPARE(next->pos(), placed);
        QCOMPARE(openForms(kind).size(), 1);
    }

    // The main window (a stand-in here) closing leaves the secondary window
    // open and the program running; the program ends when that one closes.
    void programEndsWithItsLastWindow_data() { addKindRows(); }
    void programEndsWithItsLastWindow() {
        QFETCH(Kind, kind);
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        // Allocated on the heap because WA_DeleteOnClose deletes it when it closes.
        auto* mainWindow = new QWidget;
        mainWindow->setObjectName(QStringLiteral("Form1"));
        mainWindow->setAttribute(Qt::WA_DeleteOnClose);
        mainWindow->show();
        QPointer<QWidget> secondary = openWindow(kind);
        QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);

        bool runningWithSecondaryOpen = false;
        // Timers queue the steps because exec() below blocks until the program ends; the close
        // happens as soon as the loop starts.
        QTimer::singleShot(0, mainWindow, &QWidget::close);
        QTimer::singleShot(200, qApp, [&] {
            // The result is stored and checked after exec(), since a failing QVERIFY in the lambda
            // would return from the lambda only and not from the test.
            runningWithSecondaryOpen =
                !secondary.isNull() && secondary->isVisible() && lastWindowClosed.isEmpty();
            if (!secondary.isNull()) {
                secondary->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            }
        });
        // Keeps a program that fails to end from hanging the test: the exit code is then 2 and the
        // comparison with 0 fails.
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(2); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(runningWithSecondaryOpen);
        QCOMPARE(lastWindowClosed.size(), 1);
    }

    // Every text keeps 4.5 : 1 against its background and fits its box,
    // under a light and a dark desktop palette, whether the window is made
    // under it or the desktop changes while it is open.
    void textsAreLegible_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("changedWhileOpen");
        // Two palettes and two moments for each of the two windows make eight rows.
        for (const bool dark : {false, true}) {
            for (const bool changed : {false, true}) {
                const char* palette = dark ? "dark" : "light";
                const char* when = changed ? "changed while open" : "at creation";
                QTest::addRow("deposition rate, %s, %s", palette, when)
                    << Kind::DepositionRate << dark << changed;
                QTest::addRow("about, %s, %s", palette, when) << Kind::About << dark << changed;
            }
        }
    }
    void textsAreLegible() {
        QFETCH(Kind, kind);
        QFETCH(bool, dark);
        QFETCH(bool, changedWhileOpen);
        // The palette is set either before the window is made or after it is shown, never both, so
        // each row exercises one path.
        const QPalette desktop = dark ? test::darkPalette() : desktopPalette();
        if (!changedWhileOpen) {
            QApplication::setPalette(desktop);
        }
        QWidget* form = openWindow(kind);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        if (changedWhileOpen) {
            QApplication::setPalette(desktop);
            // Lets the window handle the palette change and any events posted for it before its
            // texts are examined.
            QCoreApplication::processEvents();
        }
        const QStringList problems = test::textProblems(*form);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // What is painted follows: the desktop's window colour.
        const QImage image = form->grab().toImage();
        // The pixel near the lower left corner shows bare form: the labels start at x = 8 or
        // further right, and the Close buttons end at 400 + 33 = 433 of 446 and 456 + 33 = 489 of
        // 512.
        QCOMPARE(QColor(image.pixel(2, image.height() - 2)), desktop.color(QPalette::Window));
    }

    // The Close button is reached by Tab from wherever the focus starts.
    // Besides it, the sheet takes the focus, and the About window's texts,
    // which can be selected; the About window opens with the focus on Close.
    void keyboardReachesClose_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("focusChain");
        QTest::addColumn<QString>("firstFocus");
        QTest::newRow("deposition rate")
            << Kind::DepositionRate << QStringList{"OLE1", "Command1"} << QStringLiteral("OLE1");
        QTest::newRow("about") << Kind::About
                               << QStringList{"Label8", "Label1", "Label2", "Label3",  "Label4",
                                              "Label5", "Label6", "Label7", "Command1"}
                               << QStringLiteral("Command1");
    }
    void keyboardReachesClose() {
        QFETCH(Kind, kind);
        QFETCH(QStringList, focusChain);
        QFETCH(QString, firstFocus);
        QWidget* form = openWindow(kind);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QStringList chain;
        // The focus chain is a ring through the form and its descendants, so the walk starts after
        // the form and stops on coming back to it.
        for (QWidget* widget = form->nextInFocusChain(); widget != form;
             widget = widget->nextInFocusChain()) {
            // The chain also holds widgets that Tab passes over. Testing the TabFocus bit keeps
            // StrongFocus, which includes it, and drops NoFocus and ClickFocus.
            if (widget->isVisibleTo(form) && (widget->focusPolicy() & Qt::TabFocus) != 0) {
                chain << widget->objectName();
            }
        }
        QCOMPARE(chain, focusChain);
        // The focus may arrive a little after the window becomes active, and the next line
        // dereferences the focus widget.
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QCOMPARE(QApplication::focusWidget()->objectName(), firstFocus);
        // From OLE1 one Tab is enough; the About window starts on Command1 and needs none. The
        // bound ends the loop if some widget keeps the Tab key for itself, and the comparison
        // after it then fails.
        for (int step = 0;
             step < focusChain.size() && QApplication::focusWidget()->objectName() != u"Command1";
             ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
        // Space clicks the button and closes the form, which may then be deleted, so from here it
        // is looked at only through the guard.
        QPointer<QWidget> guard = form;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(guard.isNull() || !guard->isVisible());
    }
};

// Supplies main() with a QApplication and runs the slots. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(SecondaryWindowsTest)
#include "secondary_windows_test.moc"
