// Which language the desktop's list of languages chooses, and what a
// translation that is missing or damaged on disk leaves: English, said once
// on standard error, never a failure to start.

#include <unistd.h>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "core/phrase.h"
#include "core/phrases.h"
#include "ui/shared/translation.h"

namespace {

// What a call writes to standard error.
template <typename Call>
QString standardError(Call call) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stderr"));
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    FILE* file = std::fopen(path.toLocal8Bit().constData(), "w");
    dup2(fileno(file), STDERR_FILENO);
    call();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::fclose(file);
    QFile read(path);
    return read.open(QIODevice::ReadOnly) ? QString::fromUtf8(read.readAll()) : QString();
}

}  // namespace

class LanguageChoiceTest : public QObject {
    Q_OBJECT

private slots:
    // The first entry that is English, C, POSIX or shipped decides; a region
    // without a translation of its own takes its language's.
    void theDesktopsLanguagesChoose_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("shipped");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
        QTest::newRow("French of Canada") << QStringList{"fr-CA", "fr"} << "fr";
        QTest::newRow("Mexican Spanish") << QStringList{"es-MX"} << "es";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("as LANG names it") << QStringList{"pt_BR.UTF-8"} << "pt_BR";
        QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("C") << QStringList{"C"} << "";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << "";
        QTest::newRow("English first") << QStringList{"en-US", "de-DE"} << "";
        QTest::newRow("British English") << QStringList{"en-GB"} << "";
        QTest::newRow("not shipped") << QStringList{"it-IT", "it"} << "";
        QTest::newRow("not shipped, then German") << QStringList{"it", "de"} << "de";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void theDesktopsLanguagesChoose() {
        QFETCH(QStringList, languages);
        QFETCH(QString, shipped);
        QCOMPARE(quorvane::ui::shippedLanguageFor(languages), shipped);
    }

    // The program's own translation that cannot be read leaves every text,
    // the widgets' and the core's, in English, and says so in one line.
    void aDamagedTranslationLeavesEnglish() {
        QTemporaryDir dir;
        QFile damaged(dir.filePath(QStringLiteral("quorvane_de.qm")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a translation");
        damaged.close();
        quorvane::ui::TranslationFolders folders = quorvane::ui::defaultTranslationFolders();
        folders.program = dir.path();
        bool installed = true;
        const QString said = standardError([&] {
            installed = quorvane::ui::installTranslation(quorvane::ui::Language::Desktop, folders);
        });
        QVERIFY(!installed);
        QCOMPARE(said.count(QLatin1Char('\n')), 1);
        QVERIFY2(said.contains(QStringLiteral("quorvane_de.qm cannot be read")), qPrintable(said));
        QVERIFY(!quorvane::ui::translating());
        QCOMPARE(quorvane::translated(quorvane::phrases::startingPointNote),
                 std::string(quorvane::phrases::startingPointNote.text));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
    }

    // Qt's own texts missing leave them in English, said in one line; the
    // program's own are in the language.
    void missingQtTextsLeaveThemEnglish() {
        QTemporaryDir dir;
        quorvane::ui::TranslationFolders folders = quorvane::ui::defaultTranslationFolders();
        folders.qt = dir.path();
        bool installed = false;
        const QString said = standardError([&] {
            installed = quorvane::ui::installTranslation(quorvane::ui::Language::Desktop, folders);
        });
        QVERIFY(installed);
        QCOMPARE(said.count(QLatin1Char('\n')), 1);
        QVERIFY2(said.contains(QStringLiteral("qtbase_de.qm is missing")), qPrintable(said));
        QCOMPARE(quorvane::ui::installedLanguage(), QStringLiteral("de"));
        QVERIFY(quorvane::translated(quorvane::phrases::startingPointNote) !=
                std::string(quorvane::phrases::startingPointNote.text));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
    }
};

int main(int argc, char* argv[]) {
    // German, named here for this process, never taken from the run's
    // environment.
    for (const char* variable : {"LANGUAGE", "LC_MESSAGES", "LC_NUMERIC", "LANG"}) {
        qunsetenv(variable);
    }
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication app(argc, argv);
    LanguageChoiceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "language_choice_test.moc"
