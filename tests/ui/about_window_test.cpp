/*
 * Checks the About window from its stored settings through to what its labels and icon show. One
 * test opens the window as the program does and compares it with the build's settings file;
 * another builds it from rows of given texts, without showing it. Labels are found by object name,
 * so renaming one in the window breaks these tests. The click test needs a live, active window,
 * while the icon test reads pixels from one that is never shown.
 */
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "support/window_test.h"
#include "ui/about/about_window.h"

using quorvane::ui::AboutSettings;
using quorvane::ui::AboutWindow;

namespace {

// A missing label gives a text naming it, such as "<no Label5>", so the comparison fails readably
// instead of dereferencing null, and an expected empty text can't match by accident.
QString labelText(const QWidget& window, const char* name) {
    const auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

}  // namespace

class AboutWindowTest : public quorvane::ui::test::WindowTest {
    Q_OBJECT

private slots:
    // The three texts are the build's cache settings, as written there
    // (the build also writes them, raw, one a line, for this test).
    void showsTheBuildSettings() {
        QFile file(QStringLiteral(QUORVANE_ABOUT_SETTINGS_FILE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A newline at the end of the file adds an empty fourth entry, which is why the next check
        // asks for at least three.
        const QStringList configured = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        QVERIFY(configured.size() >= 3);
        // Without this, an empty setting and an empty label would compare equal and prove nothing.
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(!configured.at(i).isEmpty(), "every setting has a default");
        }
        AboutWindow* window = AboutWindow::open();
        QCOMPARE(labelText(*window, "Label5"), configured.at(0));
        QCOMPARE(labelText(*window, "Label6"), configured.at(1));
        QCOMPARE(labelText(*window, "Label7"), configured.at(2));
    }

    // Whatever the settings hold is shown as it is: no markup, no access
    // keys, quotes and letters beyond ASCII kept.
    void showsSettingsAsGiven_data() {
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("email");
        QTest::newRow("plain") << QStringLiteral("A. Welder") << QStringLiteral("Welding Works")
                               << QStringLiteral("a.welder@example.com");
        QTest::newRow("ampersand and markup")
            << QStringLiteral("R&D") << QStringLiteral("<b>Arc</b> & Co.")
            << QStringLiteral("<mailto:x@example.com>");
        QTest::newRow("quotes and accents")
            << QString::fromUtf8("Zoë \"Z\" Ørsted") << QString::fromUtf8("Śląsk Spawanie")
            << QString::fromUtf8("zoë@example.com");
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void showsSettingsAsGiven() {
        QFETCH(QString, author);
        QFETCH(QString, maker);
        QFETCH(QString, email);
        const AboutWindow window(AboutSettings{author, maker, email});
        QCOMPARE(labelText(window, "Label5"), author);
        QCOMPARE(labelText(window, "Label6"), maker);
        QCOMPARE(labelText(window, "Label7"), email);
        // text() returns the string as set, however it is drawn, so the comparisons above can't
        // show that markup is left alone. The plain format settles that, and without a buddy
        // QLabel doesn't take the & in "R&D" for an access key.
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(label->buddy() == nullptr);
        }
    }

    // Blue and underlined like a link, but clicking it does nothing beyond
    // what a click does in any text that can be selected.
    void emailIsNotALink() {
        // QPointer turns null if a click gets the window deleted, so the later check fails instead
        // of reading freed memory.
        QPointer<AboutWindow> window = AboutWindow::open();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* email = window->findChild<QLabel*>(QStringLiteral("Label7"));
        QVERIFY(email != nullptr);
        QVERIFY(!email->openExternalLinks());
        // Only the link flags are masked out; flags for selecting text may be set.
        QCOMPARE(email->textInteractionFlags() &
                     (Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard),
                 Qt::TextInteractionFlags());
        QSignalSpy activated(email, &QLabel::linkActivated);
        QVERIFY(email->cursor().shape() != Qt::PointingHandCursor);
        const QString before = email->text();
        // Hidden top-level widgets count too, so the number is compared with itself before and
        // after the clicks, not with a fixed one.
        const qsizetype windows = QApplication::topLevelWidgets().size();
        QTest::mouseClick(email, Qt::LeftButton);
        QTest::mouseDClick(email, Qt::LeftButton);
        // Lets anything the clicks queued take effect before the checks.
        QCoreApplication::processEvents();
        QVERIFY(!window.isNull() && window->isVisible());
        QCOMPARE(email->text(), before);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QCOMPARE(activated.size(), 0);
    }

    // Its own icon: a 32 x 32 pocket calculator with a green display.
    void hasTheCalculatorIcon() {
        const AboutWindow window;
        const QIcon icon = window.windowIcon();
        QVERIFY(!icon.isNull());
        // pixmap() may scale a larger image down, so the exact size has to be among those the icon
        // holds.
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
        const QImage image = icon.pixmap(QSize(32, 32)).toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        const QColor display = image.pixelColor(11, 7);
        // With red at 100 and blue at 90, green must be at least 161.
        QVERIFY2(display.green() > display.red() + 60 && display.green() > display.blue() + 60,
                 qPrintable(display.name()));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
