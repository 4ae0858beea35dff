// The main window's message line: why a choice has no recommendation, on a
// line of its own that wraps and grows the window rather than cutting a
// sentence off; the wire type on its right; passing confirmations over it.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <chrono>
#include <memory>

#include "support/form1_probe.h"
#include "support/window_test.h"
#include "ui/main/form1.h"
#include "ui/main/message_line.h"
#include "ui/shared/style.h"
#include "ui/shared/tick_source.h"
#include "ui/shared/twips.h"
#include "ui/shared/zoom.h"

using quorvane::ui::Form1;
using quorvane::ui::MessageLine;
using quorvane::ui::test::combo;
using quorvane::ui::test::shownForm;
using quorvane::ui::test::typeInto;
using quorvane::ui::test::WindowTest;

namespace {

MessageLine* lineOf(const Form1& form) {
    return form.findChild<MessageLine*>();
}

QLabel* reasonLabel(const Form1& form) {
    return lineOf(form)->findChild<QLabel*>(QStringLiteral("reason"));
}

QLabel* wireTypeLabel(const Form1& form) {
    return lineOf(form)->findChild<QLabel*>(QStringLiteral("wireType"));
}

QSize clientSize(const Form1& form) {
    return {quorvane::ui::twipsToPixels(form, Form1::clientWidthTwips),
            quorvane::ui::twipsToPixels(form, Form1::clientHeightTwips)};
}

QScrollArea* scrollAreaOf(const Form1& form) {
    return form.findChild<QScrollArea*>(QStringLiteral("scrollArea"));
}

void choose(Form1& form, const QString& material, const QString& thickness, const QString& gas,
            const QString& electrode) {
    typeInto(*combo(form, 1), material);
    typeInto(*combo(form, 2), thickness);
    typeInto(*combo(form, 3), gas);
    typeInto(*combo(form, 4), electrode);
}

const QString longReason = QStringLiteral(
    "No settings for 1/4 aluminum with .035 wire. This thickness has settings for .052 and "
    ".063.");

}  // namespace

class MessageLineTest : public WindowTest {
    Q_OBJECT

private slots:
    // Below the client area, which keeps its design size: the window's outer
    // size is the client area's with the menu bar and the message line.
    void theWindowGrowsByTheLine() {
        const auto form = shownForm();
        QVERIFY(form);
        MessageLine* line = lineOf(*form);
        QVERIFY(line);
        QCOMPARE(form->statusBar(), line);
        QVERIFY(line->isVisible());
        QCOMPARE(scrollAreaOf(*form)->viewport()->size(), clientSize(*form));
        QCOMPARE(form->height(),
                 form->menuBar()->height() + clientSize(*form).height() + line->height());
        QCOMPARE(line->geometry().top(), scrollAreaOf(*form)->geometry().bottom() + 1);
        QCOMPARE(line->geometry().bottom(), form->height() - 1);
    }

    // The reason, the wire type on the right, and nothing while the choice
    // has a recommendation.
    void saysWhyWhileThereIsNoRecommendation() {
        const auto form = shownForm();
        QVERIFY(form);
        MessageLine* line = lineOf(*form);
        QCOMPARE(line->reason(), QStringLiteral("Choose the material type."));
        QCOMPARE(line->wireTypeText(), QStringLiteral("Solid wire"));
        QVERIFY(wireTypeLabel(*form)->x() > reasonLabel(*form)->geometry().right());

        choose(*form, QStringLiteral("steel"), QStringLiteral("Please Specify"),
               QStringLiteral("Please Specify"), QStringLiteral("Please Specify"));
        QCOMPARE(
            line->reason(),
            QStringLiteral(R"(Material Type: "steel" is not in the list. Did you mean "Steel"?)"));
        // The hint is never applied.
        QCOMPARE(combo(*form, 1)->currentText(), QStringLiteral("steel"));

        choose(*form, QStringLiteral("Steel"), QStringLiteral("1/8"),
               QStringLiteral("AR 98% / CO2 2%"), QStringLiteral(".035"));
        QCOMPARE(line->reason(), QString());
        QCOMPARE(line->passing(), QString());
        // Markup typed into a box is shown as typed.
        QVERIFY(reasonLabel(*form)->textFormat() == Qt::PlainText);
    }

    // The wire-type indicator's tooltip and description give the polarity
    // to set, by section and gas.
    void theWireTypeGivesThePolarity_data() {
        QTest::addColumn<bool>("fluxCored");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("gas");
        QTest::addColumn<QString>("polarity");
        const QString positive = QStringLiteral("Polarity: DCEP (electrode positive)");
        const QString selfShielded = QStringLiteral(
            "DCEN (electrode negative) for most self-shielded wire; check the wire's label");
        const QString gasShielded = QStringLiteral(
            "DCEP (electrode positive) for most gas-shielded wire; check the wire's label");
        QTest::newRow("steel") << false << "Steel"
                               << "AR 98% / CO2 2%" << positive;
        QTest::newRow("stainless") << false << "Stainless"
                                   << "HE + AR + CO2" << positive;
        QTest::newRow("aluminum") << false << "Aluminum"
                                  << "ARGON" << positive;
        QTest::newRow("flux-cored, none") << true << "Steel"
                                          << "None" << QStringLiteral("Polarity: ") + selfShielded;
        QTest::newRow("flux-cored, CO2") << true << "Steel"
                                         << "CO2" << QStringLiteral("Polarity: ") + gasShielded;
        QTest::newRow("flux-cored, mix")
            << true << "Steel"
            << "AR 75% / CO2 25%" << QStringLiteral("Polarity: ") + gasShielded;
        QTest::newRow("flux-cored, gas not chosen")
            << true << "Steel"
            << "Please Specify"
            << QStringLiteral("Polarity: ") + selfShielded + QStringLiteral(". Or: ") + gasShielded;
    }
    void theWireTypeGivesThePolarity() {
        QFETCH(bool, fluxCored);
        QFETCH(QString, material);
        QFETCH(QString, gas);
        QFETCH(QString, polarity);
        const auto form = shownForm();
        QVERIFY(form);
        typeInto(*combo(*form, 1), material);
        if (fluxCored) {
            quorvane::ui::test::wireTypeItem(*form, 2)->trigger();
        }
        typeInto(*combo(*form, 3), gas);
        QLabel* wireType = wireTypeLabel(*form);
        QCOMPARE(wireType->toolTip(), polarity);
        QCOMPARE(wireType->accessibleDescription(), polarity);
    }

    // A sentence longer than the line wraps to a second one; the window
    // grows by it and shrinks back, the client area unchanged throughout.
    void aLongReasonWrapsAndTheWindowGrows() {
        const auto form = shownForm();
        QVERIFY(form);
        MessageLine* line = lineOf(*form);
        QCoreApplication::sendPostedEvents();
        const int oneLine = line->height();
        const int windowHeight = form->height();
        choose(*form, QStringLiteral("Aluminum"), QStringLiteral("1/4"), QStringLiteral("ARGON"),
               QStringLiteral(".035"));
        QCOMPARE(line->reason(), longReason);
        QTRY_VERIFY(line->height() > oneLine);
        QLabel* reason = reasonLabel(*form);
        QVERIFY(reason->height() >= 2 * reason->fontMetrics().lineSpacing());
        // The whole sentence fits the label's width line by line.
        const QRect needed = reason->fontMetrics().boundingRect(QRect(0, 0, reason->width(), 10000),
                                                                Qt::TextWordWrap, longReason);
        QVERIFY2(needed.height() <= reason->height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(needed.height()).arg(reason->height())));
        QCOMPARE(form->height(), windowHeight + line->height() - oneLine);
        QCOMPARE(scrollAreaOf(*form)->viewport()->size(), clientSize(*form));
        QVERIFY(!scrollAreaOf(*form)->verticalScrollBar()->isVisible());

        typeInto(*combo(*form, 4), QStringLiteral(".052"));
        QCOMPARE(line->reason(), QString());
        QTRY_COMPARE(line->height(), oneLine);
        QCOMPARE(form->height(), windowHeight);
        QCOMPARE(scrollAreaOf(*form)->viewport()->size(), clientSize(*form));
    }

    // A zoom step there and back leaves the window to follow the line as in
    // a window never zoomed: after 200 % and Actual Size, in a window opened
    // at 100 % or at 200 %, the window is as high as one never zoomed with the
    // same reason, one line or two, and grows and shrinks with it.
    void theWindowFollowsTheLineAfterAZoomStep_data() {
        QTest::addColumn<bool>("openedZoomed");
        QTest::newRow("opened at 100 %") << false;
        QTest::newRow("opened at 200 %") << true;
    }
    void theWindowFollowsTheLineAfterAZoomStep() {
        QFETCH(bool, openedZoomed);
        QApplication::setStyle(quorvane::ui::makeProgramStyle());
        int oneLine = 0;
        int twoLines = 0;
        {
            const auto form = shownForm();
            QVERIFY(form);
            oneLine = form->height();
            choose(*form, QStringLiteral("Aluminum"), QStringLiteral("1/4"),
                   QStringLiteral("ARGON"), QStringLiteral(".035"));
            QCOMPARE(lineOf(*form)->reason(), longReason);
            twoLines = form->height();
        }
        QVERIFY(twoLines > oneLine);
        if (openedZoomed) {
            quorvane::ui::setZoomPercent(200);
        }
        const auto form = shownForm();
        QVERIFY(form);
        quorvane::ui::setZoomPercent(200);
        quorvane::ui::zoomToActualSize();
        QCOMPARE(form->height(), oneLine);
        choose(*form, QStringLiteral("Aluminum"), QStringLiteral("1/4"), QStringLiteral("ARGON"),
               QStringLiteral(".035"));
        QCOMPARE(lineOf(*form)->reason(), longReason);
        QCOMPARE(form->height(), twoLines);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(form->height(), twoLines);
        QCOMPARE(scrollAreaOf(*form)->viewport()->size(), clientSize(*form));
        // Zoomed with the two lines shown, and back.
        quorvane::ui::setZoomPercent(200);
        quorvane::ui::zoomToActualSize();
        QCOMPARE(form->height(), twoLines);
        typeInto(*combo(*form, 4), QStringLiteral(".052"));
        QCOMPARE(lineOf(*form)->reason(), QString());
        QCOMPARE(form->height(), oneLine);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(form->height(), oneLine);
        QCOMPARE(scrollAreaOf(*form)->viewport()->size(), clientSize(*form));
    }

    // A menu's status tip clears only a passing message, never the reason.
    void aStatusTipLeavesTheReason() {
        const auto form = shownForm();
        QVERIFY(form);
        MessageLine* line = lineOf(*form);
        for (const QString& tip : {QStringLiteral("A tip"), QString()}) {
            QStatusTipEvent event(tip);
            QApplication::sendEvent(form.get(), &event);
        }
        QCOMPARE(line->reason(), QStringLiteral("Choose the material type."));
        QVERIFY(reasonLabel(*form)->isVisible());
    }

    // "Settings copied" for two seconds of the tick source, over the reason,
    // which shows again after.
    void aConfirmationPassesOverTheReason() {
        const auto form = shownForm();
        QVERIFY(form);
        MessageLine* line = lineOf(*form);
        auto& ticks = quorvane::ui::steppedTicksOf(*form);
        QTest::keyClick(combo(*form, 1), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(line->passing(), QStringLiteral("Settings copied"));
        QCOMPARE(ticks.messageTime(), std::chrono::milliseconds(2000));
        QVERIFY(!reasonLabel(*form)->isVisible());
        // Ticks of the lookup do not end it.
        quorvane::ui::test::fireTicks(*form, 30);
        QCOMPARE(line->passing(), QStringLiteral("Settings copied"));
        ticks.endMessageTime();
        QCOMPARE(line->passing(), QString());
        QVERIFY(reasonLabel(*form)->isVisible());
        QCOMPARE(line->reason(), QStringLiteral("Choose the material type."));
    }
};

QTEST_MAIN(MessageLineTest)
#include "message_line_test.moc"
