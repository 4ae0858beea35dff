// How the main window looks and reads: every control's place, text and font,
// the output labels' colours and border, captions that fit their boxes in the
// font actually used, legibility under light and dark palettes, the etched
// separators, the names that assistive technology reads, and the icon.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <memory>
#include <span>

#include "core/arithmetic.h"
#include "core/metric_view.h"
#include "support/form1_probe.h"
#include "support/legibility.h"
#include "support/window_test.h"
#include "tables/sections.h"
#include "ui/main/form1.h"
#include "ui/shared/fonts.h"
#include "ui/shared/twips.h"
#include "ui/shared/zoom.h"

using quorvane::ui::Form1;
using namespace quorvane::ui::test;
namespace test = quorvane::ui::test;

namespace {

// The explicit length means the view needs no terminating zero. The result owns its characters, so
// it may outlive the text it was made from; the tests below rely on that when they convert
// temporary results.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The control a row names: "Label1" with an index, or any other name.
QWidget* find(const Form1& form, const QString& name, int index) {
    // An index of -1 in the controls table means that the name alone identifies the control. With
    // an index of 0 or more the name is not used at all, so such rows must belong to the Label1
    // group.
    return index >= 0 ? label1(form, index) : control(form, name);
}

// The width and height that a text may take inside a label or button.
QSize room(const QWidget& widget) {
    // A push button is measured by its whole size less 4 pixels at each side and 2 at top and
    // bottom. Command1 is 1455 by 495 twips, which is 97 by 33 pixels at 100%, and so leaves 89 by
    // 29 for its caption.
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        // The button's face inside its bevel.
        return button->size() - QSize(8, 4);
    }
    // The contents rectangle excludes the frame, so a bordered label offers less room than its
    // size suggests.
    return widget.contentsRect().size();
}

// Colours as "#rrggbb", comparable whatever their colour design.
QString colourAt(const QImage& image, int x, int y) {
    // QColor built from a pixel value ignores its alpha, so two pixels that differ only in
    // transparency give the same name.
    return QColor(image.pixel(x, y)).name();
}

// Whether the label is one of the nine output labels.
bool isOutput(const Form1& form, const QLabel* label) {
    // Labels are compared by pointer, so neither a name nor a text has to be unique for this to
    // work.
    return std::any_of(quorvane::allOutputFields.begin(), quorvane::allOutputFields.end(),
                       [&](quorvane::OutputField field) { return output(form, field) == label; });
}

// The rows of the controls table, each through `row`.
template <typename Row>
void controlRows(const Row& row) {
    // Rectangles are left, top, width and height in twips for 100% zoom: {480, 360, 1575, 255}
    // divided by 15 is 32, 24, 105 and 17 pixels. The rows lean on the default arguments of the
    // callable, bold and not underlined, which is why it is a template parameter: a std::function
    // would lose those defaults.
    row("Label1(0)", "Label1", 0, "Material Type", {480, 360, 1575, 255}, 9.75);
    row("Label1(1)", "Label1", 1, "Material Thickness", {240, 1320, 2055, 255}, 9.75);
    row("Label1(2)", "Label1", 2, "Gas Type", {720, 2280, 1095, 255}, 9.75);
    row("Label1(3)", "Label1", 3, "Electrode size", {480, 3240, 1575, 255}, 9.75);
    row("Label1(4)", "Label1", 4, "Volts (S. C.)", {2760, 360, 1335, 255}, 9.75);
    row("Label1(6)", "Label1", 6, "Amps (S. C.)", {2760, 1320, 1335, 255}, 9.75);
    row("Label1(8)", "Label1", 8, "W. F. S. (I /M S. C.)", {2760, 2280, 2055, 255}, 9.75);
    row("Label1(10)", "Label1", 10, "Travel Speed", {2760, 3240, 1455, 255}, 9.75);
    row("Label1(5)", "Label1", 5, "Volts (Spray)", {5040, 360, 1455, 255}, 9.75);
    row("Label1(7)", "Label1", 7, "Amps (Spray)", {5040, 1320, 1455, 255}, 9.75);
    row("Label1(9)", "Label1", 9, "W. F. S. (I /M Spray)", {5040, 2280, 2175, 255}, 9.75);
    // These three caption the unit buttons, whose own text is empty; accessibleNames checks that
    // each is the buddy of its button.
    row("Label11", "Label11", -1, "I / M", {5040, 3240, 495, 255}, 8.25);
    row("Label12", "Label12", -1, "CM / M", {5620, 3240, 840, 255}, 8.25);
    row("Label13", "Label13", -1, "MM / S", {6360, 3240, 720, 255}, 8.25);
    row("Label14", "Label14", -1, "Deposition Rate -", {120, 4395, 2175, 375}, 12.0);
    // The trailing pair is bold and underline. This is the only underlined control in the table.
    row("Label9", "Label9", -1, "Note:", {120, 4920, 1335, 255}, 9.75, true, true);
    row("Label10", "Label10", -1,
        "All settings are appoximate. See the about form under the Help pull-down menu.",
        {360, 5160, 4815, 495}, 9.75);
    // The nine output labels follow, with the text they hold before anything is chosen. The table
    // is compared with a fresh window, so a new starting text has to be changed here too.
    row("Label2", "Label2", -1, "n/a", {2760, 720, 1935, 255}, 9.75);
    row("Label3", "Label3", -1, "n/a", {2760, 1680, 1935, 255}, 9.75);
    row("Label4", "Label4", -1, "n/a", {2760, 2640, 1935, 255}, 9.75);
    row("Label5", "Label5", -1, "n/a", {2760, 3600, 1935, 255}, 9.75);
    row("Label6", "Label6", -1, "n/a", {5040, 720, 1935, 255}, 9.75);
    row("Label7", "Label7", -1, "n/a", {5040, 1680, 1935, 255}, 9.75);
    row("Label8", "Label8", -1, "n/a", {5040, 2640, 1935, 255}, 9.75);
    row("Label15", "Label15", -1, "n/a", {2760, 4395, 1935, 255}, 9.75);
    row("Label16", "Label16", -1, "n/a", {4800, 4395, 2175, 255}, 9.75);
    // From here on the rows pass false for bold, overriding the default. For a box, the text is
    // its current text, not an item of its list.
    row("Combo1", "Combo1", -1, "Please Specify", {240, 720, 2055, 315}, 8.25, false);
    row("Combo2", "Combo2", -1, "Please Specify", {240, 1680, 2055, 315}, 8.25, false);
    row("Combo3", "Combo3", -1, "Please Specify", {240, 2640, 2055, 315}, 8.25, false);
    row("Combo4", "Combo4", -1, "Please Specify", {240, 3600, 2055, 315}, 8.25, false);
    row("Option1", "Option1", -1, "", {5090, 3540, 375, 375}, 8.25, false);
    row("Option2", "Option2", -1, "", {5810, 3540, 375, 375}, 8.25, false);
    row("Option3", "Option3", -1, "", {6600, 3540, 375, 375}, 8.25, false);
    // The ampersand is part of the button's text and is compared as such; captionsFit strips it
    // before measuring.
    row("Command1", "Command1", -1, "&Close", {5520, 5040, 1455, 495}, 8.25, false);
}

}  // namespace

// Runs each test against a newly shown main window and compares it with fixed expectations: the
// controls table, colours, pixel positions and names. Tests that depend on size set the zoom and,
// where it matters, the unit view first, and only then read fonts and widths, because both can
// change on the live window. The fit tests do not fill in the window: they gather the texts that
// the tables can yield and measure them in the font of the widget that would show them.
class Form1LayoutTest : public WindowTest {
    Q_OBJECT

private slots:
    // Each test checks a main window of its own, shown on the desktop's
    // palette.
    void init() {
        // Qt Test calls this before each test function and again before each data row, so a zoom
        // or view change starts from a new window. The new form is built before the assignment
        // destroys the previous one, so the two exist together for a moment.
        m_form = std::make_unique<TestForm1>();
        m_form->show();
        // A failure in here makes Qt Test skip the test body, so the tests can use m_form without
        // checking it.
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        // The layout is checked at 96 dots per inch, 15 twips to a pixel.
        QCOMPARE(m_form->logicalDpiX(), 96);
        QCOMPARE(m_form->logicalDpiY(), 96);
    }
    // The texts' fit at every zoom step, in the inch view and the metric
    // view.
    static void zoomColumn() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("metric");
        // Each step yields two rows: a step of 150 would give "150%" and "150%, metric". Tests
        // fetch these columns by name and type, so a renamed column must be changed in the tests
        // and in rowView as well.
        for (const int step : quorvane::ui::zoomSteps) {
            QTest::addRow("%d%%", step) << step << false;
            QTest::addRow("%d%%, metric", step) << step << true;
        }
    }
    // The window in the view of the row.
    [[nodiscard]] quorvane::UnitView rowView() const {
        // Reads the column of the data row now running, so it can be called only from tests whose
        // data come from zoomColumn. The view is set on the window as well as returned, since some
        // tests need it to convert texts themselves.
        QFETCH(bool, metric);
        const auto view = metric ? quorvane::UnitView::Metric : quorvane::UnitView::Inch;
        m_form->setUnitView(view);
        return view;
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<int>("zoom");
        // Every control at every zoom step.
        int zoom = 100;
        // The zoom is captured by reference, so one callable serves all steps: the loop below
        // changes the variable and the next rows take the new value for both their tag and their
        // last column. Capturing by value would leave every row at 100.
        const auto row = [&zoom](const char* tag, const char* name, int index, const char* text,
                                 QRect twips, qreal points, bool bold = true,
                                 bool underline = false) {
            QTest::addRow("%s %d%%", tag, zoom)
                << name << index << text << twips << points << bold << underline << zoom;
        };
        // The full table of 34 controls is repeated for each step, with the rectangles and point
        // sizes left unscaled; the test applies the factor.
        for (const int step : quorvane::ui::zoomSteps) {
            zoom = step;
            controlRows(row);
        }
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QRect, twips);
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QFETCH(int, zoom);
        // The returned percentage shows that the step was taken as asked and not replaced by
        // another. This has to come before any geometry is read.
        QCOMPARE(quorvane::ui::setZoomPercent(zoom), zoom);
        const qreal factor = zoom / 100.0;
        QWidget* widget = find(*m_form, name, index);
        QVERIFY(widget);
        // On the client area, or in a frameless group on it (the unit
        // buttons); placed in the client area's coordinates either way.
        QWidget* client = ::client(*m_form);
        // mapTo needs an ancestor as its target, so this check must stay ahead of the comparison
        // below.
        QVERIFY(client->isAncestorOf(widget));
        // The zoom is expressed as a higher resolution: at 150% the conversion uses 144 dots per
        // inch, 10 twips to a pixel, so a control at 480, 360 twips is expected at 48, 36. Scaling
        // pixels that were already rounded could give different results.
        QCOMPARE(QRect(widget->mapTo(client, QPoint(0, 0)), widget->size()),
                 quorvane::ui::twipsToPixels(twips, 96.0 * factor));
        QString shown;
        // The three casts exclude one another. QAbstractButton covers both the unit buttons and
        // the Close button.
        if (const auto* label = qobject_cast<QLabel*>(widget)) {
            shown = label->text();
        } else if (const auto* box = qobject_cast<QComboBox*>(widget)) {
            shown = box->currentText();
        } else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
            shown = button->text();
        }
        QCOMPARE(shown, text);
        const QFont font = widget->font();
        // This is the family asked for, not the one found on the machine; the last check of this
        // test looks at the latter.
        QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
        // Fonts grow in points by the same factor as the geometry: 9.75 at 150% is 14.625, so
        // fractional sizes have to survive.
        QCOMPARE(font.pointSizeF(), points * factor);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.underline(), underline);
        QCOMPARE(font.italic(), false);
        // The face that is drawn is the metric-compatible substitute.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    }

    void outputLabels() {
        for (const quorvane::OutputField field : quorvane::allOutputFields) {
            // The qualified name is needed because the new variable already hides the function of
            // the same name within its own initialiser.
            QLabel* output = test::output(*m_form, field);
            QVERIFY2(output, quorvane::outputFieldName(field).data());
            QCOMPARE(output->frameShape(), QFrame::Box);
            QCOMPARE(output->frameShadow(), QFrame::Plain);
            QCOMPARE(output->lineWidth(), 1);
            QCOMPARE(output->alignment(), Qt::AlignCenter);
            // Without this flag a label does not paint its own background colour, and the yellow
            // checked next would not appear on screen.
            QVERIFY(output->autoFillBackground());
            // Both colours are fixed values, not palette entries. They belong together: a black
            // text is readable under a dark palette only because the background stays light.
            QCOMPARE(backgroundColour(*output), QColor(255, 255, 128));
            QCOMPARE(textColour(*output), QColor(Qt::black));
            QCOMPARE(output->textFormat(), Qt::PlainText);
        }
    }

    void captionLabels() {
        // The search is recursive, so captions inside nested groups are found too. It starts at
        // the client area and thus leaves out the two labels of the message line, which legible
        // counts when it searches the whole form.
        const auto labels = client(*m_form)->findChildren<QLabel*>();
        int captions = 0;
        for (QLabel* caption : labels) {
            if (isOutput(*m_form, caption)) {
                continue;
            }
            ++captions;
            QCOMPARE(caption->frameShape(), QFrame::NoFrame);
            // Only the horizontal part is compared; the vertical alignment is left open.
            QCOMPARE(caption->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
            QVERIFY(!caption->autoFillBackground());
            QCOMPARE(caption->wordWrap(), caption->objectName() == "Label10");
            // The note's heading and text are dark red; the other captions follow the palette, so
            // they change with a dark desktop.
            const bool note =
                caption->objectName() == "Label9" || caption->objectName() == "Label10";
            QCOMPARE(textColour(*caption),
                     note ? QColor(128, 0, 0) : m_form->palette().color(QPalette::WindowText));
        }
        // Label1 has 11 captions, indexes 0 to 10, and Label9 to Label14 add 6. The count catches
        // a caption that has vanished, which the loop alone would pass over. A new caption must be
        // added here, in the controls table and in the total in legible.
        QCOMPARE(captions, 17);
    }

    void captionsFit_data() { zoomColumn(); }
    void captionsFit() {
        QFETCH(int, zoom);
        QCOMPARE(quorvane::ui::setZoomPercent(zoom), zoom);
        // Called for its effect on the window; this test needs no view of its own because it reads
        // the captions as shown. It must run before the texts are collected and measured.
        static_cast<void>(rowView());
        QList<QWidget*> widgets;
        for (QLabel* caption : client(*m_form)->findChildren<QLabel*>()) {
            if (!isOutput(*m_form, caption)) {
                widgets << caption;
            }
        }
        widgets << control(*m_form, "Command1");
        for (QWidget* widget : widgets) {
            // The property is read by name because labels and push buttons share no base class
            // that declares a text.
            const QString text = widget->property("text").toString();
            const QFontMetrics metrics(widget->font());
            const QSize space = room(*widget);
            const auto* asLabel = qobject_cast<QLabel*>(widget);
            if (asLabel != nullptr && asLabel->wordWrap()) {
                // The text is laid out within the label's width and its height is measured. The
                // upper limit shows that nothing is cut off, the lower one that the text really
                // breaks into at least two lines.
                const QRect wrapped =
                    metrics.boundingRect(QRect(QPoint(0, 0), space), Qt::TextWordWrap, text);
                QVERIFY2(wrapped.height() <= space.height(), qPrintable(text));
                QVERIFY2(wrapped.height() >= 2 * metrics.height(), qPrintable(text));
                continue;
            }
            // The ampersand marks the shortcut letter and takes no width when drawn, so "&Close"
            // is measured as "Close".
            QString plain = text;
            plain.remove(QLatin1Char('&'));
            QVERIFY2(metrics.horizontalAdvance(plain) <= space.width(),
                     qPrintable(QStringLiteral("%1: %2 > %3")
                                    .arg(text)
                                    .arg(metrics.horizontalAdvance(plain))
                                    .arg(space.width())));
            QVERIFY2(metrics.height() <= space.height(), qPrintable(text));
        }
    }

    // Every text that the tables can put into an output label fits it.
    void everyOutputFits_data() { zoomColumn(); }
    void everyOutputFits() {
        QFETCH(int, zoom);
        QCOMPARE(quorvane::ui::setZoomPercent(zoom), zoom);
        const quorvane::UnitView view = rowView();
        const std::span<const quorvane::Section* const> sections =
            quorvane::parameterTable().sections;
        using quorvane::OutputField;
        QList<QPair<OutputField, QString>> shown;
        // Builds the text from the low and high wire feed of a row. Each rate is rounded to
        // hundredths before it is formatted. The formatted text is a temporary of which only a
        // view is passed on; qs copies it before the statement ends.
        const auto rate = [](quorvane::FeedPair feed, const quorvane::ParameterRow& row) {
            using quorvane::depositionRate;
            using quorvane::roundToHundredths;
            return qs(
                quorvane::depositionText(
                    roundToHundredths(depositionRate(feed.low, row.wirePerPound, row.rateAdd)),
                    roundToHundredths(depositionRate(feed.high, row.wirePerPound, row.rateAdd)))
                    .view());
        };
        for (const quorvane::Section* section : sections) {
            // Goes through the table itself instead of choosing in the boxes, so each row is
            // covered with no need to know which choices lead to it.
            for (const quorvane::ParameterRow& row : section->rows) {
                shown << qMakePair(OutputField::VoltsSC, qs(row.voltsSC))
                      << qMakePair(OutputField::AmpsSC, qs(row.ampsSC))
                      << qMakePair(OutputField::WireFeedSC, qs(row.wireFeedSC))
                      << qMakePair(OutputField::VoltsSP, qs(row.voltsSP))
                      << qMakePair(OutputField::AmpsSP, qs(row.ampsSP))
                      << qMakePair(OutputField::WireFeedSP, qs(row.wireFeedSP));
                // One travel speed gives three texts, since the unit buttons can switch it at any
                // time and the longest of them has to fit.
                for (const auto unit : {quorvane::TravelUnit::InchesPerMinute,
                                        quorvane::TravelUnit::CentimetresPerMinute,
                                        quorvane::TravelUnit::MillimetresPerSecond}) {
                    shown << qMakePair(OutputField::TravelSpeedText,
                                       qs(quorvane::travelSpeedText(row.travel, unit).view()));
                }
                // A row has a deposition rate only for the modes its kind supports, so for the
                // others no rate is worked out from its feed values.
                if (quorvane::hasShortCircuit(row.kind)) {
                    shown << qMakePair(OutputField::DepRateSCText, rate(row.feedSC, row));
                }
                if (quorvane::hasSpray(row.kind)) {
                    shown << qMakePair(OutputField::DepRateSPText, rate(row.feedSP, row));
                }
            }
        }
        for (const auto& [field, written] : shown) {
            // The texts were gathered as the tables give them; the conversion to the row's unit
            // view happens here, for all fields alike. The metric rows of the test therefore
            // measure what the metric view would show.
            const QString text = qs(quorvane::shownOutput(field, written.toStdString(), view));
            QLabel* output = test::output(*m_form, field);
            const QFontMetrics metrics(output->font());
            // The border counts against the room: at 100% a label of 1935 twips is 129 pixels
            // wide, and its one-pixel frame leaves 127.
            QVERIFY2(metrics.horizontalAdvance(text) <= output->contentsRect().width(),
                     qPrintable(qs(quorvane::outputFieldName(field)) + ": " + text));
        }
    }

    // Every item of every list fits the text field of its box.
    void everyItemFits_data() { zoomColumn(); }
    void everyItemFits() {
        QFETCH(int, zoom);
        QCOMPARE(quorvane::ui::setZoomPercent(zoom), zoom);
        const quorvane::UnitView view = rowView();
        const auto& table = quorvane::parameterTable();
        // Boxes are numbered from 1, while the lists and allBoxes are indexed from 0, hence the
        // subtraction below.
        for (int number = 1; number <= 4; ++number) {
            QComboBox* box = combo(*m_form, number);
            // The boxes are editable, so the room is that of the inner line edit, which is
            // narrower than the box because of the drop-down arrow.
            const QFontMetrics metrics(box->lineEdit()->font());
            const int width = box->lineEdit()->width();
            // The prompt is measured as well, as it is what a box shows before a choice. The first
            // box also takes the table's general list of materials, in addition to those of the
            // sections.
            QStringList texts{QStringLiteral("Please Specify")};
            if (number == 1) {
                for (const std::string_view material : table.materials) {
                    texts << qs(material);
                }
            }
            for (const quorvane::Section* section : table.sections) {
                // The order must match both Combo1 to Combo4 and allBoxes, because one number
                // selects from all three. Swapping two lists would measure items against the wrong
                // box.
                const std::array<std::span<const std::string_view>, 4> lists{
                    section->materialItems, section->thicknessItems, section->gasItems,
                    section->electrodeItems};
                for (const std::string_view item : lists[static_cast<std::size_t>(number - 1)]) {
                    texts << qs(quorvane::shownItem(
                        quorvane::allBoxes.at(static_cast<std::size_t>(number - 1)), item, section,
                        view));
                }
            }
            for (const QString& text : texts) {
                // Strictly less, unlike the labels: a text that fills the field exactly fails, so
                // at least one pixel stays free.
                QVERIFY2(metrics.horizontalAdvance(text) < width,
                         qPrintable(QStringLiteral("%1: %2 >= %3")
                                        .arg(text)
                                        .arg(metrics.horizontalAdvance(text))
                                        .arg(width)));
            }
        }
    }

    void legible_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("afterStart");
        // The last two rows reach a dark palette by different routes: one before the window is
        // built, one while it is already on screen. A colour fixed at construction can pass the
        // first and fail the second.
        QTest::newRow("light") << false << false;
        QTest::newRow("dark") << true << false;
        QTest::newRow("dark after start") << true << true;
    }
    void legible() {
        QFETCH(bool, dark);
        QFETCH(bool, afterStart);
        // The palette has to be in place before the form below is constructed, which is also why
        // this test makes its own window: the one from init already exists by now.
        if (dark && !afterStart) {
            QApplication::setPalette(darkPalette());
        }
        TestForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        if (afterStart) {
            QApplication::setPalette(darkPalette());
            // The change reaches the widgets as posted events.
            QCoreApplication::processEvents();
        }
        fireTicks(form, 1);
        if (dark) {
            // The palette is really a dark one.
            QVERIFY(relativeLuminance(form.palette().color(QPalette::Window)) < 0.1);
        }
        // Unlike captionLabels, the search covers the whole form, so the message line is included.
        QList<QWidget*> texts;
        for (QLabel* caption : form.findChildren<QLabel*>()) {
            texts << caption;
        }
        for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
            texts << edit;
        }
        texts << control(form, "Command1") << form.menuBar();
        // The captions, the outputs, the message line's reason and wire
        // type, the boxes' text fields, the Close button and the menu bar.
        QCOMPARE(texts.size(), 17 + 9 + 2 + 4 + 2);
        for (QWidget* widget : texts) {
            // The ratio is taken from each widget's own text and background colours, so the yellow
            // outputs and the palette-coloured captions are held to the same minimum.
            const double ratio = contrastRatio(textColour(*widget), backgroundColour(*widget));
            QVERIFY2(ratio >= minimumContrast,
                     qPrintable(QStringLiteral("%1 %2: %3")
                                    .arg(widget->objectName(), widget->property("text").toString())
                                    .arg(ratio)));
        }
    }

    void etchedSeparators() {
        TestForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Only the client area is grabbed, so row 0 is the first row beneath the menu bar. The
        // coordinates below are pixels at 100% zoom, 15 twips each, and hold for a device pixel
        // ratio of 1.
        const QImage picture = client(form)->grab().toImage();
        const QPalette& colours = client(form)->palette();
        const QString dark = colours.color(QPalette::Dark).name();
        const QString light = colours.color(QPalette::Light).name();
        // If the two shades were equal, the checks below could not tell the dark line from the
        // light one beside it.
        QVERIFY(dark != light);
        // Line1 under the menu bar.
        QCOMPARE(colourAt(picture, 10, 0), colours.color(QPalette::Mid).name());
        // A second point near the right edge shows that the line runs across the window.
        QCOMPARE(colourAt(picture, 470, 0), colours.color(QPalette::Mid).name());
        // Line3/Line4 between the choices and the outputs, 2510 and 2520 twips.
        QCOMPARE(colourAt(picture, 167, 100), dark);
        // 2510 / 15 is 167.3 and 2520 / 15 is 168, so the two lines fall on neighbouring columns.
        // Column 169 must be plain window colour again, which shows that the light line is one
        // pixel wide.
        QCOMPARE(colourAt(picture, 168, 100), light);
        QCOMPARE(colourAt(picture, 169, 100), colours.color(QPalette::Window).name());
        // Line7/Line8 above the deposition rates, 4200 and 4210 twips.
        QCOMPARE(colourAt(picture, 10, 280), dark);
        // 4210 / 15 is 280.7 and has to land on row 281. Cut down to 280, the light line would
        // fall on the dark one.
        QCOMPARE(colourAt(picture, 10, 281), light);
        QCOMPARE(colourAt(picture, 470, 280), dark);
        // Line5/Line6 above the note, 4790 and 4800 twips.
        QCOMPARE(colourAt(picture, 10, 319), dark);
        // 4790 / 15 is 319.3, drawn on row 319, and 4800 / 15 is exactly 320.
        QCOMPARE(colourAt(picture, 10, 320), light);
        QCOMPARE(colourAt(picture, 10, 321), colours.color(QPalette::Window).name());
    }

    void accessibleNames() {
        const QStringList captions{"Material Type", "Material Thickness", "Gas Type",
                                   "Electrode size"};
        for (int number = 1; number <= 4; ++number) {
            QComboBox* box = combo(*m_form, number);
            // Label1(0) to Label1(3) caption Combo1 to Combo4, hence the index one below the box
            // number.
            QLabel* caption = label1(*m_form, number - 1);
            QCOMPARE(caption->text(), captions[number - 1]);
            QCOMPARE(caption->buddy(), box);
            QCOMPARE(box->accessibleName(), captions[number - 1]);
            QAccessibleInterface* boxInterface = QAccessible::queryAccessibleInterface(box);
            QVERIFY(boxInterface);
            QAccessibleInterface* captionInterface = QAccessible::queryAccessibleInterface(caption);
            bool labelled = false;
            // Any relation to the caption counts, whatever its kind. Comparing pointers works
            // because Qt keeps one accessible interface per object and returns the same one on
            // each query.
            for (const auto& [other, relation] :
                 boxInterface->relations(QAccessible::AllRelations)) {
                labelled = labelled || other == captionInterface;
            }
            QVERIFY2(labelled, qPrintable(captions[number - 1]));
            // A screen reader reads the current choice.
            QCOMPARE(boxInterface->text(QAccessible::Value), QStringLiteral("Please Specify"));
        }

        // The unit buttons keep their abbreviated captions on screen; their
        // names spell the units out.
        const QStringList units{"I / M", "CM / M", "MM / S"};
        const QStringList spelt{"inches per minute", "centimetres per minute",
                                "millimetres per second"};
        for (int number = 1; number <= 3; ++number) {
            auto* button = m_form->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(number));
            QCOMPARE(button->accessibleName(), spelt[number - 1]);
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
            QCOMPARE(face->text(QAccessible::Name), spelt[number - 1]);
            // Label11 to Label13 belong to Option1 to Option3, so the number is offset by 10.
            QLabel* caption = label(*m_form, QStringLiteral("Label%1").arg(10 + number));
            QCOMPARE(caption->text(), units[number - 1]);
            QCOMPARE(caption->buddy(), button);
        }

        // The outputs are described by their metric equivalents, where they
        // have one: none before a choice.
        for (const quorvane::OutputField field : quorvane::allOutputFields) {
            QLabel* output = test::output(*m_form, field);
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(output);
            // The window is fresh, so the outputs still read "n/a" and there is nothing to
            // convert. The name must equal the visible text, so that the value itself is what gets
            // read out.
            QCOMPARE(face->text(QAccessible::Description), QString());
            QCOMPARE(face->text(QAccessible::Name), output->text());
        }
    }

    void icon() {
        const QImage image(QStringLiteral(":/quorvane/icons/quorvane.png"));
        // An image that cannot be loaded is null and has size 0 by 0, so a missing resource fails
        // here, before any pixel is read.
        QCOMPARE(image.size(), QSize(32, 32));
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Values include alpha, so two pixels of one colour but different transparency
                // count as two.
                colours.insert(image.pixel(x, y));
            }
        }
        // At most 16 colours keeps the icon within a small palette; at least 8 rules out a blank
        // or nearly uniform picture.
        QVERIFY(colours.size() <= 16);
        QVERIFY(colours.size() >= 8);
        // The frame is teal.
        QCOMPARE(QColor(image.pixel(28, 16)), QColor(0, 128, 128));
        // Checked apart from the image, because the resource could be intact without being set on
        // the window.
        QVERIFY(!m_form->windowIcon().isNull());
        QCOMPARE(m_form->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    }

private:
    // Owns the window of the current test. It is declared as the base type although init creates a
    // TestForm1, so tests that need the derived type build their own.
    std::unique_ptr<Form1> m_form;
};

// Supplies main with a QApplication that is created before the test object and outlives it, so the
// last window is destroyed while the application still exists. The include after it is needed
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
