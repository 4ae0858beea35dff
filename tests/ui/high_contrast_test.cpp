// The program's high contrast: when the desktop asks for it, through the GTK
// theme's name or the desktop's settings service over D-Bus (a portal of the
// test's own on a private session bus), and its palette, whose every text
// stands at 7 : 1 or more, the designed colours of texts included. The
// controls under it are measured in control_contrast_test.

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ui/shared/high_contrast.h"
#include "ui/shared/legibility.h"

using quorvane::ui::HighContrast;

Q_DECLARE_METATYPE(HighContrast)

namespace {

// A D-Bus session bus of the test's own, and a connection to it.
class PrivateBus {
public:
    PrivateBus() {
        m_daemon.setProgram(QStringLiteral("dbus-daemon"));
        m_daemon.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"),
                               QStringLiteral("--print-address=1"),
                               QStringLiteral("--address=unix:path=") + m_dir.filePath("bus")});
        m_daemon.start();
        if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(20000)) {
            return;
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        m_connection = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(m_address, QStringLiteral("quorvaneTestBus")));
    }
    ~PrivateBus() {
        m_connection.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("quorvaneTestBus"));
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;
    PrivateBus(PrivateBus&&) = delete;
    PrivateBus& operator=(PrivateBus&&) = delete;

    [[nodiscard]] bool isConnected() const { return m_connection && m_connection->isConnected(); }
    [[nodiscard]] const QDBusConnection& connection() const { return *m_connection; }
    [[nodiscard]] const QString& address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    std::unique_ptr<QDBusConnection> m_connection;
};

// The test's portal on the bus, answering the settings given, until it goes.
class Portal {
public:
    Portal(const PrivateBus& bus, const QStringList& settings) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        QStringList{QStringLiteral(QUORVANE_FAKE_PORTAL)} + settings);
        m_process.waitForStarted();
    }
    ~Portal() {
        m_process.kill();
        m_process.waitForFinished();
    }
    Portal(const Portal&) = delete;
    Portal& operator=(const Portal&) = delete;
    Portal(Portal&&) = delete;
    Portal& operator=(Portal&&) = delete;

    [[nodiscard]] bool running() const { return m_process.state() == QProcess::Running; }

private:
    QProcess m_process;
};

const QString highContrastKey = QStringLiteral("org.gnome.desktop.a11y.interface/high-contrast=b:");
const QString colourSchemeKey = QStringLiteral("org.freedesktop.appearance/color-scheme=u:");

}  // namespace

class HighContrastTest : public QObject {
    Q_OBJECT

private slots:
    void gtkTheme_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<HighContrast>("expected");
        QTest::newRow("HighContrast") << "HighContrast" << HighContrast::DarkOnLight;
        QTest::newRow("HighContrastInverse") << "HighContrastInverse" << HighContrast::LightOnDark;
        QTest::newRow("HighContrast:dark") << "HighContrast:dark" << HighContrast::LightOnDark;
        QTest::newRow("highcontrast") << "highcontrast" << HighContrast::DarkOnLight;
        QTest::newRow("Adwaita") << "Adwaita" << HighContrast::Off;
        QTest::newRow("Adwaita:dark") << "Adwaita:dark" << HighContrast::Off;
        QTest::newRow("none") << "" << HighContrast::Off;
    }
    void gtkTheme() {
        QFETCH(QString, theme);
        QFETCH(HighContrast, expected);
        QCOMPARE(quorvane::ui::highContrastOfGtkTheme(theme), expected);
        // As the program reads it, with no settings service to ask.
        qputenv("GTK_THEME", theme.toUtf8());
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        QCOMPARE(quorvane::ui::desktopHighContrast(), expected);
        qunsetenv("GTK_THEME");
    }

    // GNOME's setting through the portal on a bus: high contrast, white on
    // black where the desktop prefers dark colours; nothing where the setting
    // is off or missing, or where no portal answers.
    void desktopSettings_data() {
        QTest::addColumn<bool>("portal");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<HighContrast>("expected");
        QTest::newRow("on") << true << QStringList{highContrastKey + "true"}
                            << HighContrast::DarkOnLight;
        QTest::newRow("on, light scheme")
            << true << QStringList{highContrastKey + "true", colourSchemeKey + "2"}
            << HighContrast::DarkOnLight;
        QTest::newRow("on, dark scheme")
            << true << QStringList{highContrastKey + "true", colourSchemeKey + "1"}
            << HighContrast::LightOnDark;
        QTest::newRow("off") << true
                             << QStringList{highContrastKey + "false", colourSchemeKey + "1"}
                             << HighContrast::Off;
        QTest::newRow("not set") << true << QStringList{colourSchemeKey + "1"} << HighContrast::Off;
        QTest::newRow("no portal") << false << QStringList() << HighContrast::Off;
    }
    void desktopSettings() {
        QFETCH(bool, portal);
        QFETCH(QStringList, settings);
        QFETCH(HighContrast, expected);
        PrivateBus bus;
        QVERIFY(bus.isConnected());
        std::unique_ptr<Portal> service;
        if (portal) {
            service = std::make_unique<Portal>(bus, settings);
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return !service->running() ||
                           bus.connection().interface()->isServiceRegistered(
                               QStringLiteral("org.freedesktop.portal.Desktop"));
                },
                20000));
            QVERIFY(service->running());
        }
        QCOMPARE(quorvane::ui::highContrastOfDesktopSettings(bus.connection()), expected);
    }

    // Without a bus at all: nothing, quietly.
    void noBus() {
        const QDBusConnection none = QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("quorvaneNoBus"));
        QVERIFY(!none.isConnected());
        QCOMPARE(quorvane::ui::highContrastOfDesktopSettings(none), HighContrast::Off);
        QDBusConnection::disconnectFromBus(QStringLiteral("quorvaneNoBus"));
    }

    // Every text on every surface it is drawn on at 7 : 1, in each colour
    // group; black on white or white on black.
    void paletteReachesTheRatio_data() {
        QTest::addColumn<HighContrast>("contrast");
        QTest::newRow("black on white") << HighContrast::DarkOnLight;
        QTest::newRow("white on black") << HighContrast::LightOnDark;
    }
    void paletteReachesTheRatio() {
        QFETCH(HighContrast, contrast);
        const QPalette palette = quorvane::ui::highContrastPalette(contrast);
        const bool light = contrast == HighContrast::DarkOnLight;
        QCOMPARE(palette.color(QPalette::Window), light ? QColor(Qt::white) : QColor(Qt::black));
        QCOMPARE(palette.color(QPalette::WindowText),
                 light ? QColor(Qt::black) : QColor(Qt::white));
        const std::array<std::pair<QPalette::ColorRole, QPalette::ColorRole>, 7> pairs{{
            {QPalette::WindowText, QPalette::Window},
            {QPalette::Text, QPalette::Base},
            {QPalette::Text, QPalette::AlternateBase},
            {QPalette::ButtonText, QPalette::Button},
            {QPalette::ToolTipText, QPalette::ToolTipBase},
            {QPalette::HighlightedText, QPalette::Highlight},
            {QPalette::PlaceholderText, QPalette::Base},
        }};
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (const auto& [text, surface] : pairs) {
                const double ratio = quorvane::ui::contrastRatio(palette.color(group, text),
                                                                 palette.color(group, surface));
                QVERIFY2(ratio >= quorvane::ui::highContrastRatio,
                         qPrintable(QStringLiteral("group %1, roles %2 on %3: %4")
                                        .arg(group)
                                        .arg(text)
                                        .arg(surface)
                                        .arg(ratio)));
            }
            // The selection, and the focus frame drawn in it, on the window.
            QVERIFY(quorvane::ui::contrastRatio(palette.color(group, QPalette::Highlight),
                                                palette.color(group, QPalette::Window)) >=
                    quorvane::ui::highContrastRatio);
        }
        // A disabled text is set apart from an enabled one.
        QVERIFY(palette.color(QPalette::Disabled, QPalette::WindowText) !=
                palette.color(QPalette::Active, QPalette::WindowText));
    }

    // Switched on, the palette is the program's and the marks are drawn at
    // the ratio; switched off again, the marks are back at the usual one.
    void switchedOnAndOff() {
        const QColor darkRed(128, 0, 0);
        QVERIFY(quorvane::ui::contrastRatio(quorvane::ui::legibleColour(darkRed, Qt::black),
                                            Qt::black) < quorvane::ui::highContrastRatio);
        quorvane::ui::useHighContrast(HighContrast::LightOnDark);
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(quorvane::ui::markContrast(), quorvane::ui::highContrastRatio);
        // A designed colour of a text, such as a dark red, at the ratio too.
        QVERIFY(quorvane::ui::contrastRatio(quorvane::ui::legibleColour(darkRed, Qt::black),
                                            Qt::black) >= quorvane::ui::highContrastRatio);
        quorvane::ui::useHighContrast(HighContrast::Off);
        QCOMPARE(quorvane::ui::markContrast(), quorvane::ui::visibleContrast);
    }
};

QTEST_MAIN(HighContrastTest)
#include "high_contrast_test.moc"
