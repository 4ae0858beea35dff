// The metric view through the real widgets: Options > Metric Units with a
// choice on screen, typing in millimetres, the view remembered in a settings
// file of the test's own (absent, written, unreadable, garbage) and the
// locale's view where none is stored.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "support/form1_probe.h"
#include "support/window_test.h"
#include "ui/chart/settings_chart_window.h"
#include "ui/main/form1.h"
#include "ui/main/message_line.h"
#include "ui/main/spoken_results.h"
#include "ui/shared/settings_store.h"
#include "ui/shared/tick_source.h"

using quorvane::Box;
using quorvane::OutputField;
using quorvane::UnitView;
using quorvane::ui::Form1;
using quorvane::ui::SettingsStore;
using namespace quorvane::ui::test;

namespace {

QString boxText(const Form1& form, Box which) {
    return box(form, which)->currentText();
}

QString outputText(const Form1& form, OutputField field) {
    return output(form, field)->text();
}

QString reasonOf(const Form1& form) {
    return form.findChild<quorvane::ui::MessageLine*>()->reason();
}

bool unitOn(const Form1& form, const char* name) {
    return form.findChild<QRadioButton*>(QString::fromLatin1(name))->isChecked();
}

QAction* metricItem(const Form1& form) {
    return action(form, QStringLiteral("mnumetric"));
}

}  // namespace

class MetricViewTest : public WindowTest {
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_folder.isValid()); }

    // The item after Wire Type, off at start; checked, the boxes show the
    // same choice in millimetres, the results stay, the wire feed reads in
    // metres per minute, the deposition in kilograms per hour and the travel
    // speed in CM / M; unchecked, everything is as before but the unit.
    void togglingKeepsTheChoice() {
        const auto form = shownForm();
        QVERIFY(form);
        QVERIFY(metricItem(*form)->isCheckable());
        QVERIFY(!metricItem(*form)->isChecked());
        typeChoice(*form, "Steel", "1/8", "AR 98% / CO2 2%", ".035");
        const QStringList inch = outputTexts(*form);
        QCOMPARE(outputText(*form, OutputField::WireFeedSC), QStringLiteral("280 - 300"));
        auto* ticks = form->findChild<quorvane::ui::SteppedTicks*>();
        QVERIFY(ticks);
        ticks->endQuiet();
        auto* announcement =
            form->findChild<quorvane::ui::Announcement*>(QStringLiteral("announcement"));
        QVERIFY(announcement);

        metricItem(*form)->trigger();
        QVERIFY(metricItem(*form)->isChecked());
        QCOMPARE(form->shownUnitView(), UnitView::Metric);
        QCOMPARE(boxText(*form, Box::Material), QStringLiteral("Steel"));
        QCOMPARE(boxText(*form, Box::Thickness), QStringLiteral("3.2 mm"));
        QCOMPARE(boxText(*form, Box::Gas), QStringLiteral("AR 98% / CO2 2% (M12)"));
        QCOMPARE(boxText(*form, Box::Electrode), QStringLiteral("0.9 mm"));
        QCOMPARE(form->port().choiceBox(Box::Thickness).text(), "1/8");
        QCOMPARE(items(*box(*form, Box::Electrode)),
                 QStringList({"0.8 mm", "0.9 mm", "1.2 mm", "1.6 mm"}));
        QCOMPARE(outputText(*form, OutputField::VoltsSC), QStringLiteral("21 - 22"));
        QCOMPARE(outputText(*form, OutputField::WireFeedSC), QStringLiteral("7.1 - 7.6"));
        QCOMPARE(outputText(*form, OutputField::WireFeedSP), QStringLiteral("8.1 - 8.6"));
        QCOMPARE(outputText(*form, OutputField::DepRateSCText), QStringLiteral("2.18-2.33 kg/h"));
        QCOMPARE(output(*form, OutputField::WireFeedSC)->toolTip(),
                 QStringLiteral("280 - 300 in/min"));
        QCOMPARE(output(*form, OutputField::DepRateSCText)->toolTip(),
                 QStringLiteral("4.81-5.13  lbs/hr"));
        QCOMPARE(box(*form, Box::Electrode)->toolTip(), QStringLiteral("0.035 in, 0.89 mm"));
        QVERIFY(unitOn(*form, "Option2"));
        QCOMPARE(outputText(*form, OutputField::TravelSpeedText), QStringLiteral("66.04"));
        QCOMPARE(label1(*form, 8)->text(), QStringLiteral("W. F. S. (M /M S. C.)"));
        QCOMPARE(label1(*form, 9)->text(), QStringLiteral("W. F. S. (M /M Spray)"));
        // Nothing went back to "Please Specify": only the new travel speed is
        // news.
        ticks->endQuiet();
        QVERIFY2(!announcement->message().contains(QStringLiteral("cleared")),
                 qPrintable(announcement->message()));

        // The unit buttons work as before.
        form->findChild<QRadioButton*>(QStringLiteral("Option3"))->click();
        QCOMPARE(outputText(*form, OutputField::TravelSpeedText), QStringLiteral("11.01"));

        metricItem(*form)->trigger();
        QCOMPARE(form->shownUnitView(), UnitView::Inch);
        QCOMPARE(boxText(*form, Box::Thickness), QStringLiteral("1/8"));
        QCOMPARE(boxText(*form, Box::Gas), QStringLiteral("AR 98% / CO2 2%"));
        QCOMPARE(boxText(*form, Box::Electrode), QStringLiteral(".035"));
        QCOMPARE(label1(*form, 8)->text(), QStringLiteral("W. F. S. (I /M S. C.)"));
        QVERIFY(unitOn(*form, "Option3"));
        form->findChild<QRadioButton*>(QStringLiteral("Option1"))->click();
        QCOMPARE(outputTexts(*form), inch);
        QCOMPARE(output(*form, OutputField::WireFeedSC)->toolTip(),
                 QStringLiteral("7.1 - 7.6 m/min"));
    }

    // Typed in the metric view: an item's number alone, a plate size, a
    // gas's designation; a size without a thickness names its neighbours.
    void typingInMillimetres() {
        const auto form = shownForm();
        QVERIFY(form);
        form->setUnitView(UnitView::Metric);
        typeChoice(*form, "Steel", "3", "M21", "1.2");
        QCOMPARE(form->port().choiceBox(Box::Thickness).text(), "1/8");
        QCOMPARE(form->port().choiceBox(Box::Gas).text(), "AR 75% / CO2 25%");
        QCOMPARE(form->port().choiceBox(Box::Electrode).text(), ".045");
        // Kept as typed.
        QCOMPARE(boxText(*form, Box::Thickness), QStringLiteral("3"));
        QCOMPARE(outputText(*form, OutputField::VoltsSC), QStringLiteral("17 - 18"));
        QCOMPARE(reasonOf(*form), QStringLiteral("3 mm: settings for 3.2 mm (1/8)"));

        typeInto(*box(*form, Box::Thickness), QStringLiteral("16 mm"));
        QCOMPARE(form->port().choiceBox(Box::Thickness).text(), "1/2 up");
        QCOMPARE(reasonOf(*form), QStringLiteral("16 mm: settings for 12.7 mm up (1/2 up)"));

        typeInto(*box(*form, Box::Thickness), QStringLiteral("4 mm"));
        QCOMPARE(form->port().choiceBox(Box::Thickness).text(), "4 mm");
        QCOMPARE(outputText(*form, OutputField::VoltsSC), QStringLiteral("n/a"));
        QCOMPARE(reasonOf(*form),
                 QStringLiteral("4 mm: no thickness in the list stands for this size. The nearest "
                                "are 3.2 mm (1/8) and 4.8 mm (3/16)."));
        // A text with no meaning in the inch view stays as typed.
        form->setUnitView(UnitView::Inch);
        QCOMPARE(boxText(*form, Box::Thickness), QStringLiteral("4 mm"));
        QCOMPARE(form->port().choiceBox(Box::Thickness).text(), "4 mm");
        QVERIFY(!reasonOf(*form).contains(QStringLiteral("nearest")));

        // The inch view matches exactly, as always.
        typeInto(*box(*form, Box::Thickness), QStringLiteral("3"));
        QCOMPARE(form->port().choiceBox(Box::Thickness).text(), "3");
        typeInto(*box(*form, Box::Thickness), QStringLiteral("1/8"));
        QCOMPARE(outputText(*form, OutputField::VoltsSC), QStringLiteral("17 - 18"));
        // The choice typed by its plate size shows as its item in the other
        // view.
        form->setUnitView(UnitView::Metric);
        typeInto(*box(*form, Box::Thickness), QStringLiteral("6"));
        form->setUnitView(UnitView::Inch);
        QCOMPARE(boxText(*form, Box::Thickness), QStringLiteral("1/4"));
    }

    // An open Settings Chart follows the view: its heading, headers, cells
    // and legend; a cell picked in it puts its choice into the boxes, shown
    // in the view.
    void theChartFollowsTheView() {
        const auto form = shownForm();
        QVERIFY(form);
        typeChoice(*form, "Steel", "1/8", "AR 98% / CO2 2%", ".035");
        auto* chart = quorvane::ui::SettingsChartWindow::open(form->choice());
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        auto* table = chart->findChild<QTableWidget*>(QStringLiteral("chartTable"));
        QVERIFY(table);
        QCOMPARE(table->verticalHeaderItem(5)->text(), QStringLiteral("1/8"));
        metricItem(*form)->trigger();
        QCOMPARE(chart->findChild<QLabel*>(QStringLiteral("chartHeading"))->text(),
                 QStringLiteral("Solid wire on steel, gas AR 98% / CO2 2% (M12)"));
        QCOMPARE(table->verticalHeaderItem(5)->text(), QStringLiteral("3.2 mm"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("0.9 mm"));
        QCOMPARE(table->item(5, 1)->text(),
                 QStringLiteral("S.C. 21 - 22 / 7.1 - 7.6\nSpray 23 - 24 / 8.1 - 8.6"));
        QVERIFY(chart->findChild<QLabel*>(QStringLiteral("chartLegend"))
                    ->text()
                    .contains(QStringLiteral("(m/min)")));
        table->setCurrentCell(7, 2);
        emit table->activated(table->currentIndex());
        QCOMPARE(boxText(*form, Box::Thickness), QStringLiteral("6.4 mm"));
        QCOMPARE(boxText(*form, Box::Electrode), QStringLiteral("1.2 mm"));
        QCOMPARE(form->port().choiceBox(Box::Thickness).text(), "1/4");
        chart->close();
    }

    // Stainless sheet by its own gauge in both views.
    void stainlessGauges() {
        const auto form = shownForm();
        QVERIFY(form);
        typeInto(*box(*form, Box::Material), QStringLiteral("Stainless"));
        fireTicks(*form);
        QComboBox* thickness = box(*form, Box::Thickness);
        QCOMPARE(thickness->itemData(1, Qt::ToolTipRole).toString(),
                 QString::fromUtf8("\xe2\x89\x88 1.59 mm"));
        form->setUnitView(UnitView::Metric);
        QCOMPARE(thickness->itemText(1), QStringLiteral("1.6 mm (16 ga)"));
        QCOMPARE(thickness->itemData(1, Qt::ToolTipRole).toString(),
                 QStringLiteral("16 ga, 0.0625 in"));
        // The steel list rebuild gives steel's gauges.
        typeInto(*box(*form, Box::Material), QStringLiteral("Steel"));
        fireTicks(*form);
        QCOMPARE(thickness->itemText(3), QStringLiteral("1.5 mm (16 ga)"));
    }

    // No file: the locale's view, and nothing written until the view changes.
    void absent_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("metric");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << false;
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << true;
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << true;
        QTest::newRow("fr_CA") << QLocale(QLocale::French, QLocale::Canada) << true;
        QTest::newRow("C") << QLocale::c() << false;
        QTest::newRow("C.UTF-8") << QLocale(QStringLiteral("C.UTF-8")) << false;
    }
    void absent() {
        QFETCH(QLocale, locale);
        QFETCH(bool, metric);
        const SettingsStore store(m_folder.filePath(QStringLiteral("absent/quorvane.conf")));
        const auto form = shownForm();
        QVERIFY(form);
        form->rememberUnitView(store, locale);
        QCOMPARE(form->shownUnitView(), metric ? UnitView::Metric : UnitView::Inch);
        QCOMPARE(metricItem(*form)->isChecked(), metric);
        QCOMPARE(unitOn(*form, "Option2"), metric);
    }

    // Each change is written, and the next window starts in it whatever the
    // locale.
    void written() {
        const SettingsStore store(m_folder.filePath(QStringLiteral("written/quorvane.conf")));
        {
            const auto form = shownForm();
            QVERIFY(form);
            form->rememberUnitView(store, QLocale::c());
            metricItem(*form)->trigger();
            QCOMPARE(SettingsStore(store.path()).unitView(), UnitView::Metric);
        }
        const auto next = shownForm();
        QVERIFY(next);
        next->rememberUnitView(SettingsStore(store.path()), QLocale::c());
        QCOMPARE(next->shownUnitView(), UnitView::Metric);
        QVERIFY(unitOn(*next, "Option2"));
        metricItem(*next)->trigger();
        QCOMPARE(SettingsStore(store.path()).unitView(), UnitView::Inch);
        const auto third = shownForm();
        QVERIFY(third);
        third->rememberUnitView(SettingsStore(store.path()),
                                QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(third->shownUnitView(), UnitView::Inch);
    }

    // A folder where the file should be: neither read nor written; the
    // window starts in the locale's view and switches as ever, one line each
    // time.
    void unreadable() {
        const QString path = m_folder.filePath(QStringLiteral("unreadable/quorvane.conf"));
        QVERIFY(QDir().mkpath(path));
        const auto form = shownForm();
        QVERIFY(form);
        QTest::ignoreMessage(QtWarningMsg, qPrintable("quorvane: cannot read the settings file " +
                                                      path + "; using the defaults"));
        form->rememberUnitView(SettingsStore(path), QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(form->shownUnitView(), UnitView::Metric);
        // The zoom reads the same file: said once a run.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("cannot read")));
        QCOMPARE(SettingsStore(path).zoom(), 100);
        QTest::ignoreMessage(QtWarningMsg, qPrintable("quorvane: cannot write the settings file " +
                                                      path + "; using the defaults"));
        metricItem(*form)->trigger();
        QCOMPARE(form->shownUnitView(), UnitView::Inch);
    }

    // What is stored is neither on nor off: the locale's view, said once.
    void garbage_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a word") << QByteArray("[General]\nmetricUnits=maybe\n");
        QTest::newRow("a number") << QByteArray("[General]\nmetricUnits=1\n");
        constexpr char binary[] = "\x00\xff\xfe[General\nmetricUnits=\x01\n";
        QTest::newRow("binary") << QByteArray(binary, sizeof(binary) - 1);
    }
    void garbage() {
        QFETCH(QByteArray, bytes);
        const QString path = m_folder.filePath(QStringLiteral("garbage/quorvane.conf"));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const auto form = shownForm();
        QVERIFY(form);
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^quorvane: (no usable metric units "
                                                            "in|cannot read) the settings file")));
        form->rememberUnitView(SettingsStore(path),
                               QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(form->shownUnitView(), UnitView::Inch);
    }

private:
    QTemporaryDir m_folder;
};

QTEST_MAIN(MetricViewTest)
#include "metric_view_test.moc"
