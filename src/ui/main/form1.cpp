#include "ui/main/form1.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QWidget>
#include <array>

#include "core/choice_reason.h"
#include "core/phrases.h"
#include "ui/about/about_window.h"
#include "ui/chart/settings_chart_window.h"
#include "ui/deposition/deposition_rate_window.h"
#include "ui/main/message_line.h"
#include "ui/main/spoken_results.h"
#include "ui/shared/legibility.h"
#include "ui/shared/menu_accessibility.h"
#include "ui/shared/placement.h"
#include "ui/shared/program_icon.h"
#include "ui/shared/scrolling.h"
#include "ui/shared/twips.h"
#include "ui/shared/window_keys.h"
#include "ui/shared/zoom.h"

namespace quorvane::ui {

Form1::Form1(const ParameterTable& table, std::unique_ptr<TickSource> ticks, QWidget* parent)
    : QMainWindow(parent), m_ticks(ticks.release()), m_driver(m_panel, table, *m_ticks) {
    m_ticks->setParent(this);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorvane"));
    setWindowIcon(programIcon());
    // A resizable window with a minimise button and a close box, but no
    // maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // The client area at its design size, scrolled where the window is
    // smaller.
    const QSize clientSize(twipsToPixels(*this, clientWidthTwips),
                           twipsToPixels(*this, clientHeightTwips));
    QWidget* client = MainPanel::makeClient();
    setCentralWidget(makeScrollArea(*client, clientSize));
    sizeContentInTwips(*client, QSize(clientWidthTwips, clientHeightTwips));
    zoomWindowFont(*this);
    // After the client area, so that a screen reader, which looks for the
    // status bar from the window's last part back, finds this one.
    m_messageLine = new MessageLine(*this, *m_ticks);
    setStatusBar(m_messageLine);
    m_messageLine->setWireType(solidWire, {});
    m_voice = std::make_unique<ResultsVoice>(*this, m_panel, m_driver, *m_messageLine);
    keepTextsLegible(*this);
    installSpokenInterfaces();
    // The window starts in the inch view, whatever another window left.
    useUnitView(UnitView::Inch);
    m_panel.build(*client, *this, m_driver.lookup().state(), m_driver.lookup().table(),
                  [this] { m_driver.inputHappened(); });
    // Ctrl+W closes this window only, as the Close button does.
    addCloseKeys(*this, false);
    buildMenus();
    m_voice->buildActions(*client);
    m_panel.buildResults(*client);
    m_voice->buildAnnouncement(*client);
    m_panel.orderTabs();

    // The window's outer size is the client area's with the menu bar above
    // it and the message line below.
    fitToClient();
    placeWindow(*this);
    followZoom(*this, [this] { fitToClient(); });

    // Start-up and one tick pair before the first paint, so that the first
    // frame shows every output, the travel speed included.
    m_driver.followEachStep([this] { followReason(); });
    m_driver.startUp();
    m_voice->startListening(*m_ticks);
    connect(&m_driver, &LookupDriver::inputSettled, this, &Form1::inputSettled);
    // A choice that another window puts into the boxes brings this one
    // forward; the desktop may refuse, and the boxes hold the choice either
    // way.
    connect(&m_driver, &LookupDriver::choicePut, this, [this] {
        raise();
        activateWindow();
    });
    m_driver.start();

    // The material box has the focus, its whole text selected, so that what
    // the user types replaces "Please Specify"; Tab and Shift+Tab select the
    // whole text of the box they reach.
    m_panel.focusFirstBox();
}

Form1::~Form1() = default;

void Form1::fitToClient() {
    const QSize clientSize(twipsToPixels(*this, clientWidthTwips),
                           twipsToPixels(*this, clientHeightTwips));
    resize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height() +
                                   m_messageLine->heightIn(clientSize.width()));
}

void Form1::buildMenus() {
    installMenuInterfaces();
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menubar"));
    // Every title and item has an access key: Alt+F, Alt+O and Alt+H open the
    // menus, wherever the focus is, and a letter picks an item of an open
    // menu. No item has a shortcut key.

    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnufile"));
    QAction* print = file->addAction(tr("&Print"));
    print->setObjectName(QStringLiteral("mnuprint"));
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, [this] { m_voice->printSettings(); });
    QAction* exit = file->addAction(tr("&Exit"));
    exit->setObjectName(QStringLiteral("mnuexit"));
    // Exit ends the program: every open window closes, this one included.
    connect(exit, &QAction::triggered, this, [] { QApplication::closeAllWindows(); });

    QMenu* options = bar->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("mnuoptions"));
    QMenu* wireType = options->addMenu(tr("&Wire Type"));
    wireType->setObjectName(QStringLiteral("mnuweldtype"));
    // The two wire types are one indexed group with one handler. The group
    // does not switch the check marks itself: the lookup sets them.
    auto* group = new QActionGroup(this);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    const std::array<QString, 2> wireTypeTexts{tr("&Solid Wire"), tr("&Flux Core")};
    std::array<QAction*, 2> items{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        QAction* action = wireType->addAction(wireTypeTexts[i]);
        action->setObjectName(QStringLiteral("mnumig"));
        action->setProperty("index", static_cast<int>(i) + 1);
        action->setCheckable(true);
        items[i] = action;
    }
    // Each item gets its mark before it joins the group.
    m_panel.takeWireTypeItems(items);
    for (QAction* action : items) {
        group->addAction(action);
    }
    connect(group, &QActionGroup::triggered, this, &Form1::wireTypePicked);
    // The view, after the wire type.
    m_metricItem = options->addAction(tr("&Metric Units"));
    m_metricItem->setObjectName(QStringLiteral("mnumetric"));
    m_metricItem->setCheckable(true);
    connect(m_metricItem, &QAction::toggled, this,
            [this](bool checked) { setUnitView(checked ? UnitView::Metric : UnitView::Inch); });
    QAction* rate = options->addAction(tr("&Deposition Rate"));
    rate->setObjectName(QStringLiteral("mnurate"));
    connect(rate, &QAction::triggered, this, [] { DepositionRateWindow::open(); });
    QAction* chart = options->addAction(tr("Settings &Chart"));
    chart->setObjectName(QStringLiteral("mnuchart"));
    connect(chart, &QAction::triggered, this, [this] { SettingsChartWindow::open(m_driver); });
    // The text size of every window, in steps.
    QAction* zoomInItem = options->addAction(tr("&Zoom In"));
    zoomInItem->setObjectName(QStringLiteral("mnuzoomin"));
    zoomInItem->setShortcuts(zoomInKeys());
    connect(zoomInItem, &QAction::triggered, this, [] { zoomIn(); });
    QAction* zoomOutItem = options->addAction(tr("Zoom &Out"));
    zoomOutItem->setObjectName(QStringLiteral("mnuzoomout"));
    zoomOutItem->setShortcut(zoomOutKey());
    connect(zoomOutItem, &QAction::triggered, this, [] { zoomOut(); });
    QAction* actualSize = options->addAction(tr("&Actual Size"));
    actualSize->setObjectName(QStringLiteral("mnuactualsize"));
    actualSize->setShortcut(actualSizeKey());
    connect(actualSize, &QAction::triggered, this, [] { zoomToActualSize(); });

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuhelp"));
    QAction* about = help->addAction(tr("&About"));
    about->setObjectName(QStringLiteral("mnuabout"));
    connect(about, &QAction::triggered, this, [] { AboutWindow::open(); });

    // The menus without a mouse: F10, or Alt pressed and released alone.
    addMenuBarKey(*bar);
    addMenuTitleKeys(*bar);
}

void Form1::setUnitView(UnitView view) {
    if (view == m_view) {
        return;
    }
    m_view = view;
    useUnitView(view);
    if (m_metricItem->isChecked() != (view == UnitView::Metric)) {
        m_metricItem->setChecked(view == UnitView::Metric);
    }
    m_panel.renderView();
    // The message line words the choice again in the view.
    m_rewordReason = true;
    if (view == UnitView::Metric && m_panel.chosenUnit() != TravelUnit::CentimetresPerMinute) {
        // The unit pick settles the input.
        m_panel.chooseUnit(TravelUnit::CentimetresPerMinute);
    } else {
        m_driver.inputHappened();
    }
    emit unitViewChanged(view);
}

void Form1::rememberUnitView(const SettingsStore& store, const QLocale& locale) {
    setUnitView(store.unitView().value_or(localeUnitView(locale)));
    // A failure has been said on standard error; the view works on.
    connect(this, &Form1::unitViewChanged, this,
            [store](UnitView view) { static_cast<void>(store.setUnitView(view)); });
}

void Form1::followReason() {
    const std::int16_t wireType = m_driver.wireType();
    const TypedKey note = m_panel.typedNote();
    if (!m_reasonFollower.changed(m_panel, wireType) && note.note == m_shownNote &&
        !m_rewordReason) {
        return;
    }
    m_rewordReason = false;
    m_shownNote = note.note;
    std::string reason = m_driver.reasonText();
    if (note.noThickness) {
        // The note names the thicknesses near the size typed.
        reason = note.note;
    } else if (!note.note.empty()) {
        reason = reason.empty() ? note.note
                                : quorvane::render(phrases::sentenceNext,
                                                   {{"said", note.note}, {"next", reason}});
    }
    m_messageLine->setReason(QString::fromStdString(reason));
    m_messageLine->setWireType(wireType, QString::fromStdString(m_driver.polarityText()));
    // Flux-cored rows never read the material box, which keeps its text and
    // items: a screen reader is told that it is not used.
    m_panel.describeMaterialBox(wireType == fluxCoredWire ? tr("Not used with flux-cored wire")
                                                          : QString());
}

void Form1::wireTypePicked(QAction* action) {
    // Picking a checkable item toggles its mark; put the marks back as the
    // lookup last set them, and let the lookup move them.
    m_panel.restoreWireTypeMarks();
    m_driver.switchWireType(action->property("index").toInt());
}

void Form1::closeEvent(QCloseEvent* event) {
    m_driver.stop();
    QMainWindow::closeEvent(event);
}

}  // namespace quorvane::ui
