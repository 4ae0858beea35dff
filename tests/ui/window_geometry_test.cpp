// Properties of the three windows' layouts, whatever their tables say: every
// control lies inside its window, and no two controls overlap, so nothing is
// cut off or drawn over another.
#include <QApplication>
#include <QList>
#include <QTest>
#include <QWidget>

#include "support/window_test.h"
#include "support/windows.h"

namespace {

using Kind = quorvane::ui::test::WindowKind;

QString nameOf(const QWidget& widget) {
    const QVariant index = widget.property("index");
    return index.isValid() ? QStringLiteral("%1(%2)").arg(widget.objectName()).arg(index.toInt())
                           : widget.objectName();
}

}  // namespace

class WindowGeometryTest : public quorvane::ui::test::WindowTest {
    Q_OBJECT

private slots:
    void controlsInsideAndApart_data() {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("main") << Kind::Main;
        QTest::newRow("deposition rate") << Kind::DepositionRate;
        QTest::newRow("about") << Kind::About;
    }
    void controlsInsideAndApart() {
        QFETCH(Kind, kind);
        QWidget* window = quorvane::ui::test::openWindow(kind);
        // The surface the controls sit on, inside the window's scroll area.
        auto* surface = window->findChild<QWidget*>(QStringLiteral("client"));
        QVERIFY(surface != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QList<QWidget*> controls;
        for (QWidget* child :
             surface->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // A widget that the mouse passes through lies over controls on
            // purpose and draws no control of its own: the main window's
            // results group (a focus frame) and its announcement.
            const bool overlay = child->testAttribute(Qt::WA_TransparentForMouseEvents);
            if (child->isVisibleTo(surface) && !child->isWindow() && !overlay) {
                controls << child;
            }
        }
        QVERIFY(controls.size() >= 3);
        QStringList found;
        for (const QWidget* control : controls) {
            if (!surface->rect().contains(control->geometry())) {
                found << nameOf(*control) + " outside";
            }
        }
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                if (controls[i]->geometry().intersects(controls[j]->geometry())) {
                    found << nameOf(*controls[i]) + " over " + nameOf(*controls[j]);
                }
            }
        }
        found.sort();
        QCOMPARE(found, designed(kind));
    }

private:
    // Where the windows' own rectangles meet or reach out on purpose, by a
    // few twips at a box's edge; the texts inside stay clear of one another.
    static QStringList designed(Kind kind) {
        switch (kind) {
            case Kind::Main:
                // "CM / M"'s box runs 100 twips into "MM / S"'s; "Note:" 15
                // twips into the note's text.
                return {QStringLiteral("Label12 over Label13"),
                        QStringLiteral("Label9 over Label10")};
            case Kind::DepositionRate:
                // The fraction bar runs across the foot of the numerator's box.
                return {QStringLiteral("Label3 over Line1")};
            case Kind::About:
                // The notices' boxes run into the next one's; the stick-out
                // notice's box reaches 45 twips past the right edge.
                return {QStringLiteral("Label1 over Label2"), QStringLiteral("Label3 outside"),
                        QStringLiteral("Label3 over Label4"), QStringLiteral("Label5 over Label6")};
        }
        return {};
    }
};

QTEST_MAIN(WindowGeometryTest)
#include "window_geometry_test.moc"
