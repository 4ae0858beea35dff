// The settings store: where it lives, the zoom kept between runs, and a file
// that is absent, unreadable or holds garbage, each of which leaves the
// program at its default with one line on standard error where it failed.
// Every store here lives in a temporary folder.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "support/window_test.h"
#include "ui/shared/settings_store.h"
#include "ui/shared/zoom.h"

using quorvane::ui::SettingsStore;
using quorvane::ui::zoomPercent;

class SettingsStoreTest : public quorvane::ui::test::WindowTest {
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_folder.isValid()); }

    // Under XDG_CONFIG_HOME as the environment has it, or ~/.config.
    void defaultPath() {
        const QByteArray kept = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_folder.path().toLocal8Bit());
        QCOMPARE(SettingsStore::defaultPath(), m_folder.path() + "/quorvane/quorvane.conf");
        QCOMPARE(SettingsStore().path(), m_folder.path() + "/quorvane/quorvane.conf");
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(SettingsStore::defaultPath(),
                 QDir::homePath() + "/.config/quorvane/quorvane.conf");
        qputenv("XDG_CONFIG_HOME", kept);
    }

    // No file: 100 %, and nothing said.
    void absent() {
        const SettingsStore store(m_folder.filePath("absent/quorvane.conf"));
        QCOMPARE(store.zoom(), 100);
        QVERIFY(!QFile::exists(store.path()));
    }

    // Each step is written as it is taken, and the next run starts at it.
    void written() {
        const SettingsStore store(m_folder.filePath("written/quorvane.conf"));
        {
            QObject run;
            quorvane::ui::rememberZoom(store, run);
            QCOMPARE(zoomPercent(), 100);
            quorvane::ui::zoomIn();
            quorvane::ui::zoomIn();
            QCOMPARE(SettingsStore(store.path()).zoom(), 150);
        }
        quorvane::ui::zoomToActualSize();
        // The store no longer follows once its run is over.
        QCOMPARE(SettingsStore(store.path()).zoom(), 150);
        QObject next;
        quorvane::ui::rememberZoom(SettingsStore(store.path()), next);
        QCOMPARE(zoomPercent(), 150);
    }

    // A folder where the file should be: it can be neither read nor
    // written; the zoom stays at 100 % and works, one line each time.
    void unreadable() {
        const QString path = m_folder.filePath("unreadable/quorvane.conf");
        QVERIFY(QDir().mkpath(path));
        const SettingsStore store(path);
        QTest::ignoreMessage(QtWarningMsg, qPrintable("quorvane: cannot read the settings file " +
                                                      path + "; using the defaults"));
        QObject run;
        quorvane::ui::rememberZoom(store, run);
        QCOMPARE(zoomPercent(), 100);
        QTest::ignoreMessage(QtWarningMsg, qPrintable("quorvane: cannot write the settings file " +
                                                      path + "; using the defaults"));
        quorvane::ui::zoomIn();
        QCOMPARE(zoomPercent(), 125);
    }

    // A zoom that is no step: 100 %, said once; bytes in which no zoom can
    // be found: 100 %, as with no file.
    void garbage_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("said");
        QTest::newRow("words") << QByteArray("[General]\nzoom=large\n") << true;
        QTest::newRow("not a step") << QByteArray("[General]\nzoom=130\n") << true;
        QTest::newRow("too large") << QByteArray("[General]\nzoom=99999999999\n") << true;
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe[zoom\n=\x01", 11) << false;
    }
    void garbage() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, said);
        const QString path = m_folder.filePath("garbage.conf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
        file.close();
        if (said) {
            QTest::ignoreMessage(
                QtWarningMsg, qPrintable("quorvane: no usable zoom in the settings file " + path +
                                         "; using the defaults"));
        }
        QTest::failOnWarning(QRegularExpression("."));
        QCOMPARE(SettingsStore(path).zoom(), 100);
    }

private:
    QTemporaryDir m_folder;
};

QTEST_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
