// The program's style: Fusion unless the user chose one, on the command line
// or in QT_STYLE_OVERRIDE. Run by ctest three times: as it is, with "-style
// windows" and with QT_STYLE_OVERRIDE=windows; QUORVANE_EXPECTED_STYLE names
// the style each run must end with.

#include <QApplication>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <vector>

#include "ui/shared/style.h"

using quorvane::ui::styleChosenByUser;
using quorvane::ui::useProgramStyle;

namespace {

// The name of the style that draws: the program's own style draws through
// Fusion, its base.
QString drawingStyle() {
    const QStyle* style = QApplication::style();
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) {
        return proxy->baseStyle()->name().toLower();
    }
    return style->name().toLower();
}

bool programStyle() {
    return QApplication::style()->objectName() == u"quorvaneProgramStyle";
}

}  // namespace

class StyleTest : public QObject {
    Q_OBJECT

public:
    explicit StyleTest(bool chosenAtStart) : m_chosenAtStart(chosenAtStart) {}

private slots:
    void endsWithTheExpectedStyle() const {
        const QString expected = qEnvironmentVariable("QUORVANE_EXPECTED_STYLE");
        QVERIFY2(!expected.isEmpty(), "QUORVANE_EXPECTED_STYLE names the style to end with");
        QCOMPARE(drawingStyle(), expected.toLower());
        QCOMPARE(m_chosenAtStart, expected.toLower() != u"fusion");
        // The program's own style only where the user chose none.
        QCOMPARE(programStyle(), !m_chosenAtStart);
    }

    // Not chosen, the program sets its own style over Fusion, whatever the
    // desktop's default is; chosen, it leaves the style alone, Fusion
    // included.
    void fusionUnlessChosen() {
        const QString before = drawingStyle();
        for (const QString& chosen : {QStringLiteral("Windows"), QStringLiteral("Fusion")}) {
            QApplication::setStyle(QStyleFactory::create(chosen));
            useProgramStyle(true);
            QCOMPARE(drawingStyle(), chosen.toLower());
            QVERIFY(!programStyle());
        }
        useProgramStyle(false);
        QCOMPARE(drawingStyle(), QStringLiteral("fusion"));
        QVERIFY(programStyle());
        QApplication::setStyle(QStyleFactory::create(before));
    }

    // The command line as Qt reads it, and the environment variable.
    void chosenByUser_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("override");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("nothing") << QStringList{} << QString() << false;
        QTest::newRow("other arguments")
            << QStringList{"-platform", "xcb", "--reverse", "file.txt"} << QString() << false;
        QTest::newRow("-style NAME") << QStringList{"-style", "windows"} << QString() << true;
        QTest::newRow("--style NAME") << QStringList{"--style", "windows"} << QString() << true;
        QTest::newRow("-style=NAME") << QStringList{"-style=windows"} << QString() << true;
        QTest::newRow("--style=NAME") << QStringList{"--style=Adwaita"} << QString() << true;
        QTest::newRow("-style last, without a name") << QStringList{"-style"} << QString() << false;
        QTest::newRow("-style= without a name") << QStringList{"-style="} << QString() << false;
        QTest::newRow("-style with an empty name")
            << QStringList{"-style", ""} << QString() << false;
        QTest::newRow("-stylesheet is not a style")
            << QStringList{"-stylesheet", "my.qss"} << QString() << false;
        QTest::newRow("a name that looks like -style")
            << QStringList{"-style", "-style"} << QString() << true;
        QTest::newRow("QT_STYLE_OVERRIDE") << QStringList{} << QStringLiteral("kvantum") << true;
        QTest::newRow("QT_STYLE_OVERRIDE and -style=")
            << QStringList{"-style="} << QStringLiteral("windows") << true;
    }
    void chosenByUser() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, override);
        QFETCH(bool, chosen);
        const QByteArray saved = qgetenv("QT_STYLE_OVERRIDE");
        const bool wasSet = qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE");
        if (override.isEmpty()) {
            qunsetenv("QT_STYLE_OVERRIDE");
        } else {
            qputenv("QT_STYLE_OVERRIDE", override.toLocal8Bit());
        }
        std::vector<QByteArray> storage{QByteArray("quorvane")};
        for (const QString& argument : arguments) {
            storage.push_back(argument.toLocal8Bit());
        }
        std::vector<const char*> argv;
        argv.reserve(storage.size() + 1);
        for (const QByteArray& argument : storage) {
            argv.push_back(argument.constData());
        }
        argv.push_back(nullptr);
        const bool result = styleChosenByUser(static_cast<int>(storage.size()), argv.data());
        if (wasSet) {
            qputenv("QT_STYLE_OVERRIDE", saved);
        } else {
            qunsetenv("QT_STYLE_OVERRIDE");
        }
        QCOMPARE(result, chosen);
    }

private:
    bool m_chosenAtStart;
};

int main(int argc, char* argv[]) {
    // As the program does: read the choice before QApplication takes the
    // arguments it knows.
    const bool chosen = styleChosenByUser(argc, argv);
    QApplication app(argc, argv);
    useProgramStyle(chosen);
    StyleTest test(chosen);
    return QTest::qExec(&test, argc, argv);
}

#include "style_test.moc"
