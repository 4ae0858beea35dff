#include "ui/main/main_panel.h"

#include <QCoreApplication>

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/announcement.h"
#include "core/arithmetic.h"
#include "core/metric.h"
#include "core/metric_view.h"
#include "core/parameter_table.h"
#include "ui/main/box_focus.h"
#include "ui/shared/control_design.h"
#include "ui/shared/fonts.h"
#include "ui/shared/legibility.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/translation.h"
#include "ui/shared/twips.h"
#include "ui/shared/zoom.h"

namespace quorvane::ui {

namespace {

// The window's own colours.
const QColor paleYellow(255, 255, 128);
constexpr QRgb darkRed = qRgb(128, 0, 0);

void place(QWidget& widget, TwipsRect rect) {
    placeInTwips(widget, QRect(rect.left, rect.top, rect.width, rect.height));
}

// Every control of the client area but the separators, in the order in which
// the window makes them: the captions, the four boxes, the nine outputs in the
// order of the output panel, the unit buttons, the note and the Close button.
// A caption names the control it describes.
// clang-format off
constexpr std::array<ControlDesign, 34> controls{{
    {.name = "Label1", .index = 0, .text = QT_TRANSLATE_NOOP("quorvane::ui::Form1", "Material Type"), .rect = {480, 360, 1575, 255}, .labels = "Combo1"},
    {.name = "Label1", .index = 1, .text = QT_TRANSLATE_NOOP("quorvane::ui::Form1", "Material Thickness"), .rect = {240, 1320, 2055, 255}, .labels = "Combo2"},
    {.name = "Label1", .index = 2, .text = QT_TRANSLATE_NOOP("quorvane::ui::Form1", "Gas Type"), .rect = {720, 2280, 1095, 255}, .labels = "Combo3"},
    {.name = "Label1", .index = 3, .text = QT_TRANSLATE_NOOP("quorvane::ui::Form1", "Electrode size"), .rect = {480, 3240, 1575, 255}, .labels = "Combo4"},
    {.name = "Label1", .index = 4, .text = QT_TRANSLATE_NOOP("quorvane::ui::Form1", "Volts (S. C.)"), .rect = {2760, 360, 1335, 255}},
    {.name = "Label1", .index = 6, .text = QT_TRANSLATE_NOOP("quorvane::ui::Form1", "Amps (S. C.)"), .rect = {2760, 1320, 1335, 255}},
    {.name = "Label1", .index = 8, .text = QT_TRANSLATE_NOOP("quorvane::ui::Form1", "W. F. S. (I /M S. C.)"), .rect = {2760, 2280, 2055, 255}, .metricText = QT_TRANSLATE_NOOP("quorvane::ui::Form1", "W. F. S. (M /M S. C.)")},
    {.name = "Label1", .index = 10, .text = QT_TRANSLATE_NOOP("quorvane::ui::Form1", "Travel Speed"), .rect = {2760, 3240, 1455, 255}},
    {.name = "Label1", .index = 5, .text = QT_TRANSLATE_NOOP("quorvane::ui::Form1", "Volts (Spray)"), .rect = {5040, 360, 1455, 255}},
    {.name = "Label1", .index = 7, .text = QT_TRANSLATE_NOOP("quorvane::ui::Form1", "Amps (Spray)"), .rect = {5040, 1320, 1455, 255}},
    {.name = "Label1", .index = 9, .text = QT_TRANSLATE_NOOP("quorvane::ui::Form1", "W. F. S. (I /M Spray)"), .rect = {5040, 2280, 2175, 255}, .metricText = QT_TRANSLATE_NOOP("quorvane::ui::Form1", "W. F. S. (M /M Spray)")},
    {.name = "Label11", .text = "I / M", .rect = {5040, 3240, 495, 255}, .points = 8.25, .labels = "Option1"},
    {.name = "Label12", .text = "CM / M", .rect = {5620, 3240, 840, 255}, .points = 8.25, .labels = "Option2"},
    {.name = "Label13", .text = "MM / S", .rect = {6360, 3240, 720, 255}, .points = 8.25, .labels = "Option3"},
    {.name = "Label14", .text = QT_TRANSLATE_NOOP("quorvane::ui::Form1", "Deposition Rate -"), .rect = {120, 4395, 2175, 375}, .points = 12.0},

    {.kind = ControlKind::Box, .name = "Combo1", .rect = {240, 720, 2055, 315}, .points = 8.25, .bold = false},
    {.kind = ControlKind::Box, .name = "Combo2", .rect = {240, 1680, 2055, 315}, .points = 8.25, .bold = false},
    {.kind = ControlKind::Box, .name = "Combo3", .rect = {240, 2640, 2055, 315}, .points = 8.25, .bold = false},
    {.kind = ControlKind::Box, .name = "Combo4", .rect = {240, 3600, 2055, 315}, .points = 8.25, .bold = false},

    {.kind = ControlKind::Output, .name = "Label2", .rect = {2760, 720, 1935, 255}},
    {.kind = ControlKind::Output, .name = "Label3", .rect = {2760, 1680, 1935, 255}},
    {.kind = ControlKind::Output, .name = "Label4", .rect = {2760, 2640, 1935, 255}},
    {.kind = ControlKind::Output, .name = "Label5", .rect = {2760, 3600, 1935, 255}},
    {.kind = ControlKind::Output, .name = "Label6", .rect = {5040, 720, 1935, 255}},
    {.kind = ControlKind::Output, .name = "Label7", .rect = {5040, 1680, 1935, 255}},
    {.kind = ControlKind::Output, .name = "Label8", .rect = {5040, 2640, 1935, 255}},
    {.kind = ControlKind::Output, .name = "Label15", .rect = {2760, 4395, 1935, 255}},
    {.kind = ControlKind::Output, .name = "Label16", .rect = {4800, 4395, 2175, 255}},

    {.kind = ControlKind::Unit, .name = "Option1", .rect = {5090, 3540, 375, 375}, .points = 8.25, .bold = false, .unit = TravelUnit::InchesPerMinute},
    {.kind = ControlKind::Unit, .name = "Option2", .rect = {5810, 3540, 375, 375}, .points = 8.25, .bold = false, .unit = TravelUnit::CentimetresPerMinute},
    {.kind = ControlKind::Unit, .name = "Option3", .rect = {6600, 3540, 375, 375}, .points = 8.25, .bold = false, .unit = TravelUnit::MillimetresPerSecond},

    // "appoximate" is the note's own spelling, kept as the window has it. Dark
    // red on the window's background, or the nearest legible red where the
    // background is too dark for it.
    {.name = "Label9", .text = QT_TRANSLATE_NOOP("quorvane::ui::Form1", "Note:"), .rect = {120, 4920, 1335, 255}, .underline = true, .colour = darkRed},
    {.name = "Label10", .text = QT_TRANSLATE_NOOP("quorvane::ui::Form1", "All settings are appoximate. See the about form under the Help pull-down menu."), .rect = {360, 5160, 4815, 495}, .colour = darkRed, .wordWrap = true},

    {.kind = ControlKind::Button, .name = "Command1", .text = QT_TRANSLATE_NOOP("quorvane::ui::Form1", "&Close"), .rect = {5520, 5040, 1455, 495}, .points = 8.25, .bold = false},
}};
// clang-format on

// In the metric view the boxes reach further left and right, to the note's
// margin and nearly to the separator, so that a gas with its designation,
// "AR 75% / CO2 25% (M21)", fits the text field.
constexpr int metricBoxLeft = 120;
constexpr int metricBoxWidth = 2340;

// The rows of one kind, in the order of the table.
template <ControlKind kind>
constexpr auto rowsOf() {
    constexpr auto count = static_cast<std::size_t>(
        std::count_if(controls.begin(), controls.end(),
                      [](const ControlDesign& control) { return control.kind == kind; }));
    std::array<const ControlDesign*, count> rows{};
    std::size_t at = 0;
    for (const ControlDesign& control : controls) {
        if (control.kind == kind) {
            rows.at(at++) = &control;
        }
    }
    return rows;
}

constexpr auto boxRows = rowsOf<ControlKind::Box>();
constexpr auto outputRows = rowsOf<ControlKind::Output>();
constexpr auto unitRows = rowsOf<ControlKind::Unit>();
static_assert(boxRows.size() == allBoxes.size());
// The box rows name the boxes in the core's order, each by its design name.
static_assert([] {
    for (std::size_t i = 0; i < boxRows.size(); ++i) {
        if (std::string_view(boxRows.at(i)->name) != designName(allBoxes.at(i))) {
            return false;
        }
    }
    return true;
}());
static_assert(outputRows.size() == outputFieldCount);
static_assert(unitRows.size() == allTravelUnits.size());

// The outputs as the results group and the announcement read them: each
// transfer's column top to bottom, then the travel speed and the deposition
// rates.
constexpr std::array<OutputField, outputFieldCount> readingOrder{
    OutputField::VoltsSC,         OutputField::AmpsSC,        OutputField::WireFeedSC,
    OutputField::VoltsSP,         OutputField::AmpsSP,        OutputField::WireFeedSP,
    OutputField::TravelSpeedText, OutputField::DepRateSCText, OutputField::DepRateSPText,
};

// One etched separator: two one-pixel lines 10 twips apart, the first in a
// dark colour and the second in a light one.
struct Separator {
    bool horizontal;
    int at;  // top of a horizontal pair, left of a vertical one
    int from;
    int to;
    QPalette::ColorRole first;
    QPalette::ColorRole second;
};

// Line1/Line2 under the menu bar, Line3/Line4 between the choice column and
// the outputs, Line7/Line8 above the deposition rates and Line5/Line6 above
// the note. The first line of Line1/Line2 stands for the inactive caption
// colour (Mid), the application workspace colour is Dark and the
// highlighted-text colour of the etch is Light, so the etch follows the
// palette, dark palettes included.
constexpr std::array<Separator, 4> separators{{
    {true, 0, 0, 9120, QPalette::Mid, QPalette::Window},
    {false, 2510, 15, 4800, QPalette::Dark, QPalette::Light},
    {true, 4200, 0, 8880, QPalette::Dark, QPalette::Light},
    {true, 4790, 0, 9480, QPalette::Dark, QPalette::Light},
}};
constexpr int etchTwips = 10;

// The client area below the menu bar: the controls sit on it at fixed
// positions, and it draws the separators.
class ClientArea final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        for (const Separator& line : separators) {
            const int at = twipsToPixels(*this, line.at);
            const int etched = twipsToPixels(*this, line.at + etchTwips);
            const int from = twipsToPixels(*this, line.from);
            const int to = twipsToPixels(*this, line.to);
            const QBrush first = palette().brush(line.first);
            const QBrush second = palette().brush(line.second);
            if (line.horizontal) {
                painter.fillRect(QRect(from, at, to - from, 1), first);
                painter.fillRect(QRect(from, etched, to - from, 1), second);
            } else {
                painter.fillRect(QRect(at, from, 1, to - from), first);
                painter.fillRect(QRect(etched, from, 1, to - from), second);
            }
        }
    }
};

// The unit buttons' frame over the three buttons, and each button in it.
void placeUnitFrame(const QWidget& client, QWidget& frame) {
    QRect area;
    for (const ControlDesign* design : unitRows) {
        const TwipsRect& r = design->rect;
        area = area.united(twipsToPixels(client, r.left, r.top, r.width, r.height));
    }
    frame.setGeometry(area);
}

void placeUnit(QWidget& button, const QWidget& frame, const ControlDesign& design) {
    const TwipsRect& r = design.rect;
    button.setGeometry(twipsToPixels(frame, r.left, r.top, r.width, r.height));
    // Placed in the client area's coordinates, inside the frame.
    button.move(button.pos() - frame.pos());
}

QLabel* makeLabel(QWidget& parent, const char* name, const QString& text) {
    auto* label = new QLabel(&parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // A text with shorter forms is painted in the one that fits; it is
    // read whole.
    if (text != fullVariant(text)) {
        label->setAccessibleName(fullVariant(text));
    }
    return label;
}

// A row's text in the language on screen: the main window's texts share its
// context, whichever part builds them. The unit captions are kept as they are.
QString shownDesignText(const ControlDesign& design) {
    return QCoreApplication::translate("quorvane::ui::Form1", design.text);
}

}  // namespace

QString MainPanel::outputName(OutputField field) {
    return QString::fromLatin1(outputRows.at(static_cast<std::size_t>(field))->name);
}

MainPanel::MainPanel() = default;
MainPanel::~MainPanel() = default;

QWidget* MainPanel::makeClient() {
    return new ClientArea;
}

void MainPanel::build(QWidget& client, QWidget& window, const LookupState& state,
                      const ParameterTable& table, std::function<void()> inputHappened) {
    m_state = &state;
    m_table = &table;
    m_inputHappened = std::move(inputHappened);
    std::size_t box = 0;
    std::size_t output = 0;
    std::size_t unit = 0;
    m_unitGroup = new QButtonGroup(&window);
    m_unitGroup->setExclusive(true);
    QWidget* unitFrame = nullptr;
    for (const ControlDesign& design : controls) {
        switch (design.kind) {
            case ControlKind::Box:
                buildBox(client, design, box++);
                break;
            case ControlKind::Output:
                buildOutput(client, design, output++);
                break;
            case ControlKind::Unit:
                if (unitFrame == nullptr) {
                    unitFrame = buildUnitFrame(client);
                }
                buildUnit(window, *unitFrame, design, unit++);
                break;
            case ControlKind::Button:
                m_close = new QPushButton(shownDesignText(design), &client);
                m_close->setObjectName(QString::fromLatin1(design.name));
                setZoomedFont(*m_close, layoutFont(design.points, design.bold, design.underline));
                place(*m_close, design.rect);
                QObject::connect(m_close, &QPushButton::clicked, &window, &QWidget::close);
                break;
            default:
                buildLabel(client, design);
                break;
        }
    }
    m_units[0]->setChecked(true);

    // A caption is its control's buddy and its name for assistive technology.
    for (const ControlDesign& design : controls) {
        if (design.labels == nullptr) {
            continue;
        }
        auto* caption = labelOf(client, design);
        auto* control = client.findChild<QWidget*>(QString::fromLatin1(design.labels));
        caption->setBuddy(control);
        control->setAccessibleName(fullVariant(caption->text()));
    }
    // The unit captions are abbreviations: the buttons' names spell them out.
    for (std::size_t i = 0; i < unitRows.size(); ++i) {
        const std::string words = spokenUnit(unitRows.at(i)->unit);
        m_units.at(i)->setAccessibleName(qtText(words));
    }
}

QLabel* MainPanel::labelOf(const QWidget& client, const ControlDesign& design) {
    for (auto* label : client.findChildren<QLabel*>(QString::fromLatin1(design.name))) {
        if (design.index < 0 || label->property("index").toInt() == design.index) {
            return label;
        }
    }
    return nullptr;
}

QLabel* MainPanel::buildLabel(QWidget& client, const ControlDesign& design) {
    QLabel* label = makeLabel(client, design.name, shownDesignText(design));
    if (design.metricText != nullptr) {
        label->setProperty("inchText", shownDesignText(design));
        label->setProperty("metricText",
                           QCoreApplication::translate("quorvane::ui::Form1", design.metricText));
    }
    if (design.index >= 0) {
        label->setProperty("index", design.index);
    }
    setZoomedFont(*label, layoutFont(design.points, design.bold, design.underline));
    label->setAlignment(design.alignment | Qt::AlignTop);
    label->setWordWrap(design.wordWrap);
    place(*label, design.rect);
    if (design.colour != 0) {
        setDesignedColour(*label, QPalette::WindowText, QColor(design.colour));
    }
    return label;
}

void MainPanel::buildBox(QWidget& client, const ControlDesign& design, std::size_t i) {
    auto* combo = new QComboBox(&client);
    combo->setObjectName(QString::fromLatin1(design.name));
    makeChoiceCombo(*combo);
    setZoomedFont(*combo, layoutFont(design.points, design.bold, design.underline));
    place(*combo, design.rect);
    m_combos.at(i) = combo;
    keepSelectionAcrossFocus(*combo);
    const Box box = allBoxes.at(i);
    ComboChoiceBox::Rendering rendering{
        .shown = [this, box](std::string_view key) { return shownItem(box, key, boxSection()); },
        .toolTip = [this,
                    box](std::string_view key) { return itemToolTip(box, key, boxSection()); },
        // One reading of a typed text in both views; only the metric view
        // knows plate sizes, numbers alone and designations.
        .typed =
            [this, box](std::string_view typed, const std::vector<std::string>& keys) {
                const Section* section = boxSection();
                const std::vector<std::string_view> views(keys.begin(), keys.end());
                const std::vector<ItemTexts> items = itemTexts(box, views, section);
                const bool plates =
                    unitView() == UnitView::Metric && box == Box::Thickness && section != nullptr;
                return keyOfTyped(typed, items,
                                  plates ? section->plateSizes : std::span<const PlateSize>{});
            },
    };
    m_boxes.at(i) = std::make_unique<ComboChoiceBox>(*combo, std::move(rendering),
                                                     [this] { m_inputHappened(); });
}

const Section* MainPanel::boxSection() const {
    const auto& material = m_boxes[static_cast<std::size_t>(Box::Material)];
    if (m_table == nullptr || m_state == nullptr || !material) {
        return nullptr;
    }
    return renderingSection(*m_table, *m_state, material->text());
}

void MainPanel::renderView() {
    const bool metric = unitView() == UnitView::Metric;
    for (QLabel* caption : m_combos[0]->parentWidget()->findChildren<QLabel*>()) {
        const QVariant text = caption->property(metric ? "metricText" : "inchText");
        if (text.isValid() && caption->text() != text.toString()) {
            caption->setText(text.toString());
        }
    }
    for (std::size_t i = 0; i < m_combos.size(); ++i) {
        TwipsRect rect = boxRows.at(i)->rect;
        if (metric) {
            rect.left = metricBoxLeft;
            rect.width = metricBoxWidth;
        }
        place(*m_combos.at(i), rect);
    }
    for (const auto& box : m_boxes) {
        box->renderAgain();
    }
    for (std::size_t i = 0; i < m_outputs.size(); ++i) {
        showOutput(i);
    }
    if (m_results != nullptr) {
        for (std::size_t entry = 0; entry < readingOrder.size(); ++entry) {
            m_results->entryChanged(static_cast<int>(entry));
        }
    }
}

void MainPanel::chooseUnit(TravelUnit unit) {
    for (std::size_t i = 0; i < unitRows.size(); ++i) {
        if (unitRows.at(i)->unit == unit) {
            m_units.at(i)->setChecked(true);
        }
    }
}

TypedKey MainPanel::typedNote() const {
    for (const auto& box : m_boxes) {
        if (!box->typedKey().note.empty()) {
            return box->typedKey();
        }
    }
    return {};
}

void MainPanel::buildOutput(QWidget& client, const ControlDesign& design, std::size_t i) {
    QLabel* label = makeLabel(client, design.name, QString());
    setZoomedFont(*label, layoutFont(design.points, design.bold, design.underline));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setFrameShadow(QFrame::Plain);
    label->setLineWidth(1);
    label->setIndent(0);
    // Black on pale yellow whatever the system palette: the system text
    // colour of a dark palette is a light one, unreadable on yellow.
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, paleYellow);
    colours.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colours);
    label->setAutoFillBackground(true);
    place(*label, design.rect);
    m_outputs.at(i) = label;
}

QWidget* MainPanel::buildUnitFrame(QWidget& client) {
    // The three unit buttons sit in a frameless container that presents them
    // to assistive technology as one group; it draws nothing and the buttons
    // keep their places on the window.
    QWidget* frame =
        makeGroup(client, "unitFrame",
                  QCoreApplication::translate("quorvane::ui::Form1", "Travel speed unit"));
    placeUnitFrame(client, *frame);
    followZoom(*frame, [&client, frame] {
        placeUnitFrame(client, *frame);
        for (const ControlDesign* design : unitRows) {
            placeUnit(*frame->findChild<QWidget*>(QString::fromLatin1(design->name)), *frame,
                      *design);
        }
    });
    return frame;
}

void MainPanel::buildUnit(QWidget& window, QWidget& frame, const ControlDesign& design,
                          std::size_t i) {
    auto* button = new QRadioButton(&frame);
    button->setObjectName(QString::fromLatin1(design.name));
    setZoomedFont(*button, layoutFont(design.points, design.bold, design.underline));
    placeUnit(*button, frame, design);
    m_unitGroup->addButton(button, static_cast<int>(design.unit));
    QObject::connect(button, &QRadioButton::toggled, &window, [this](bool checked) {
        if (checked) {
            m_inputHappened();
        }
    });
    m_units.at(i) = button;
}

void MainPanel::buildResults(QWidget& client) {
    std::vector<QLabel*> labels;
    labels.reserve(readingOrder.size());
    for (const OutputField field : readingOrder) {
        labels.push_back(m_outputs[static_cast<std::size_t>(field)]);
    }
    m_results = ResultsGroup::create(
        client, std::move(labels),
        [this](int entry) {
            const OutputField field = readingOrder[static_cast<std::size_t>(entry)];
            return QString::fromStdString(spokenOutput(field, outputText(field), chosenUnit()));
        },
        [this](int entry) {
            const OutputField field = readingOrder[static_cast<std::size_t>(entry)];
            return m_outputs[static_cast<std::size_t>(field)]->accessibleDescription();
        });
}

void MainPanel::takeWireTypeItems(const std::array<QAction*, 2>& items) {
    m_wireTypes = items;
    for (std::size_t i = 0; i < m_wireTypes.size(); ++i) {
        m_wireTypes[i]->setChecked(m_wireTypeChecked[i]);
    }
}

void MainPanel::restoreWireTypeMarks() {
    for (std::size_t i = 0; i < m_wireTypes.size(); ++i) {
        m_wireTypes[i]->setChecked(m_wireTypeChecked[i]);
    }
}

void MainPanel::orderTabs() {
    QWidget::setTabOrder(m_combos[0], m_combos[1]);
    QWidget::setTabOrder(m_combos[1], m_combos[2]);
    QWidget::setTabOrder(m_combos[2], m_combos[3]);
    QWidget::setTabOrder(m_combos[3], m_results);
    QWidget::setTabOrder(m_results, m_close);
    QWidget::setTabOrder(m_close, m_units[0]);
    QWidget::setTabOrder(m_units[0], m_units[1]);
    QWidget::setTabOrder(m_units[1], m_units[2]);
}

void MainPanel::focusFirstBox() {
    m_combos[0]->setFocus(Qt::OtherFocusReason);
    m_combos[0]->lineEdit()->selectAll();
}

void MainPanel::describeMaterialBox(const QString& description) {
    if (m_combos[0]->accessibleDescription() != description) {
        m_combos[0]->setAccessibleDescription(description);
    }
}

void MainPanel::finishItems() {
    for (const auto& box : m_boxes) {
        box->finishItems();
    }
}

ChoiceBox& MainPanel::choiceBox(Box box) {
    return *m_boxes[static_cast<std::size_t>(box)];
}

const ChoiceBox& MainPanel::choiceBox(Box box) const {
    return *m_boxes[static_cast<std::size_t>(box)];
}

void MainPanel::setOutputText(OutputField field, std::string_view text) {
    const auto i = static_cast<std::size_t>(field);
    if (m_outputTexts[i] == text) {
        return;
    }
    m_outputTexts[i].assign(text);
    showOutput(i);
    if (m_results != nullptr) {
        const auto* entry = std::find(readingOrder.begin(), readingOrder.end(), field);
        m_results->entryChanged(static_cast<int>(entry - readingOrder.begin()));
    }
}

void MainPanel::showOutput(std::size_t i) {
    const auto field = static_cast<OutputField>(i);
    const std::string_view text = m_outputTexts[i];
    QLabel* label = m_outputs[i];
    const QString shown = qtText(shownOutput(field, text));
    if (label->text() != shown) {
        label->setText(shown);
    }
    const QString other = qtText(outputToolTip(field, text));
    label->setToolTip(other);
    const QString description =
        field == OutputField::TravelSpeedText ? metricTravelSpeed(text) : other;
    if (label->accessibleDescription() != description) {
        label->setAccessibleDescription(description);
    }
}

QString MainPanel::metricTravelSpeed(std::string_view text) const {
    // A travel speed shown in inches per minute, in centimetres per minute.
    if (chosenUnit() != TravelUnit::InchesPerMinute || text == notApplicable) {
        return {};
    }
    const DisplayText metric =
        travelSpeedText(m_state->TravelSpeed, TravelUnit::CentimetresPerMinute);
    const std::string_view digits = metric.view();
    return qtText(digits) + QStringLiteral(" cm/min");
}

std::string_view MainPanel::outputText(OutputField field) const {
    return m_outputTexts[static_cast<std::size_t>(field)];
}

TravelUnit MainPanel::chosenUnit() const {
    switch (m_unitGroup->checkedId()) {
        case static_cast<int>(TravelUnit::CentimetresPerMinute):
            return TravelUnit::CentimetresPerMinute;
        case static_cast<int>(TravelUnit::MillimetresPerSecond):
            return TravelUnit::MillimetresPerSecond;
        default:
            return TravelUnit::InchesPerMinute;
    }
}

void MainPanel::chooseInchesPerMinute() {
    m_units[0]->setChecked(true);
}

void MainPanel::setWireTypeChecked(int index, bool checked) {
    if (index < 1 || index > static_cast<int>(m_wireTypes.size())) {
        return;
    }
    const auto i = static_cast<std::size_t>(index - 1);
    m_wireTypeChecked[i] = checked;
    m_wireTypes[i]->setChecked(checked);
}

}  // namespace quorvane::ui
