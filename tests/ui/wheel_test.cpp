// The mouse wheel over the main window's choice boxes: over a box without
// the focus it changes nothing and goes on to the box's parent, as over any
// other part of the window; over the focused box it moves through the items.

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <array>

#include "support/form1_probe.h"
#include "support/window_test.h"
#include "support/windows.h"
#include "ui/main/form1.h"

using quorvane::Box;
using quorvane::ui::Form1;
using namespace quorvane::ui::test;

namespace {

// Counts the wheel events that reach a widget.
class WheelCounter final : public QObject {
public:
    explicit WheelCounter(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }
    [[nodiscard]] int count() const { return m_count; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            ++m_count;
        }
        return false;
    }

private:
    int m_count = 0;
};

// One notch of the wheel (downwards for a negative count) with the pointer
// over the middle of a box, delivered as the window system delivers it: to
// the widget under the pointer, from where Qt passes it on to the parents
// until one takes it.
void turnWheel(QComboBox& box, int notches) {
    const QPoint centre = box.rect().center();
    QWidget* under = box.childAt(centre);
    if (under == nullptr) {
        under = &box;
    }
    const QPointF local = under->mapFrom(&box, QPointF(centre));
    const QPointF global = box.mapToGlobal(QPointF(centre));
    QWheelEvent wheel(local, global, QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(under, &wheel);
}

struct Boxes {
    std::array<QString, 4> texts;
    std::array<int, 4> current;
};

Boxes boxesOf(const Form1& form) {
    Boxes boxes;
    for (int i = 0; i < 4; ++i) {
        boxes.texts.at(i) = combo(form, i + 1)->currentText();
        boxes.current.at(i) = combo(form, i + 1)->currentIndex();
    }
    return boxes;
}

// The steel lists installed, the material "Steel" and the thickness "22 ga"
// picked.
Form1* steelChosen() {
    auto* form = qobject_cast<Form1*>(openWindow(WindowKind::Main));
    if (form == nullptr || !QTest::qWaitForWindowActive(form) ||
        !pickItem(*box(*form, Box::Material), QStringLiteral("Steel"))) {
        return nullptr;
    }
    fireTicks(*form);
    if (!pickItem(*box(*form, Box::Thickness), QStringLiteral("22 ga"))) {
        return nullptr;
    }
    fireTicks(*form);
    return form;
}

}  // namespace

class WheelTest : public quorvane::ui::test::WindowTest {
    Q_OBJECT

private slots:
    // Up and down over each box in turn, with the focus in another box or on
    // the Close button: the four boxes keep their texts, also after the next
    // ticks, the box does not take the focus, and each notch reaches the
    // client area below the boxes.
    void overABoxWithoutTheFocus_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("focus");
        QTest::newRow("material, focus in the thickness box") << 1 << "Combo2";
        QTest::newRow("material, focus on Close") << 1 << "Command1";
        QTest::newRow("thickness, focus in the material box") << 2 << "Combo1";
        QTest::newRow("gas, focus in the electrode box") << 3 << "Combo4";
        QTest::newRow("electrode, focus in the gas box") << 4 << "Combo3";
    }
    void overABoxWithoutTheFocus() {
        QFETCH(int, box);
        QFETCH(QString, focus);
        QPointer<Form1> form = steelChosen();
        QVERIFY(form);
        QWidget* focused = control(*form, focus);
        focused->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), focused);
        QComboBox* wheeled = combo(*form, box);
        QSignalSpy activated(wheeled, &QComboBox::activated);
        const WheelCounter parent(*client(*form));
        const Boxes before = boxesOf(*form);
        QCOMPARE(before.texts.at(0), QStringLiteral("Steel"));
        QCOMPARE(before.texts.at(1), QStringLiteral("22 ga"));

        for (const int notches : {-1, -1, 1, -1}) {
            turnWheel(*wheeled, notches);
        }
        QCOMPARE(activated.size(), 0);
        QCOMPARE(parent.count(), 4);
        QCOMPARE(QApplication::focusWidget(), focused);
        fireTicks(*form);
        const Boxes after = boxesOf(*form);
        QCOMPARE(after.texts, before.texts);
        QCOMPARE(after.current, before.current);
    }

    // Over the focused box each notch moves to the next or the previous item,
    // as a pick of it does, and goes no further.
    void overTheFocusedBox_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QList<int>>("notches");
        QTest::addColumn<QStringList>("texts");  // after each notch
        QTest::newRow("thickness, down and up")
            << 2 << "22 ga" << QList<int>{-1, -1, 1} << QStringList{"20 ga", "18 ga", "20 ga"};
        QTest::newRow("electrode, down from .030")
            << 4 << ".030" << QList<int>{-1, -1} << QStringList{".035", ".045"};
        QTest::newRow("material, down from Steel")
            << 1 << "Steel" << QList<int>{-1} << QStringList{"Stainless"};
    }
    void overTheFocusedBox() {
        QFETCH(int, box);
        QFETCH(QString, picked);
        QFETCH(QList<int>, notches);
        QFETCH(QStringList, texts);
        QPointer<Form1> form = steelChosen();
        QVERIFY(form);
        QComboBox* wheeled = combo(*form, box);
        QVERIFY(pickItem(*wheeled, picked));
        wheeled->setFocus(Qt::TabFocusReason);
        QSignalSpy activated(wheeled, &QComboBox::activated);
        const WheelCounter parent(*client(*form));
        for (qsizetype i = 0; i < notches.size(); ++i) {
            turnWheel(*wheeled, notches.at(i));
            QCOMPARE(wheeled->currentText(), texts.at(i));
            QCOMPARE(wheeled->lineEdit()->text(), texts.at(i));
        }
        QCOMPARE(activated.size(), notches.size());
        QCOMPARE(parent.count(), 0);
        QCOMPARE(QApplication::focusWidget(), wheeled);
    }
};

QTEST_MAIN(WheelTest)
#include "wheel_test.moc"
