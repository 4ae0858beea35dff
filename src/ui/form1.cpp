#include "ui/form1.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "core/metric.h"
#include "core/settings_card.h"
#include "ui/about_window.h"
#include "ui/deposition_rate_window.h"
#include "ui/fonts.h"
#include "ui/legibility.h"
#include "ui/metric_tooltip.h"
#include "ui/placement.h"
#include "ui/program_icon.h"
#include "ui/twips.h"
#include "ui/window_keys.h"

namespace quorvane::ui {

namespace {

// The window's own colours.
const QColor paleYellow(255, 255, 128);
const QColor darkRed(128, 0, 0);

// Controls without a font of their own.
QFont controlFont() {
    return layoutFont(8.25);
}

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

void place(QWidget& widget, TwipsRect rect) {
    widget.setGeometry(twipsToPixels(widget, rect.left, rect.top, rect.width, rect.height));
}

// A caption label: fixed text on the window's background.
struct Caption {
    const char* name;
    int index;  // the member of the Label1 array, or -1
    const char* text;
    TwipsRect rect;
    qreal points;
};

constexpr int noIndex = -1;

constexpr std::array<Caption, 15> captions{{
    {"Label1", 0, "Material Type", {480, 360, 1575, 255}, 9.75},
    {"Label1", 1, "Material Thickness", {240, 1320, 2055, 255}, 9.75},
    {"Label1", 2, "Gas Type", {720, 2280, 1095, 255}, 9.75},
    {"Label1", 3, "Electrode size", {480, 3240, 1575, 255}, 9.75},
    {"Label1", 4, "Volts (S. C.)", {2760, 360, 1335, 255}, 9.75},
    {"Label1", 6, "Amps (S. C.)", {2760, 1320, 1335, 255}, 9.75},
    {"Label1", 8, "W. F. S. (I /M S. C.)", {2760, 2280, 2055, 255}, 9.75},
    {"Label1", 10, "Travel Speed", {2760, 3240, 1455, 255}, 9.75},
    {"Label1", 5, "Volts (Spray)", {5040, 360, 1455, 255}, 9.75},
    {"Label1", 7, "Amps (Spray)", {5040, 1320, 1455, 255}, 9.75},
    {"Label1", 9, "W. F. S. (I /M Spray)", {5040, 2280, 2175, 255}, 9.75},
    {"Label11", noIndex, "I / M", {5040, 3240, 495, 255}, 8.25},
    {"Label12", noIndex, "CM / M", {5620, 3240, 840, 255}, 8.25},
    {"Label13", noIndex, "MM / S", {6360, 3240, 720, 255}, 8.25},
    {"Label14", noIndex, "Deposition Rate -", {120, 4395, 2175, 375}, 12.0},
}};

// The caption labels of the four choice boxes, by box.
constexpr std::array<std::size_t, 4> boxCaptions{0, 1, 2, 3};
// The caption labels of the three unit buttons, by unit.
constexpr std::array<std::size_t, 3> unitCaptions{11, 12, 13};

// A choice box, with the metric equivalent that its items and its text show
// as tooltips, if any.
struct ChoiceControl {
    const char* name;
    TwipsRect rect;
    MetricEquivalent equivalent;
};

constexpr std::array<ChoiceControl, 4> choiceControls{{
    {"Combo1", {240, 720, 2055, 315}, nullptr},
    {"Combo2", {240, 1680, 2055, 315}, metricThickness},
    {"Combo3", {240, 2640, 2055, 315}, nullptr},
    {"Combo4", {240, 3600, 2055, 315}, metricElectrode},
}};

// An output label, in the order of the output panel, with the caption that
// describes it to assistive technology and the metric equivalent that its
// tooltip shows, if any.
struct Output {
    const char* name;
    TwipsRect rect;
    const char* description;
    MetricEquivalent equivalent;
};

constexpr std::array<Output, outputFieldCount> outputs{{
    {"Label2", {2760, 720, 1935, 255}, "Volts (S. C.)", nullptr},
    {"Label3", {2760, 1680, 1935, 255}, "Amps (S. C.)", nullptr},
    {"Label4", {2760, 2640, 1935, 255}, "W. F. S. (I /M S. C.)", metricWireFeed},
    {"Label5", {2760, 3600, 1935, 255}, "Travel Speed", nullptr},
    {"Label6", {5040, 720, 1935, 255}, "Volts (Spray)", nullptr},
    {"Label7", {5040, 1680, 1935, 255}, "Amps (Spray)", nullptr},
    {"Label8", {5040, 2640, 1935, 255}, "W. F. S. (I /M Spray)", metricWireFeed},
    {"Label15", {2760, 4395, 1935, 255}, "Deposition Rate - S. C.", metricDeposition},
    {"Label16", {4800, 4395, 2175, 255}, "Deposition Rate - Spray", metricDeposition},
}};

struct UnitControl {
    const char* name;
    const char* accessibleName;
    TwipsRect rect;
    TravelUnit unit;
};

constexpr std::array<UnitControl, 3> unitControls{{
    {"Option1", "I / M", {5090, 3540, 375, 375}, TravelUnit::InchesPerMinute},
    {"Option2", "CM / M", {5810, 3540, 375, 375}, TravelUnit::CentimetresPerMinute},
    {"Option3", "MM / S", {6600, 3540, 375, 375}, TravelUnit::MillimetresPerSecond},
}};

constexpr TwipsRect noteRect{120, 4920, 1335, 255};
constexpr TwipsRect noteTextRect{360, 5160, 4815, 495};
constexpr TwipsRect closeRect{5520, 5040, 1455, 495};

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

QLabel* makeLabel(QWidget& parent, const char* name, const QString& text) {
    auto* label = new QLabel(&parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

}  // namespace

QString Form1::outputName(OutputField field) {
    return QString::fromLatin1(outputs.at(static_cast<std::size_t>(field)).name);
}

QString Form1::boxName(Box which) {
    return QString::fromLatin1(choiceControls.at(static_cast<std::size_t>(which)).name);
}

Form1::Form1(const ParameterTable& table, std::unique_ptr<TickSource> ticks, QWidget* parent)
    : QMainWindow(parent), m_ticks(ticks.release()), m_lookup(*this, table) {
    m_ticks->setParent(this);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorvane"));
    setWindowIcon(programIcon());
    // A resizable window with a minimise button and a close box, but no
    // maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    auto* client = new ClientArea(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    keepTextsLegible(*this);
    buildControls(*client);
    buildMenus();
    buildCopySettings(*client);
    orderTabs();

    const QSize clientSize(twipsToPixels(*this, clientWidthTwips),
                           twipsToPixels(*this, clientHeightTwips));
    resize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());
    placeWindow(*this);

    // Start-up and one tick pair before the first paint, so that the first
    // frame shows every output, the travel speed included.
    runLookup([this] {
        m_lookup.startUp();
        m_lookup.timer2Tick();
        m_lookup.timer1Tick();
    });

    connect(m_ticks, &TickSource::timer1Ticked, this,
            [this] { runLookup([this] { m_lookup.timer1Tick(); }); });
    connect(m_ticks, &TickSource::timer2Ticked, this,
            [this] { runLookup([this] { m_lookup.timer2Tick(); }); });
    m_ticks->start();

    // The material box has the focus, its whole text selected, so that what
    // the user types replaces "Please Specify"; Tab and Shift+Tab select the
    // whole text of the box they reach.
    m_combos[0]->setFocus(Qt::OtherFocusReason);
    m_combos[0]->lineEdit()->selectAll();
}

Form1::~Form1() = default;

void Form1::buildControls(QWidget& client) {
    const CaptionLabels captionLabels = buildCaptions(client);
    buildChoiceBoxes(client, captionLabels);
    buildOutputs(client);
    buildUnits(client, captionLabels);
    buildNote(client);

    m_close = new QPushButton(QStringLiteral("&Close"), &client);
    m_close->setObjectName(QStringLiteral("Command1"));
    m_close->setFont(controlFont());
    place(*m_close, closeRect);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // Ctrl+W closes this window only, as the Close button does.
    addCloseKeys(*this, false);
}

Form1::CaptionLabels Form1::buildCaptions(QWidget& client) {
    static_assert(std::tuple_size_v<CaptionLabels> == captions.size());
    CaptionLabels captionLabels{};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const Caption& caption = captions[i];
        QLabel* label = makeLabel(client, caption.name, QString::fromLatin1(caption.text));
        if (caption.index != noIndex) {
            label->setProperty("index", caption.index);
        }
        label->setFont(layoutFont(caption.points, true));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        place(*label, caption.rect);
        captionLabels[i] = label;
    }
    return captionLabels;
}

void Form1::buildChoiceBoxes(QWidget& client, const CaptionLabels& captionLabels) {
    for (std::size_t i = 0; i < choiceControls.size(); ++i) {
        auto* combo = new QComboBox(&client);
        combo->setObjectName(QString::fromLatin1(choiceControls[i].name));
        makeChoiceCombo(*combo);
        combo->setFont(controlFont());
        place(*combo, choiceControls[i].rect);
        QLabel* caption = captionLabels[boxCaptions[i]];
        caption->setBuddy(combo);
        combo->setAccessibleName(caption->text());
        m_combos[i] = combo;
        m_boxes[i] = std::make_unique<ComboChoiceBox>(*combo, choiceControls[i].equivalent,
                                                      [this] { inputHappened(); });
    }
}

void Form1::buildOutputs(QWidget& client) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const Output& output = outputs[i];
        QLabel* label = makeLabel(client, output.name, QString());
        label->setFont(layoutFont(9.75, true));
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
        label->setAccessibleDescription(QString::fromLatin1(output.description));
        place(*label, output.rect);
        m_outputs[i] = label;
    }
}

void Form1::buildUnits(QWidget& client, const CaptionLabels& captionLabels) {
    m_unitGroup = new QButtonGroup(this);
    m_unitGroup->setExclusive(true);
    for (std::size_t i = 0; i < unitControls.size(); ++i) {
        const UnitControl& control = unitControls[i];
        auto* button = new QRadioButton(&client);
        button->setObjectName(QString::fromLatin1(control.name));
        button->setFont(controlFont());
        button->setAccessibleName(QString::fromLatin1(control.accessibleName));
        place(*button, control.rect);
        captionLabels[unitCaptions[i]]->setBuddy(button);
        m_unitGroup->addButton(button, static_cast<int>(control.unit));
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                inputHappened();
            }
        });
        m_units[i] = button;
    }
    m_units[0]->setChecked(true);
}

void Form1::buildNote(QWidget& client) {
    QLabel* note = makeLabel(client, "Label9", QStringLiteral("Note:"));
    note->setFont(layoutFont(9.75, true, true));
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(*note, noteRect);
    // "appoximate" is the note's own spelling, kept as the window has it.
    QLabel* noteText = makeLabel(
        client, "Label10",
        QStringLiteral(
            "All settings are appoximate. See the about form under the Help pull-down menu."));
    noteText->setFont(layoutFont(9.75, true));
    noteText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    noteText->setWordWrap(true);
    place(*noteText, noteTextRect);
    // Dark red on the window's background, or the nearest legible red where
    // the background is too dark for it.
    setDesignedColour(*note, QPalette::WindowText, darkRed);
    setDesignedColour(*noteText, QPalette::WindowText, darkRed);
}

void Form1::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menubar"));

    QMenu* file = bar->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mnufile"));
    QAction* print = file->addAction(QStringLiteral("&Print"));
    print->setObjectName(QStringLiteral("mnuprint"));
    // Printing is not offered: the item can be picked and does nothing.
    QAction* exit = file->addAction(QStringLiteral("&Exit"));
    exit->setObjectName(QStringLiteral("mnuexit"));
    // Exit ends the program: every open window closes, this one included.
    connect(exit, &QAction::triggered, this, [] { QApplication::closeAllWindows(); });

    QMenu* options = bar->addMenu(QStringLiteral("Options"));
    options->setObjectName(QStringLiteral("mnuoptions"));
    QMenu* wireType = options->addMenu(QStringLiteral("Wire Type"));
    wireType->setObjectName(QStringLiteral("mnuweldtype"));
    // The two wire types are one indexed group with one handler. The group
    // does not switch the check marks itself: the lookup sets them.
    auto* group = new QActionGroup(this);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    const std::array<QString, 2> wireTypeTexts{QStringLiteral("Solid Wire"),
                                               QStringLiteral("Flux Core")};
    for (std::size_t i = 0; i < m_wireTypes.size(); ++i) {
        QAction* action = wireType->addAction(wireTypeTexts[i]);
        action->setObjectName(QStringLiteral("mnumig"));
        action->setProperty("index", static_cast<int>(i) + 1);
        action->setCheckable(true);
        action->setChecked(m_wireTypeChecked[i]);
        group->addAction(action);
        m_wireTypes[i] = action;
    }
    connect(group, &QActionGroup::triggered, this, &Form1::wireTypePicked);
    QAction* rate = options->addAction(QStringLiteral("Deposition Rate"));
    rate->setObjectName(QStringLiteral("mnurate"));
    connect(rate, &QAction::triggered, this, [] { DepositionRateWindow::open(); });

    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("mnuhelp"));
    QAction* about = help->addAction(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("mnuabout"));
    connect(about, &QAction::triggered, this, [] { AboutWindow::open(); });

    // The menus without a mouse: F10, or Alt pressed and released alone.
    addMenuBarKey(*bar);
}

void Form1::buildCopySettings(QWidget& client) const {
    // Not on the menu bar, which stays as designed: a shortcut, and the
    // context menu of the window outside the boxes (the boxes keep their own
    // edit menus; labels and buttons pass a right-click on to the window).
    auto* copy = new QAction(QStringLiteral("Copy Settings"), &client);
    copy->setObjectName(QStringLiteral("copySettings"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copy->setShortcutContext(Qt::WindowShortcut);
    copy->setShortcutVisibleInContextMenu(true);
    connect(copy, &QAction::triggered, this, &Form1::copySettings);
    client.addAction(copy);
    client.setContextMenuPolicy(Qt::ActionsContextMenu);
}

void Form1::copySettings() const {
    const std::string card = settingsCard(port(), m_lookup.state().WireType);
    QGuiApplication::clipboard()->setText(QString::fromStdString(card));
}

void Form1::orderTabs() {
    QWidget::setTabOrder(m_combos[0], m_combos[1]);
    QWidget::setTabOrder(m_combos[1], m_combos[2]);
    QWidget::setTabOrder(m_combos[2], m_combos[3]);
    QWidget::setTabOrder(m_combos[3], m_close);
    QWidget::setTabOrder(m_close, m_units[0]);
    QWidget::setTabOrder(m_units[0], m_units[1]);
    QWidget::setTabOrder(m_units[1], m_units[2]);
}

void Form1::wireTypePicked(QAction* action) {
    // Picking a checkable item toggles its mark; put the marks back as the
    // lookup last set them, and let the lookup move them.
    for (std::size_t i = 0; i < m_wireTypes.size(); ++i) {
        m_wireTypes[i]->setChecked(m_wireTypeChecked[i]);
    }
    const int index = action->property("index").toInt();
    runLookup([this, index] { m_lookup.switchWireType(index); });
    inputHappened();
}

template <typename Step>
void Form1::runLookup(Step step) {
    m_lookupRunning = true;
    step();
    m_lookupRunning = false;
}

void Form1::inputHappened() {
    if (m_lookupRunning) {
        return;
    }
    // Timer2 first: a travel speed that a Timer2 section sets is shown by the
    // travel-speed display that ends the Timer1 tick, so this order settles in
    // one pair.
    runLookup([this] {
        m_lookup.timer2Tick();
        m_lookup.timer1Tick();
    });
    emit inputSettled();
}

ChoiceBox& Form1::choiceBox(Box box) {
    return *m_boxes[static_cast<std::size_t>(box)];
}

const ChoiceBox& Form1::choiceBox(Box box) const {
    return *m_boxes[static_cast<std::size_t>(box)];
}

void Form1::setOutputText(OutputField field, std::string_view text) {
    const auto i = static_cast<std::size_t>(field);
    if (m_outputTexts[i] == text) {
        return;
    }
    m_outputTexts[i].assign(text);
    QLabel* label = m_outputs[i];
    label->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    label->setToolTip(metricToolTip(outputs[i].equivalent, text));
}

std::string_view Form1::outputText(OutputField field) const {
    return m_outputTexts[static_cast<std::size_t>(field)];
}

TravelUnit Form1::chosenUnit() const {
    switch (m_unitGroup->checkedId()) {
        case static_cast<int>(TravelUnit::CentimetresPerMinute):
            return TravelUnit::CentimetresPerMinute;
        case static_cast<int>(TravelUnit::MillimetresPerSecond):
            return TravelUnit::MillimetresPerSecond;
        default:
            return TravelUnit::InchesPerMinute;
    }
}

void Form1::chooseInchesPerMinute() {
    m_units[0]->setChecked(true);
}

void Form1::setWireTypeChecked(int index, bool checked) {
    if (index < 1 || index > static_cast<int>(m_wireTypes.size())) {
        return;
    }
    const auto i = static_cast<std::size_t>(index - 1);
    m_wireTypeChecked[i] = checked;
    m_wireTypes[i]->setChecked(checked);
}

void Form1::closeEvent(QCloseEvent* event) {
    m_ticks->stop();
    QMainWindow::closeEvent(event);
}

}  // namespace quorvane::ui
