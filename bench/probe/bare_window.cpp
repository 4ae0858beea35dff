// The yardstick of the whole-program probe: a plain Qt Widgets window with
// the controls of Quorvane's main window and nothing else. Four editable
// drop-down boxes, the 26 labels with the same fonts, frames and colours, three
// option buttons in one group, a push button, the same menus and two timers
// at the program's tick interval whose ticks do nothing. No lookup, no tables, no icon, no
// placement: what Quorvane costs beyond this is what its own code costs.

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtMath>
#include <array>

#include "ui/shared/fonts.h"

namespace {

using quorvane::ui::layoutFont;

// Where a control sits, in twips of the client area.
struct Box {
    int left;
    int top;
    int width;
    int height;
};

// A caption label. Its text goes through QString::fromLatin1, so a character outside Latin-1 would
// come out wrong; points is the size passed to layoutFont.
struct Text {
    const char* text;
    Box box;
    qreal points;
};

// The caption labels, the two note labels and the output labels, as laid out
// in the main window.
constexpr std::array<Text, 15> captions{{
    {"Material Type", {480, 360, 1575, 255}, 9.75},
    {"Material Thickness", {240, 1320, 2055, 255}, 9.75},
    {"Gas Type", {720, 2280, 1095, 255}, 9.75},
    {"Electrode size", {480, 3240, 1575, 255}, 9.75},
    {"Volts (S. C.)", {2760, 360, 1335, 255}, 9.75},
    {"Amps (S. C.)", {2760, 1320, 1335, 255}, 9.75},
    {"W. F. S. (I /M S. C.)", {2760, 2280, 2055, 255}, 9.75},
    {"Travel Speed", {2760, 3240, 1455, 255}, 9.75},
    {"Volts (Spray)", {5040, 360, 1455, 255}, 9.75},
    {"Amps (Spray)", {5040, 1320, 1455, 255}, 9.75},
    {"W. F. S. (I /M Spray)", {5040, 2280, 2175, 255}, 9.75},
    {"I / M", {5040, 3240, 495, 255}, 8.25},
    {"CM / M", {5620, 3240, 840, 255}, 8.25},
    {"MM / S", {6360, 3240, 720, 255}, 8.25},
    {"Deposition Rate -", {120, 4395, 2175, 375}, 12.0},
}};

// The two columns begin at 2760 and 5040 twips, apart from the last box at 4800. With the 15
// captions and the two note labels made in the constructor, these nine make up the 26 labels.
constexpr std::array<Box, 9> outputs{{
    {2760, 720, 1935, 255},
    {2760, 1680, 1935, 255},
    {2760, 2640, 1935, 255},
    {2760, 3600, 1935, 255},
    {5040, 720, 1935, 255},
    {5040, 1680, 1935, 255},
    {5040, 2640, 1935, 255},
    {2760, 4395, 1935, 255},
    {4800, 4395, 2175, 255},
}};

// The order counts: the constructor gives the first box the material list and the keyboard focus.
constexpr std::array<Box, 4> combos{{
    {240, 720, 2055, 315},
    {240, 1680, 2055, 315},
    {240, 2640, 2055, 315},
    {240, 3600, 2055, 315},
}};

constexpr std::array<Box, 3> units{{
    {5090, 3540, 375, 375},
    {5810, 3540, 375, 375},
    {6600, 3540, 375, 375},
}};

// The client area leaves out the menu bar, whose height the constructor adds when it sizes the
// window. At 96 DPI this is 481 by 390 pixels.
constexpr int clientWidthTwips = 7215;
constexpr int clientHeightTwips = 5850;
// The program's tick interval (tickInterval of the lookup).
constexpr int tickMilliseconds = 100;

// A twip is 1/1440 inch, so at 96 DPI 255 twips are 17 pixels. The horizontal DPI serves for
// heights too, which keeps the proportions of the layout.
int pixels(const QWidget& widget, int twips) {
    return qRound(twips * widget.logicalDpiX() / 1440.0);
}

// Rounds the edges rather than the size, so controls that share an edge in twips share it in
// pixels. At 120 DPI a box with top 4395 and height 255 runs from 366.25 to 387.5, rounded to 366
// and 388: 22 pixels high, where 255 twips alone would round to 21.
void place(QWidget& widget, Box box) {
    const int left = pixels(widget, box.left);
    const int top = pixels(widget, box.top);
    widget.setGeometry(left, top, pixels(widget, box.left + box.width) - left,
                       pixels(widget, box.top + box.height) - top);
}

// The parent owns the label and deletes it; the pointer returned is just for further styling.
QLabel* caption(QWidget& parent, const QString& text, Box box, const QFont& font) {
    auto* label = new QLabel(&parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(*label, box);
    return label;
}

// The constructor does all the work and keeps no members: each control, group and timer has the
// window or its client widget as Qt parent and is deleted with it. Controls have fixed geometry
// and no layout, so resizing the window does not move them.
class BareWindow final : public QMainWindow {
public:
    BareWindow() {
        setWindowTitle(QStringLiteral("Bare window"));
        auto* client = new QWidget(this);
        // The central widget lies below the menu bar, so positions in the tables count from there
        // and not from the top of the window.
        setCentralWidget(client);

        for (const Text& text : captions) {
            caption(*client, QString::fromLatin1(text.text), text.box,
                    layoutFont(text.points, true));
        }
        QLabel* note = caption(*client, QStringLiteral("Note:"), {120, 4920, 1335, 255},
                               layoutFont(9.75, true, true));
        QLabel* noteText = caption(*client,
                                   QStringLiteral("All settings are appoximate. See the about "
                                                  "form under the Help pull-down menu."),
                                   {360, 5160, 4815, 495}, layoutFont(9.75, true));
        // The sentence is too long for one line of 4815 twips; wrapping lets it use the height of
        // 495.
        noteText->setWordWrap(true);
        for (QLabel* label : {note, noteText}) {
            // Changing a copy of the label's own palette replaces this one colour and leaves the
            // other roles as they were.
            QPalette colours = label->palette();
            colours.setColor(QPalette::WindowText, QColor(128, 0, 0));
            label->setPalette(colours);
        }

        for (const Box& box : outputs) {
            auto* label = new QLabel(client);
            label->setTextFormat(Qt::PlainText);
            label->setText(QStringLiteral("n/a"));
            label->setFont(layoutFont(9.75, true));
            label->setAlignment(Qt::AlignCenter);
            label->setFrameShape(QFrame::Box);
            label->setFrameShadow(QFrame::Plain);
            label->setLineWidth(1);
            QPalette colours = label->palette();
            colours.setColor(QPalette::Window, QColor(255, 255, 128));
            colours.setColor(QPalette::WindowText, Qt::black);
            label->setPalette(colours);
            // A child label does not paint its Window colour by default; without this the yellow
            // would not show.
            label->setAutoFillBackground(true);
            place(*label, box);
        }

        QComboBox* first = nullptr;
        for (const Box& box : combos) {
            auto* combo = new QComboBox(client);
            combo->setEditable(true);
            // An editable box gets a completer of its own, so this must follow setEditable, which
            // creates the line edit that holds it.
            combo->setCompleter(nullptr);
            // Pressing Enter on typed text does not add it to the list.
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setFont(layoutFont(8.25));
            place(*combo, box);
            if (first == nullptr) {
                first = combo;
                combo->addItems({QStringLiteral("Steel"), QStringLiteral("Stainless"),
                                 QStringLiteral("Aluminum")});
                // Adding items to an empty box selects the first one, here "Steel". Clearing the
                // selection also clears the edit text, so it has to come before setEditText below.
                combo->setCurrentIndex(-1);
            }
            combo->setEditText(QStringLiteral("Please Specify"));
        }

        auto* group = new QButtonGroup(this);
        group->setExclusive(true);
        for (const Box& box : units) {
            // The buttons carry no text; the captions "I / M", "CM / M" and "MM / S" above them
            // are separate labels.
            auto* button = new QRadioButton(client);
            button->setFont(layoutFont(8.25));
            place(*button, box);
            group->addButton(button);
        }
        // The group lists its buttons in the order they were added, so this checks the one under
        // "I / M".
        group->buttons().constFirst()->setChecked(true);

        auto* close = new QPushButton(QStringLiteral("&Close"), client);
        close->setFont(layoutFont(8.25));
        place(*close, {5520, 5040, 1455, 495});
        connect(close, &QPushButton::clicked, this, &QWidget::close);

        QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
        file->addAction(QStringLiteral("&Print"));
        connect(file->addAction(QStringLiteral("&Exit")), &QAction::triggered, this,
                &QWidget::close);
        QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
        QMenu* wireType = options->addMenu(QStringLiteral("&Wire Type"));
        auto* wireTypes = new QActionGroup(this);
        // Without exclusion each of the two entries toggles by itself, so both or neither can be
        // checked.
        wireTypes->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
        for (const QString& text : {QStringLiteral("&Solid Wire"), QStringLiteral("&Flux Core")}) {
            QAction* action = wireType->addAction(text);
            action->setCheckable(true);
            wireTypes->addAction(action);
        }
        wireTypes->actions().constFirst()->setChecked(true);
        options->addAction(QStringLiteral("&Deposition Rate"));
        menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));

        // Comes after the menus are filled, because the menu bar's size hint depends on its
        // entries.
        resize(pixels(*this, clientWidthTwips),
               pixels(*this, clientHeightTwips) + menuBar()->sizeHint().height());

        // Each timer fires about ten times a second, so the idle window still wakes for some
        // twenty ticks a second. The empty slot makes each tick go through signal delivery.
        for (QTimer* timer : {new QTimer(this), new QTimer(this)}) {
            timer->setInterval(tickMilliseconds);
            connect(timer, &QTimer::timeout, this, [] {});
            timer->start();
        }
        // Set before the window is shown, the focus takes effect once the window becomes active;
        // the text cursor then blinks in this box.
        first->setFocus(Qt::OtherFocusReason);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    using quorvane::ui::installFontSubstitutions;
    QApplication app(argc, argv);
    // The same faces as Quorvane.
    installFontSubstitutions();

    // Must be on the heap, since WA_DeleteOnClose makes Qt delete the window when it closes.
    // Closing it, as the last window, also ends exec.
    auto* window = new BareWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return QApplication::exec();
}
